// SPDX-License-Identifier: MIT
// Prints a generated G-code file (20,000 lines by default) through the serial
// sender to the simulated printer while the USB print dialog shows the
// traffic, then suspends mid-print and resumes.
//
//   plyvo-bench-usbprint [lines=20000]
#include "hostservices.h"
#include "serialprinter.h"
#include "serialsender.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <cstdio>
#include <memory>

namespace {
// Runs the event loop until done() or the time is up.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // handling an event.
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        // Handles what is pending for up to about 5 ms and returns at once if there is nothing.
        // The timeout is therefore checked between batches, and a single slow handler can overrun
        // it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
// The condition itself ends the wait; the extra second is only a limit that lies beyond it. Events
// are handled meanwhile, so the sender and the window carry on.
void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    waitFor([&] { return t.elapsed() >= ms; }, ms + 1000);
}

// The VmRSS figure of this process in kB, or -1 if it cannot be read.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("PLYVO_CONFIG_DIR", "none");
    QGuiApplication app(argc, argv);
    const int lines = app.arguments().size() > 1 ? app.arguments().at(1).toInt() : 20000;
    if (lines <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-usbprint [lines]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;

    // Deletes the folder with the file when main() returns, so it must outlive the print.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.gcode"));
    {
        // The inner scope closes the file, which flushes it before the sender opens it by path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("G28 ; home\nM104 S0\n");
        // Two lines are already written, hence lines - 2. X runs from 0 to 199, Y moves on every
        // 200 moves and E grows by 0.01: i = 450 gives "G1 X50 Y2 E4.5".
        for (int i = 0; i < lines - 2; ++i)
            f.write(QStringLiteral("G1 X%1 Y%2 E%3\n").arg(i % 200).arg((i / 200) % 200).arg(i * 0.01).toLatin1());
    }

    // Declared before the sender, which is given a pointer to it, and so destroyed after it.
    SerialPrinter printer;
    printer.setSpeed(1000);
    SerialSender sender;
    sender.setSimulatedPrinter(&printer);

    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    // Must be set before the component is created, since the dialog's binding looks the name up.
    // The engine does not take ownership; the sender outlives it by order of declaration.
    engine.rootContext()->setContextProperty(QStringLiteral("benchSender"), &sender);
    QQmlComponent component(&engine);
    component.setData("import PlyvoUI 1.0\nFdmPmDlg { my_sender: benchSender; visible: true }\n",
                      QUrl(QStringLiteral("qrc:/bench/UsbPrint.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "dialog not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    waitFor([window] { return window->isExposed(); }, 5000);
    // Stays null if no child has that object name; the probe below then leaves the console count
    // at 0.
    QObject *consoleArea = nullptr;
    for (QObject *o : window->findChildren<QObject *>()) {
        if (o->objectName() == QLatin1String("console"))
            consoleArea = o;
    }

    QElapsedTimer sinceFrame;
    double longestFrame = 0;
    int longestAt = 0;
    int frames = 0;
    bool measuring = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        // The timer is invalid until the first frame, which therefore counts as no gap.
        const double ms = sinceFrame.isValid() ? sinceFrame.nsecsElapsed() / 1e6 : 0;
        // Gaps count only while printing, so creating the dialog does not show up as the longest
        // frame. The line number recorded with it tells where in the file it happened.
        if (measuring && ms > longestFrame) {
            longestFrame = ms;
            longestAt = sender.linesSent();
        }
        sinceFrame.restart();
        ++frames;
    });
    // Frames keep coming while the console changes; an idle window has none.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, window, &QQuickWindow::update);
    ticker.start(16);

    if (!sender.init_local(printer.portName()))
        return 1;
    // Lets the traffic of connecting pass before the memory baseline.
    waitMs(100);
    const long memoryBefore = residentKb();
    int maxConsoleLines = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (consoleArea)
            maxConsoleLines = qMax(maxConsoleLines, consoleArea->property("lineCount").toInt());
    });
    // A sample every 50 ms; a peak between two samples is not seen.
    probe.start(50);

    QElapsedTimer clock;
    clock.start();
    // Set before the print starts, so a slow start of the file counts as a long frame too.
    measuring = true;
    sender.rungcodefile(path);
    waitFor([&] { return sender.linesSent() >= lines / 2; }, 600000);
    // Read before pausing, and no events run in between, so whatever goes out once the pause is
    // requested counts as sent after the suspend.
    const int atSuspend = sender.linesSent();
    sender.pausecodefile();
    waitMs(500);
    const int afterSuspend = sender.linesSent() - atSuspend;
    // Taken while paused, when the file is about half sent.
    const long memoryMid = residentKb();
    sender.resumecodefile();
    waitFor([&] { return !sender.isPrinting(); }, 600000);
    // Takes off the half second spent suspended: 12.5 s on the clock are reported as 12.0 s and
    // give the line rate.
    const double seconds = clock.elapsed() / 1000.0 - 0.5;
    const long memoryAfter = residentKb();

    std::printf("usbprint: %d lines in %.2f s (%.0f lines/s), %d frames\n", lines, seconds, lines / seconds, frames);
    std::printf("usbprint: longest frame %.1f ms at line %d (target 50)\n", longestFrame, longestAt);
    std::printf("usbprint: console at most %d lines (target 300)\n", maxConsoleLines);
    std::printf("usbprint: memory %ld kB before, %ld kB at half, %ld kB after (growth %ld kB)\n", memoryBefore,
                memoryMid, memoryAfter, memoryAfter - memoryBefore);
    std::printf("usbprint: file lines sent after suspend: %d (target 0)\n", afterSuspend);
    return 0;
}
