// SPDX-License-Identifier: MIT
// The user centre's two heavy moments:
//  1. the slice page holding 10 pages of 10 cards, scrolled to the bottom and
//     back a step per frame: 95th percentile and longest frame with generated
//     thumbnails, against the same page without pictures (the floor);
//  2. 50 devices through one poll round (150 feeds, each refreshing its
//     card): the time of the round and of the frame after it.
//
//   plyvo-bench-usercentre [rounds=20]
#include "hostservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Asks for a frame and waits until it is swapped; false means the time ran out. The signal is
// connected before update(), so the frame cannot be missed, and both connections end with the
// loop, which is their context object.
bool waitForFrame(QQuickWindow *window, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&loop] { loop.exit(0); });
    timer.start(timeoutMs);
    window->update();
    return loop.exec() == 0;
}

// Picks the sample nearest to the rank, without interpolating: for 20 values and p = 0.95 the
// index is 0.95 * 19 + 0.5 = 18.55, cut to 18, the 19th smallest. p = 1 gives the maximum. The
// empty case must return first, because size() - 1 would wrap around.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Frame times of a scroll to the bottom and back, 60 px per frame.
std::vector<double> scrollFrames(QQuickWindow *window, bool pictures)
{
    QMetaObject::invokeMethod(window, "loadPages", Q_ARG(QVariant, pictures));
    // The waits keep the event loop running while the page still reports that it is creating, and
    // they request the frames meanwhile.
    while (window->property("creating").toBool())
        waitForFrame(window);
    // let the thumbnails arrive before measuring
    for (int i = 0; i < 30; ++i)
        waitForFrame(window);
    // Read only once the cards exist, because the range follows from the content.
    const double range = window->property("scrollRange").toDouble();
    std::vector<double> frames;
    QElapsedTimer t;
    t.start();
    for (int pass = 0; pass < 2; ++pass) {
        for (double y = 0; y <= range; y += 60) {
            // The way back starts at the exact bottom, which the way down may stop short of: a
            // range of 150 gives 0, 60, 120 and then 150, 90, 30. A range of 0 still yields two
            // frames.
            const double pos = pass == 0 ? y : range - y;
            QMetaObject::invokeMethod(window, "scrollTo", Q_ARG(QVariant, pos));
            // Restarted after the scroll call, so a sample holds the time from there to the swap
            // and not the call itself.
            t.restart();
            waitForFrame(window);
            frames.push_back(msSince(t));
        }
    }
    return frames;
}
} // namespace

int main(int argc, char **argv)
{
    // On the basic loop rendering happens on the GUI thread, so its cost falls inside the waits
    // timed here. It must be set before the first window exists.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int rounds = app.arguments().size() > 1 ? app.arguments().at(1).toInt() : 20;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-usercentre [rounds]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices::Options options;
    // The options are handed to the constructor, so they have to be filled in before it runs.
    options.camera = false;
    HostServices services(options);
    services.install(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/UserCentreWindow.qml")));
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Ten frames for the window's own start-up, which would otherwise land in the first samples.
    for (int i = 0; i < 10; ++i)
        waitForFrame(window);

    // The floor comes first, on the same window, before any thumbnail has been asked for.
    const std::vector<double> floor = scrollFrames(window, false);
    const std::vector<double> live = scrollFrames(window, true);
    const double floor95 = percentile(floor, 0.95), live95 = percentile(live, 0.95);
    const double floorMax = percentile(floor, 1), liveMax = percentile(live, 1);
    std::printf("slice page, 100 cards, %zu scroll frames\n", live.size());
    std::printf("  no pictures (floor): p95 %.1f ms, longest %.1f ms\n", floor95, floorMax);
    // A floor of 0 prints a ratio of 0 instead of dividing by it.
    std::printf("  thumbnails:          p95 %.1f ms (%.2f x floor), longest %.1f ms (%.2f x floor)\n", live95,
                floor95 > 0 ? live95 / floor95 : 0, liveMax, floorMax > 0 ? liveMax / floorMax : 0);

    const int devices = 50;
    QMetaObject::invokeMethod(window, "loadDevices", Q_ARG(QVariant, devices));
    // Gives the new device cards five frames to be created and drawn before the first round.
    for (int i = 0; i < 5; ++i)
        waitForFrame(window);
    std::vector<double> roundTimes, frameTimes;
    QElapsedTimer t;
    for (int r = 0; r < rounds; ++r) {
        // start() also restarts a running timer, so every round begins at zero.
        t.start();
        // The call returns once the round's direct work is done. The drawing it causes is left to
        // the next frame, which is timed separately below, so the two figures do not overlap.
        QMetaObject::invokeMethod(window, "pollRound", Q_ARG(QVariant, devices), Q_ARG(QVariant, r));
        roundTimes.push_back(msSince(t));
        t.restart();
        waitForFrame(window);
        frameTimes.push_back(msSince(t));
    }
    // The number of feeds is worked out, not counted: three per device, 150 for 50 devices.
    std::printf("device page, %d devices, %d poll rounds of %d feeds\n", devices, rounds, 3 * devices);
    std::printf("  round: median %.1f ms, longest %.1f ms; frame after it: median %.1f ms, longest %.1f ms\n",
                percentile(roundTimes, 0.5), percentile(roundTimes, 1), percentile(frameTimes, 0.5),
                percentile(frameTimes, 1));
    return 0;
}
