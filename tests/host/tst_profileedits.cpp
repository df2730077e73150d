// SPDX-License-Identifier: MIT
// The host side of the profile dialogs: name checks, new profiles, saving and
// reloading the current profile, the record of reported edits.
#include "hostservices.h"
#include "hostshell.h"
#include "profilemodel.h"
#include "settingmap.h"

#include <QSignalSpy>
#include <QtTest>

// Calls HostReceiver the way the profile dialogs do and follows the effects into the profile
// model, the setting records, the signals and the shell notices. Each test starts from a new
// HostServices with four profiles, of which "middle" is current, and the expected counts build on
// that. Two places hold a value: the profile keeps what was saved, read with profileValues, and
// the setting record keeps the live one. Saving copies from the record to the profile, and
// resetting or creating a profile fills the records from it.
class TestProfileEdits : public QObject
{
    Q_OBJECT
private slots:
    void lists();
    void confirmNewName_data();
    void confirmNewName();
    void newProfile_data();
    void newProfile();
    void newProfileRefused();
    void saveAndReset();
    void edits();
};

void TestProfileEdits::lists()
{
    HostServices services({QString(), QString(), false});
    HostReceiver *r = services.receiver();
    // PLA must be first, not merely present; for PETG the position does not matter.
    QCOMPARE(r->materialNames().first(), QString("PLA"));
    QVERIFY(r->materialNames().contains("PETG"));
    const QStringList printers = r->profilePrinterNames();
    QVERIFY(!printers.isEmpty());
    for (const QString &p : printers)
        QCOMPARE(services.shell()->printerInfo(p).value("type").toString(), QString("FDM"));
    QVERIFY(printers.size() < services.shell()->printerNames().size()); // resin and laser printers left out
    // The order is compared too, not just the names.
    QCOMPARE(r->profileNames(), (QStringList {"best", "high", "middle", "low"}));
}

void TestProfileEdits::confirmNewName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("new") << "Fine"
                         << "new";
    // There is no minimum length: one letter is enough for a new name.
    QTest::newRow("single letter") << "a"
                                   << "new";
    QTest::newRow("taken") << "high"
                           << "exists";
    QTest::newRow("taken, other case") << "HIGH"
                                       << "exists";
    // Names are compared without outer spaces and without regard to case, so "low " meets the
    // existing "low".
    QTest::newRow("taken, trailing space") << "low "
                                           << "exists";
    // Nothing is left of this name after trimming, and it gets the same refusal as a taken one.
    QTest::newRow("spaces only") << "   "
                                 << "exists";
}

void TestProfileEdits::confirmNewName()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    HostServices services({QString(), QString(), false});
    QCOMPARE(services.receiver()->confirmNewName(name), answer);
}

void TestProfileEdits::newProfile_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("copyFrom");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("temperature");
    QTest::newRow("PETG from high") << "PETG"
                                    << "high"
                                    << "0.12"
                                    << "235.00";
    QTest::newRow("TPU from middle") << "TPU"
                                     << "middle"
                                     << ""
                                     << "220.00";
}

void TestProfileEdits::newProfile()
{
    QFETCH(QString, material);
    QFETCH(QString, copyFrom);
    QFETCH(QString, layer);
    QFETCH(QString, temperature);
    HostServices services({QString(), QString(), false});
    HostReceiver *r = services.receiver();
    ProfileModel *model = services.profiles();
    QSignalSpy created(r, &HostReceiver::profileCreated);
    // Using the model's own printer puts the new profile among the rows counted below.
    const QString printer = services.profiles()->printer(); // the current printer
    QVERIFY(!printer.isEmpty());
    // The outer spaces are there on purpose: the signal, the model and the lookup must all use the
    // trimmed "Mine".
    QVERIFY(r->saveNewProfile(" Mine ", printer, material, copyFrom));
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.first().first().toString(), QString("Mine"));
    // Four profiles from the start plus the new one, which also becomes current.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->currentName(), QString("Mine"));
    const QVariantMap values = r->profileValues("Mine");
    QCOMPARE(values.value("layer_height").toString(), layer);
    // Values are compared as text, so the two decimals of "235.00" count.
    QCOMPARE(values.value("material_print_temperature").toString(), temperature);
    // The new profile is the current one: its values are in the records.
    QCOMPARE(services.settings()->record("material_print_temperature")->getShowValue().toString(), temperature);
    // The new name takes part in later checks at once, again without regard to case.
    QCOMPARE(r->confirmNewName("mine"), QString("exists"));
}

void TestProfileEdits::newProfileRefused()
{
    HostServices services({QString(), QString(), false});
    HostReceiver *r = services.receiver();
    QSignalSpy created(r, &HostReceiver::profileCreated);
    // Registered before the call, since the refusal prints a warning that the test demands.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was not created"));
    // "Best" differs from the existing "best" only in case. A refusal must leave no trace: no
    // signal, no fifth row and "middle" still current.
    QVERIFY(!r->saveNewProfile("Best", "Plyvo Core 1", "PLA", "high"));
    QCOMPARE(created.count(), 0);
    QCOMPARE(services.profiles()->rowCount(), 4);
    QCOMPARE(services.profiles()->currentName(), QString("middle"));
}

void TestProfileEdits::saveAndReset()
{
    HostServices services({QString(), QString(), false});
    HostReceiver *r = services.receiver();
    // The pointer is kept and read again after the reset, so a reset has to change the record in
    // place.
    SettingRecord *speed = services.settings()->record("speed_print");
    QSignalSpy saved(r, &HostReceiver::profileSaved);
    QSignalSpy reset(r, &HostReceiver::profileReset);

    // What the store does with an accepted entry: custom flag, then the value.
    speed->setIsCustomSetting(true);
    speed->setValue("speed_print", "65.00");
    r->saveProfilebtn();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), QString("middle"));
    QCOMPARE(r->profileValues("middle").value("speed_print").toString(), QString("65.00"));
    QCOMPARE(r->profileValues("high").value("speed_print").toString(), QString("50.00")); // others untouched

    // This value is never saved. The reset must therefore go back from 70.00 to the 65.00 saved
    // before.
    speed->setValue("speed_print", "70.00");
    r->resetbtn();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(speed->getShowValue().toString(), QString("65.00")); // the saved value is back
    QVERIFY(services.shell()->lastNotice().contains("middle"));
}

void TestProfileEdits::edits()
{
    HostServices services({QString(), QString(), false});
    HostReceiver *r = services.receiver();
    QSignalSpy edited(r, &HostReceiver::profileEdited);
    // Taken as a starting count, so notices posted during startup do not disturb the comparison.
    const int notices = services.shell()->notices().size();
    // Refresh reports of values the records hold: recorded, not shown.
    r->editProfiledchange("layer_height", "0.20");
    r->editProfiledchange("line_width", "0.40"); // the record still holds its default expression
    QCOMPARE(services.shell()->notices().size(), notices);
    // A changed value is shown.
    r->editProfiledchange("speed_print", "65");
    // The notice repeats the reported text as it came: "65", not "65.00".
    QCOMPARE(services.shell()->lastNotice(), QString("Profile edited: speed_print = 65"));
    r->editProfiledchange("adhesion_type", "brim");
    QCOMPARE(services.shell()->lastNotice(), QString("Profile edited: adhesion_type = brim"));
    // All four reports are recorded and signalled, including the first two, which raised no
    // notice.
    QCOMPARE(edited.count(), 4);
    QCOMPARE(r->profileEdits().size(), 4);
    // Edits are kept in the order of the calls, so index 2 is the third report, speed_print.
    QCOMPARE(r->profileEdits().at(2).toMap().value("value").toString(), QString("65"));
    // An unknown key is not recorded.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown setting ignored: nonesuch"));
    r->editProfiledchange("nonesuch", "1");
    // The unknown key adds no signal; the count stays at the four known ones.
    QCOMPARE(edited.count(), 4);
    r->clearProfileEdits();
    QVERIFY(r->profileEdits().isEmpty());
}

QTEST_MAIN(TestProfileEdits)
#include "tst_profileedits.moc"
