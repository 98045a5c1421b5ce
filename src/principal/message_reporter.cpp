#include "principal/message_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

// Every box also goes to standard error, so a run without a screen to look at (or a box hidden
// behind another window) can still be diagnosed.
void Echo(const char* kind, const QString& text) {
  std::fprintf(stderr, "caminal: %s: %s\n", kind, qUtf8Printable(text));
  std::fflush(stderr);
}

}  // namespace

void MessageBoxReporter::Message(const QString& text) {
  Echo("aviso", text);
  QMessageBox::information(nullptr, QStringLiteral("Caminal"), text);
}

void MessageBoxReporter::Error(const QString& text) {
  Echo("error", text);
  QMessageBox::critical(nullptr, QStringLiteral("Caminal"), text);
}
