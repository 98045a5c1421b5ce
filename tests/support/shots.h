// Where screenshot tests put their pictures, and PDF pages turned into PNG.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

inline QString ShotPath(const QString& name) {
  const QString dir = QStringLiteral(CAMINAL_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name;
}

// Page 1 of a PDF as a PNG at 80 dpi, with poppler's pdftoppm; false when the tool is missing or fails.
inline bool PdfPageToPng(const QString& pdf, const QString& png) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (tool.isEmpty()) return false;
  QString prefix = png;
  prefix.chop(4);
  QProcess p;
  p.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                 prefix});
  return p.waitForFinished(60000) && p.exitCode() == 0 && QFile::exists(png);
}

// The text of a PDF, through poppler's pdftotext; empty when the tool is missing.
inline QString PdfText(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess p;
  p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
