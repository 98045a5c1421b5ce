// A clickable map picture: the hover label naming the region under the pointer, the hand cursor
// over regions, a click signal with the region, and the pulsing star markers drawn into the
// picture. The degree, star-map and FP screens host one or more of these.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "catalog/map_regions.h"

class QLabel;
class SharedData;

class MapView : public QWidget {
  Q_OBJECT
 public:
  // Gives the name of a valid region (Windows-1252, trailing blanks allowed).
  using RegionNames = std::function<std::string(int region)>;

  // Shows the shared picture of the map (mapa, mapac or mapam). The hover label is created on
  // `parent` when there is one, so it can reach past the map's edges.
  MapView(SharedData& data, catalog::MapId map, QWidget* parent = nullptr);

  catalog::MapId Map() const { return map_; }

  void SetRegionNames(RegionNames names) { names_ = std::move(names); }

  // Where the hover label goes: at the pointer position in the map plus `offset`, in the
  // coordinates of the label's parent. By default the offset is the map's own position there, so
  // the label's corner sits at the pointer.
  void SetHoverLabelOffset(QPoint offset);
  QLabel* PanelMapa() const { return PanelMapa_; }
  // A hover label width of this map's own (the Madrid map's joined names need 250 pixels); 0, the
  // default, takes the shared width.
  void SetHoverLabelWidth(int width) { labelWidth_ = width; }

  // Copies the clean shared picture again, erasing the markers drawn so far.
  void RestorePicture();
  const QImage& Picture() const { return picture_; }

  // The star timer: one PulseStars tick every 200 ms on this picture.
  void StartStars(int intervalMs = 200);
  void StopStars();
  bool StarsRunning() const { return TimerEstrellas_.isActive(); }
  // One tick, as the timer runs it.
  void PulseStarsTick();

  // The hover and click handlers, also reachable directly (position in picture pixels).
  void HoverAt(QPoint pos);
  void ClickCurrent();

  QSize sizeHint() const override;

 signals:
  // A click on a valid region (the one the last accepted hover found).
  void RegionClicked(int region);
  // Every accepted hover, with the region (possibly 0 or out of range) and the label's text.
  void RegionHovered(int region, const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QImage& SharedPicture() const;

  SharedData& data_;
  catalog::MapId map_;
  QImage picture_;
  RegionNames names_;
  QLabel* PanelMapa_;
  bool customOffset_ = false;
  int labelWidth_ = 0;
  QPoint offset_;
  QTimer TimerEstrellas_;
  catalog::StarCanvas canvas_;
};
