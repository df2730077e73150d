// SPDX-License-Identifier: MIT
// The view cube and the model list under load:
//  - creation of a window with the cube to its first frame, against the same
//    window without the cube;
//  - 600 host camera pushes (cameraChaged) at 60 Hz: time per call and the
//    frame intervals, against the same 600 ticks without the cube;
//  - one swing between opposite faces: steps reported, duration, frames;
//  - "All" over 2,000 rows (one selection change), against selecting the
//    rows one by one.
//
//   plyvo-bench-viewcube [pushes=600] [rows=2000]
#include "benchutil.h"
#include "hostservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {
using bench::msSince;
using bench::settle;
using bench::Stats;
using bench::stats;
using bench::waitForFrame;

// Builds the window from a QML file, shows it and waits for a frame. Returns null, with the reason
// on stderr, when the QML has errors, its root is not a QQuickWindow or no frame arrives;
// toFirstFrame may be null and is written only on success.
std::unique_ptr<QQuickWindow> makeWindow(QQmlEngine *engine, const char *url, const QVariantMap &props,
                                         double *toFirstFrame)
{
    // Started before the component is loaded, so the time covers loading the QML, creating the
    // objects, showing the window and the first frame.
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(engine, QUrl(QLatin1String(url)));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(props));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "window not created: %s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    // Ownership passes to the raw pointer here, so every exit below must delete the window or wrap
    // it again.
    object.release();
    window->show();
    if (!waitForFrame(window)) {
        std::fprintf(stderr, "no frame: is there a display (xvfb-run -a)?\n");
        delete window;
        return nullptr;
    }
    if (toFirstFrame)
        *toFirstFrame = msSince(timer);
    return std::unique_ptr<QQuickWindow>(window);
}

// 60 Hz ticks, each calling `tick`; returns the frame intervals meanwhile.
std::vector<double> runTicks(QQuickWindow *window, int ticks, const std::function<void(int)> &tick)
{
    std::vector<double> intervals;
    QElapsedTimer sinceFrame;
    // The first swap has no predecessor to measure from, so n swaps give n - 1 intervals.
    bool first = true;
    auto c = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!first)
            intervals.push_back(msSince(sinceFrame));
        first = false;
        sinceFrame.restart();
    });
    QEventLoop loop;
    QTimer timer;
    int i = 0;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // Checked before the tick, so the loop ends one timeout after the last call and that call
        // still gets an interval in which to show its frame. With ticks = 3, timeouts one to three
        // pass 0, 1 and 2, and the fourth quits.
        if (i >= ticks) {
            loop.quit();
            return;
        }
        tick(i++);
    });
    timer.start(16);
    loop.exec();
    // The lambda holds references to locals of this function, so it must not outlive the call; the
    // window does.
    QObject::disconnect(c);
    return intervals;
}

void printFrames(const char *what, const Stats &s)
{
    std::printf("%s: %zu frames, median %.2f ms, mean %.2f ms, max %.2f ms\n", what, s.count, s.median, s.mean, s.max);
}
} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the first window exists. The basic loop renders on the GUI thread, so
    // time spent in QML calls shows up in the frame intervals; a value already in the environment
    // wins.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    const int pushes = args.size() > 1 ? args.at(1).toInt() : 600;
    const int rows = args.size() > 2 ? args.at(2).toInt() : 2000;
    // toInt() gives 0 for text that is not a number, so such arguments end here too.
    if (pushes <= 0 || rows <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-viewcube [pushes] [rows]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;
    // Declared before the windows, so that it is destroyed after them on every return.
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);

    // Creation to first frame, without and with the cube.
    double bareFirst = 0, cubeFirst = 0;
    auto bare = makeWindow(&engine, "qrc:/bench/CubeWindow.qml", {{QStringLiteral("withCube"), false}}, &bareFirst);
    if (!bare)
        return 1;
    auto cube = makeWindow(&engine, "qrc:/bench/CubeWindow.qml", {{QStringLiteral("withCube"), true}}, &cubeFirst);
    if (!cube)
        return 1;
    // The floor of 0.001 ms keeps the division defined; 120 ms against 80 ms prints 1.50 x.
    std::printf("creation to first frame: %.1f ms with the cube, %.1f ms without (%.2f x)\n", cubeFirst, bareFirst,
                cubeFirst / qMax(0.001, bareFirst));
    settle(500);
    // Qt Quick draws only when something asks for a redraw, so frames counted here show work that
    // goes on without any input.
    for (QQuickWindow *w : {bare.get(), cube.get()}) {
        int frames = 0;
        auto c = QObject::connect(w, &QQuickWindow::frameSwapped, w, [&frames] { ++frames; });
        settle(1000);
        QObject::disconnect(c);
        std::printf("idle frames in 1 s, %s: %d\n", w == cube.get() ? "with the cube" : "without it", frames);
    }

    // Host camera pushes at 60 Hz.
    std::vector<double> calls;
    calls.reserve(size_t(pushes));
    const Stats withCube = stats(runTicks(cube.get(), pushes, [&](int i) {
        // Only the push is inside the timer. The tick that follows is also made in the run without
        // the cube, so the push is the one call that differs between the two runs.
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(cube.get(), "push", Q_ARG(QVariant, i));
        calls.push_back(msSince(t));
        QMetaObject::invokeMethod(cube.get(), "tick", Q_ARG(QVariant, i));
    }));
    const Stats perCall = stats(calls);
    std::printf("cameraChaged: %zu calls, median %.3f ms, mean %.3f ms, max %.3f ms\n", perCall.count, perCall.median,
                perCall.mean, perCall.max);
    printFrames("frames while pushing, with the cube", withCube);
    const Stats withoutCube = stats(runTicks(
        bare.get(), pushes, [&](int i) { QMetaObject::invokeMethod(bare.get(), "tick", Q_ARG(QVariant, i)); }));
    printFrames("frames of the same ticks, no cube  ", withoutCube);
    std::printf("median frame ratio: %.2f x\n", withCube.median / qMax(0.001, withoutCube.median));

    // One swing between opposite faces.
    {
        std::vector<double> intervals;
        QElapsedTimer sinceFrame;
        bool first = true;
        auto c = QObject::connect(cube.get(), &QQuickWindow::frameSwapped, cube.get(), [&] {
            if (!first)
                intervals.push_back(msSince(sinceFrame));
            first = false;
            sinceFrame.restart();
        });
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(cube.get(), "startSwing");
        // Starts true so that the state is asked at least once; the 3 s limit ends the loop if the
        // swing never reports its end.
        QVariant busy = true;
        while (busy.toBool() && t.elapsed() < 3000) {
            settle(5);
            QMetaObject::invokeMethod(cube.get(), "swinging", Q_RETURN_ARG(QVariant, busy));
        }
        const double took = msSince(t);
        QObject::disconnect(c);
        const Stats s = stats(intervals);
        std::printf("swing front to back: %.0f ms, %d steps reported, closest distance %.2f (start 30)\n", took,
                    cube->property("reports").toInt(), cube->property("minDistance").toDouble());
        printFrames("frames during the swing", s);
    }
    // Both windows go before the list is built, so neither can draw during its measurements.
    cube.reset();
    bare.reset();

    // "All" over many rows.
    auto list = makeWindow(&engine, "qrc:/bench/ListWindow.qml", {{QStringLiteral("rows"), rows}}, nullptr);
    if (!list)
        return 1;
    settle(200);
    // Clears the selection and lets that frame pass, then times the call and the following frame
    // separately. A count of 0 calls the function without an argument. A false result is only
    // reported on stderr; the time is returned all the same.
    auto timed = [&](const char *function, double *frameMs, int count) {
        QMetaObject::invokeMethod(list.get(), "clear");
        waitForFrame(list.get());
        QElapsedTimer t;
        t.start();
        QVariant ok;
        if (count > 0)
            QMetaObject::invokeMethod(list.get(), function, Q_RETURN_ARG(QVariant, ok), Q_ARG(QVariant, count));
        else
            QMetaObject::invokeMethod(list.get(), function, Q_RETURN_ARG(QVariant, ok));
        const double ms = msSince(t);
        t.restart();
        // Asks for a frame explicitly, so that the wait below has one to see even if the call
        // changed nothing visible.
        list->update();
        waitForFrame(list.get());
        *frameMs = msSince(t);
        if (!ok.toBool())
            std::fprintf(stderr, "%s did not select every row\n", function);
        return ms;
    };
    // Row by row costs a selection change (and a report) a row; measured
    // over fewer rows, it grows faster than linearly.
    const int floorRows = qMin(rows, 200);
    double allFrame = 0, floorFrame = 0;
    const double all = timed("all", &allFrame, 0);
    // Read before the next call of timed(), which clears and selects again.
    const int allReports = list->property("reports").toInt();
    const double floor = timed("oneByOne", &floorFrame, floorRows);
    std::printf("\"All\" on %d rows: %.1f ms (%d selection change), next frame %.1f ms\n", rows, all, allReports,
                allFrame);
    // The ratio sets all rows against at most 200 single ones: with 2,000 rows, 0.500 x means that
    // All took half the time of a tenth of the rows.
    std::printf(
        "row by row (floor), first %d rows: %.1f ms, next frame %.1f ms; All on all %d rows takes %.3f x of it\n",
        floorRows, floor, floorFrame, rows, all / qMax(0.001, floor));
    return 0;
}
