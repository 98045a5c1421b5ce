// The data update of the settings panel, the part the program itself keeps: the messages, the
// update's files (`FechaActua`, `actualiza`, the server's answer), where they live, and what the
// settings panel shows while a check runs. The check that talks to the update server and verifies
// what it downloads lives in a module of its own, loaded on the first request (update_module.h,
// update_check.h): a run that never updates does not load the network and TLS libraries.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace update {

// The fixed word of this edition that the server's answer must carry on its first line.
inline const QString kCourseMarker = QStringLiteral("caminal18_19");

inline const QString kNoChanges = QStringLiteral("¡ No ha habido modificaciones en el Caminal !\nNo hace falta Actualizar.");
inline const QString kConnectionFailing = QStringLiteral(
    " Está fallando la conexión a Internet \n Repítela en otro momento. \n Pero si continúa el problema... habrá que buscar otra Red.");
inline const QString kDateFileMissing = QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.");
inline const QString kAnswerUnreadable = QStringLiteral("Faltan ficheros. Vuelva a bajar el programa");
inline const QString kDateNotWritten = QStringLiteral("Faltan ficheros. Vuelva a bajar el programa.");
inline const QString kWrongCourse =
    QStringLiteral(" ¡Lo sentimos!\n Sólo se puede actualizar el caminal del curso...\n      2018/19");
inline const QString kNoServer = QStringLiteral(
    "No hay ningún servidor de actualizaciones configurado.\nNo se ha buscado ninguna actualización.");
inline const QString kNotVerified = QStringLiteral(
    "No se ha podido comprobar que el actualizador descargado sea auténtico.\nSe ha borrado y no se ha cambiado nada.");
QString ServiceClosed(const QString& serverMessage);
QString CannotSave(const QString& folder);

// `FechaActua`: the last check and the days to wait. Dates are written yyyy-MM-dd; older files in
// the short day/month/year form are read too. A date that cannot be read counts as never.
struct DateFile {
  bool readable = false;
  std::optional<QDate> last;  // empty: never checked ("-" or unreadable)
  int waitDays = 1;
};
DateFile ReadDateFile(const QString& path);
bool WriteDateFile(const QString& path, const QDate& today, int waitDays);
std::optional<QDate> ParseCheckDate(const QString& text);

// The server's answer file `inicio`.
struct ServerAnswer {
  QString course;
  QString version;
  QString third;
  QString status;
  QString message;
  int waitDays = 10;
};
ServerAnswer ParseAnswer(const QByteArray& bytes);

// The installed data version: the first line of `actualiza` as an integer; 0 when unreadable.
int InstalledVersion(const QString& dataRoot);

// Where the update's files live. `dataRoot` holds `FechaActua` and `actualiza`; `workFolder` takes the
// downloads (`inicio`, `actua` and its signature).
struct UpdateConfig {
  QUrl server;             // https://host[:port][/base]; empty when none is configured
  QString dataRoot;
  QString workFolder;
  QString programPath;     // the program the updater restarts
  QByteArray publicKey;    // the publisher's key
};

// The publisher's public key (32 raw bytes, Ed25519). The private half never enters the repository:
// see README, "Publishing a data update".
QByteArray PublisherKey();

// What the settings panel shows while a check runs.
class UpdateView {
 public:
  virtual ~UpdateView() = default;
  virtual void Message(const QString& text) = 0;
  virtual void Beep() = 0;
  virtual void Busy(bool busy) = 0;                 // the wait cursor and the cancel button
  virtual void ShowProgress(bool shown) = 0;        // `lblSize` and `ProgressBar1`
  virtual void Progress(const QString& label, int position, int maximum) = 0;
  // Starts the verified updater and ends the program.
  virtual void StartUpdater(const QString& program, const QStringList& arguments) = 0;
};

// The data folder the program reads: the one beside the program, unless an update could not be
// written there and went to the user's own copy, which then wins while its version is not older.
QString PreferredDataRoot(const QString& besideProgram, const QString& userCopy);
// The user's own data folder for updates of a program whose folder cannot be written.
QString UserDataRoot();
// Whether a new file can be made in `folder` (the folder itself must take it).
bool FolderWritable(const QString& folder);

}  // namespace update
