// SPDX-License-Identifier: MIT
// The preview on the benchmark model, as a user drives it: prints
//  - a layer change to the 120,000-line layer until the frame that shows its
//    list, against a change to a 4,000-line layer (the floor);
//  - "Each step" at speed 150 for 10 s: ticks achieved of the 500 due, the
//    GUI time per tick and the longest frame;
//  - a current-line jump in the 120,000 lines until its frame;
//  - the resin picture of 2560 x 1440 per layer (reload and frame), and
//    whether any reload left an empty frame.
//
//   plyvo-bench-preview [seconds of animation=10]
#include "benchutil.h"
#include "hostservices.h"
#include "previewcontroller.h"
#include "scenemodel.h"
#include "slicerservice.h"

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
using bench::msSince;
using bench::settle;

// Runs the event loop until the window has shown a frame; the time waited.
double untilFrame(QQuickWindow *window)
{
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window->requestUpdate();
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return msSince(t);
}

struct Figures
{
    std::vector<double> v;
    void add(double x) { v.push_back(x); }
    double median() const
    {
        auto s = v;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[s.size() / 2];
    }
    double max() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

// Sets a property and returns the time until the next frame was shown.
double setAndShow(QQuickWindow *window, QObject *object, const char *name, const QVariant &value, double *sync)
{
    QElapsedTimer t;
    t.start();
    object->setProperty(name, value);
    if (sync)
        *sync = msSince(t);
    untilFrame(window);
    return msSince(t);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int seconds = app.arguments().size() > 1 ? qMax(1, app.arguments().at(1).toInt()) : 10;
    if (!HostServices::loadModulePlugin())
        return 1;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices services(HostServices::Options {QString(), QString(), false});
    services.install(&engine);
    auto *preview = services.contextObject<PreviewController>(QStringLiteral("hostPreview"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/PreviewWindow.qml")));
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    if (!window || !preview) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject *footer = root->property("footer").value<QObject *>();
    QObject *gcodeView = root->property("gcodeView").value<QObject *>();
    QObject *dlp = root->property("dlp").value<QObject *>();
    QObject *timer = footer->property("timebtn").value<QObject *>();
    settle(300);

    QElapsedTimer load;
    load.start();
    preview->loadBenchmark();
    const double loadMs = msSince(load);
    QMetaObject::invokeMethod(root->property("panel").value<QObject *>(), "update");
    untilFrame(window);
    std::printf("benchmark model: %d layers, %d moves, made in %.0f ms\n", preview->layers(),
                preview->result().moveTotal(), loadMs);

    // 1. Layer changes: to the big layer (250) and, as the floor, to a
    // 4,000-line layer, each from its neighbour.
    Figures big, bigSync, small, smallSync;
    for (int i = 0; i < 7; ++i) {
        double sync = 0;
        setAndShow(window, footer, "currentLayer", 249, nullptr);
        big.add(setAndShow(window, footer, "currentLayer", 250, &sync));
        bigSync.add(sync);
        setAndShow(window, footer, "currentLayer", 99, nullptr);
        small.add(setAndShow(window, footer, "currentLayer", 100, &sync));
        smallSync.add(sync);
    }
    {
        preview->slicePreviewSetOp(QStringLiteral("CurrentLayer"), 250);
        QElapsedTimer t;
        t.start();
        const QStringList lines = preview->currentLayerLines();
        std::printf("  (the big layer's %d lines made in %.1f ms)\n", int(lines.size()), msSince(t));
    }
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        for (int layer : {249, 250, 251, 250}) {
            QVariant r;
            QMetaObject::invokeMethod(root.data(), "profileSwap", Q_RETURN_ARG(QVariant, r), Q_ARG(QVariant, layer));
            std::printf("  layer %d: %s\n", layer, qPrintable(r.toString()));
            untilFrame(window);
        }
    }
    std::printf("layer change to the 120,000-line layer until shown: %.1f ms (GUI work %.1f ms), median of 7\n",
                big.median(), bigSync.median());
    std::printf("  floor, a 4,000-line layer: %.1f ms (GUI work %.1f ms); ratio %.2f\n", small.median(),
                smallSync.median(), big.median() / qMax(0.01, small.median()));

    // 3. Current-line jumps in the big layer.
    setAndShow(window, footer, "currentLayer", 250, nullptr);
    Figures jump, jumpSync;
    const int targets[] = {100000, 200, 60000, 119000, 5000, 90000, 30000};
    for (int step : targets) {
        double sync = 0;
        jump.add(setAndShow(window, footer, "currentStep", step, &sync));
        jumpSync.add(sync);
    }
    std::printf("current-line jump in 120,000 lines until shown: %.1f ms (GUI work %.1f ms), median of 7, line %d\n",
                jump.median(), jumpSync.median(), gcodeView->property("lineIndex").toInt());

    // 2. "Each step" at speed 150 on 4,000-move layers.
    setAndShow(window, footer, "currentLayer", 10, nullptr);
    setAndShow(window, footer, "currentStep", 0, nullptr);
    footer->setProperty("speed", 150);
    Figures tickGui;
    {
        // GUI time of single ticks, each followed by its frame.
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            QMetaObject::invokeMethod(footer, "tick");
            tickGui.add(msSince(t));
            untilFrame(window);
        }
    }
    setAndShow(window, footer, "currentLayer", 10, nullptr);
    setAndShow(window, footer, "currentStep", 0, nullptr);
    root->setProperty("ticks", 0);
    QElapsedTimer run, sinceFrame;
    double longest = 0;
    auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (sinceFrame.isValid())
            longest = std::max(longest, msSince(sinceFrame));
        sinceFrame.restart();
    });
    const double interval = footer->property("tickInterval").toDouble();
    run.start();
    QMetaObject::invokeMethod(footer, "togglePlay");
    settle(seconds * 1000);
    QMetaObject::invokeMethod(footer, "togglePlay");
    QObject::disconnect(frames);
    const int ticks = root->property("ticks").toInt();
    const int due = int(seconds * 1000 / interval);
    std::printf("\"Each step\" at speed 150 for %d s (interval %.0f ms): %d ticks of %d due (%.1f %%)\n", seconds,
                interval, ticks, due, 100.0 * ticks / qMax(1, due));
    std::printf("  GUI time per tick: median %.2f ms, longest %.2f ms (200 ticks, each with its frame)\n",
                tickGui.median(), tickGui.max());
    std::printf("  longest frame while animating: %.1f ms\n", longest);
    Q_UNUSED(timer)

    // 4. Resin: a sliced cube, the picture reloaded on every layer change.
    services.scene()->addModel(QStringLiteral("cube"));
    services.scene()->addModel(QStringLiteral("sphere"));
    preview->setPrinterKind(QStringLiteral("resin"));
    services.slicer()->sliceNow();
    QMetaObject::invokeMethod(root->property("panel").value<QObject *>(), "update");
    untilFrame(window);
    QObject *image = dlp->property("imageItem").value<QObject *>();
    // The host draws a smaller picture unless asked: ask for the screen's.
    image->setProperty("sourceSize", QSizeF(2560, 1440));
    Figures reload, shown;
    int empty = 0;
    for (int layer = 0; layer < qMin(60, preview->layers()); ++layer) {
        QElapsedTimer t;
        t.start();
        footer->setProperty("currentLayer", layer);
        QMetaObject::invokeMethod(dlp, "updatePrevImg");
        reload.add(msSince(t));
        // Ready with a picture before any frame: no empty frame between.
        const QSizeF size(image->property("implicitWidth").toReal(), image->property("implicitHeight").toReal());
        if (image->property("status").toInt() != 1 || size != QSizeF(2560, 1440))
            ++empty;
        untilFrame(window);
        shown.add(msSince(t));
    }
    std::printf("resin picture 2560 x 1440 per layer: reload %.1f ms, until shown %.1f ms (median of %d, longest "
                "%.1f ms); empty frames: %d\n",
                reload.median(), shown.median(), int(shown.v.size()), shown.max(), empty);
    return 0;
}
