// Whether a text fits the box it is shown in: wrapped texts may break between words only; the
// others keep their own lines.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <string>

// Why the text does not fit, or empty when it fits.
inline std::string TextOverflow(const QString& text, const QFont& font, const QSize& box, bool wraps) {
  const QFontMetrics fm(font);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (!wraps && fm.horizontalAdvance(line) > box.width())
      return "line \"" + line.toStdString() + "\" is " + std::to_string(fm.horizontalAdvance(line)) + " px wide, room " +
             std::to_string(box.width());
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (fm.horizontalAdvance(word) > box.width())
        return "word \"" + word.toStdString() + "\" is " + std::to_string(fm.horizontalAdvance(word)) + " px wide";
  }
  const int flags = wraps ? Qt::TextWordWrap : 0;
  const int h = fm.boundingRect(QRect(0, 0, box.width(), 10000), flags, text).height();
  if (h > box.height()) return "text is " + std::to_string(h) + " px high, room " + std::to_string(box.height());
  return {};
}
