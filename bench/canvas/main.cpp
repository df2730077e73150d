// SPDX-License-Identifier: MIT
// Puts 500 objects of every kind (20 of them pictures of 2000 x 1500 px) on
// the laser canvas with an 1800 px grid in a 1600 x 900 window, then measures
// frame times while an object is dragged, resized by a corner handle, the
// canvas is wheel-zoomed 1 -> 10 -> 1 and panned, against frames of the
// canvas standing still (the floor, measured in the same run). Prints the
// script time of each move, the grid repaints and the memory used.
//
//   plyvo-bench-canvas [objects=500] [pictures=20]
#include "canvascontroller.h"
#include "hostservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "benchutil.h"
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {
using bench::msSince;
using bench::stats;
using bench::Stats;
using bench::waitForFrame;
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

struct Run
{
    std::vector<double> frames, script;
};

void send(QQuickWindow *w, QEvent *e)
{
    QCoreApplication::sendEvent(w, e);
}
QMouseEvent mouse(QEvent::Type type, const QPointF &p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    return QMouseEvent(type, p, p, p, button, buttons, Qt::NoModifier);
}

// A gesture of `steps` moves from `from` by `delta` with the button held;
// each move is timed (script) and followed by a frame (frame time).
Run drag(QQuickWindow *w, QPointF from, QPointF delta, int steps, Qt::MouseButton button)
{
    Run run;
    auto press = mouse(QEvent::MouseButtonPress, from, button, button);
    send(w, &press);
    waitForFrame(w);
    for (int i = 1; i <= steps; ++i) {
        const QPointF p = from + delta * (double(i) / steps);
        QElapsedTimer t;
        t.start();
        auto move = mouse(QEvent::MouseMove, p, Qt::NoButton, button);
        send(w, &move);
        run.script.push_back(msSince(t));
        w->update(); // a frame even for a move below the drag threshold
        waitForFrame(w);
        run.frames.push_back(msSince(t));
    }
    auto release = mouse(QEvent::MouseButtonRelease, from + delta, button, Qt::NoButton);
    send(w, &release);
    waitForFrame(w);
    return run;
}

void print(const char *what, const Run &run, double floor)
{
    const Stats f = stats(run.frames);
    const Stats s = stats(run.script);
    std::printf("%-22s frames: median %6.2f ms (%.2f x floor), longest %6.2f ms (%.2f x floor); script per move: "
                "median %.3f ms, longest %.3f ms\n",
                what, f.median, f.median / floor, f.max, f.max / floor, s.median, s.max);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int objects = args.size() > 1 ? args.at(1).toInt() : 500;
    const int pictures = args.size() > 2 ? args.at(2).toInt() : 20;
    if (objects <= pictures || pictures < 0) {
        std::fprintf(stderr, "usage: plyvo-bench-canvas [objects] [pictures]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;
    const long rssStart = residentKb();
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices::Options options;
    options.camera = false;
    HostServices services(options);
    services.install(&engine);
    auto *laser = services.contextObject<CanvasController>(QStringLiteral("hostLaser"));
    laser->setWorkArea(600, 600); // 1800 px

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    {
        QImage image(2000, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(i * 50, (i * 37) % 1400, 40, 100, QColor(i * 6, i * 6, i * 6));
        painter.end();
        image.save(picture);
    }

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/CanvasWindow.qml")));
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    if (!window) {
        std::fprintf(stderr, "window not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *scene = root->property("scene").value<QQuickItem *>();
    scene->setProperty("control", QVariant::fromValue<QObject *>(laser));
    laser->attachScene(scene);
    window->show();
    if (!waitForFrame(window)) {
        std::fprintf(stderr, "no frame: is there a display (xvfb-run -a)?\n");
        return 1;
    }
    const long rssEmpty = residentKb();

    QElapsedTimer build;
    build.start();
    QMetaObject::invokeMethod(window, "populate", Q_ARG(QVariant, objects - pictures));
    for (int i = 0; i < pictures; ++i) {
        laser->openImage(picture);
        QObject *img = laser->selectedObject();
        laser->setObjectGeometry(img, 20 + (i % 5) * 110, 350 + (i / 5) * 60, 90, 50, 0);
    }
    const double buildMs = msSince(build);
    for (int i = 0; i < 30; ++i)
        waitForFrame(window, 200);
    const long rssFull = residentKb();

    QObject *grid = scene->property("grid").value<QObject *>();
    const int paintsBefore = grid->property("paintCount").toInt();

    std::vector<double> idle;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer t;
        t.start();
        window->update();
        waitForFrame(window);
        idle.push_back(msSince(t));
    }
    const Stats floorStats = stats(idle);
    const double floor = floorStats.median;

    // What a pointer move costs without a gesture (delivery and hover), for
    // comparison with the moves of the gestures.
    std::vector<double> hover;
    for (int i = 0; i < 60; ++i) {
        const QPointF p(1300 + i, 820);
        auto move = mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QElapsedTimer t;
        t.start();
        send(window, &move);
        hover.push_back(msSince(t));
    }
    const Stats hoverStats = stats(hover);
    // A press on the empty panel with the pick tool: the panel takes the
    // moves and has nothing to do with them.
    const Run idleDrag = drag(window, QPointF(1300, 820), QPointF(-100, -40), 60, Qt::LeftButton);

    // The object to drag: the first rectangle, brought to the middle of the view.
    QObject *target = laser->objects().value(0).toMap().value(QStringLiteral("item")).value<QObject *>();
    laser->setObjectGeometry(target, 280, 280, 30, 20, 0);
    auto *item = qobject_cast<QQuickItem *>(target);
    waitForFrame(window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const Run dragRun = drag(window, centre, QPointF(200, 120), 60, Qt::LeftButton);

    // Resize by the bottom-right handle of the selected object.
    QQuickItem *handle = findItem(item, QStringLiteral("bottomRightHandle"));
    if (!handle) {
        std::fprintf(stderr, "no corner handle\n");
        return 1;
    }
    const QPointF corner = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
    const Run resizeRun = drag(window, corner, QPointF(150, 0), 60, Qt::LeftButton);

    // Wheel zoom 1 -> 10 -> 1 over an empty spot.
    Run zoomRun;
    const QPointF spot(1500, 850);
    for (int dir : {1, -1}) {
        for (int i = 0; i < 47; ++i) {
            QWheelEvent wheel(spot, spot, QPoint(), QPoint(0, 120 * dir), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QElapsedTimer t;
            t.start();
            send(window, &wheel);
            zoomRun.script.push_back(msSince(t));
            window->update();
            waitForFrame(window);
            zoomRun.frames.push_back(msSince(t));
        }
    }
    const double zoomAfter = scene->property("zoom").toDouble();

    const Run panRun = drag(window, QPointF(1400, 800), QPointF(-400, -200), 60, Qt::RightButton);
    const int paints = grid->property("paintCount").toInt() - paintsBefore;

    std::printf("canvas: %d objects (%d pictures of 2000 x 1500 px), grid %g px, window %d x %d, built in %.0f ms\n",
                laser->objectCount(), pictures, laser->width(), window->width(), window->height(), buildMs);
    std::printf("%-22s frames: median %6.2f ms, longest %6.2f ms\n", "standing still (floor)", floor, floorStats.max);
    std::printf("%-22s median %.3f ms, longest %.3f ms\n", "move without a gesture", hoverStats.median, hoverStats.max);
    print("moves, nothing to do", idleDrag, floor);
    print("dragging an object", dragRun, floor);
    print("resizing by a handle", resizeRun, floor);
    print("wheel zoom 1-10-1", zoomRun, floor);
    print("panning", panRun, floor);
    std::printf("zoom after the round trip: %.4f; grid repaints while measuring: %d\n", zoomAfter, paints);
    std::printf("memory: %.1f MB resident, canvas empty %.1f MB, with the objects %.1f MB (+%.1f MB)\n",
                rssStart / 1024.0, rssEmpty / 1024.0, rssFull / 1024.0, (rssFull - rssEmpty) / 1024.0);
    laser->attachScene(nullptr);
    return 0;
}
