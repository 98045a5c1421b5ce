// The splash shown while the screens are created.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class SharedData;

class TBienvenida : public QWidget {
  Q_OBJECT
 public:
  explicit TBienvenida(const SharedData& data, QWidget* parent = nullptr);
  void SetProgress(int value);
  int Progress() const;

  // However fast the screens are made, the splash stays this long once shown, so it is seen and not
  // a flash; a close before then is carried out when the time is up.
  static constexpr int kMinimumShownMs = 1200;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QElapsedTimer shown_;
  QLabel* Label1;
  QLabel* Image1;
  QProgressBar* ProgressBar1;
};
