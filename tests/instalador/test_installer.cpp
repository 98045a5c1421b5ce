// The installer: the proposed folder, unpacking an appended archive all-or-nothing (unsafe names,
// links, damaged and cut archives), the shortcuts, the window, and the real self-installing file.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <sys/stat.h>

#include <list>

#include "instalador/fm_main.h"
#include "instalador/install_archive.h"
#include "instalador/install_model.h"
#include "principal/update_module.h"

using namespace instalador;

namespace {

// One entry of a test archive; `mode` is written as the entry's Unix attributes, so its file-type
// bits decide whether the unpacker sees a folder, a file, a link or a pipe.
struct ZipEntry {
  QString name;
  QByteArray content;          // ignored for folders (names ending "/")
  // A plain file readable by all and writable by its owner; the cases below swap in S_IFLNK or
  // S_IFIFO to build the entries that must be refused.
  mode_t mode = S_IFREG | 0644;
  bool stored = false;         // no compression, so a test can damage the bytes
};

// Writes a ZIP of `entries` to `path`.
void WriteZip(const QString& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  // ZIP_TRUNCATE makes a second call on the same path start an empty archive instead of adding to
  // the old one.
  zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // A fatal assertion inside a helper only returns from the helper, so the calling test goes on
  // with whatever file exists.
  ASSERT_NE(za, nullptr);
  // A list, not a vector, because emplace_back on a list never moves earlier elements, so the
  // pointers given to libzip stay valid.
  std::list<QByteArray> kept;  // the bytes must outlive zip_close: libzip reads them then
  for (const ZipEntry& e : entries) {
    zip_int64_t index;
    // Names ending in "/" become folder entries, and their `content` is not used.
    if (e.name.endsWith('/')) {
      index = zip_dir_add(za, e.name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    } else {
      const QByteArray& copy = kept.emplace_back(e.content);
      // The last argument 0 tells libzip not to free the buffer, because `kept` owns those bytes.
      zip_source_t* src = zip_source_buffer(za, copy.constData(), copy.size(), 0);
      index = zip_file_add(za, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
      if (e.stored) zip_set_file_compression(za, index, ZIP_CM_STORE, 0);
    }
    ASSERT_GE(index, 0) << qPrintable(e.name);
    // Unix attributes live in the upper 16 bits of the external attributes; for example S_IFREG |
    // 0755 (0100755) becomes 0100755 << 16.
    zip_file_set_external_attributes(za, index, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(e.mode) << 16);
  }
  // zip_close is where libzip actually writes the file and reads the buffers, so a failure only
  // shows up here.
  ASSERT_EQ(zip_close(za), 0);
}

// A file that cannot be opened reads as empty, so checks on missing files compare against an empty
// array instead of failing here.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncate so that rewriting a longer file with shorter bytes, as the damage cases do, leaves
  // none of the old tail.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// An installer-like file: some program bytes, the ZIP, the trailer.
QString MakeSelfInstaller(const QTemporaryDir& dir, const std::vector<ZipEntry>& entries) {
  const QString zip = dir.filePath("a.zip");
  WriteZip(zip, entries);
  const QByteArray bytes = ReadAll(zip);
  const QString out = dir.filePath("instalador-prueba");
  // The 4096 leading bytes put the archive at offset 4096, which the span test checks;
  // MakeTrailer(size) then records the archive length at the very end.
  WriteAll(out, QByteArray(4096, '\x7f') + bytes + MakeTrailer(bytes.size()));
  return out;
}

// Every file under `folder`, relative, sorted.
QStringList Tree(const QString& folder) {
  QStringList out;
  // Folders and hidden entries are listed too, so an empty leftover folder or a dot-named staging
  // folder would make a tree comparison fail.
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
  // QDirIterator gives no fixed order, so the list is sorted before it is compared with the
  // expected lists.
  out.sort();
  return out;
}

std::vector<ZipEntry> ProgramEntries() {
  // Five entries: one folder and four files, among them an executable script, CRLF texts and 1000
  // binary bytes. The tests expect a progress total of 5 but a file count of 4.
  return {{"CaminalWindows18_19", "#!/bin/sh\necho hola\n", S_IFREG | 0755},
          {"caminal18_19/", {}, S_IFDIR | 0755},
          {"caminal18_19/cas/textos", "linea 1\r\nlinea 2\r\n"},
          {"caminal18_19/euskera/textos", "lerroa\r\n"},
          {"caminal18_19/puntos3", QByteArray(1000, '\x03')}};
}

}  // namespace

TEST(InstallerProposal, DocumentsFolderOrBareName) {
  // The program folder name is added to the documents folder, and with no documents folder the
  // bare name is used.
  EXPECT_EQ(ProposedFolder("/home/ana/Documentos"), "/home/ana/Documentos/ProgramaCaminal18_19");
  EXPECT_EQ(ProposedFolder(""), "ProgramaCaminal18_19");
}

// The table expects "." steps and ".." inside a longer name to pass, and whole ".." steps,
// absolute, drive or backslash paths, empty names and control characters to be refused.
TEST(InstallerArchive, EntryNamesThatLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    bool refused;
  } cases[] = {
      {"CaminalWindows18_19", false},   {"caminal18_19/cas/textos", false}, {"a/./b", false},
      {"carpeta..nombre/x", false},     {"../fuera", true},                  {"a/../../fuera", true},
      {"/etc/passwd", true},            {"..\\fuera", true},                 {"C:/Windows/x", true},
      {"\\\\servidor\\x", true},        {"a/..", true},                      {"", true},
      {"con\ncontrol", true},
  };
  // An empty message means the name is accepted, and a non-empty one is the reason it is refused.
  for (const Case& c : cases) EXPECT_EQ(!RefuseEntryName(QString::fromUtf8(c.name)).isEmpty(), c.refused) << c.name;
}

TEST(InstallerArchive, FindsTheAppendedArchiveOnlyWithAWholeTrailer) {
  QTemporaryDir dir;
  const QString self = MakeSelfInstaller(dir, ProgramEntries());
  const auto span = FindAppendedArchive(self);
  ASSERT_TRUE(span.has_value());
  EXPECT_EQ(span->offset, 4096u);
  // The archive must end exactly where the trailer starts, so offset + length + trailer size
  // equals the file size.
  EXPECT_EQ(span->offset + span->length + kTrailerSize, static_cast<std::uint64_t>(QFileInfo(self).size()));

  // 5000 bytes with no trailer at all.
  WriteAll(dir.filePath("plain"), QByteArray(5000, 'x'));
  EXPECT_FALSE(FindAppendedArchive(dir.filePath("plain")).has_value());
  // The trailer claims 1000 archive bytes, but only 100 come before it, so no span may be
  // returned.
  WriteAll(dir.filePath("too-long"), QByteArray(100, 'x') + MakeTrailer(1000));
  EXPECT_FALSE(FindAppendedArchive(dir.filePath("too-long")).has_value());
  // A file that does not exist gives no span instead of an error.
  EXPECT_FALSE(FindAppendedArchive(dir.filePath("missing")).has_value());
}

TEST(InstallerArchive, UnpacksNestedFoldersOverwritesAndKeepsTheProgramExecutable) {
  QTemporaryDir dir;
  const QString self = MakeSelfInstaller(dir, ProgramEntries());
  const QString target = dir.filePath("destino");
  ASSERT_TRUE(QDir().mkdir(target));
  ASSERT_TRUE(QDir(target).mkpath("caminal18_19/cas"));
  // An older copy of an archived file, which must be overwritten, beside a file that is not in the
  // archive.
  WriteAll(target + "/caminal18_19/cas/textos", "viejo");
  WriteAll(target + "/mio.txt", "del usuario");

  std::vector<std::pair<int, int>> steps;
  // The callback gets (done, total) counted in archive entries, folders included.
  const auto result = ExtractArchive(self, FindAppendedArchive(self), target,
                                     [&](int done, int total) { steps.emplace_back(done, total); });
  ASSERT_TRUE(result.ok) << qPrintable(result.error);
  // Only the four file entries are counted here, although the progress steps count all five
  // entries.
  EXPECT_EQ(result.files, 4);
  EXPECT_EQ(ReadAll(target + "/caminal18_19/cas/textos"), "linea 1\r\nlinea 2\r\n");
  EXPECT_EQ(ReadAll(target + "/caminal18_19/puntos3"), QByteArray(1000, '\x03'));
  EXPECT_EQ(ReadAll(target + "/mio.txt"), "del usuario");  // files of the user are left alone
  // The executable bit comes from the 0755 mode stored in the archive; the 0644 file stays
  // non-executable.
  EXPECT_TRUE(QFileInfo(target + "/CaminalWindows18_19").isExecutable());
  EXPECT_FALSE(QFileInfo(target + "/caminal18_19/puntos3").isExecutable());
  EXPECT_EQ(Tree(target), QStringList({"CaminalWindows18_19", "caminal18_19", "caminal18_19/cas",
                                       "caminal18_19/cas/textos", "caminal18_19/euskera",
                                       "caminal18_19/euskera/textos", "caminal18_19/puntos3", "mio.txt"}));
  ASSERT_FALSE(steps.empty());
  // The first report comes before any entry is written (0 of 5), and the last one after all of
  // them (5 of 5).
  EXPECT_EQ(steps.front(), std::make_pair(0, 5));
  EXPECT_EQ(steps.back(), std::make_pair(5, 5));
}

TEST(InstallerArchive, UnsafeOrDamagedArchivesWriteNothing) {
  struct Case {
    const char* what;
    std::function<QString(const QTemporaryDir&)> make;  // returns the installer file
    // A null pointer means the failure is in the archive as a whole, so there is no single entry
    // name to look for.
    const char* named;                                  // the entry the message must name, if any
  };
  // Each case gets its own maker that captures `extra` by value and builds a fresh archive in the
  // case's own temporary folder.
  auto withExtra = [](ZipEntry extra) {
    return [extra](const QTemporaryDir& dir) {
      auto entries = ProgramEntries();
      entries.push_back(extra);
      return MakeSelfInstaller(dir, entries);
    };
  };
  const Case cases[] = {
      {"parent step", withExtra({"caminal18_19/../../fuera.txt", "x"}), "caminal18_19/../../fuera.txt"},
      {"absolute", withExtra({"/tmp/caminal-fuera.txt", "x"}), "/tmp/caminal-fuera.txt"},
      {"backslash parent", withExtra({"..\\fuera.txt", "x"}), "..\\fuera.txt"},
      {"symbolic link", withExtra({"caminal18_19/enlace", "/etc/passwd", S_IFLNK | 0777}), "caminal18_19/enlace"},
      {"device", withExtra({"caminal18_19/fifo", "", S_IFIFO | 0644}), "caminal18_19/fifo"},
      {"bad CRC",
       [](const QTemporaryDir& dir) {
         auto entries = ProgramEntries();
         // Stored uncompressed (the last field), so the literal text is in the file and indexOf
         // finds it; changing one byte then breaks only that entry's CRC.
         entries.push_back({"caminal18_19/zz_dañado", QByteArray("CONTENIDO-QUE-SE-ESTROPEA-0123456789"), S_IFREG | 0644, true});
         QString self = MakeSelfInstaller(dir, entries);
         QByteArray bytes = ReadAll(self);
         const int at = bytes.indexOf("CONTENIDO-QUE-SE-ESTROPEA");
         // at + 3 is the 'T' of "CONTENIDO"; it becomes 'X', so the data no longer matches its
         // checksum.
         bytes[at + 3] = 'X';
         WriteAll(self, bytes);
         return self;
       },
       "caminal18_19/zz_dañado"},
      {"cut short",
       [](const QTemporaryDir& dir) {
         const QString self = MakeSelfInstaller(dir, ProgramEntries());
         QByteArray bytes = ReadAll(self);
         const auto span = FindAppendedArchive(self);
         // Keep the trailer but lose the middle of the archive.
         QByteArray cut = bytes.left(static_cast<int>(span->offset + span->length / 2));
         // The new trailer claims exactly the bytes that are left, so the span is found, but those
         // bytes lack the end of the ZIP.
         cut += MakeTrailer(span->length / 2);
         WriteAll(self, cut);
         return self;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    // A fresh folder per case, so what one case leaves behind cannot hide another case's result.
    QTemporaryDir dir;
    const QString self = c.make(dir);
    const QString target = dir.filePath("destino");
    ASSERT_TRUE(QDir().mkdir(target));
    WriteAll(target + "/mio.txt", "del usuario");
    const auto result = ExtractArchive(self, FindAppendedArchive(self), target);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_FALSE(result.error.isEmpty()) << c.what;
    // The message must name the offending entry. The stored UTF-8 bytes are decoded the same way
    // the archive names were written.
    if (c.named) EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.named))) << c.what << ": " << qPrintable(result.error);
    EXPECT_EQ(Tree(target), QStringList({"mio.txt"})) << c.what;  // nothing written, no staging left
    // The absolute-path case would write outside the temporary folder, so this path is checked
    // after every case.
    EXPECT_FALSE(QFile::exists("/tmp/caminal-fuera.txt")) << c.what;
    EXPECT_FALSE(QFile::exists(dir.filePath("fuera.txt"))) << c.what;
  }
}

TEST(InstallerInstall, FolderRulesShortcutsAndMessage) {
  QTemporaryDir dir;
  const QString self = MakeSelfInstaller(dir, ProgramEntries());
  const auto span = FindAppendedArchive(self);
  ShortcutPlaces places{dir.filePath("Escritorio"), dir.filePath("apps")};
  // Only the desktop folder is made beforehand.
  ASSERT_TRUE(QDir().mkdir(places.desktopFolder));

  // Only the last level is created.
  auto missingParent = Install(dir.filePath("no/existe"), self, span, places);
  EXPECT_EQ(missingParent.kind, InstallOutcome::FolderNotCreated);
  EXPECT_EQ(missingParent.message, "Imposible crear la carpeta.");
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));

  // A file standing where the folder should go.
  WriteAll(dir.filePath("fichero"), "x");
  EXPECT_EQ(Install(dir.filePath("fichero"), self, span, places).kind, InstallOutcome::FolderNotCreated);

  // The space and the "$" check the quoting of the Exec line in the shortcut.
  const QString target = dir.filePath("Mis cosas $raras");
  auto done = Install(target, self, span, places);
  ASSERT_EQ(done.kind, InstallOutcome::Done) << qPrintable(done.message);
  EXPECT_TRUE(done.message.startsWith("Instalación finalizada.\nSe ha creado un acceso directo\nen el escritorio.\n"));
  EXPECT_TRUE(done.message.contains("A la carpeta: " + target + "\nY a la aplicación: CaminalWindows18_19\n"));
  ASSERT_EQ(done.shortcuts.size(), 2);
  EXPECT_TRUE(QFileInfo(places.desktopFolder + "/caminal18_19.desktop").isExecutable());
  const QByteArray entry = ReadAll(places.applicationsFolder + "/caminal18_19.desktop");
  // In C++ "\\\\$" is two backslashes and a dollar sign: a desktop entry escapes "$" inside quotes
  // with a backslash, and that backslash is itself escaped in the string value.
  EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(target) .replace("$", "\\\\$") + "/CaminalWindows18_19\"\n"))
      << entry.constData();

  // Installing again into the same, existing folder reuses it.
  WriteAll(target + "/caminal18_19/cas/textos", "cambiado");
  EXPECT_EQ(Install(target, self, span, places).kind, InstallOutcome::Done);
  EXPECT_EQ(ReadAll(target + "/caminal18_19/cas/textos"), "linea 1\r\nlinea 2\r\n");

  // A damaged archive into a new folder leaves no empty folder behind.
  WriteAll(self, ReadAll(self).left(5000) + MakeTrailer(500));
  EXPECT_EQ(Install(dir.filePath("nueva"), self, FindAppendedArchive(self), places).kind, InstallOutcome::ArchiveFailed);
  // Install created "nueva" for this attempt, so after the failure that folder must be gone as
  // well.
  EXPECT_FALSE(QFile::exists(dir.filePath("nueva")));
}

TEST(InstallerInstall, DesktopEntriesValidate) {
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  // The check depends on a tool outside the build, so the test is skipped rather than failed when
  // the tool is missing.
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  QTemporaryDir dir;
  QStringList files;
  // The second folder holds a quote, "%", "$", a backtick and a backslash, which the desktop entry
  // format requires to be escaped in Exec.
  for (const QString& folder : {QString("/opt/caminal"), QString("/home/ana/Mis documentos/Caminal \"2018\" 100% $HOME `x` \\y")}) {
    // The files are named caminal0.desktop and caminal1.desktop, after how many have been written
    // so far.
    const QString file = dir.filePath(QString("caminal%1.desktop").arg(files.size()));
    WriteAll(file, DesktopEntry(folder).toUtf8());
    files << file;
  }
  // The desktop file shipped in the packaging folder of the source tree is validated too.
  files << QString(CAMINAL_SOURCE_DIR) + "/packaging/es.caminal.Caminal1819.desktop";
  for (const QString& file : files) {
    QProcess p;
    p.start(validator, {file});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(file) << "\n" << p.readAllStandardOutput().constData()
                               << p.readAllStandardError().constData();
  }
}

TEST(InstallerWindow, ProposalBrowseCancelAndInstall) {
  QTemporaryDir dir;
  const QString self = MakeSelfInstaller(dir, ProgramEntries());
  QStringList told;
  QString nextBrowse;
  InstallerSetup setup;
  setup.archivePath = self;
  setup.span = FindAppendedArchive(self);
  // The desktop folder is empty here, and shortcuts go only to a temporary applications folder.
  setup.places = {QString(), dir.filePath("apps")};
  setup.documentsFolder = dir.filePath("Documentos");
  // The dialogs are replaced with recorders: each title or message is appended to `told`, and an
  // empty `nextBrowse` acts as a cancelled picker.
  setup.dialogs.browseFolder = [&](QWidget*, const QString& title) {
    told << title;
    return nextBrowse;
  };
  setup.dialogs.information = [&](QWidget*, const QString& text) { told << text; };
  setup.dialogs.error = [&](QWidget*, const QString& text) { told << "ERROR " + text; };

  TfmMain window(setup);
  window.show();
  // The proposal is the documents folder plus the program folder name, as in ProposedFolder.
  EXPECT_EQ(window.EditFiche()->text(), dir.filePath("Documentos/ProgramaCaminal18_19"));

  // Cancelling the folder picker leaves the folder as it was; a choice replaces it as chosen.
  QTest::mouseClick(window.Button2(), Qt::LeftButton);
  EXPECT_EQ(told.takeLast(), "Seleccionar Carpeta ...");
  EXPECT_EQ(window.EditFiche()->text(), dir.filePath("Documentos/ProgramaCaminal18_19"));
  nextBrowse = dir.path();
  QTest::mouseClick(window.Button2(), Qt::LeftButton);
  EXPECT_EQ(window.EditFiche()->text(), dir.path());

  // The documents folder does not exist, so its program folder cannot be created: the window stays.
  window.EditFiche()->setText(dir.filePath("Documentos/ProgramaCaminal18_19"));
  QTest::mouseClick(window.BotSiguiente(), Qt::LeftButton);
  EXPECT_EQ(told.takeLast(), "Imposible crear la carpeta.");
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.BotSiguiente()->isEnabled());

  window.EditFiche()->setText(dir.filePath("instalado"));
  QTest::mouseClick(window.BotSiguiente(), Qt::LeftButton);
  EXPECT_TRUE(told.takeLast().startsWith("Instalación finalizada."));
  EXPECT_TRUE(window.Installed());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QFile::exists(dir.filePath("instalado/CaminalWindows18_19")));
  // After a successful install the progress bar is left full.
  EXPECT_EQ(window.Progress()->value(), window.Progress()->maximum());
}

TEST(InstallerWindow, CancelChangesNothing) {
  QTemporaryDir dir;
  InstallerSetup setup;
  setup.archivePath = MakeSelfInstaller(dir, ProgramEntries());
  setup.span = FindAppendedArchive(setup.archivePath);
  setup.documentsFolder = dir.path();
  // The real dialogs, which a plain cancel is expected not to open, since the test waits on no
  // dialog.
  setup.dialogs = StandardDialogs();
  // A snapshot taken before the window exists, to show that cancelling writes nothing.
  const QStringList before = Tree(dir.path());
  TfmMain window(setup);
  window.show();
  QTest::mouseClick(window.BotCancelar(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Installed());
  EXPECT_EQ(Tree(dir.path()), before);
}

// The real self-installing file of this build: installed unattended into a fresh folder, then the
// installed program starts and reaches its first screen.
TEST(InstallerEndToEnd, InstallsAndTheInstalledProgramStarts) {
  QTemporaryDir dir;
  const QString home = dir.filePath("home");
  ASSERT_TRUE(QDir().mkpath(home + "/Escritorio"));
  ASSERT_TRUE(QDir().mkpath(home + "/.config"));
  // The desktop folder is taken from this file instead of a fixed name, as desktops do, so the
  // shortcut lands in "Escritorio".
  WriteAll(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");  // where desktops say it is
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_DATA_HOME", home + "/.local/share");
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  // Everything the installer and program may write under XDG paths stays inside the temporary
  // folder.
  env.insert("XDG_RUNTIME_DIR", dir.path());
  // The offscreen platform lets both processes run without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");

  const QString target = dir.filePath("Programa instalado");
  QProcess installer;
  installer.setProcessEnvironment(env);
  // The installer is run unattended with the folder given on its command line, so no window is
  // shown.
  installer.start(CAMINAL_INSTALLER, {"--desatendido", "--carpeta", target});
  ASSERT_TRUE(installer.waitForFinished(120000));
  ASSERT_EQ(installer.exitCode(), 0) << installer.readAllStandardError().constData();
  EXPECT_TRUE(QString::fromUtf8(installer.readAllStandardOutput()).startsWith("Instalación finalizada."));
  EXPECT_TRUE(QFileInfo(target + "/CaminalWindows18_19").isExecutable());
  EXPECT_TRUE(QFile::exists(target + "/caminal18_19/cas/textos"));
  EXPECT_TRUE(QFile::exists(target + "/caminal18_19.png"));
  {
    // The update module came along, beside the program, and loads.
    catalog::RecordingReporter reporter;
    // A view whose methods do nothing; only the check object and the reporter's messages are
    // examined.
    struct : update::UpdateView {
      void Message(const QString&) override {}
      void Beep() override {}
      void Busy(bool) override {}
      void ShowProgress(bool) override {}
      void Progress(const QString&, int, int) override {}
      void StartUpdater(const QString&, const QStringList&) override {}
    } view;
    EXPECT_NE(update::Module(target).NewCheck(update::UpdateConfig{}, view, reporter), nullptr);
    EXPECT_TRUE(reporter.messages.isEmpty()) << qPrintable(reporter.messages.join("|"));
  }
  EXPECT_TRUE(QFile::exists(home + "/.local/share/applications/caminal18_19.desktop"));
  EXPECT_TRUE(QFile::exists(home + "/Escritorio/caminal18_19.desktop"));

  QProcess program;
  env.insert("CAMINAL_QUIT_WHEN_SHOWN", "1");
  // A separate settings file keeps the program from reading or changing the settings of whoever
  // runs the tests.
  env.insert("CAMINAL_SETTINGS_FILE", dir.filePath("settings.ini"));
  program.setProcessEnvironment(env);
  // The working folder is not the install folder, so the program must find its files from its own
  // location.
  program.setWorkingDirectory(dir.path());  // not the install folder: the program finds its data by itself
  program.start(target + "/CaminalWindows18_19", {"N", "0"});
  // On timeout the process is killed and reaped before failing, so it does not outlive the test.
  if (!program.waitForFinished(120000)) {
    program.kill();
    program.waitForFinished(5000);
    FAIL() << "the installed program did not leave after its first screen; it said:\n"
           << program.readAllStandardError().constData();
  }
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
}
