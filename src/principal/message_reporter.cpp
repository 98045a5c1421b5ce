#include "principal/message_reporter.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxReporter::Message(const QString& text) {
  QMessageBox::information(nullptr, QStringLiteral("Caminal"), text);
}

void MessageBoxReporter::Error(const QString& text) {
  QMessageBox::critical(nullptr, QStringLiteral("Caminal"), text);
}
