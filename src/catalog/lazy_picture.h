// A picture file checked when the program starts and decoded when it is first drawn.
//
// Opening reads only the file's header (whether it is a picture this program can read, and its
// size); the pixels are decoded the first time Get() is called, and kept. Copies share the one
// decoded image, so two screens drawing the same picture hold it once. A file whose header was
// fine but whose pixels cannot be decoded (cut short, damaged, removed since) is reported once
// through the reporter and Get() gives an empty image, which every screen draws as nothing.
//
// Used from the GUI thread only.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "catalog/reporter.h"

namespace catalog {

class LazyPicture {
 public:
  LazyPicture() = default;
  // A picture already in memory (drawn by the program, or decoded elsewhere).
  LazyPicture(QImage decoded);  // NOLINT(google-explicit-constructor): stands in wherever a QImage did

  // Reads the header of `path`. False, leaving the picture empty, when the file is missing or is
  // not a picture this program can read; the caller decides what to tell the user. A decoding
  // failure later is told through `reporter`, which must outlive the picture.
  bool Open(const QString& path, Reporter& reporter);

  // The pixels, decoded on the first call.
  const QImage& Get() const;
  // The pixels decoded for one use and not kept (a picture shown once, like the splash, need not
  // stay in memory for the rest of the run); the kept ones when Get() has decoded them already.
  QImage Read() const;

  // The file opened; empty for a picture given in memory.
  QString Path() const { return state_ ? state_->path : QString(); }
  // The size from the header, without decoding; an empty size when nothing was opened.
  QSize Size() const;
  int Width() const { return Size().width(); }
  int Height() const { return Size().height(); }
  // Nothing opened or assigned (a picture that failed to decode is not null: its header was fine).
  bool IsNull() const { return !state_; }
  // Whether the pixels have been decoded (or their decoding has failed) already.
  bool Decoded() const { return state_ && state_->done; }

 private:
  struct State {
    QString path;
    QByteArray format;
    QSize size;
    Reporter* reporter = nullptr;
    bool done = false;
    QImage image;
  };
  // Decodes the file; a failure is told, and remembered so that it is told once.
  static QImage Decode(State& s);
  std::shared_ptr<State> state_;
};

// Whether `path` is an uncompressed BMP shorter than its header promises. Qt decodes such a file
// without complaint, the missing rows left black; any other file (or one that cannot be opened)
// is left to the picture reader and gives false.
bool BitmapCutShort(const QString& path);

}  // namespace catalog
