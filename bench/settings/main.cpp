// SPDX-License-Identifier: MIT
// Builds the advanced profile editor for a synthetic map (600 settings over
// 12 class types by default) and for the simulated host's map, and prints:
// the time from initEditProfileByFilter() to getCreateFinished(), the longest
// frame while building, one search filter pass, one updateComponent()
// refresh and the memory the built editor takes.
//
//   plyvo-bench-settings [settings=600] [class types=12]
#include "hostservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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
// Fractional milliseconds: nsecsElapsed() keeps what elapsed() would cut to whole ones, so
// 2,500,000 ns becomes 2.5.
double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Resident set size in KiB, read from the kernel's status text. A line such as "VmRSS:   204800
// kB" loses its six-character label, is trimmed and split at the spaces, and the first field,
// 204800, is returned. Gives -1 where /proc cannot be read or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Calls a QML function by name. Such functions take and return QVariant, so both signatures are
// spelled that way, and an invalid arg selects the one without parameters. Returns false if no
// matching method was invoked; *result is then an invalid QVariant, which reads as false in
// toBool().
bool call(QObject *object, const char *method, QVariant *result = nullptr, const QVariant &arg = QVariant())
{
    QVariant ret;
    const bool ok = arg.isValid()
        ? QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, arg))
        : QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, ret));
    if (result)
        *result = ret;
    return ok;
}

// The call is direct, as everything lives on the GUI thread, so the time covers what the function
// does before it returns, not the frame or the deferred work that follows.
double timeCall(QObject *object, const char *method, const QVariant &arg = QVariant())
{
    QElapsedTimer timer;
    timer.start();
    call(object, method, nullptr, arg);
    return msSince(timer);
}

// Takes a copy, so the caller's samples keep their order. An even count yields the upper of the
// two middle values: for 10 samples that is v[5], the sixth smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs a nested event loop rather than sleeping, so frames, timers and deferred deletions go on
// during the wait.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest gap between two frames of the spinning window while nothing
// else happens, over ms: the floor the frames while building compare to (on
// a shared machine it is well above one frame interval).
double idleLongestFrame(QQuickWindow *window, int ms)
{
    QElapsedTimer sinceFrame;
    double longest = 0;
    sinceFrame.start();
    // The first gap runs from the start of the wait, not from a frame. Without a single frame the
    // result stays 0, which the ratio printed by measure() has to allow for.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        longest = std::max(longest, msSince(sinceFrame));
        sinceFrame.restart();
    });
    settle(ms);
    QObject::disconnect(connection);
    return longest;
}

// Measures one map from an unbuilt editor to an opened and closed one. The order matters: the idle
// floor and the memory baseline are taken before the build request, and the search and refresh
// passes only after the rows have had their chance to finish.
void measure(const char *name, QQuickWindow *window, QObject *editor, QObject *advanced)
{
    // Both maps are measured on the same editor object, so what an earlier call built has to go
    // before the baseline is read.
    call(advanced, "deleteComponent");
    settle(300);
    const double floorFrame = idleLongestFrame(window, 1000);
    const long before = residentKiB();

    // The longest frame: the longest gap between two frames of the spinning
    // window while the rows are incubated.
    QElapsedTimer sinceFrame;
    double longestFrame = 0;
    int frames = 0;
    sinceFrame.start();
    QElapsedTimer build;
    build.start();
    // The lambda holds references to locals of this function, so it must be disconnected before
    // they go out of scope.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const double gap = msSince(sinceFrame);
        // With BENCH_TRACE set, each gap over 20 ms is printed with the progress counts, which
        // shows the stage of the build it fell in.
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && gap > 20) {
            QVariant lc = advanced->property("labelCount"), cc = advanced->property("controlCount");
            std::printf("    gap %.1f ms at %.0f ms (labels %d, controls %d)\n", gap, msSince(build), lc.toInt(),
                        cc.toInt());
        }
        longestFrame = std::max(longestFrame, gap);
        sinceFrame.restart();
        ++frames;
    });

    const double requestMs = timeCall(editor, "initEditProfileByFilter");
    // No frame can be shown while the request blocks the thread, so the request counts as a gap of
    // its own and the frame clock starts anew: a 40 ms request and a frame 12 ms later are
    // recorded as 40 and 12, not 52.
    sinceFrame.restart();
    longestFrame = std::max(longestFrame, requestMs);
    bool finished = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QVariant done;
        call(advanced, "getCreateFinished", &done);
        // Gives up after 30 s so that a build that never completes cannot hang the benchmark;
        // finished then stays false and the report says so.
        if (done.toBool() || build.elapsed() > 30000) {
            finished = done.toBool();
            loop.quit();
        }
    });
    // A short interval, because the wait for the next poll is part of the build time.
    poll.start(1);
    loop.exec();
    poll.stop();
    // Read before the settling below, which would otherwise add its 300 ms.
    const double buildMs = msSince(build);
    QObject::disconnect(connection);
    settle(300);
    const long after = residentKiB();

    const double openMs = timeCall(editor, "showEditProfileByFilter");
    settle(200);
    std::vector<double> filter, clear, refresh, category;
    for (int i = 0; i < 10; ++i) {
        // Each search starts from a cleared one, and the two passes after it run with the search
        // empty, so all ten rounds do the same work.
        filter.push_back(timeCall(advanced, "applySearch", QStringLiteral("speed")));
        // A null QString still makes a valid QVariant, so call() passes it as an argument instead
        // of choosing the signature without one.
        clear.push_back(timeCall(advanced, "applySearch", QString()));
        category.push_back(timeCall(advanced, "filterProfileValueList"));
        refresh.push_back(timeCall(advanced, "updateComponent"));
    }
    QVariant hidden;
    QMetaObject::invokeMethod(advanced, "close");

    std::printf("%s\n", name);
    std::printf("  built: %s in %.0f ms (requests %.0f ms, %d frames)\n", finished ? "complete" : "NOT complete",
                buildMs, requestMs, frames);
    std::printf("  longest frame while building: %.1f ms (idle window over 1 s: %.1f ms, %.2f x)\n", longestFrame,
                floorFrame, floorFrame > 0 ? longestFrame / floorFrame : 0.0);
    std::printf("  first open (refresh + filters): %.1f ms\n", openMs);
    std::printf("  search pass \"speed\": %.1f ms, clearing it: %.1f ms (median of 10)\n", median(filter),
                median(clear));
    std::printf("  row filter pass alone: %.1f ms\n", median(category));
    std::printf("  updateComponent(): %.1f ms (median of 10)\n", median(refresh));
    // The readings are in KiB: 204800 before and 256000 after print as 50.0 MiB.
    std::printf("  memory of the built editor: %.1f MiB (RSS %ld -> %ld KiB)\n", (after - before) / 1024.0, before,
                after);
}
} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the first window picks its render loop. "basic" renders on the GUI
    // thread, so the frameSwapped lambdas share plain locals with the rest of the code without
    // locking. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int settings = args.size() > 1 ? args.at(1).toInt() : 600;
    const int classTypes = args.size() > 2 ? args.at(2).toInt() : 12;
    // toInt() gives 0 for text that is not a number, so this also catches mistyped arguments.
    if (settings < 25 || classTypes <= 0) {
        std::fprintf(stderr, "usage: plyvo-bench-settings [settings >= 25] [class types]\n");
        return 2;
    }
    if (!HostServices::loadModulePlugin())
        return 1;

    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    // Locals are destroyed in reverse order: the window goes first, then the component, the
    // services and last the engine they were installed in.
    HostServices services;
    services.install(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/BenchWindow.qml")));
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    // Null both when creation failed and when the root object is not a window.
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // As a host with a main window does: asynchronous creation is spread over
    // the window's frames by its incubation controller.
    engine.setIncubationController(window->incubationController());
    QObject *editor = root->findChild<QObject *>(QStringLiteral("editprofileobj"));
    QObject *advanced = root->property("advanced").value<QObject *>();
    if (!editor || !advanced) {
        std::fprintf(stderr, "editor not found\n");
        return 1;
    }
    // Lets the window's own start-up work pass before anything is measured.
    settle(500);

    QMetaObject::invokeMethod(root.data(), "useSynthetic", Q_ARG(QVariant, settings), Q_ARG(QVariant, classTypes));
    // The temporary string behind qPrintable() lives until the end of the full expression, so the
    // name stays valid throughout measure().
    measure(qPrintable(QStringLiteral("synthetic map: %1 settings, %2 class types").arg(settings).arg(classTypes)),
            window, editor, advanced);
    QMetaObject::invokeMethod(root.data(), "useHost");
    measure("simulated host's map", window, editor, advanced);
    return 0;
}
