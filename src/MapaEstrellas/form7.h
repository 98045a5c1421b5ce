// The star map: a small window that stays on top of the degree screen while a degree's
// universities are listed, with a pulsing star on every community that teaches the degree. The
// degree screen sets the highlight flags before showing it; hovering names a community, and a click
// tells the degree screen which community was chosen.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "principal/app_context.h"

class MapView;

class TForm7 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm7(AppContext& ctx, QWidget* parent = nullptr);

  // Names of the communities 1..19 (Windows-1252), given by the screen that loads them.
  void SetCommunityNames(std::function<std::string(int)> names);

  // Draws the clean map (erasing earlier stars), places the window, shows it and starts the pulse.
  void ShowStars();
  // Hides the window and stops the pulse.
  void HideStars();
  bool StarsRunning() const;

  MapView* MapaEstrellas;

 signals:
  // A click on community r (1..19).
  void CommunityClicked(int region);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppContext& ctx_;
};
