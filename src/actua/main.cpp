// actua: the data updater started by the program's update check.
//
//   actua COURSE VERSION PACKAGE W --servidor URL --datos DATA_FOLDER --programa PROGRAM
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "actua/updater.h"
#include "principal/update_signature.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Actualiza el Caminal"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  actua::Job job;
  job.publicKey = update::PublisherKey();
#ifdef CAMINAL_TEST_SEAMS
  // The test build trusts the test's own key and certificate authority; the shipped updater has
  // no way to be told so.
  job.publicKey = QByteArray::fromHex(qgetenv("CAMINAL_TEST_UPDATE_KEY"));
  job.extraCa = QSslCertificate::fromPath(qEnvironmentVariable("CAMINAL_TEST_CA"));
  const bool quiet = true;
#else
  const bool quiet = false;
#endif
  auto fail = [&](const QString& text) {
    if (quiet) std::fprintf(stderr, "%s\n", qPrintable(text));
    else QMessageBox::critical(nullptr, QString(), text);
    return 1;
  };
  const QString why = actua::ParseArguments(arguments, job);
  if (!why.isEmpty())
    return fail(QStringLiteral("No se ha podido actualizar el Caminal: %1\nLos datos anteriores siguen intactos.").arg(why));

  QWidget window;
  window.setWindowTitle(QStringLiteral("El Caminal"));
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("Actualizando los datos del Caminal (versión %1)...").arg(job.version), &window);
  auto* bar = new QProgressBar(&window);
  layout->addWidget(label);
  layout->addWidget(bar);
  window.resize(420, 90);
  if (!quiet) window.show();

  const actua::Result result = actua::Run(job, [bar](qint64 received, qint64 total) {
    bar->setRange(0, total > 0 ? static_cast<int>(total / 1000) : 0);
    bar->setValue(static_cast<int>(received / 1000));
  });
  window.hide();
  if (!result.ok) return fail(result.message);
  if (!job.program.isEmpty() && !QProcess::startDetached(job.program, {QStringLiteral("A")}))
    return fail(QStringLiteral("Los datos se han actualizado, pero no se puede volver a abrir el programa (%1).").arg(job.program));
  return 0;
}
