// SPDX-License-Identifier: MIT
// The simulated cloud's sign-in and model library: code rules, QR expiry,
// the kept session, downloads and file names, superseded answers, and that
// no secret reaches a log line.
#include "cloudaccount.h"
#include "cloudservice.h"
#include "hostservices.h"
#include "modellibrary.h"
#include "scenemodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Filled by capture() and emptied at the end of init(), so a test sees the lines logged since its
// own set-up.
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

// Keeps a copy and passes the message on, so that the usual test output is not lost.
// previousHandler is null until initTestCase() has stored the handler it replaces.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLines << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Text that is not a JSON object gives an empty object, so a chain of value() calls on a bad
// answer ends in empty values and a failed check, not a crash.
QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
} // namespace

// Runs the cloud account and the model library against the simulated cloud, with nothing shared
// between tests but the log capture. init() builds a new cloud, account and temporary state folder
// before each test and each data row, and cleanup() removes them. Answers may arrive after a call
// has returned, so a test sets up its signal spies first, makes the call, then waits with
// QTRY_COMPARE for the count to move. The library tests put their own SceneModel and ModelLibrary
// on the stack, on top of that cloud and account.
class TestCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordSignIn_data();
    void passwordSignIn();
    void codeRules();
    void codeTriesAndExpiry();
    void unknownNumberGetsNoCode();
    void qrScanAndExpiry();
    void keptSessionAndSignOut();
    void noSecretInLogLines();
    void safeFileNames_data();
    void safeFileNames();
    void downloadWritesPlainNames();
    void supersededAnswersDropped();
    void pagesEndWithEmptyCursor();
    void favouriteAnswersNewState();
    void uploadJoinsLibrary();
    void failedUploadNeverSucceeds();
    void expiredSessionSignsOut();

private:
    QString code(CloudAccount &account) const;
    QTemporaryDir *m_state = nullptr;
    CloudService *m_cloud = nullptr;
    CloudAccount *m_account = nullptr;
};

// The resources must be registered before init() loads the account data from the :/host path.
void TestCloud::initTestCase()
{
    HostServices::initResources();
    previousHandler = qInstallMessageHandler(capture);
}

void TestCloud::init()
{
    m_state = new QTemporaryDir;
    m_cloud = new CloudService;
    // No delay by default; supersededAnswersDropped() sets its own, since it needs two requests
    // under way at once.
    m_cloud->setLatency(0);
    m_cloud->setFailureMode(QString());
    m_account = new CloudAccount(m_cloud);
    m_account->setStateDir(m_state->path());
    QVERIFY(m_account->load(QStringLiteral(":/host/data/cloud.json")));
    m_account->setServerType(1);
    capturedLines.clear();
}

// The account goes before the cloud it was given. The state folder goes last, and its destructor
// deletes the folder with any token file in it.
void TestCloud::cleanup()
{
    delete m_account;
    delete m_cloud;
    delete m_state;
}

// Plays the part of the user reading the phone. It takes the first message, so it relies on the
// newest being at the front. The word boundaries demand exactly six digits: 123456 is found, but
// no part of 1234567 is. With no message or no match the result is an empty string.
QString TestCloud::code(CloudAccount &account) const
{
    const QVariantList messages = account.phoneMessages();
    if (messages.isEmpty())
        return QString();
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("\\b(\\d{6})\\b")).match(messages.first().toMap().value("text").toString());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Kind 2 goes with an e-mail address and an empty area, kind 1 with a phone number and its area
// code. Letter case does not matter in the address but does in the password, which is all that is
// wrong in the third row.
void TestCloud::passwordSignIn_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("ok");
    QTest::newRow("e-mail") << "ada@plyvo-demo.invalid"
                            << "Layer-By-Layer-7"
                            << "2"
                            << "" << true;
    QTest::newRow("e-mail, other case") << "ADA@plyvo-demo.invalid"
                                        << "Layer-By-Layer-7"
                                        << "2"
                                        << "" << true;
    QTest::newRow("wrong password") << "ada@plyvo-demo.invalid"
                                    << "layer-by-layer-7"
                                    << "2"
                                    << "" << false;
    QTest::newRow("phone") << "7700900123"
                           << "Layer-By-Layer-7"
                           << "1"
                           << "44" << true;
    QTest::newRow("phone, wrong area") << "7700900123"
                                       << "Layer-By-Layer-7"
                                       << "1"
                                       << "1" << false;
    QTest::newRow("other region's account") << "lin@plyvo-demo.invalid"
                                            << "Print-Me-42"
                                            << "2"
                                            << "" << false;
}

void TestCloud::passwordSignIn()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, kind);
    QFETCH(QString, area);
    QFETCH(bool, ok);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    QSignalSpy failed(m_account, &CloudAccount::loginFailed);
    m_account->loginByAccont(account, password, kind, false, area);
    QTRY_COMPARE(succeeded.count() + failed.count(), 1);
    QCOMPARE(succeeded.count(), ok ? 1 : 0);
    QCOMPARE(m_account->signedIn(), ok);
    if (ok)
        QCOMPARE(m_account->nickName(), QStringLiteral("Ada Demo"));
    QVERIFY2(!QFile::exists(m_account->tokenFile()), "no token without auto login");
}

void TestCloud::codeRules()
{
    QSignalSpy refused(m_account, &CloudAccount::codeRefused);
    m_account->getVerificationCode(QStringLiteral("447700900123"));
    QTRY_COMPARE(m_account->phoneMessages().size(), 1);
    const QString first = code(*m_account);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}$")).match(first).hasMatch());
    // One code a minute.
    m_account->getVerificationCode(QStringLiteral("447700900123"));
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(m_account->phoneMessages().size(), 1);
    // The three values are the lifetime of a code, the wait between two requests and the lifetime
    // of a QR code. A wait of 0 lets the next request through at once.
    m_account->setLifetimes(300, 0, 120);
    m_account->getVerificationCode(QStringLiteral("447700900123"));
    QTRY_COMPARE(m_account->phoneMessages().size(), 2);
    const QString second = code(*m_account);
    // Only the latest code is valid.
    QSignalSpy failed(m_account, &CloudAccount::loginFailed);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    // Two codes can be equal by chance. Then the first would sign in, so the try is left out and
    // the last count in this test is 1 in place of 2.
    if (first != second) {
        m_account->quickloginByAccont(QStringLiteral("7700900123"), QStringLiteral("44"), first, false);
        QTRY_COMPARE(failed.count(), 1);
    }
    m_account->quickloginByAccont(QStringLiteral("7700900123"), QStringLiteral("44"), second, true);
    QTRY_COMPARE(succeeded.count(), 1);
    // A code serves once.
    m_account->signOut();
    m_account->quickloginByAccont(QStringLiteral("7700900123"), QStringLiteral("44"), second, false);
    QTRY_COMPARE(failed.count(), first != second ? 2 : 1);
}

void TestCloud::codeTriesAndExpiry()
{
    QSignalSpy failed(m_account, &CloudAccount::loginFailed);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    m_account->getVerificationCode(QStringLiteral("12025550143"));
    QTRY_COMPARE(m_account->phoneMessages().size(), 1);
    const QString right = code(*m_account);
    // Picked so that it can never equal the real code.
    const QString wrong = right == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    for (int i = 0; i < 5; ++i) {
        m_account->quickloginByAccont(QStringLiteral("2025550143"), QStringLiteral("1"), wrong, false);
        // Each refusal is awaited before the next try, so exactly five wrong tries have been
        // handled when the loop ends.
        QTRY_COMPARE(failed.count(), i + 1);
    }
    // Five wrong tries void the code.
    m_account->quickloginByAccont(QStringLiteral("2025550143"), QStringLiteral("1"), right, false);
    QTRY_COMPARE(failed.count(), 6);
    QCOMPARE(succeeded.count(), 0);
    // An expired code is refused.
    m_account->setLifetimes(0, 0, 120);
    m_account->getVerificationCode(QStringLiteral("12025550143"));
    QTRY_COMPARE(m_account->phoneMessages().size(), 2);
    m_account->quickloginByAccont(QStringLiteral("2025550143"), QStringLiteral("1"), code(*m_account), false);
    QTRY_COMPARE(failed.count(), 7);
    // The failure count alone cannot tell an expired code from a wrong one, so the message is
    // checked too.
    QVERIFY(failed.last().first().toString().contains(QStringLiteral("expired")));
    QCOMPARE(succeeded.count(), 0);
}

void TestCloud::unknownNumberGetsNoCode()
{
    QSignalSpy refused(m_account, &CloudAccount::codeRefused);
    m_account->getVerificationCode(QStringLiteral("445550000"));
    QTRY_COMPARE(refused.count(), 1);
    QVERIFY(m_account->phoneMessages().isEmpty());
}

// Goes from no code at all, through codes that expire, to a scan that signs in and one that is cut
// off. scanQrCode() stands for the phone: it returns whether the code was accepted, and
// loginSucceeded follows later, by way of polling.
void TestCloud::qrScanAndExpiry()
{
    QSignalSpy images(m_account, &CloudAccount::qrImageChanged);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    QVERIFY(!m_account->scanQrCode());
    m_account->qrcodeImgUpdate();
    QVERIFY(m_account->qrActive());
    const QString firstUrl = m_cloud->qrLoginUrl();
    // Expired codes give way to new ones while polled.
    m_account->setLifetimes(300, 60, 0);
    QTRY_VERIFY_WITH_TIMEOUT(images.count() >= 2, 3000);
    QVERIFY(m_cloud->qrLoginUrl() != firstUrl);
    QVERIFY(!m_account->scanQrCode());
    m_account->setLifetimes(300, 60, 120);
    m_account->qrcodeImgUpdate();
    QVERIFY(m_account->scanQrCode());
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, 3000);
    QVERIFY(!m_account->qrActive());
    QCOMPARE(m_account->userId(), QStringLiteral("u2001"));
    // Stopped polling signs nobody in.
    m_account->signOut();
    m_account->qrcodeImgUpdate();
    QVERIFY(m_account->scanQrCode());
    // Closing comes after an accepted scan but before polling has picked it up. The wait below
    // leaves time for a late sign-in, which would raise the count from 1 to 2.
    m_account->dlgClose();
    QTest::qWait(1300);
    QCOMPARE(succeeded.count(), 1);
}

// An account that keeps its session writes a token file; a second account on the same cloud and
// state folder then stands for the next start of the program.
void TestCloud::keptSessionAndSignOut()
{
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                             QStringLiteral("2"), true, QString());
    QTRY_COMPARE(succeeded.count(), 1);
    QFile token(m_account->tokenFile());
    QVERIFY(token.exists());
    QCOMPARE(
        token.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    QVERIFY(token.open(QIODevice::ReadOnly));
    const QByteArray kept = token.readAll();
    token.close();
    QVERIFY(!kept.contains("Layer-By-Layer-7"));
    QVERIFY(parse(QString::fromUtf8(kept)).value("token").toString().size() >= 32);

    CloudAccount next(m_cloud);
    next.setStateDir(m_state->path());
    QVERIFY(next.load(QStringLiteral(":/host/data/cloud.json")));
    QVERIFY(next.restoreSession());
    QCOMPARE(next.userId(), QStringLiteral("u2001"));
    // A forged token is refused.
    next.signOut();
    QVERIFY(!QFile::exists(m_account->tokenFile()));
    QVERIFY(token.open(QIODevice::WriteOnly));
    // The user id is real and the token made up, so restoreSession() has to check the token itself
    // and not just find a known user.
    token.write(R"({"userId":"u2001","token":"00000000000000000000000000000000"})");
    token.close();
    QVERIFY(!next.restoreSession());
    QVERIFY(!next.signedIn());
}

// Goes through a failed and a good password sign-in, a phone code and a QR code, collecting each
// secret on the way, then looks for all of them in the captured lines.
void TestCloud::noSecretInLogLines()
{
    capturedLines.clear();
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    QSignalSpy failed(m_account, &CloudAccount::loginFailed);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Wrong-Secret-1"),
                             QStringLiteral("2"), true, QString());
    QTRY_COMPARE(failed.count(), 1);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                             QStringLiteral("2"), true, QString());
    QTRY_COMPARE(succeeded.count(), 1);
    m_account->getVerificationCode(QStringLiteral("447700900123"));
    QTRY_COMPARE(m_account->phoneMessages().size(), 1);
    const QString sent = code(*m_account);
    m_account->quickloginByAccont(QStringLiteral("7700900123"), QStringLiteral("44"), sent, true);
    QTRY_COMPARE(succeeded.count(), 2);
    m_account->qrcodeImgUpdate();
    const QString qr = m_cloud->qrLoginUrl();
    m_account->dlgClose();
    QFile token(m_account->tokenFile());
    QVERIFY(token.open(QIODevice::ReadOnly));
    const QString kept = parse(QString::fromUtf8(token.readAll())).value("token").toString();
    // With nothing captured the loops below would pass without checking a line.
    QVERIFY(!capturedLines.isEmpty());
    // The QR token is listed alone as well as inside its URL, as a log line could quote just that
    // part. It is the text from the first = to the next &, so ?key=abc&x=1 gives abc. If an empty
    // string got into this list, contains() would match any line and the test would fail.
    const QStringList secrets {QStringLiteral("Wrong-Secret-1"),
                               QStringLiteral("Layer-By-Layer-7"),
                               sent,
                               kept,
                               qr,
                               qr.section(QLatin1Char('='), 1, 1).section(QLatin1Char('&'), 0, 0)};
    for (const QString &line : qAsConst(capturedLines)) {
        for (const QString &secret : secrets)
            QVERIFY2(!line.contains(secret), qPrintable(QStringLiteral("a secret in the log line: ") + line));
    }
}

// Together the rows give the rules: the part after the last slash or backslash is kept, a leading
// dot and the colon of a drive are dropped, and model.stl stands in when nothing is left, as for
// an empty name or a lone dot-dot.
void TestCloud::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "gear.stl"
                           << "gear.stl";
    QTest::newRow("folders") << "a/b/gear.stl"
                             << "gear.stl";
    QTest::newRow("parent") << "../../etc/passwd"
                            << "passwd";
    QTest::newRow("dot-dot only") << ".."
                                  << "model.stl";
    QTest::newRow("backslashes") << "..\\..\\boot.ini"
                                 << "boot.ini";
    QTest::newRow("hidden") << ".bashrc"
                            << "bashrc";
    QTest::newRow("drive") << "C:gear.stl"
                           << "Cgear.stl";
    QTest::newRow("empty") << ""
                           << "model.stl";
}

void TestCloud::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ModelLibrary::safeFileName(name), expected);
}

// One call serves two uses: a group id with a number of files fetches that many, while a file id
// with 0 fetches that single file under the name given.
void TestCloud::downloadWritesPlainNames()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    QTemporaryDir target;
    QSignalSpy done(&library, &ModelLibrary::transferFinished);
    const ModelLibrary::Group *g = library.group(QStringLiteral("mg10005"));
    QVERIFY(g);
    library.sigDownLoadModelToLocall(g->id, g->files.size(), QString(), target.path());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(done.last().at(1).toBool());
    // Counting plain files in the top folder also shows that no two files shared a name and none
    // went to a subfolder.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), g->files.size());
    // A single file under a hostile name stays in the folder.
    library.sigDownLoadModelToLocall(g->files.first().id, 0, QStringLiteral("../../escape.stl"), target.path());
    QTRY_COMPARE(done.count(), 2);
    QVERIFY(QFile::exists(QDir(target.path()).filePath(QStringLiteral("escape.stl"))));
    QVERIFY(!QFile::exists(QDir(target.path()).filePath(QStringLiteral("../../escape.stl"))));
    // A missing folder is reported, not created.
    library.sigDownLoadModelToLocall(g->id, 1, QString(), target.path() + QStringLiteral("/missing"));
    QTRY_COMPARE(done.count(), 3);
    QVERIFY(!done.last().at(1).toBool());
}

void TestCloud::supersededAnswersDropped()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    // With a delay of 30 ms the second request goes out before the first is answered.
    m_cloud->setLatency(30);
    QSignalSpy pages(&library, &ModelLibrary::libraryPageReady);
    library.getModelLibraryList(QStringLiteral("101"), QString(), 16);
    library.getModelLibraryList(QStringLiteral("102"), QString(), 16);
    QTRY_COMPARE(pages.count(), 1);
    // Well over the delay, so a late answer to the first request would have been counted by now.
    QTest::qWait(100);
    QCOMPARE(pages.count(), 1);
    const QJsonArray list = parse(pages.first().at(0).toString()).value("result").toObject().value("list").toArray();
    QCOMPARE(list.size(), 16);
    const ModelLibrary::Group *g = library.group(list.first().toObject().value("id").toString());
    QVERIFY(g);
    QCOMPARE(g->category, QStringLiteral("102"));
}

void TestCloud::pagesEndWithEmptyCursor()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    QVERIFY(library.groupCount() >= 300);
    QString cursor;
    // A set, so that a group listed on two pages is counted once and cannot hide one that is
    // missing.
    QSet<QString> seen;
    int pages = 0;
    for (;;) {
        QString position;
        const QJsonObject r
            = parse(QString::fromUtf8(library.pageDocument(QStringLiteral("103"), cursor, 16, &position)))
                  .value("result")
                  .toObject();
        for (const QJsonValue &v : r.value("list").toArray())
            seen.insert(v.toObject().value("id").toString());
        ++pages;
        cursor = r.value("nextCursor").toString();
        // An empty cursor marks the last page. The page limit stops a cursor that never runs out
        // from hanging the test.
        if (cursor.isEmpty() || pages > 100)
            break;
    }
    // Category 103 is expected to hold an eighth of the library. With 304 groups that is 38, on
    // pages of 16, 16 and 6.
    QCOMPARE(seen.size(), library.groupCount() / 8);
    // Recommendations carry null models now and then.
    QString position;
    const QJsonArray rec = parse(QString::fromUtf8(library.pageDocument(QStringLiteral("recommendmodellist"),
                                                                        QStringLiteral("1"), 16, &position)))
                               .value("result")
                               .toObject()
                               .value("list")
                               .toArray();
    bool nullModel = false;
    // isNull() is true for a null that is present but not for a missing key, so the key has to be
    // there.
    for (const QJsonValue &v : rec)
        nullModel = nullModel || v.toObject().value("model").isNull();
    QVERIFY(nullModel);
    QCOMPARE(position, QStringLiteral("0"));
    // Search pages by number; a short page is the last.
    const QJsonArray found = parse(QString::fromUtf8(library.searchDocument(QStringLiteral("dragon"), 2, 16)))
                                 .value("result")
                                 .toObject()
                                 .value("list")
                                 .toArray();
    QVERIFY(found.size() < 16);
}

// The flag passed in is the state before the click, not the one wanted: false turns the favourite
// on and true turns it off. The answer carries the new state.
void TestCloud::favouriteAnswersNewState()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    QSignalSpy info(&library, &ModelLibrary::groupInfoReady);
    library.favoriteModel(QStringLiteral("mg10001"), false);
    QTRY_COMPARE(info.count(), 1);
    QJsonObject item = parse(info.last().at(0).toString()).value("result").toObject().value("groupItem").toObject();
    QCOMPARE(item.value("isCollection").toBool(), true);
    library.favoriteModel(QStringLiteral("mg10001"), true);
    QTRY_COMPARE(info.count(), 2);
    item = parse(info.last().at(0).toString()).value("result").toObject().value("groupItem").toObject();
    QCOMPARE(item.value("isCollection").toBool(), false);
}

// Signs in first, as the upload is listed under the account's nickname, then looks for the new
// group by owner, by search and in its category.
void TestCloud::uploadJoinsLibrary()
{
    SceneModel scene;
    scene.addModel(QStringLiteral("cube"));
    ModelLibrary library(m_cloud, m_account, &scene);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                             QStringLiteral("2"), false, QString());
    QTRY_COMPARE(succeeded.count(), 1);
    QSignalSpy finished(&library, &ModelLibrary::uploadFinished);
    QSignalSpy progress(&library, &ModelLibrary::uploadProgress);
    const int before = library.groupCount();
    library.uploadModelToAliyun(QStringLiteral("104"), QStringLiteral("My_bracket"), QStringLiteral("A bracket"), true,
                                true, 2, QStringLiteral("CC BY-SA"), true);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QVERIFY(finished.first().at(0).toBool());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(library.groupCount(), before + 1);
    const QStringList mine = library.groupIdsOf(QStringLiteral("Ada Demo"));
    QCOMPARE(mine.size(), 1);
    QCOMPARE(library.group(mine.first())->license, QStringLiteral("CC BY-SA"));
    const QJsonArray found = parse(QString::fromUtf8(library.searchDocument(QStringLiteral("My_bracket"), 1, 16)))
                                 .value("result")
                                 .toObject()
                                 .value("list")
                                 .toArray();
    QCOMPARE(found.size(), 1);
    QString position;
    const QJsonArray top
        = parse(QString::fromUtf8(library.pageDocument(QStringLiteral("104"), QString(), 16, &position)))
              .value("result")
              .toObject()
              .value("list")
              .toArray();
    // New uploads come first in their category, so the new group heads the first page.
    QCOMPARE(top.first().toObject().value("id").toString(), mine.first());
}

void TestCloud::failedUploadNeverSucceeds()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                             QStringLiteral("2"), false, QString());
    QTRY_COMPARE(succeeded.count(), 1);
    // Set after signing in, so that the sign-in is not hit by the failures.
    m_cloud->setFailureMode(QStringLiteral("flaky"));
    QSignalSpy finished(&library, &ModelLibrary::uploadFinished);
    const int before = library.groupCount();
    library.uploadModelToAliyun(QStringLiteral("104"), QStringLiteral("Lost"), QStringLiteral("x"), true, false, 1,
                                QString(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    // A failed upload still ends with uploadFinished, with false as its argument; the library must
    // be unchanged and no longer busy.
    QVERIFY(!finished.first().at(0).toBool());
    QCOMPARE(library.groupCount(), before);
    QVERIFY(!library.uploading());
}

// The session is kept on purpose, so that there is a token file whose removal can be seen. The
// import then meets the expired session, which must be reported once by the account and once by
// the library, sign the user out and leave the scene empty.
void TestCloud::expiredSessionSignsOut()
{
    SceneModel scene;
    ModelLibrary library(m_cloud, m_account, &scene);
    QSignalSpy succeeded(m_account, &CloudAccount::loginSucceeded);
    m_account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                             QStringLiteral("2"), true, QString());
    QTRY_COMPARE(succeeded.count(), 1);
    m_cloud->setFailureMode(QStringLiteral("expired"));
    QSignalSpy expired(m_account, &CloudAccount::sessionExpired);
    QSignalSpy failed(&library, &ModelLibrary::requestFailed);
    library.importModel(QStringLiteral("mg10001"), 2, 1);
    QTRY_COMPARE(expired.count(), 1);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!m_account->signedIn());
    QVERIFY(!QFile::exists(m_account->tokenFile()));
    QCOMPARE(scene.modelCount(), 0);
}

QTEST_MAIN(TestCloud)

#include "tst_cloud.moc"
