// SPDX-License-Identifier: MIT
// The serial sender against the simulated printer on a pseudo-terminal.
#include "serialprinter.h"
#include "serialsender.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Each test builds its own rig, a sender wired to a simulated printer, and drives the sender as
// the program would. Lines go from the sender through the pseudo-terminal to the printer, which
// keeps what it received, while the sender's replies come back as signals and console text. Tests
// compare these two ends, so they must let the event loop run between an action and its result. A
// rig has to be connected before it can print or take commands, and the tests that leave it
// unconnected check the refusal.
class TestUsbPrint : public QObject
{
    Q_OBJECT

private:
    struct Rig
    {
        // The sender is given a pointer to the printer, so the printer is declared first: members
        // are destroyed in reverse order, and the sender goes while the printer still exists.
        SerialPrinter printer;
        SerialSender sender;
        // Console messages in the order they came. Tests for a refusal read the last entry, so
        // they must look before anything else can write to the console.
        QStringList console;
        Rig()
        {
            printer.setSpeed(50);
            sender.setSimulatedPrinter(&printer);
            // QObject::connect is written out in full because inside Rig the plain name connect
            // finds the member function below.
            QObject::connect(&sender, &SerialSender::sig_rcvmessage,
                             [this](const QVariant &m, const QVariant &) { console << m.toString(); });
        }
        bool connect()
        {
            if (!sender.init_local(printer.portName()))
                return false;
            // Opening the port sends an M105 of its own. Waiting until nothing is in flight lets a
            // test start with that exchange finished, and false after 3000 ms fails the caller's
            // QVERIFY.
            return QTest::qWaitFor([this] { return sender.inFlight().isEmpty(); }, 3000);
        }
        // The file and dialog lines the printer received (no M105).
        QStringList commands() const
        {
            // M105 requests are repeated on a timer, so how many arrive depends on timing. Leaving
            // out lines that are exactly M105 makes counts and whole-list comparisons repeatable.
            QStringList out;
            for (const QString &l : printer.received()) {
                if (l != QLatin1String("M105"))
                    out << l;
            }
            return out;
        }
    };

    QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        // The file object closes at the end of this function, which flushes the content to disk
        // before the caller hands the path to the sender.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private slots:
    void portIsListed()
    {
        Rig rig;
        QVERIFY(rig.printer.isPlugged());
        QCOMPARE(rig.sender.getMyserialport().value(0), rig.printer.portName());
        QVERIFY(rig.connect());
        QCOMPARE(rig.printer.received().value(0), QString("M105"));
    }

    // Sends a file of 201 commands with a pause in the middle and compares what the printer
    // received with the expected list. A lost, repeated or reordered line around the pause makes
    // the lists differ.
    void everyLineOnceInOrderAcrossPause()
    {
        QTemporaryDir dir;
        // The header comment and the blank line must not reach the printer, so the expected list
        // starts with G28 alone.
        QByteArray gcode = "; header comment\nG28\n\n";
        QStringList expected {"G28"};
        for (int i = 0; i < 200; ++i) {
            // For i = 60 this gives G1 X10 Y0 E6. The trailing comment is added to the file but
            // not to the expected line, so the sender has to strip it together with the space
            // before it.
            const QString line = QStringLiteral("G1 X%1 Y%2 E%3").arg(i % 50).arg(i % 30).arg(i * 0.1);
            gcode += line.toLatin1() + " ; move\n";
            expected << line;
        }
        const QString path = writeFile(dir, "part.gcode", gcode);
        Rig rig;
        QVERIFY(rig.connect());
        rig.printer.clearReceived();
        QSignalSpy finished(&rig.sender, &SerialSender::printFinished);
        QSignalSpy paused(&rig.sender, &SerialSender::sig_pausedok);
        QVERIFY(rig.sender.rungcodefile(path));
        // More than 50 of the 201 lines have gone by then, so there are lines on both sides of the
        // pause.
        QVERIFY(QTest::qWaitFor([&] { return rig.sender.linesSent() > 50; }, 5000));
        rig.sender.pausecodefile();
        // No event loop runs between the call and this check, so the signal has to be emitted
        // inside pausecodefile() itself.
        QCOMPARE(paused.count(), 1);
        QVERIFY(paused.first().first().toBool());
        // A line already on its way may still arrive after the pause. The first wait lets it
        // settle, and the second shows that the count then stands still.
        QTest::qWait(100);
        const int reached = rig.commands().size();
        QTest::qWait(200);
        // At most the line in flight was answered; nothing more of the file went.
        QCOMPARE(rig.commands().size(), reached);
        // A command typed during a pause is accepted, unlike one typed while the file is running.
        // It must not take the place of a file line.
        rig.sender.send_Gcode(QStringLiteral("M114"));
        rig.sender.resumecodefile();
        QVERIFY(finished.wait(10000));
        QVERIFY(finished.first().first().toBool());
        QStringList got = rig.commands();
        // Counted before removal, because removeAll() would also hide a command that was sent
        // twice.
        QCOMPARE(got.count(QStringLiteral("M114")), 1);
        got.removeAll(QStringLiteral("M114"));
        QCOMPARE(got, expected);
    }

    // The two reset calls only ask the printer where it is, with one M114 each. Homing here would
    // move the head, so both the homing counter and the received lines are checked.
    void refreshAsksPositionWithoutHoming()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy x(&rig.sender, &SerialSender::sig_xpoint);
        rig.sender.send_Gcode("G1 X12.5 Y3");
        rig.sender.x_reset();
        rig.sender.z_reset();
        QVERIFY(QTest::qWaitFor([&] { return x.count() >= 2; }, 3000));
        QCOMPARE(x.first().first().toString(), QString("12.50"));
        QCOMPARE(rig.printer.homingCount(), 0);
        QVERIFY(!rig.printer.received().contains("G28"));
        QCOMPARE(rig.commands().count("M114"), 2);
    }

    // The printer limits a target of 500 to kMaxNozzle and reports that value back. The sender
    // must take over the reported value; insisting on 500 would send the same command again after
    // each report.
    void clampedTargetIsNotFought()
    {
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy echo(&rig.sender, &SerialSender::sig_mousesettemputer);
        QSignalSpy set(&rig.sender, &SerialSender::sig_mousesettemputer_127);
        rig.sender.setTemperatureInterval(20);
        rig.sender.set_nozzletemputer(500);
        // The signal may come with other values first, so the whole record is searched instead of
        // its first entry.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &args : qAsConst(set))
                    if (args.first().toDouble() == SerialPrinter::kMaxNozzle)
                        return true;
                return false;
            },
            3000));
        // Leaves time for further temperature reports, during which a sender that fights the limit
        // would repeat M104 S500.
        QTest::qWait(200);
        QCOMPARE(rig.commands().count("M104 S500"), 1);
        QCOMPARE(rig.printer.nozzleTarget(), SerialPrinter::kMaxNozzle);
        // Later reports of the clamped value only echo.
        QVERIFY(echo.count() > 0);
        QCOMPARE(echo.last().first().toDouble(), SerialPrinter::kMaxNozzle);
    }

    // The user's target of 200 is followed by a file that sets 0. The sender has to learn the 0
    // from the printer's report and must not restore its own older target.
    void fileEndCodeSwitchesTheHeaterOff()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "end.gcode", "M104 S0\nM140 S0\n");
        Rig rig;
        QVERIFY(rig.connect());
        rig.sender.setTemperatureInterval(20);
        rig.sender.set_nozzletemputer(200);
        QVERIFY(QTest::qWaitFor([&] { return rig.printer.nozzleTarget() == 200; }, 3000));
        // Created once the printer has the target of 200, so that the earlier change is not taken
        // for the one the file causes.
        QSignalSpy set(&rig.sender, &SerialSender::sig_mousesettemputer_127);
        QSignalSpy finished(&rig.sender, &SerialSender::printFinished);
        QVERIFY(rig.sender.rungcodefile(path));
        QVERIFY(finished.wait(3000));
        QVERIFY(QTest::qWaitFor([&] { return set.count() > 0; }, 3000));
        QCOMPARE(set.last().first().toDouble(), 0.0);
        QTest::qWait(200);
        QCOMPARE(rig.printer.nozzleTarget(), 0.0);
        QCOMPARE(rig.commands().count("M104 S200"), 1);
    }

    // A dragged slider gives many values in a row. While another command waits for its answer a
    // newer value replaces the one still waiting, and the last value must get through: 100 arrives
    // as S255.
    void fanDragSendsOnlyTheLatest()
    {
        Rig rig;
        QVERIFY(rig.connect());
        // Puts a command in flight first, so the fan values that follow have to wait behind it.
        rig.sender.send_Gcode("G4 P0");
        for (int v = 1; v <= 100; ++v)
            rig.sender.set_fanspeed(v);
        QVERIFY(QTest::qWaitFor([&] { return rig.printer.fan() == 255; }, 3000));
        const QStringList fans = rig.commands().filter(QRegularExpression("^M106"));
        // An upper bound, since timing decides whether an early value slips out before the last
        // one.
        QVERIFY2(fans.size() <= 3, qPrintable(fans.join(", ")));
        QCOMPARE(fans.last(), QString("M106 S255"));
    }

    // M190 answers only when the bed is warm, which can take longer than the answer timeout. The
    // sender must not report a missing answer meanwhile, and the command still has to complete
    // with the bed at 60.
    void heatingWaitIsNoTimeout()
    {
        Rig rig;
        rig.printer.setSpeed(20);
        QVERIFY(rig.connect());
        // Set after connecting, so the short timeout does not apply to the opening exchange.
        rig.sender.setAnswerTimeout(100);
        QSignalSpy sent(&rig.sender, &SerialSender::sig_sendmessage);
        rig.sender.send_Gcode("M190 S60");
        QTest::qWait(400);
        QVERIFY(!rig.console.join("\n").contains("No answer"));
        QVERIFY(QTest::qWaitFor([&] { return rig.sender.inFlight().isEmpty(); }, 10000));
        QCOMPARE(rig.printer.bed(), 60.0);
    }

    // With 5000 lines the file is still running when the port goes away after the first hundred.
    // The print must end as failed, the connection must be closed, and the console must say where
    // it stopped.
    void unplugMidPrint()
    {
        QTemporaryDir dir;
        QByteArray gcode;
        for (int i = 0; i < 5000; ++i)
            gcode += "G1 X1 Y1\n";
        const QString path = writeFile(dir, "long.gcode", gcode);
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy finished(&rig.sender, &SerialSender::printFinished);
        QVERIFY(rig.sender.rungcodefile(path));
        QVERIFY(QTest::qWaitFor([&] { return rig.sender.linesSent() > 100; }, 5000));
        rig.printer.unplug();
        QVERIFY(finished.wait(3000));
        QVERIFY(!finished.first().first().toBool());
        QVERIFY(!rig.sender.isConnected());
        const QString last = rig.console.last();
        QVERIFY2(last.contains("lost") && last.contains("at line"), qPrintable(last));
        QSignalSpy sent(&rig.sender, &SerialSender::sig_sendmessage);
        rig.sender.send_Gcode("M105");
        rig.sender.set_nozzletemputer(100);
        // Checked without waiting: a request on a lost port is refused inside the call and is not
        // kept for later.
        QCOMPARE(sent.count(), 0);
        QVERIFY(rig.console.last().startsWith("Not connected"));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "" << QByteArray() << "does not exist";
        QTest::newRow("folder") << "folder" << QByteArray() << "folder";
        // The length is given because the data contains a zero byte. Without it the array would
        // end after the four bytes of "G28\n" and look like a plain file.
        QTest::newRow("binary") << "blob.gcode" << QByteArray("G28\n\0\x01\x02", 7) << "binary";
        QTest::newRow("x3g") << "part.x3g" << QByteArray("G28\n") << "x3g";
    }
    // Both ways in must refuse: choosing the file, which takes a URL, and printing it, which takes
    // a plain path. An empty name stands for a file that is never created.
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(name.isEmpty() ? "missing.gcode" : name);
        if (name == "folder")
            QDir(dir.path()).mkdir("folder");
        else if (!name.isEmpty())
            writeFile(dir, name, content);
        Rig rig;
        QVERIFY(rig.connect());
        QSignalSpy file(&rig.sender, &SerialSender::sig_filenamechange);
        rig.sender.addnewfile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(file.count(), 0);
        QVERIFY2(rig.console.last().contains(reason), qPrintable(rig.console.last()));
        QVERIFY(!rig.sender.rungcodefile(path));
        QVERIFY(!rig.sender.isPrinting());
    }

    // In a URL the # of the name is written as %23, since a bare # would start the fragment. The
    // sender must turn it back, or the path would name no existing file. No printer is needed for
    // this.
    void fileUrlIsDecoded()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "my part #1.gcode", "G28\n");
        SerialSender sender;
        QSignalSpy file(&sender, &SerialSender::sig_filenamechange);
        sender.addnewfile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(file.count(), 1);
        QCOMPARE(file.first().first().toString(), path);
    }

    void requestsItCannotServe_data()
    {
        QTest::addColumn<bool>("connect");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not connected") << false << "M105"
                                       << "Not connected";
        QTest::newRow("empty") << true << ""
                               << "Empty command";
        QTest::newRow("non-ascii") << true << QString::fromUtf8("G1 X1 ä") << "Only ASCII";
    }
    // The console must begin with the reason and nothing may be sent. The first row leaves the
    // port closed; the others connect, so that the command itself is what gets refused.
    void requestsItCannotServe()
    {
        QFETCH(bool, connect);
        QFETCH(QString, command);
        QFETCH(QString, reason);
        Rig rig;
        if (connect)
            QVERIFY(rig.connect());
        QSignalSpy sent(&rig.sender, &SerialSender::sig_sendmessage);
        rig.sender.send_Gcode(command);
        QCOMPARE(sent.count(), 0);
        QVERIFY2(rig.console.last().startsWith(reason), qPrintable(rig.console.last()));
    }

    void commandsRefusedWhilePrinting()
    {
        QTemporaryDir dir;
        QByteArray gcode;
        for (int i = 0; i < 3000; ++i)
            gcode += "G1 X2\n";
        const QString path = writeFile(dir, "p.gcode", gcode);
        Rig rig;
        QVERIFY(rig.connect());
        QVERIFY(rig.sender.rungcodefile(path));
        // Follows the start of the file without a return to the event loop, so the 3000 lines
        // cannot have finished.
        rig.sender.send_Gcode("G28");
        QVERIFY(rig.console.last().startsWith("Printing"));
        // Closing the port in the middle of a file also ends the print at once, and the refused
        // G28 must not have been queued behind it.
        rig.sender.un_init();
        QVERIFY(!rig.sender.isPrinting());
        QVERIFY(!rig.printer.received().contains("G28"));
    }
};

// The sender and the printer need an event loop but no windows, so the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(TestUsbPrint)
#include "tst_usbprint.moc"
