// A clickable map picture: the hover label naming the region under the pointer, the hand cursor
// over regions, a click signal with the region, and the pulsing star markers drawn into the
// picture. The degree, star-map and FP screens host one or more of these.
//
// On an enlarged display the map is drawn from its double-size picture (mapa@2x...) when the data
// folder has a fitting one, decoded the first time the map is drawn there; positions (hover, clicks,
// markers) stay in the single-size picture's pixels, the region grid's.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "catalog/lazy_picture.h"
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

  // Starts again from the clean picture, erasing the markers drawn so far.
  void RestorePicture();
  // The picture with its markers, made from the clean one when first needed: at the widget's
  // device pixel ratio (single size, or double size with a ratio of 2).
  const QImage& Picture() const;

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
  const catalog::LazyPicture& SharedPicture() const;
  // Makes the picture for a display of the given ratio unless there is one; with `followRatio`
  // (drawing on a display) a picture without markers is remade when the ratio asks for the
  // other size.
  void MakePicture(qreal devicePixelRatio, bool followRatio) const;
  const QImage& DoubleSizePicture() const;

  SharedData& data_;
  catalog::MapId map_;
  QSize size_;                     // in the single-size picture's pixels
  mutable QImage picture_;         // null until first needed after a restore
  mutable bool markersDrawn_ = false;
  mutable bool doubleSizeRead_ = false;
  mutable QImage doubleSize_;      // the clean double-size picture, once read; null if none fits
  RegionNames names_;
  QLabel* PanelMapa_;
  bool customOffset_ = false;
  int labelWidth_ = 0;
  QPoint offset_;
  QTimer TimerEstrellas_;
  catalog::StarCanvas canvas_;
};
