// SPDX-License-Identifier: MIT
// A simulated camera streams YUV 4:2:0 1920 x 1080 at 30 frames a second to
// the host's player, which fills a 1920 x 1080 window. Prints, per case,
// frames sent, shown and dropped (not sent, or read but not drawn) and the CPU the showing costs (cores: CPU
// time per wall time of the process, less the camera's own thread):
//  - "receiving": a socket that reads and discards the stream (the floor);
//  - "window": the full window redrawn 30 times a second, no stream (the
//    floor of drawing anything full window on this display);
//  - "shown": the player in the window, through the shader pair;
//  - "hidden": the player streaming but hidden.
// Run under a display (xvfb-run -a). Usage: camerabench [seconds per case]
#include "camerastream.h"
#include "hostservices.h"
#include "qmlplayer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {
double processCpu()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double threadCpu()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The camera on a thread of its own, so its cost can be taken out.
struct Camera
{
    QThread thread;
    CameraStream *stream = nullptr;
    quint16 port = 0;
    double cpuStart = 0, cpuEnd = 0;

    Camera()
    {
        port = freePort();
        stream = new CameraStream(0);
        stream->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            stream,
            [this] {
                cpuStart = threadCpu();
                stream->open(port);
            },
            Qt::BlockingQueuedConnection);
    }
    ~Camera()
    {
        QMetaObject::invokeMethod(
            stream,
            [this] {
                cpuEnd = threadCpu();
                delete stream;
            },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    quint64 sent() const { return stream->framesSent(); }
    quint64 dropped() const { return stream->framesDropped(); }
    double cpu()
    {
        double now = 0;
        QMetaObject::invokeMethod(
            stream, [&now] { now = threadCpu(); }, Qt::BlockingQueuedConnection);
        return now - cpuStart;
    }
};

void report(const char *name, double seconds, quint64 sent, quint64 shown, quint64 dropped, double cores, double floor)
{
    std::printf("%-10s %6.1f s  sent %5llu  shown %5llu  dropped %4llu  (%.1f fps shown)  CPU %.3f cores", name,
                seconds, static_cast<unsigned long long>(sent), static_cast<unsigned long long>(shown),
                static_cast<unsigned long long>(dropped), shown / seconds, cores);
    if (floor > 0)
        std::printf("  = %.2f x receiving", cores / floor);
    std::printf("\n");
    std::fflush(stdout);
}

void run(double seconds)
{
    QElapsedTimer wall;
    QEventLoop loop;

    // The floor: reading and discarding the stream.
    double floor = 0;
    {
        Camera camera;
        QTcpSocket sink;
        quint64 bytes = 0;
        QObject::connect(&sink, &QTcpSocket::connected, [&] { sink.write("OPTIONS x RTSP/1.0\r\nCSeq: 1\r\n\r\n"); });
        QObject::connect(&sink, &QTcpSocket::readyRead, [&] { bytes += quint64(sink.readAll().size()); });
        sink.connectToHost(QHostAddress::LocalHost, camera.port);
        const double cpu0 = processCpu(), cam0 = camera.cpu();
        const quint64 sent0 = camera.sent(), dropped0 = camera.dropped();
        wall.start();
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double s = wall.elapsed() / 1000.0;
        floor = (processCpu() - cpu0 - (camera.cpu() - cam0)) / s;
        const quint64 frame = CameraStream::headerSize + CameraStream::payloadSize(1920, 1080, 0);
        report("receiving", s, camera.sent() - sent0, bytes / frame, camera.dropped() - dropped0, floor, 0);
    }

    // The window alone: a full-window picture changing 30 times a second
    // (what any drawing of the stream costs at least on this display).
    double windowFloor = 0;
    {
        QQuickWindow window;
        window.resize(1920, 1080);
        window.setColor(Qt::black);
        window.show();
        int n = 0;
        QTimer frames;
        frames.setTimerType(Qt::PreciseTimer);
        QObject::connect(&frames, &QTimer::timeout,
                         [&] { window.setColor(QColor::fromHsv((n++ * 7) % 360, 200, 200)); });
        quint64 swapped = 0;
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
        frames.start(33);
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu0 = processCpu();
        const quint64 swapped0 = swapped;
        wall.start();
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double s = wall.elapsed() / 1000.0;
        windowFloor = (processCpu() - cpu0) / s;
        report("window", s, 0, swapped - swapped0, 0, windowFloor, 0);
    }

    for (bool visible : {true, false}) {
        Camera camera;
        QQuickWindow window;
        window.resize(1920, 1080);
        auto *player = new QmlPlayer(window.contentItem());
        player->setSize(QSizeF(1920, 1080));
        window.show();
        player->start(QStringLiteral("rtsp://127.0.0.1:%1/ch0_0").arg(camera.port));
        // settle: connected and drawing
        QTimer::singleShot(1500, &loop, &QEventLoop::quit);
        loop.exec();
        player->setVisible(visible);
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu0 = processCpu(), cam0 = camera.cpu();
        const quint64 sent0 = camera.sent(), dropped0 = camera.dropped(), shown0 = player->stats().uploaded;
        const quint64 skipped0 = player->stats().skipped;
        wall.start();
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double s = wall.elapsed() / 1000.0;
        const double cores = (processCpu() - cpu0 - (camera.cpu() - cam0)) / s;
        report(visible ? "shown" : "hidden", s, camera.sent() - sent0, player->stats().uploaded - shown0,
               camera.dropped() - dropped0 + player->stats().skipped - skipped0, cores, floor);
        if (visible)
            std::printf("%-10s %.2f x the window alone\n", "", windowFloor > 0 ? cores / windowFloor : 0.0);
        player->stop();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    HostServices::initResources();
    if (!HostServices::loadModulePlugin()) {
        std::fprintf(stderr, "the PlyvoUI module (shader pair) was not found\n");
        return 1;
    }
    const double seconds = argc > 1 ? qMax(1.0, QByteArray(argv[1]).toDouble()) : 60.0;
    std::printf("1920x1080 YUV 4:2:0 at 30 fps, %.0f s per case, render loop \"%s\"\n", seconds,
                qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData());
    run(seconds);
    return 0;
}
