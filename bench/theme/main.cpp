// SPDX-License-Identifier: MIT
// Builds a window of a few hundred themed controls and switches the theme
// 0 -> 1 -> 0 repeatedly. Prints the time of one switch (the property copy and
// every binding it triggers) and of the frame that follows it.
//
//   plyvo-bench-theme [controls=300] [round trips=50]
#include "hostservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "benchutil.h"
#include <QScopedPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {
using bench::msSince;
using bench::stats;
using bench::Stats;
using bench::waitForFrame;
} // namespace

int main(int argc, char **argv)
{
    // Frames on the GUI thread, so that a frame's time is measured where it is spent.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int controls = args.size() > 1 ? args.at(1).toInt() : 300;
    const int roundTrips = args.size() > 2 ? args.at(2).toInt() : 50;
    if (controls <= 0 || roundTrips <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-theme [controls] [round trips]\n");
        return 2;
    }

    if (!HostServices::loadModulePlugin())
        return 1;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/ThemedWindow.qml")));
    QScopedPointer<QObject> root(component.createWithInitialProperties({{QStringLiteral("controlCount"), controls}}));
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    if (!window) {
        std::fprintf(stderr, "window not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }

    auto setTheme = [&](int index) { QMetaObject::invokeMethod(window, "setTheme", Q_ARG(QVariant, index)); };
    setTheme(0);
    window->show();
    if (!waitForFrame(window)) {
        std::fprintf(stderr, "no frame: is there a display (xvfb-run -a)?\n");
        return 1;
    }
    // Warm-up: both themes' pictures are decoded and cached once.
    for (int theme : {1, 0}) {
        setTheme(theme);
        waitForFrame(window);
    }

    std::vector<double> idleFrames;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        window->update();
        if (!waitForFrame(window))
            break;
        idleFrames.push_back(msSince(timer));
    }

    std::vector<double> switches;
    std::vector<double> frames;
    for (int i = 0; i < roundTrips; ++i) {
        for (int theme : {1, 0}) {
            QElapsedTimer timer;
            timer.start();
            setTheme(theme);
            switches.push_back(msSince(timer));
            timer.restart();
            if (!waitForFrame(window)) {
                std::fprintf(stderr, "no frame after a switch\n");
                return 1;
            }
            frames.push_back(msSince(timer));
        }
    }

    const Stats sw = stats(switches);
    const Stats fr = stats(frames);
    const Stats idle = stats(idleFrames);
    std::printf("themed controls: %d (%d bound items), switches: %zu\n", controls, controls * 4, switches.size());
    std::printf("switch (copy + bindings): mean %.2f ms, median %.2f ms, max %.2f ms\n", sw.mean, sw.median, sw.max);
    std::printf("frame after a switch:     mean %.2f ms, median %.2f ms, max %.2f ms\n", fr.mean, fr.median, fr.max);
    std::printf("frame without a switch:   mean %.2f ms, median %.2f ms\n", idle.mean, idle.median);
    std::printf("switch to frame on screen: %.2f ms\n", sw.mean + fr.mean);
    return 0;
}
