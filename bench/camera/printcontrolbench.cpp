// SPDX-License-Identifier: MIT
// The printer control dialog, shown, with 100 printers in the account: the
// time until every printer has its camera view, then 20 s of feeds, each
// printer's properties (form 6) and real-time values (form 7) once a second,
// spread over the second as a host receives them. Prints the share of the
// GUI thread spent in the feeds and the longest stall of the GUI thread
// (the time a 5 ms timer waited beyond its interval; BENCH_TRACE=1 lists
// those over 50 ms).
// Run under a display (xvfb-run -a). Usage: printcontrolbench [printers] [seconds]
#include "hostservices.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// The name is the key shared by the device list, the status calls and both feeds, so all of them
// have to build it here. Printer 0 is PB100000 and printer 99 is PB100099.
QString deviceName(int i)
{
    return QStringLiteral("PB%1").arg(100000 + i);
}

// Builds the account's reply as compact JSON, a "code" of 0 and the printers under result.list.
// The nickname counts from 1 while the ids count from 0, so "Printer 1" belongs to PB100000.
QString deviceList(int n)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list << QJsonObject {{"deviceName", deviceName(i)},
                             {"iotId", QStringLiteral("iot-%1").arg(i)},
                             {"productKey", "pk"},
                             {"nickName", QStringLiteral("Printer %1").arg(i + 1)},
                             {"syDid", QStringLiteral("DID-%1").arg(i)},
                             {"syLicense", QStringLiteral("L-%1").arg(i)}};
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0}, {"result", QJsonObject {{"list", list}}}})
                                 .toJson(QJsonDocument::Compact));
}

// One form 6 message for printer i in round t. Part of the values depend on t, so successive
// messages of a printer differ and the dialog has changes to take in.
QString properties(int i, int t)
{
    QJsonArray r;
    // Here the result is a list of key/value pairs, unlike realTime(), where the keys are members
    // of one object.
    auto add = [&r](const char *k, const QJsonValue &v) { r << QJsonObject {{"key", k}, {"value", v}}; };
    add("active", true);
    add("model", "Plyvo Core 3");
    add("video", "0");
    // Runs through 200 to 209 and wraps: printer 7 in round 5 gives 200 + 12 % 10 = 202.
    add("nozzleTemp", 200 + (i + t) % 10);
    add("bedTemp", 60);
    add("nozzleTemp2", 210);
    add("bedTemp2", 60);
    // Printers 0, 3, 6 and so on report "1", the others "0", as text rather than a number.
    add("state", QString::number(i % 3 == 0 ? 1 : 0));
    add("curFeedratePct", 100);
    add("layer", t % 200);
    add("printProgress", t % 100);
    add("printId", QStringLiteral("pr%1").arg(i));
    add("curPosition", QStringLiteral("X:%1 Y:20 Z:0.4").arg(t % 200));
    add("fan", 1);
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0}, {"result", r}}).toJson(QJsonDocument::Compact));
}

// One form 7 message. The nozzle and progress formulas are those of properties(), so the two
// messages sent in one tick agree with each other.
QString realTime(int i, int t)
{
    // Wraps a number as a one-element list holding its text: 203 becomes [{"value":"203"}].
    auto first = [](double v) { return QJsonArray {QJsonObject {{"value", QString::number(v)}}}; };
    return QString::fromUtf8(QJsonDocument(QJsonObject {{"code", 0},
                                                        {"result",
                                                         QJsonObject {{"nozzleTemp", first(200 + (i + t) % 10)},
                                                                      {"bedTemp", first(60)},
                                                                      {"printProgress", first(t % 100)},
                                                                      {"curFeedratePct", first(100)},
                                                                      {"printJobTime", first(t * 1.0)}}}})
                                 .toJson(QJsonDocument::Compact));
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which the lower bound turns into 1, not into the
    // default of 100. At least one printer is needed, as n is a divisor below.
    const int n = argc > 1 ? qMax(1, atoi(argv[1])) : 100;
    const int seconds = argc > 2 ? qMax(1, atoi(argv[2])) : 20;
    HostServices::loadModulePlugin();
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/PlyvoUI/secondqml/PrintControlInfoDlg.qml")));
    // Declared after the engine and the services, so the dialog is destroyed before them.
    std::unique_ptr<QObject> dlg(component.create());
    if (!dlg) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(dlg.get());
    window->show();

    // Started before the list is handed over, so the time for the views includes the dialog's work
    // on the list.
    QElapsedTimer clock;
    clock.start();
    // Untyped QML function parameters are QVariants, hence the wrapping of each argument. The call
    // runs directly on this thread and returns when the function is done, which is what lets the
    // feeds below be timed.
    QMetaObject::invokeMethod(dlg.get(), "setServerDeviceData", Q_ARG(QVariant, deviceList(n)));
    for (int i = 0; i < n; ++i) {
        QMetaObject::invokeMethod(
            dlg.get(), "updateDeviceStatus",
            Q_ARG(QVariant, QStringLiteral("{\"Success\":true,\"Data\":{\"Status\":\"ONLINE\"}}")),
            Q_ARG(QVariant, deviceName(i)));
    }
    auto viewCount = [&] { return dlg->property("videoItemMap").toMap().size(); };
    // Events are processed between the checks so that work the dialog has queued can run. After 30
    // s the wait ends regardless, and the line printed then shows fewer views than printers.
    while (viewCount() < n && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 viewsMs = clock.elapsed();
    std::printf("%d printers: %d camera views ready after %lld ms\n", n, viewCount(), static_cast<long long>(viewsMs));

    // Name and nickname must match what deviceList() gave printer 0.
    QMetaObject::invokeMethod(dlg.get(), "selectCurPrinterInfo", Q_ARG(QVariant, QStringLiteral("Printer 1")),
                              Q_ARG(QVariant, deviceName(0)), Q_ARG(QVariant, QStringLiteral("tb")));
    QMetaObject::invokeMethod(dlg.get(), "startVideoPlay");
    QMetaObject::invokeMethod(dlg.get(), "initPrintControlPage");

    // Feeds: every printer once a second, spread over the second.
    qint64 feedNs = 0, longestFeedNs = 0;
    int feeds = 0, tick = 0;
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    // 100 printers give 10 ms, one round a second. The division drops the remainder, so 300
    // printers give 3 ms and a round of 900 ms; above 1000 printers the interval stays at 1 ms.
    feeder.setInterval(qMax(1, 1000 / n));
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        // With 100 printers, tick 250 is printer 50 in round 2.
        const int i = tick % n;
        const int t = tick / n;
        ++tick;
        // Built before the clock starts, so making the JSON does not count as feed time, though it
        // still occupies the GUI thread and can show up as a stall.
        const QString p = properties(i, t), r = realTime(i, t);
        QElapsedTimer f;
        f.start();
        QMetaObject::invokeMethod(dlg.get(), "updateDeviceInformation_NewIOT", Q_ARG(QVariant, p),
                                  Q_ARG(QVariant, deviceName(i)));
        QMetaObject::invokeMethod(dlg.get(), "updateDeviceInformation_NewIOT_RealTime", Q_ARG(QVariant, r),
                                  Q_ARG(QVariant, deviceName(i)));
        // Covers both calls, so the longest feed is that of a pair, while the feed count rises by
        // two.
        const qint64 ns = f.nsecsElapsed();
        feedNs += ns;
        longestFeedNs = qMax(longestFeedNs, ns);
        feeds += 2;
    });
    QElapsedTimer wall;
    // The GUI thread's stalls: how late a 5 ms timer fires.
    qint64 longestStallMs = 0;
    int stallsOver50 = 0;
    QElapsedTimer last;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The first firing only starts the clock, as there is no earlier one to measure from.
        if (!last.isValid()) {
            last.start();
            return;
        }
        // A gap of 65 ms is 60 ms late and counts as a stall over 50; a gap of 55 ms is exactly 50
        // late and does not. An early firing gives a negative value, which the maximum ignores.
        const qint64 late = last.restart() - 5;
        longestStallMs = qMax(longestStallMs, late);
        if (late > 50) {
            ++stallsOver50;
            // Only the variable's presence matters, so BENCH_TRACE=0 lists the stalls too.
            if (qEnvironmentVariableIsSet("BENCH_TRACE"))
                std::printf("  stall of %lld ms at %lld ms\n", static_cast<long long>(late),
                            static_cast<long long>(wall.elapsed()));
        }
    });
    wall.start();
    feeder.start();
    probe.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    // The measured time is used, not the requested seconds, because a busy thread can leave the
    // loop late.
    const double wallNs = wall.nsecsElapsed();
    std::printf("%d feeds in %d s: %.2f %% of the GUI thread, longest feed %.1f ms, longest GUI stall %lld ms"
                " (%d over 50 ms)\n",
                feeds, seconds, 100.0 * feedNs / wallNs, longestFeedNs / 1e6, static_cast<long long>(longestStallMs),
                stallsOver50);
    return 0;
}
