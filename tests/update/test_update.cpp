// The data update against a local HTTPS server with a certificate authority of the test's own:
// the throttle, every failure of the check, the signed updater, the updater's swap of the data, and
// one update end to end from the publishing tool to the restart.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <map>

#include "actua/updater.h"
#include "principal/data_update.h"
#include "principal/update_check.h"
#include "principal/update_signature.h"

using namespace update;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

bool Openssl(const QStringList& args, const QString& dir) {
  QProcess p;
  p.setWorkingDirectory(dir);
  p.start("openssl", args);
  return p.waitForFinished(30000) && p.exitCode() == 0;
}

// A certificate authority and a server certificate for 127.0.0.1 signed by it, made once.
struct Certificates {
  QTemporaryDir dir;
  QString ca, cert, key, rogueCert, rogueKey, signingKey;
  Certificates() {
    const QString d = dir.path();
    Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
             "-subj", "/CN=Caminal test CA"}, d);
    Openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}, d);
    WriteAll(d + "/ext.cnf", "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    Openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "server.pem", "-days", "2", "-extfile", "ext.cnf"}, d);
    // A self-signed certificate nobody trusts.
    Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "rogue.key", "-out", "rogue.pem", "-days", "2",
             "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}, d);
    Openssl({"genpkey", "-algorithm", "ed25519", "-out", "signing.pem"}, d);
    ca = d + "/ca.pem";
    cert = d + "/server.pem";
    key = d + "/server.key";
    rogueCert = d + "/rogue.pem";
    rogueKey = d + "/rogue.key";
    signingKey = d + "/signing.pem";
  }
  // The raw public key of the signing key.
  QByteArray PublicKey() const {
    QProcess p;
    p.start("openssl", {"pkey", "-in", signingKey, "-pubout", "-outform", "DER"});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().right(32);
  }
  QByteArray Sign(const QByteArray& bytes) const {
    QTemporaryDir t;
    WriteAll(t.filePath("in"), bytes);
    Openssl({"pkeyutl", "-sign", "-inkey", signingKey, "-rawin", "-in", t.filePath("in"), "-out", t.filePath("sig")}, t.path());
    return ReadAll(t.filePath("sig"));
  }
};

Certificates& Certs() {
  static Certificates c;
  return c;
}

// A small HTTPS server: fixed answers by path, records what was asked.
struct Answer {
  int status = 200;
  QByteArray body;
  QByteArray extraHeaders;
  bool cut = false;  // announce more than is sent, then close
};

class TestServer : public QObject {
 public:
  explicit TestServer(bool rogue = false) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    const QString certPath = rogue ? Certs().rogueCert : Certs().cert;
    const QString keyPath = rogue ? Certs().rogueKey : Certs().key;
    tls.setLocalCertificate(QSslCertificate::fromPath(certPath).value(0));
    tls.setPrivateKey(QSslKey(ReadAll(keyPath), QSsl::Rsa));
    server_.setSslConfiguration(tls);
    connect(&server_, &QSslServer::pendingConnectionAvailable, this, [this] {
      while (auto* socket = server_.nextPendingConnection()) Serve(socket);
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }
  QUrl Url() const { return QUrl(QString("https://127.0.0.1:%1").arg(server_.serverPort())); }
  std::map<QString, Answer> answers;
  QStringList asked;
  QByteArray lastRequest;

 private:
  void Serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      *buffer += socket->readAll();
      if (!buffer->contains("\r\n\r\n")) return;
      lastRequest = *buffer;
      const QString path = QString::fromLatin1(buffer->split(' ').value(1));
      asked << path;
      Answer a;
      auto it = answers.find(path);
      if (it != answers.end()) a = it->second;
      else a = {404, "no"};
      QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(a.cut ? a.body.size() * 10 : a.body.size()) + "\r\n" + a.extraHeaders + "\r\n";
      socket->write(head + a.body);
      socket->flush();
      if (a.cut) socket->abort(); else socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
  QSslServer server_;
};

struct RecordingView : UpdateView {
  QStringList messages, progress;
  int beeps = 0;
  QString started;
  QStringList startedArgs;
  void Message(const QString& text) override { messages << text; }
  void Beep() override { ++beeps; }
  void Busy(bool) override {}
  void ShowProgress(bool) override {}
  void Progress(const QString& label, int, int) override { progress << label; }
  void StartUpdater(const QString& program, const QStringList& args) override {
    started = program;
    startedArgs = args;
  }
};

struct Fixture {
  QTemporaryDir dir;
  QString dataRoot() const { return dir.filePath("caminal18_19"); }
  QString work() const { return dir.path(); }
  Fixture(int installed = 5) {
    WriteAll(dataRoot() + "/actualiza", QByteArray::number(installed) + "\r\n");
    WriteAll(dataRoot() + "/FechaActua", "-\r\n10\r\n");
  }
  UpdateConfig Config(const QUrl& server, const QByteArray& key = Certs().PublicKey()) const {
    return {server, dataRoot(), work(), "/bin/true", key};
  }
};

QString Inicio(int version, const QString& status = "-", const QString& message = "", const QString& wait = "7",
               const QString& course = kCourseMarker) {
  return course + "\r\n" + QString::number(version) + "\r\ndatos-" + QString::number(version) + ".zip\r\n" + status +
         "\r\n" + message + "\r\n" + wait + "\r\n";
}

// Runs a check to its end.
void RunCheck(UpdateCheck& check) {
  QSignalSpy done(&check, &UpdateCheck::finished);
  check.Start();
  if (done.isEmpty()) ASSERT_TRUE(done.wait(20000));
}

const QDate kToday(2026, 12, 13);

}  // namespace

TEST(UpdateFiles, DatesAnswersAndVersions) {
  struct Case {
    const char* text;
    std::optional<QDate> date;
  } dates[] = {{"2026-12-10", QDate(2026, 12, 10)}, {"10/12/2026", QDate(2026, 12, 10)}, {"1/2/19", QDate(2019, 2, 1)},
               {"-", std::nullopt},                 {"", std::nullopt},                  {"31/31/2026", std::nullopt},
               {"ayer", std::nullopt}};
  for (const Case& c : dates) EXPECT_EQ(ParseCheckDate(c.text), c.date) << c.text;

  const auto a = ParseAnswer(" caminal18_19 \r\n 7 \r\ndatos-7.zip\r\n - \r\n  hola \r\n\r\n");
  EXPECT_EQ(a.course, "caminal18_19");
  EXPECT_EQ(a.version, "7");
  EXPECT_EQ(a.status, "-");
  EXPECT_EQ(a.message, "  hola ");  // the message keeps its blanks
  EXPECT_EQ(a.waitDays, 10);        // empty: 10
  EXPECT_EQ(ParseAnswer("a\nb\nc\nd\ne\n 3 \n").waitDays, 3);

  QTemporaryDir dir;
  EXPECT_EQ(InstalledVersion(dir.path()), 0);
  WriteAll(dir.filePath("actualiza"), " 12 \r\n");
  EXPECT_EQ(InstalledVersion(dir.path()), 12);
  ASSERT_TRUE(WriteDateFile(dir.filePath("FechaActua"), kToday, 30));
  EXPECT_EQ(ReadAll(dir.filePath("FechaActua")), "2026-12-13\r\n30\r\n");
}

TEST(UpdateCheckTest, StopsBeforeAnyRequest) {
  TestServer server;
  struct Case {
    const char* what;
    QUrl url;
    QByteArray dateFile;
    QString message;
  } cases[] = {
      {"no server", QUrl(), "-\r\n10\r\n", kNoServer},
      {"checked 3 days ago, wait 10", server.Url(), "2026-12-10\r\n10\r\n", kNoChanges},
      {"checked 3 days ahead, wait 10", server.Url(), "16/12/2026\r\n10\r\n", kNoChanges},
  };
  for (const Case& c : cases) {
    Fixture f;
    WriteAll(f.dataRoot() + "/FechaActua", c.dateFile);
    RecordingView view;
    UpdateCheck check(f.Config(c.url), view);
    check.SetToday([] { return kToday; });
    RunCheck(check);
    EXPECT_EQ(view.messages, QStringList{c.message}) << c.what;
    EXPECT_TRUE(server.asked.isEmpty()) << c.what;
  }
  Fixture f;
  RecordingView view;
  UpdateCheck check(f.Config(QUrl("http://127.0.0.1:1")), view);
  RunCheck(check);
  ASSERT_EQ(view.messages.size(), 1);
  EXPECT_TRUE(view.messages[0].contains("https"));
}

TEST(UpdateCheckTest, AnswersOfTheServer) {
  struct Case {
    const char* what;
    QByteArray dateFile;          // empty: no FechaActua at all
    std::map<QString, Answer> answers;
    QStringList messages;
    QByteArray dateAfter;         // FechaActua after the check
    int beeps = 0;
  } cases[] = {
      {"equal version writes today and the server's wait", "-\r\n10\r\n", {{"/or/inicio", {200, Inicio(5).toLatin1()}}},
       {kNoChanges}, "2026-12-13\r\n7\r\n"},
      {"an old date still asks once its wait is over", "2026-11-01\r\n10\r\n", {{"/or/inicio", {200, Inicio(4).toLatin1()}}},
       {kNoChanges}, "2026-12-13\r\n7\r\n"},
      {"an unreadable date counts as never", "31/31/2026\r\n10\r\n", {{"/or/inicio", {200, Inicio(5).toLatin1()}}},
       {kNoChanges}, "2026-12-13\r\n7\r\n"},
      {"no date file: beep, message, then the check", "", {{"/or/inicio", {200, Inicio(5).toLatin1()}}},
       {kDateFileMissing, kNoChanges}, "2026-12-13\r\n7\r\n", 1},
      {"service closed", "-\r\n10\r\n", {{"/or/inicio", {200, Inicio(9, "X", " Cerrado hasta enero").toLatin1()}}},
       {ServiceClosed(" Cerrado hasta enero")}, "-\r\n10\r\n"},
      {"wrong course", "-\r\n10\r\n", {{"/or/inicio", {200, Inicio(9, "-", "", "7", "caminal19_20").toLatin1()}}},
       {kWrongCourse}, "-\r\n10\r\n"},
      {"empty answer", "-\r\n10\r\n", {{"/or/inicio", {200, ""}}}, {kConnectionFailing}, "-\r\n10\r\n"},
      {"no answer file", "-\r\n10\r\n", {}, {kConnectionFailing}, "-\r\n10\r\n"},
      {"redirect not followed", "-\r\n10\r\n",
       {{"/or/inicio", {302, "", "Location: /otra/inicio\r\n"}}, {"/otra/inicio", {200, Inicio(5).toLatin1()}}},
       {kConnectionFailing}, "-\r\n10\r\n"},
      {"0-byte updater", "-\r\n10\r\n", {{"/or/inicio", {200, Inicio(6).toLatin1()}}, {"/actua", {200, ""}}},
       {kConnectionFailing}, "-\r\n10\r\n"},
      {"interrupted updater download", "-\r\n10\r\n",
       {{"/or/inicio", {200, Inicio(6).toLatin1()}}, {"/actua", {200, QByteArray(5000, 'x'), "", true}}},
       {kConnectionFailing}, "-\r\n10\r\n"},
      {"bad signature", "-\r\n10\r\n",
       {{"/or/inicio", {200, Inicio(6).toLatin1()}}, {"/actua", {200, "#!/bin/sh\n"}}, {"/actua.sig", {200, QByteArray(64, 'z')}}},
       {kNotVerified}, "-\r\n10\r\n"},
      {"missing signature", "-\r\n10\r\n",
       {{"/or/inicio", {200, Inicio(6).toLatin1()}}, {"/actua", {200, "#!/bin/sh\n"}}}, {kNotVerified}, "-\r\n10\r\n"},
  };
  for (const Case& c : cases) {
    TestServer server;
    server.answers = c.answers;
    Fixture f;
    if (c.dateFile.isEmpty()) QFile::remove(f.dataRoot() + "/FechaActua");
    else WriteAll(f.dataRoot() + "/FechaActua", c.dateFile);
    RecordingView view;
    UpdateCheck check(f.Config(server.Url()), view);
    check.SetToday([] { return kToday; });
    check.SetExtraCaCertificates(QSslCertificate::fromPath(Certs().ca));
    RunCheck(check);
    EXPECT_EQ(view.messages, c.messages) << c.what;
    EXPECT_EQ(view.beeps, c.beeps) << c.what;
    EXPECT_TRUE(view.started.isEmpty()) << c.what;
    if (!c.dateFile.isEmpty()) EXPECT_EQ(ReadAll(f.dataRoot() + "/FechaActua"), c.dateAfter) << c.what;
    // Nothing downloaded is left behind when the check stops.
    EXPECT_FALSE(QFile::exists(f.work() + "/inicio")) << c.what;
    EXPECT_FALSE(QFile::exists(f.work() + "/actua")) << c.what;
    EXPECT_FALSE(server.asked.contains("/otra/inicio")) << c.what;
  }
}

TEST(UpdateCheckTest, VerifiedUpdaterIsStartedWithItsArguments) {
  TestServer server;
  const QByteArray updater = "#!/bin/sh\nexit 0\n" + QByteArray(30000, '#');
  server.answers = {{"/or/inicio", {200, Inicio(6).toLatin1()}},
                    {"/actua", {200, updater}},
                    {"/actua.sig", {200, Certs().Sign(updater)}}};
  Fixture f;
  RecordingView view;
  UpdateCheck check(f.Config(server.Url()), view);
  check.SetToday([] { return kToday; });
  check.SetExtraCaCertificates(QSslCertificate::fromPath(Certs().ca));
  RunCheck(check);
  EXPECT_TRUE(view.messages.isEmpty()) << qPrintable(view.messages.join("|"));
  EXPECT_EQ(view.started, f.work() + "/actua");
  EXPECT_EQ(view.startedArgs.mid(0, 4), QStringList({kCourseMarker, "6", "datos-6.zip", "W"}));
  EXPECT_TRUE(QFileInfo(view.started).isExecutable());
  EXPECT_EQ(ReadAll(f.dataRoot() + "/FechaActua"), "2026-12-13\r\n30\r\n");
  EXPECT_EQ(view.progress.value(0), "Transfiriendo: 30");
  EXPECT_TRUE(view.progress.contains("30 de 30 KB."));
  EXPECT_EQ(view.progress.last(), "Terminado");
  // The request as the server saw it.
  EXPECT_TRUE(server.lastRequest.contains("Pragma: no-cache"));
  EXPECT_TRUE(server.lastRequest.contains("Cache-Control: no-cache"));
  EXPECT_TRUE(server.lastRequest.contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)"));
}

TEST(UpdateCheckTest, UntrustedCertificateAndUnwritableFolderChangeNothing) {
  {
    TestServer rogue(true);
    rogue.answers = {{"/or/inicio", {200, Inicio(6).toLatin1()}}};
    Fixture f;
    RecordingView view;
    UpdateCheck check(f.Config(rogue.Url()), view);
    check.SetExtraCaCertificates(QSslCertificate::fromPath(Certs().ca));  // trusts our CA, not this one
    RunCheck(check);
    EXPECT_EQ(view.messages, QStringList{kConnectionFailing});
  }
  {
    TestServer server;
    server.answers = {{"/or/inicio", {200, Inicio(6).toLatin1()}}};
    Fixture f;
    UpdateConfig config = f.Config(server.Url());
    // A folder that cannot take the download (even for root): its path runs through a plain file.
    WriteAll(f.dir.filePath("fichero"), "x");
    config.workFolder = f.dir.filePath("fichero/descargas");
    RecordingView view;
    UpdateCheck check(config, view);
    RunCheck(check);
    EXPECT_EQ(view.messages, QStringList{CannotSave(config.workFolder)});
    EXPECT_TRUE(server.asked.isEmpty());
  }
}

TEST(UpdateCheckTest, CancelStopsTheDownloadAndLeavesNothing) {
  TestServer server;
  server.answers = {{"/or/inicio", {200, Inicio(6).toLatin1()}}, {"/actua", {200, QByteArray(4000, 'x'), "", true}}};
  Fixture f;
  RecordingView view;
  UpdateCheck check(f.Config(server.Url()), view);
  check.SetExtraCaCertificates(QSslCertificate::fromPath(Certs().ca));
  QSignalSpy done(&check, &UpdateCheck::finished);
  check.Start();
  ASSERT_TRUE(check.Running());
  check.Cancel();
  EXPECT_EQ(done.size(), 1);
  EXPECT_FALSE(check.Running());
  EXPECT_TRUE(view.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(f.work() + "/inicio"));
}

TEST(Updater, ArgumentsAndSwap) {
  struct Case {
    QStringList args;
    bool ok;
  } cases[] = {
      {{"caminal18_19", "6", "datos-6.zip", "W", "--servidor", "https://h", "--datos", "/d"}, true},
      {{"caminal18_19", "seis", "datos-6.zip", "W", "--servidor", "https://h", "--datos", "/d"}, false},
      {{"caminal18_19", "6", "../datos.zip", "W", "--servidor", "https://h", "--datos", "/d"}, false},
      {{"caminal18_19", "6", "datos-6.zip", "W", "--servidor", "http://h", "--datos", "/d"}, false},
      {{"caminal18_19", "6", "datos-6.zip", "W", "--servidor", "https://h"}, false},
      {{"caminal18_19", "6"}, false},
  };
  for (const Case& c : cases) {
    actua::Job job;
    EXPECT_EQ(actua::ParseArguments(c.args, job).isEmpty(), c.ok) << qPrintable(c.args.join(' '));
  }

  QTemporaryDir dir;
  WriteAll(dir.filePath("datos/actualiza"), "5");
  WriteAll(dir.filePath("nuevo/actualiza"), "6");
  WriteAll(dir.filePath("datos.anterior/actualiza"), "4");
  ASSERT_TRUE(actua::SwapIn(dir.filePath("nuevo"), dir.filePath("datos")).ok);
  EXPECT_EQ(ReadAll(dir.filePath("datos/actualiza")), "6");
  EXPECT_EQ(ReadAll(dir.filePath("datos.anterior/actualiza")), "5");  // one roll-back kept
  // A staged folder that is not there: the data stay where they were.
  EXPECT_FALSE(actua::SwapIn(dir.filePath("no-existe"), dir.filePath("datos")).ok);
  EXPECT_EQ(ReadAll(dir.filePath("datos/actualiza")), "6");
}

// From the publishing tool to the restart: the tool publishes version 6 of a data folder, the check
// finds it and starts the updater, which fetches and verifies the package, swaps the data in and
// restarts the program with "A".
TEST(UpdateEndToEnd, PublishCheckSwapAndRestart) {
  QTemporaryDir dir;
  Fixture f;
  WriteAll(f.dataRoot() + "/cas/textos", "antiguo\r\n");
  // The new data folder, published.
  const QString fresh = dir.filePath("nuevos/caminal18_19");
  WriteAll(fresh + "/actualiza", "6\r\n");
  WriteAll(fresh + "/cas/textos", "nuevo\r\n");
  const QString site = dir.filePath("sitio");
  QProcess publish;
  publish.start(QString(CAMINAL_SOURCE_DIR) + "/tools/publish-update/publish-update",
                {fresh, CAMINAL_UPDATER, Certs().signingKey, site, "12"});
  ASSERT_TRUE(publish.waitForFinished(60000));
  ASSERT_EQ(publish.exitCode(), 0) << publish.readAllStandardError().constData();

  TestServer server;
  for (const QString& name : {QString("or/inicio"), QString("actua"), QString("actua.sig"), QString("datos-6.zip"),
                              QString("datos-6.zip.sig")})
    server.answers["/" + name] = {200, ReadAll(site + "/" + name)};

  // The program the updater restarts: records its arguments.
  const QString restarted = dir.filePath("restarted.txt");
  const QString program = dir.filePath("programa.sh");
  WriteAll(program, ("#!/bin/sh\necho \"$@\" > '" + restarted + "'\n").toUtf8());
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  RecordingView view;
  UpdateConfig config = f.Config(server.Url());
  config.programPath = program;
  UpdateCheck check(config, view);
  check.SetToday([] { return kToday; });
  check.SetExtraCaCertificates(QSslCertificate::fromPath(Certs().ca));
  RunCheck(check);
  ASSERT_TRUE(view.messages.isEmpty()) << qPrintable(view.messages.join("|"));
  ASSERT_FALSE(view.started.isEmpty());

  // The downloaded updater is the test build of `actua`, told the test's key and CA.
  QProcess updater;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CAMINAL_TEST_UPDATE_KEY", Certs().PublicKey().toHex());
  env.insert("CAMINAL_TEST_CA", Certs().ca);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  updater.setProcessEnvironment(env);
  updater.start(view.started, view.startedArgs);
  ASSERT_TRUE(updater.waitForStarted(10000));
  while (updater.state() != QProcess::NotRunning) QTest::qWait(50);  // the server answers on this thread
  ASSERT_EQ(updater.exitCode(), 0) << updater.readAllStandardError().constData();

  EXPECT_EQ(ReadAll(f.dataRoot() + "/cas/textos"), "nuevo\r\n");
  EXPECT_EQ(InstalledVersion(f.dataRoot()), 6);
  EXPECT_EQ(ReadAll(f.dataRoot() + ".anterior/cas/textos"), "antiguo\r\n");
  EXPECT_EQ(ReadAll(f.dataRoot() + "/FechaActua"), "2026-12-13\r\n30\r\n");  // the check's date travels on
  for (int i = 0; i < 100 && !QFile::exists(restarted); ++i) QTest::qWait(50);
  EXPECT_EQ(ReadAll(restarted), "A\n");

  // A package whose signature does not check leaves the data alone.
  server.answers["/datos-6.zip.sig"] = {200, QByteArray(64, 'q')};
  WriteAll(f.dataRoot() + "/actualiza", "5\r\n");
  QProcess again;
  again.setProcessEnvironment(env);
  again.start(view.started, view.startedArgs);
  ASSERT_TRUE(again.waitForStarted(10000));
  while (again.state() != QProcess::NotRunning) QTest::qWait(50);
  EXPECT_EQ(again.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(again.readAllStandardError()).contains("auténtico"));
  EXPECT_EQ(InstalledVersion(f.dataRoot()), 5);
  EXPECT_EQ(ReadAll(f.dataRoot() + "/cas/textos"), "nuevo\r\n");
}
