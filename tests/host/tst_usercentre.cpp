// SPDX-License-Identifier: MIT
// The user centre's side of the simulated cloud: accounts, list documents,
// actions, failure modes and the device feeds.
#include "cloudaccount.h"
#include "cloudservice.h"
#include "cloudupload.h"
#include "deviceservice.h"
#include "hostservices.h"
#include "hostshell.h"
#include "modellibrary.h"
#include "scenemodel.h"
#include "usercentre.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Signs users in to a simulated cloud and checks what the user centre then shows, delivers and
// stops delivering. Requests go from the user centre to the cloud and come back as signals
// carrying JSON text, which spies record and this helper parses; text that is not a JSON object
// becomes an empty object, so chained lookups give undefined values instead of failing. List
// documents can also be read directly, without waiting. The printer service, the model library,
// the uploads and the cloud account share the signed-in session, so several tests change one of
// them and look for the effect in another. Answers arrive through the event loop even without
// latency, hence the retrying checks.
const QJsonValue parse(const QString &text)
{
    return QJsonValue(QJsonDocument::fromJson(text.toUtf8()).object());
}
} // namespace

// Two accounts carry most of the tests: 100231 with four printers and 23 slices, and 100877 with
// one printer and no slices. Switching from the first to the second shows whether anything of the
// old session is left.
class TestUserCentre : public QObject
{
    Q_OBJECT
private:
    // Built anew for every test and released after it, so sign-ins, deletions and failure modes do
    // not carry over. The accessors below look their object up on each call for the same reason;
    // don't keep their pointers beyond one test.
    std::unique_ptr<HostServices> services;
    UserCentreService *centre() const { return services->contextObject<UserCentreService>("hostUserCentre"); }
    DeviceService *printers() const { return services->contextObject<DeviceService>("hostDevices"); }
    ModelLibrary *library() const { return services->contextObject<ModelLibrary>("hostLibrary"); }
    static QStringList namesOf(const QString &deviceList)
    {
        QStringList names;
        for (const QJsonValue &e : parse(deviceList)["result"]["list"].toArray())
            names << e["deviceName"].toString();
        return names;
    }
    // The value of key in the last form 6 feed of device, as the user centre got it.
    static QJsonValue lastProperty(const QSignalSpy &feeds, const QString &device, const QString &key)
    {
        // Later feeds overwrite earlier ones, so the newest value wins. If no feed has the key the
        // result stays null, which a test uses to prove that a printer sent no state. Clear the
        // spy first when only one round counts.
        QJsonValue value;
        for (const QList<QVariant> &f : feeds) {
            // A recorded feed holds the function name, the JSON text and the device name, in that
            // order.
            if (f.at(0).toString() != QLatin1String("updateDeviceInformation_NewIOT") || f.at(2).toString() != device)
                continue;
            for (const QJsonValue &e : parse(f.at(1).toString())["result"].toArray())
                if (e["key"].toString() == key)
                    value = e["value"];
        }
        return value;
    }
    // Gives the whole text of the newest matching feed, or an empty string if there was none.
    static QString lastFeed(const QSignalSpy &feeds, const QString &function, const QString &device)
    {
        QString json;
        for (const QList<QVariant> &f : feeds)
            if (f.at(0).toString() == function && f.at(2).toString() == device)
                json = f.at(1).toString();
        return json;
    }
    // Status feeds are laid out differently from the property feeds: the text sits under Data and
    // Status, not in a result list.
    static QString lastStatus(const QSignalSpy &feeds, const QString &device)
    {
        QString status;
        for (const QList<QVariant> &f : feeds)
            if (f.at(0).toString() == QLatin1String("updateDeviceStatus") && f.at(2).toString() == device)
                status = parse(f.at(1).toString())["Data"]["Status"].toString();
        return status;
    }
    // Signs in through the cloud sign-in (the library's uploads and favourites need it).
    CloudAccount *signInToTheCloud(QTemporaryDir &state)
    {
        auto *account = services->contextObject<CloudAccount>(QStringLiteral("hostCloudAccount"));
        // The account keeps its token file here, so this comes before the login. The caller owns
        // the directory, which is deleted with its QTemporaryDir, and must keep it alive while the
        // account is in use.
        account->setStateDir(state.path());
        account->setLatency(0);
        account->setServerType(1);
        QSignalSpy signedIn(account, &CloudAccount::loginSucceeded);
        account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                               QStringLiteral("2"), false, QString());
        // wait() only notices a signal that comes after it starts. If the login already succeeded
        // inside the call, wait() runs out and the spy's record still counts as success. Null
        // means that the login failed.
        if (!signedIn.wait(2000) && signedIn.isEmpty())
            return nullptr;
        return account;
    }

private slots:
    void initTestCase()
    {
        HostServices::initResources();
        // Sends standard paths to Qt's test locations, so a run leaves the user's own settings and
        // data alone.
        QStandardPaths::setTestModeEnabled(true);
    }
    // A failed check here makes Qt Test skip the test function, so the tests can use centre()
    // without checking it for null.
    void init()
    {
        HostServices::Options options;
        options.camera = false;
        services = std::make_unique<HostServices>(options);
        // No delay by default; tests about answers that come too late set their own.
        services->cloud()->setLatency(0);
        services->cloud()->setFailureMode(QString());
        QVERIFY(centre());
    }
    void cleanup() { services.reset(); }

    // An unknown id is refused, and a known one brings the profile, starts polling and feeds the
    // page. The second sign-in happens without signing out first, so it must replace all of the
    // first account's data.
    void accountsAndSignIn()
    {
        UserCentreService *c = centre();
        QVERIFY(!c->signedIn());
        QCOMPARE(c->accounts().size(), 2);
        // Created before the sign-in, because the test relies on the feeds' positions: the device
        // list first, the picture map second.
        QSignalSpy feeds(c, &UserCentreService::deviceFeed);
        QVERIFY(!c->signIn(QStringLiteral("nobody")));
        QVERIFY(c->signIn(QStringLiteral("100231")));
        QCOMPARE(c->nickName(), QStringLiteral("Mara Demo"));
        // 1.5 × 1024 × 1024 × 1024, a value that a double holds exactly, so comparing for equality
        // is fine.
        QCOMPARE(c->usedSpace(), 1610612736.0);
        QVERIFY(c->polling());
        // the device list (with tbId) and the picture map come after every sign-in
        QTRY_VERIFY(feeds.size() >= 2);
        QCOMPARE(feeds.at(0).at(0).toString(), QStringLiteral("setSerDeviceData"));
        const QJsonArray list = parse(feeds.at(0).at(1).toString())["result"]["list"].toArray();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0)["tbId"].toString(), QStringLiteral("tb-730001"));
        QCOMPARE(feeds.at(1).at(0).toString(), QStringLiteral("setPrinterImageMap"));
        QVERIFY(feeds.at(1).at(1).toString().contains(QStringLiteral("machineImage_Plyvo Core 3.png")));
        // the other account replaces this one whole
        QVERIFY(c->signIn(QStringLiteral("100877")));
        // The new account has its own limits, one device and no slices; a leftover from the first
        // account would show in one of these three.
        QCOMPARE(c->maxSpace(), 0.0);
        QCOMPARE(c->devices()->devices().size(), 1);
        QCOMPARE(parse(c->listDocument(QStringLiteral("gcode"), 1, 10))["result"]["list"].toArray().size(), 0);
    }

    // Slices are asked for by page number, models by a text cursor, so the page is a QVariant.
    // With ten entries a page, 23 slices leave 3 on page three and 14 cloud slices leave 4 on page
    // two. The 12 models give ten and the cursor c10, then two and an empty cursor.
    void pages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("page");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("next");
        QTest::newRow("slices 1") << "gcode" << QVariant(1) << 10 << "";
        QTest::newRow("slices 3") << "gcode" << QVariant(3) << 3 << "";
        QTest::newRow("cloud slices 2") << "cloudslice" << QVariant(2) << 4 << "";
        QTest::newRow("models") << "model" << QVariant("") << 10 << "c10";
        QTest::newRow("models end") << "model" << QVariant("c10") << 2 << "";
        QTest::newRow("purchased") << "purchased" << QVariant("") << 5 << "";
    }
    void pages()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, page);
        QFETCH(int, entries);
        QFETCH(QString, next);
        centre()->signIn(QStringLiteral("100231"));
        const QJsonValue doc = parse(centre()->listDocument(kind, page, 10));
        // The default of -1 keeps a document without a code from passing as a success, which is 0.
        QCOMPARE(doc["code"].toInt(-1), 0);
        const QJsonArray list = doc["result"]["list"].toArray();
        QCOMPARE(list.size(), entries);
        // An empty cursor marks the last page, so a missing one must not read as empty. The
        // default text makes the comparison fail in that case.
        if (kind == QLatin1String("model") || kind == QLatin1String("purchased"))
            QCOMPARE(doc["result"]["nextCursor"].toString(QStringLiteral("(missing)")), next);
        if (kind == QLatin1String("purchased"))
            QVERIFY(list.at(0)["modelId"].isString());
        if (kind == QLatin1String("cloudslice"))
            QVERIFY(list.at(0)["modelInfo"]["name"].isString());
    }

    // Reads both pages, 10 + 4 = 14 entries, and needs finished and unfinished ones among them.
    // printerFilesAreTheAccounts() relies on that mixture when it expects only finished slices.
    void cloudSlicesOfMixedState()
    {
        centre()->signIn(QStringLiteral("100231"));
        int done = 0, all = 0;
        for (int page = 1; page <= 2; ++page) {
            const QJsonArray list
                = parse(centre()->listDocument(QStringLiteral("cloudslice"), page, 10))["result"]["list"].toArray();
            for (const QJsonValue &e : list) {
                ++all;
                done += e["state"].toInt() == 1;
            }
        }
        QCOMPARE(all, 14);
        QVERIFY(done > 0 && done < all);
    }

    void listsAnswerAndFail_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ok");
        QTest::newRow("normal") << "" << true;
        QTest::newRow("code") << "code" << false;
        QTest::newRow("malformed") << "malformed" << false;
    }
    // A list answer is delivered in each of these modes, failed or not, so the page can stop
    // waiting. A failure adds exactly one problem signal.
    void listsAnswerAndFail()
    {
        QFETCH(QString, mode);
        QFETCH(bool, ok);
        QSignalSpy feeds(centre(), &UserCentreService::deviceFeed);
        centre()->signIn(QStringLiteral("100231"));
        QTRY_VERIFY(!feeds.isEmpty()); // the sign-in's device list
        // Set after the sign-in's own feed has arrived, so that the failure meets the list request
        // and not the sign-in.
        services->cloud()->setFailureMode(mode);
        QSignalSpy lists(centre(), &UserCentreService::listDelivered);
        QSignalSpy problems(centre(), &UserCentreService::problem);
        centre()->getGCodeList(1, 10);
        QTRY_COMPARE(lists.size(), 1);
        // The delivery holds the page's function name, the JSON text and the page number that was
        // asked for.
        QCOMPARE(lists.at(0).at(0).toString(), QStringLiteral("setMyGcodeList"));
        QCOMPARE(lists.at(0).at(2).toInt(), 1);
        QString message;
        QCOMPARE(CloudService::answerSucceeded(lists.at(0).at(1).toString().toUtf8(), &message), ok);
        QCOMPARE(problems.size(), ok ? 0 : 1);
    }

    // An expired answer to any request ends the session, here one to an import. Polling stops and
    // the user is signed out, but the import must still report its end, or whoever waits for it
    // would wait forever.
    void expiredEndsTheSession()
    {
        QSignalSpy feeds(centre(), &UserCentreService::deviceFeed);
        centre()->signIn(QStringLiteral("100231"));
        QTRY_VERIFY(!feeds.isEmpty());
        services->cloud()->setFailureMode(QStringLiteral("expired"));
        QSignalSpy expired(centre(), &UserCentreService::sessionExpired);
        QSignalSpy lists(centre(), &UserCentreService::listDelivered);
        QSignalSpy imports(centre(), &UserCentreService::importFinished);
        centre()->importModel(QStringLiteral("um-100231-1"), 1, 2);
        QTRY_COMPARE(expired.size(), 1);
        QVERIFY(!centre()->signedIn());
        QVERIFY(!centre()->polling());
        // the import ends all the same, saying why
        QCOMPARE(imports.size(), 1);
        QVERIFY(!imports.at(0).at(0).toBool());
        // nothing more is answered for the ended session
        centre()->getGCodeList(1, 10);
        // A missing answer can't be waited for, so the test gives a wrong one time to arrive.
        QTest::qWait(50);
        QCOMPARE(lists.size(), 0);
    }

    // Runs the actions on list entries one after another, each judged by the signal that ends it.
    // The spies keep counting through the test, so the expected sizes build on the steps before.
    void deleteImportShare()
    {
        UserCentreService *c = centre();
        c->signIn(QStringLiteral("100231"));
        QSignalSpy removed(c, &UserCentreService::itemRemoved);
        QSignalSpy imports(c, &UserCentreService::importFinished);
        QSignalSpy links(c, &UserCentreService::linkCopied);
        QSignalSpy problems(c, &UserCentreService::problem);
        c->deleteGCode(QStringLiteral("gc-100231-1"), 1);
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("deleteGCodeResult"));
        // 23 slices less the deleted one. Deleting the same id again must report a problem and
        // must not announce a second removal.
        QCOMPARE(c->account().slices.size(), 22);
        c->deleteGCode(QStringLiteral("gc-100231-1"), 1);
        QTRY_COMPARE(problems.size(), 1);
        QCOMPARE(removed.size(), 1);

        const int before = services->scene()->modelCount();
        c->importModel(QStringLiteral("um-100231-3"), 3, 2);
        QTRY_COMPARE(imports.size(), 1);
        QVERIFY(imports.at(0).at(0).toBool());
        // The model is imported with a 3 and adds three objects to the scene, so the test compares
        // with the count before the import.
        QCOMPARE(services->scene()->modelCount(), before + 3);
        c->importGCode(QStringLiteral("gc-100231-2"), QStringLiteral("gear_2.gcode"), QString());
        QTRY_COMPARE(imports.size(), 2);
        // Importing a slice also switches the main window to its preview.
        QCOMPARE(services->shell()->mode(), QStringLiteral("preview"));
        // a failed import ends all the same, with a message
        services->cloud()->setFailureMode(QStringLiteral("code"));
        c->importModel(QStringLiteral("um-100231-4"), 1, 2);
        QTRY_COMPARE(imports.size(), 3);
        QVERIFY(!imports.at(2).at(0).toBool());
        QVERIFY(!imports.at(2).at(1).toString().isEmpty());
        services->cloud()->setFailureMode(QString());

        c->shareModel(QStringLiteral("um-100231-5"));
        QTRY_COMPARE(links.size(), 1);
        // The signal must carry the very text that was put on the clipboard, since the page shows
        // it to the user.
        QCOMPARE(QGuiApplication::clipboard()->text(), links.at(0).at(1).toString());
        QVERIFY(links.at(0).at(1).toString().endsWith(QStringLiteral("/model/um-100231-5")));
    }

    // Entries handed in by other parts of the program go to the front of the list, so they are
    // expected at index 0 of the first page. No request to the cloud is involved, and nothing has
    // to be waited for.
    void seamsAddUploadsAndFavourites()
    {
        UserCentreService *c = centre();
        c->signIn(QStringLiteral("100231"));
        c->addUploadedModel(QStringLiteral("up-1"), QStringLiteral("Just uploaded"), 2);
        c->addFavorite(QStringLiteral("grp1200"), QStringLiteral("Library favourite"), 1);
        QCOMPARE(
            parse(c->listDocument(QStringLiteral("model"), QString(), 10))["result"]["list"][0]["groupName"].toString(),
            QStringLiteral("Just uploaded"));
        QCOMPARE(
            parse(c->listDocument(QStringLiteral("favorited"), QString(), 10))["result"]["list"][0]["id"].toString(),
            QStringLiteral("grp1200"));
    }

    // Checks one round by hand, then the timer, then the ways to stop it. Pausing with a time
    // keeps polling on, while "loginout" stops the user centre and the printer service together.
    void pollingFeedsAndStops()
    {
        UserCentreService *c = centre();
        c->devices()->setPollInterval(20);
        c->signIn(QStringLiteral("100231"));
        // Created after the sign-in, and the round is counted before the event loop runs, so the
        // list still holds just what pollOnce() emitted.
        QSignalSpy feeds(c, &UserCentreService::deviceFeed);
        c->devices()->pollOnce();
        QStringList functions;
        QStringList offline;
        for (const QList<QVariant> &f : feeds) {
            functions << f.at(0).toString();
            if (f.at(2).toString() == QLatin1String("PV730004"))
                offline << f.at(0).toString();
        }
        // three online devices: forms 7, 4 and 6 each; the offline one its status only
        QCOMPARE(functions.count(QStringLiteral("updateDeviceInformation_NewIOT")), 3);
        QCOMPARE(functions.count(QStringLiteral("updateDeviceInformation_NewIOT_RealTime")), 3);
        QCOMPARE(functions.count(QStringLiteral("updateDeviceStatus")), 4);
        QCOMPARE(offline, QStringList {QStringLiteral("updateDeviceStatus")});
        // The round gave 3 + 3 + 4 = 10 feeds; more than ten means that others came through the
        // event loop.
        QTRY_VERIFY(feeds.size() > 10);
        c->pauseGetDeviceTask(QStringLiteral("8000ms"));
        QVERIFY(c->polling());
        QVERIFY(printers()->polling());
        c->pauseGetDeviceTask(QStringLiteral("loginout"));
        QVERIFY(!c->polling());
        QVERIFY(!printers()->polling());
        // Cleared first, so that any feed found after the wait was sent although polling had
        // stopped.
        feeds.clear();
        QTest::qWait(100);
        QCOMPARE(feeds.size(), 0);
        // signing out stops it too, and nothing of the account stays
        c->signIn(QStringLiteral("100231"));
        QVERIFY(c->polling());
        QVERIFY(printers()->polling()); // a new session polls again
        c->signOut();
        QVERIFY(!c->polling());
        QVERIFY(c->devices()->devices().isEmpty());
        QCOMPARE(c->userId(), QString());
    }

    // The user centre's printers are the printer control dialog's: the same
    // list, the same states, whatever happens to a printer.
    void devicesAgreeWithThePrinterService()
    {
        UserCentreService *c = centre();
        DeviceService *d = printers();
        QVERIFY(d);
        // Taken before anyone signs in. The same list has to come back after signing out.
        const QStringList workshop = namesOf(d->deviceListDocument());
        QSignalSpy lists(d, &DeviceService::deviceListReady);
        c->signIn(QStringLiteral("100231"));
        QCOMPARE(d->account(), QStringLiteral("100231"));
        const QStringList names = namesOf(d->deviceListDocument());
        QCOMPARE(names, (QStringList {"PV730001", "PV730002", "PV730003", "PV730004"}));
        QCOMPARE(namesOf(QString::fromUtf8(c->devices()->deviceListDocument())), names);
        // the printer control dialog hears of the account's printers too
        QTRY_VERIFY(!lists.isEmpty());
        QCOMPARE(namesOf(lists.last().at(0).toString()), names);

        QSignalSpy feeds(c, &UserCentreService::deviceFeed);
        c->devices()->pollOnce();
        const QVariantList listed = d->devices();
        // Positions follow the order of the names checked above, so index 1 is PV730002 and index
        // 3 is PV730004.
        QCOMPARE(listed.at(1).toMap().value("state").toInt(), 1); // the print farm prints
        QCOMPARE(lastProperty(feeds, "PV730002", "state").toString(), QStringLiteral("1"));
        // Zero is the expected value here, so the default of -1 tells it from a missing property.
        QCOMPARE(lastProperty(feeds, "PV730003", "tfCard").toInt(-1), 0);
        QCOMPARE(lastProperty(feeds, "PV730001", "connect").toInt(-1), 1);
        // The blanks around the name belong to the value. Trimming it on the way would make this
        // fail.
        QCOMPARE(lastProperty(feeds, "PV730001", "model").toString(), QStringLiteral("  Plyvo Core 3 "));
        QCOMPARE(lastStatus(feeds, "PV730004"), QStringLiteral("OFFLINE"));
        QVERIFY(!listed.at(3).toMap().value("online").toBool());

        // what the printer control dialog does shows in the user centre's next round
        QVERIFY(d->setPowered(QStringLiteral("PV730002"), false));
        d->sigStartPrintGcode(QStringLiteral("https://cloud.plyvo.invalid/gcode/gc-1"), QStringLiteral("PV730001"),
                              QString(), QString(), QStringLiteral("gc-1"), QString(), QString(), QString());
        // The print shows in the printer service at once, but the user centre learns of it with
        // its next round.
        QCOMPARE(d->devices().at(0).toMap().value("state").toInt(), 1);
        // Without this, the state that PV730002 sent in the first round would still be found, and
        // the check for null below would fail.
        feeds.clear();
        c->devices()->pollOnce();
        QCOMPARE(lastProperty(feeds, "PV730001", "state").toString(), QStringLiteral("1"));
        QCOMPARE(lastStatus(feeds, "PV730002"), QStringLiteral("OFFLINE"));
        QVERIFY(lastProperty(feeds, "PV730002", "state").isNull());
        // Both texts are parsed first, so they may differ in spacing or in the order of keys but
        // not in content.
        QCOMPARE(parse(d->propertiesDocument(QStringLiteral("PV730001"))),
                 parse(lastFeed(feeds, "updateDeviceInformation_NewIOT", "PV730001")));

        // Kept to compare after two changes of session: the print belongs to the printer, not to
        // the user who lists it.
        const QString printId = d->list().at(0).printId;
        QVERIFY(!printId.isEmpty());
        // another account: only its printer, in both
        c->signIn(QStringLiteral("100877"));
        QCOMPARE(namesOf(d->deviceListDocument()), QStringList {"PV740001"});
        QCOMPARE(namesOf(QString::fromUtf8(c->devices()->deviceListDocument())), QStringList {"PV740001"});
        feeds.clear();
        c->devices()->pollOnce();
        for (const QList<QVariant> &f : feeds)
            QCOMPARE(f.at(2).toString(), QStringLiteral("PV740001"));
        // signed out: the user centre serves nothing, the service its workshop again
        c->signOut();
        QCOMPARE(d->account(), QString());
        QCOMPARE(namesOf(d->deviceListDocument()), workshop);
        // the print goes on, whoever lists the printer
        QCOMPARE(d->list().at(0).printId, printId);
        QCOMPARE(namesOf(QString::fromUtf8(c->devices()->deviceListDocument())), QStringList());
        feeds.clear();
        c->devices()->pollOnce();
        QCOMPARE(feeds.size(), 0);
    }

    // The printer control dialog prints the account's slices.
    void printerFilesAreTheAccounts()
    {
        DeviceService *d = printers();
        QSignalSpy files(d, &DeviceService::gcodeListReady);
        // Reads the newest answer, so call it only after the spy has counted the one just
        // requested; on an empty spy last() is not allowed.
        auto ids = [&files] {
            QStringList list;
            for (const QJsonValue &e : parse(files.last().at(0).toString())["result"]["list"].toArray())
                list << e["id"].toString();
            return list;
        };
        d->requestGcodeList();
        QTRY_COMPARE(files.size(), 1);
        QVERIFY(ids().contains(QStringLiteral("gc0"))); // nobody signed in: the cloud's samples
        centre()->signIn(QStringLiteral("100231"));
        d->requestGcodeList();
        QTRY_COMPARE(files.size(), 2);
        const QStringList account = ids();
        QVERIFY(!account.contains(QStringLiteral("gc0")));
        // With 23 slices this checks that the printer dialog gets more than a first page of ten.
        QVERIFY(account.contains(QStringLiteral("gc-100231-23")));
        QVERIFY(account.contains(QStringLiteral("cs-100231-1"))); // finished
        QVERIFY(!account.contains(QStringLiteral("cs-100231-3"))); // still slicing
        // the other account's files, never the first one's
        centre()->signIn(QStringLiteral("100877"));
        d->requestGcodeList();
        QTRY_COMPARE(files.size(), 3);
        QCOMPARE(ids(), QStringList());
    }

    // A finished upload belongs to the user who started it. The test counts slices after a
    // success, a refusal and a change of user during the upload, then does the same for a model
    // published in the library.
    void uploadsJoinTheUploadersPages()
    {
        UserCentreService *c = centre();
        auto *uploads = services->contextObject<CloudUploads>(QStringLiteral("hostUploads"));
        QVERIFY(uploads);
        // Makes an upload take some time, so that another user can sign in before the last one
        // ends.
        uploads->setDuration(40);
        c->signIn(QStringLiteral("100231"));
        QSignalSpy answered(uploads, &CloudUploads::answered);
        uploads->upload(QStringLiteral("lid_v2.gcode"), 2048);
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(parse(c->listDocument(QStringLiteral("gcode"), 1, 10))["result"]["list"][0]["name"].toString(),
                 QStringLiteral("lid_v2.gcode"));
        // The 23 slices plus the new one. The refused upload below is answered as well but must
        // leave the count at 24.
        QCOMPARE(c->account().slices.size(), 24);
        // refused, or finished after another user signed in: nobody's
        uploads->setFailureMode(QStringLiteral("code"));
        uploads->upload(QStringLiteral("refused.gcode"), 10);
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(c->account().slices.size(), 24);
        uploads->setFailureMode(QString());
        uploads->upload(QStringLiteral("late.gcode"), 10);
        // Follows the upload without a return to the event loop, so it is still running when the
        // user changes. The new account must stay empty.
        c->signIn(QStringLiteral("100877"));
        QTRY_COMPARE(answered.size(), 3);
        QCOMPARE(c->account().slices.size(), 0);

        // a model group published in the library joins "My Model"
        QTemporaryDir state;
        CloudAccount *account = signInToTheCloud(state);
        QVERIFY(account);
        QSignalSpy published(library(), &ModelLibrary::uploadFinished);
        library()->uploadModelToAliyun(QStringLiteral("101"), QStringLiteral("Cable tidy"), QStringLiteral("clips"),
                                       true, false, 1, QString(), false);
        QTRY_COMPARE(published.size(), 1);
        QVERIFY(published.at(0).at(0).toBool());
        const QJsonValue first = parse(c->listDocument(QStringLiteral("model"), QString(), 10))["result"]["list"][0];
        QCOMPARE(first["groupName"].toString(), QStringLiteral("Cable tidy"));
        // The entry's id has to name a group in the library too, so both places speak of the same
        // model.
        QVERIFY(library()->group(first["id"].toString()));
        account->signOut();
    }

    // Favourites are kept in step in both directions: a change in the library shows on the user
    // centre's page, and a cancellation in the user centre reaches the library. The cloud sign-in
    // starts the session for both.
    void favouritesAreTheLibrarys()
    {
        UserCentreService *c = centre();
        QTemporaryDir state;
        CloudAccount *account = signInToTheCloud(state);
        QVERIFY(account && c->signedIn());
        ModelLibrary *lib = library();
        // the account's favourites are the library's, with the library's names
        const QString kept = c->account().favorites.at(0).id;
        QVERIFY(lib->isFavourite(kept));
        QCOMPARE(c->account().favorites.at(0).name, lib->group(kept)->name);

        QSignalSpy removed(c, &UserCentreService::itemRemoved);
        QSignalSpy info(lib, &ModelLibrary::groupInfoReady);
        // Passing false makes the group a favourite, and passing true below takes it away again.
        lib->favoriteModel(QStringLiteral("mg10100"), false);
        QTRY_COMPARE(info.size(), 1);
        QCOMPARE(
            parse(c->listDocument(QStringLiteral("favorited"), QString(), 10))["result"]["list"][0]["id"].toString(),
            QStringLiteral("mg10100"));
        lib->favoriteModel(QStringLiteral("mg10100"), true);
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("cancelFavoritedResult"));
        QCOMPARE(removed.at(0).at(1).toString(), QStringLiteral("mg10100"));

        // cancelled in the user centre: the library answers the group's new state
        info.clear();
        c->cancelFavoriteModel(kept);
        QTRY_COMPARE(removed.size(), 2);
        QTRY_COMPARE(info.size(), 1);
        const QJsonValue item = parse(info.at(0).at(0).toString())["result"]["groupItem"];
        QCOMPARE(item["id"].toString(), kept);
        // The default of true makes a missing field fail; the answer has to say false itself.
        QCOMPARE(item["isCollection"].toBool(true), false);
        QVERIFY(!lib->isFavourite(kept));

        // signed out, no favourite stays in the library
        const QString other = c->account().favorites.at(0).id;
        QVERIFY(lib->isFavourite(other));
        account->signOut();
        QVERIFY(!lib->isFavourite(other));
    }

    // Both requests are still on their way when the second user signs in. The list answer must be
    // dropped, as it would show one user's files to another, while the import still has to report
    // that it ended.
    void answersOfAnEndedSessionAreDropped()
    {
        UserCentreService *c = centre();
        // The delay keeps the answers back until after the second sign-in, and the wait of 120 is
        // long enough for them to have come.
        services->cloud()->setLatency(30);
        c->signIn(QStringLiteral("100231"));
        QSignalSpy lists(c, &UserCentreService::listDelivered);
        QSignalSpy imports(c, &UserCentreService::importFinished);
        c->getGCodeList(1, 10);
        c->importModel(QStringLiteral("um-100231-1"), 1, 2);
        c->signIn(QStringLiteral("100877"));
        QTest::qWait(120);
        QCOMPARE(lists.size(), 0);
        // an import on its way still ends, as a failure
        QCOMPARE(imports.size(), 1);
        QVERIFY(!imports.at(0).at(0).toBool());
    }

    // The cloud account and the user centre hold one session between them. Signing in to the cloud
    // fills the user centre, and signing out on either side must end the other as well.
    void followsTheCloudSignIn()
    {
        auto *account = services->contextObject<CloudAccount>(QStringLiteral("hostCloudAccount"));
        QVERIFY(account);
        QTemporaryDir state;
        // Keeps the token file in a directory of this test, so its presence can be checked and no
        // earlier token is found.
        account->setStateDir(state.path());
        account->setLatency(0);
        account->setServerType(1); // the international accounts
        QSignalSpy signedIn(account, &CloudAccount::loginSucceeded);
        account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                               QStringLiteral("2"), true, QString());
        QTRY_COMPARE(signedIn.size(), 1);
        QVERIFY(centre()->signedIn());
        QCOMPARE(centre()->userId(), account->userId());
        QCOMPARE(centre()->nickName(), QStringLiteral("Ada Demo"));
        QVERIFY(centre()->polling());
        QVERIFY(QFile::exists(account->tokenFile()));
        // "Quit" in the user centre signs out of the cloud: the token goes
        centre()->signOut();
        // Checked at once, so the sign-out has to reach the account and delete the token file
        // within the call.
        QVERIFY(!account->signedIn());
        QVERIFY(!QFile::exists(account->tokenFile()));
        QVERIFY(!centre()->polling());
        // and signing out of the cloud ends the user centre's session
        account->loginByAccont(QStringLiteral("ada@plyvo-demo.invalid"), QStringLiteral("Layer-By-Layer-7"),
                               QStringLiteral("2"), false, QString());
        QTRY_COMPARE(signedIn.size(), 2);
        QVERIFY(centre()->signedIn());
        account->signOut();
        QVERIFY(!centre()->signedIn());
    }

    // An empty requested size gives a default that depends on the kind of picture, 239 by 164 for
    // a slice and 70 by 70 for an avatar. A larger request is cut down: 5000 by 5000 becomes 1024
    // by 1024.
    void pictures()
    {
        const QImage slice = UserCentreImageProvider::render(QStringLiteral("slice/gc-1"), QSize());
        QCOMPARE(slice.size(), QSize(239, 164));
        QCOMPARE(UserCentreImageProvider::render(QStringLiteral("avatar/1"), QSize()).size(), QSize(70, 70));
        QCOMPARE(UserCentreImageProvider::render(QStringLiteral("model/x"), QSize(5000, 5000)).size(),
                 QSize(1024, 1024));
        // The drawing depends on the id, so two slices can be told apart in a list.
        QVERIFY(slice != UserCentreImageProvider::render(QStringLiteral("slice/gc-2"), QSize()));
    }
};

// The clipboard needs a GUI application, so this test can't use the variant without one.
QTEST_MAIN(TestUserCentre)
#include "tst_usercentre.moc"
