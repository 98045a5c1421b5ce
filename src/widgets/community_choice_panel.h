// The panel of an FP title sheet too long to print whole: two explanatory labels, the list of the
// communities picked on the map (a click on one takes it off again) and the accept button.
#pragma once

#include <QFrame>
#include <QString>
#include <vector>

#include "catalog/fp_places.h"

class QLabel;
class QListWidget;
class QPushButton;

class CommunityChoicePanel : public QFrame {
  Q_OBJECT
 public:
  explicit CommunityChoicePanel(QWidget* parent = nullptr);

  // The texts of the two labels and of the button.
  void SetCaptions(const QString& above, const QString& below, const QString& accept);

  // Starts a new choice: nothing picked, the list empty, the panel shown.
  void Begin();
  // Adds community c under `name` unless it is already picked; false when nothing was added.
  bool Pick(int c, const QString& name);
  // Takes the i-th entry off the list.
  void RemoveAt(int i);
  // The communities picked, in picking order.
  const std::vector<int>& Picked() const { return choice_.Picked(); }
  // Whether the student is picking communities now (from Begin to the accept button).
  bool Choosing() const { return choosing_; }
  void Cancel();

  QLabel* LabelSelCom1;
  QListWidget* ListImp;
  QLabel* LabelSelCom2;
  QPushButton* BotAceptar;

 signals:
  // The accept button: the panel is hidden and its list emptied; `communities` in picking order.
  void Accepted(const std::vector<int>& communities);

 public slots:
  void BotAceptarClick();

 private:
  catalog::CommunityChoice choice_;
  bool choosing_ = false;
};
