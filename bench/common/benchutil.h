// SPDX-License-Identifier: MIT
// Small helpers the benchmark programs share: waiting for a frame, timing
// and summary figures.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace bench {
// Waits for the next frame of the window; returns false on a time-out.
inline bool waitForFrame(QQuickWindow *window, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&loop] { loop.exit(0); });
    timer.start(timeoutMs);
    return loop.exec() == 0;
}

struct Stats
{
    double mean = 0, median = 0, max = 0;
};

inline Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.mean = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
    s.median = v[v.size() / 2];
    s.max = v.back();
    return s;
}

inline double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}
} // namespace bench
