// SPDX-License-Identifier: MIT
// Scrolls the model library's category grid over 10 pages of 16 cards down
// to the end and back, first with no pictures (the floor) and then with live
// covers and avatars from the cloud's picture provider, and prints the 95th
// percentile and the longest frame, as ratios to the floor, and the memory
// before, at the end and after scrolling back. Then builds one page of 2,000
// entries and prints its build time and longest frame.
//
//   plyvo-bench-library [scroll step in px = 60]
#include "benchutil.h"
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
using bench::msSince;
using bench::percentile;
using bench::residentKiB;
using bench::settle;

// Polls the pendingCards property in 5 ms turns until it reaches zero or the time is up. The
// property is read once more after the loop, so a count that reaches zero just as time runs out
// still gives true, and only cards left over give false.
bool waitCards(QObject *library, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (library->property("pendingCards").toInt() > 0 && t.elapsed() < timeoutMs)
        settle(5);
    return library->property("pendingCards").toInt() == 0;
}

// Result of one pass: times in milliseconds, memory in KiB. The times stay 0 when no frame gap was
// recorded.
struct Run
{
    double p95 = 0, longest = 0;
    int frames = 0;
    long built = 0, atEnd = 0, back = 0;
};

// Fills the grid, then lets the frames themselves drive the scrolling: each shown frame records
// its gap, moves contentY by one step and asks for the next frame. Both passes begin with a reset,
// so the second does not inherit the cards of the first.
Run scroll(QQuickWindow *window, QObject *library, bool pictures, double step)
{
    Run run;
    QMetaObject::invokeMethod(library, "reset");
    waitCards(library, 5000);
    for (int page = 1; page <= 10; ++page)
        QMetaObject::invokeMethod(library, "feed", Q_ARG(QVariant, page), Q_ARG(QVariant, 16),
                                  Q_ARG(QVariant, pictures));
    waitCards(library, 20000);
    settle(1500);
    run.built = residentKiB();
    QObject *flick = library->property("categoryFlick").value<QObject *>();
    // The largest contentY that still fills the view: content 5000 px high in a view of 800 px
    // gives 4200.
    const double end = flick->property("contentHeight").toDouble() - flick->property("height").toDouble();
    std::vector<double> gaps;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    double y = 0;
    int direction = 1;
    bool done = false;
    QEventLoop loop;
    // The handler holds references to locals of this function, so it has to be disconnected before
    // they go out of scope.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        gaps.push_back(msSince(sinceFrame));
        sinceFrame.restart();
        // A frame may still arrive between the end of the scroll and the quit; its gap counts, but
        // nothing moves any more.
        if (done)
            return;
        y += direction * step;
        // Both ends are clamped. With an end of 1000 and a step of 60, y runs 60 to 960, then 1020
        // becomes 1000; on the way back 40 is followed by -20, which becomes 0.
        if (direction > 0 && y >= end) {
            y = end;
            direction = -1;
            // The zero timer moves the memory reading out of the frame handler and into the next
            // turn of the loop.
            QTimer::singleShot(0, [&] { run.atEnd = residentKiB(); });
        } else if (direction < 0 && y <= 0) {
            y = 0;
            done = true;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        }
        flick->setProperty("contentY", y);
        window->update();
    });
    // Starts the chain: without a first frame the handler would not run and the loop would have
    // nothing to end it.
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    // The first gap runs from the start of the clock to the first frame, before any scroll step,
    // so it is dropped.
    if (!gaps.empty())
        gaps.erase(gaps.begin());
    run.frames = int(gaps.size());
    run.p95 = percentile(gaps, 0.95);
    run.longest = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
    settle(1500);
    run.back = residentKiB();
    return run;
}
} // namespace

int main(int argc, char **argv)
{
    // The basic loop renders on the GUI thread, so the frame handlers can use plain locals without
    // locks. It must be chosen before the first window exists, and a value from the user wins.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const double step = app.arguments().size() > 1 ? app.arguments().at(1).toDouble() : 60;
    if (!HostServices::loadModulePlugin())
        return 1;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices services;
    services.install(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/BenchLibrary.qml")));
    QScopedPointer<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    // The cast gives null both when the component could not be created and when its root is not a
    // window.
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QMetaObject::invokeMethod(root.data(), "start");
    settle(500);

    const Run floor = scroll(window, root.data(), false, step);
    const Run live = scroll(window, root.data(), true, step);
    // Ratios are taken to the first pass: 20 ms against a floor of 16 ms prints 1.25. A floor of
    // zero prints 0 instead of dividing.
    auto print = [&](const char *name, const Run &r) {
        std::printf("%s: %d frames, 95th percentile %.1f ms (%.2f x floor), longest %.1f ms (%.2f x floor)\n", name,
                    r.frames, r.p95, floor.p95 > 0 ? r.p95 / floor.p95 : 0, r.longest,
                    floor.longest > 0 ? r.longest / floor.longest : 0);
        std::printf("  memory: %.1f MiB built, %.1f MiB at the end, %.1f MiB back at the top (%.1f %% of built)\n",
                    r.built / 1024.0, r.atEnd / 1024.0, r.back / 1024.0, r.built > 0 ? 100.0 * r.back / r.built : 0);
    };
    std::printf("10 pages of 16 cards, scrolled down and back in steps of %.0f px\n", step);
    print("no pictures (floor)", floor);
    print("live pictures", live);

    // One page of 2,000 entries.
    QMetaObject::invokeMethod(root.data(), "reset");
    waitCards(root.data(), 5000);
    settle(500);
    QElapsedTimer build;
    QElapsedTimer sinceFrame;
    double longest = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && msSince(sinceFrame) > 50)
            std::printf("    gap %.1f ms at %.0f ms, %d cards waiting\n", msSince(sinceFrame), msSince(build),
                        root->property("pendingCards").toInt());
        longest = std::max(longest, msSince(sinceFrame));
        sinceFrame.restart();
        window->update();
    });
    build.start();
    sinceFrame.start();
    QMetaObject::invokeMethod(root.data(), "feed", Q_ARG(QVariant, 10), Q_ARG(QVariant, 2000), Q_ARG(QVariant, true));
    // Time the feed call itself held the GUI thread; cards still pending after it are built while
    // waitCards runs.
    const double callMs = msSince(build);
    const bool complete = waitCards(root.data(), 60000);
    const double buildMs = msSince(build);
    QObject::disconnect(connection);
    // No frame can be shown during the call, so the longest frame is reported as at least the
    // length of the call.
    std::printf("one page of 2,000 entries: %s in %.0f ms (the call itself %.1f ms), longest frame %.1f ms\n",
                complete ? "built" : "NOT built", buildMs, callMs, std::max(longest, callMs));
    return 0;
}
