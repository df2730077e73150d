// SPDX-License-Identifier: MIT
// Measures, for the simulated host and for a bare Qt Quick Controls 2 window,
// the time from process start to the first frame of the main window and the
// peak memory (resident set), and prints the ratio; then, for the host, a
// cold start (empty QML disk cache), the time until the last dialog of the
// title bar and the hub exists with the longest frame meanwhile and the peak
// memory of the whole run, and the theme switch with every dialog created
// against an unswitched frame. Run it under a display (xvfb-run -a).
// Usage: startupbench [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Sample
{
    double ms = -1; // fork to the first-frame line
    long peakKiB = -1; // ru_maxrss of the child
    QByteArray out; // what the child printed
    // A figure the child printed as "<label> <number> ms".
    double figure(const char *label) const
    {
        const int at = out.indexOf(label);
        if (at < 0)
            return -1;
        const QByteArray rest = out.mid(at + int(qstrlen(label))).trimmed();
        return rest.left(rest.indexOf(' ')).toDouble();
    }
};

Sample runOnce(const QString &program, const QStringList &args, const QByteArray &cacheDir = QByteArray())
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        if (!cacheDir.isEmpty())
            setenv("XDG_CACHE_HOME", cacheDir.constData(), 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        std::vector<QByteArray> store {program.toLocal8Bit()};
        for (const QString &a : args)
            store.push_back(a.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &s : store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    Sample s;
    QByteArray out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, int(n));
        if (s.ms < 0 && out.contains("first frame"))
            s.ms = timer.nsecsElapsed() / 1e6;
    }
    close(fds[0]);
    s.out = out;
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        s.ms = -1;
    s.peakKiB = usage.ru_maxrss;
    return s;
}

// min and median of a list of figures
struct Spread
{
    double min = -1, median = -1;
};
Spread spread(std::vector<double> v)
{
    Spread r;
    if (v.empty())
        return r;
    std::sort(v.begin(), v.end());
    r.min = v.front();
    r.median = v[v.size() / 2];
    return r;
}
Spread spreadOf(const std::vector<Sample> &runs, double (*get)(const Sample &))
{
    std::vector<double> v;
    for (const Sample &s : runs)
        v.push_back(get(s));
    return spread(v);
}

Sample median(std::vector<Sample> v)
{
    Sample m;
    std::sort(v.begin(), v.end(), [](const Sample &a, const Sample &b) { return a.ms < b.ms; });
    m.ms = v[v.size() / 2].ms;
    std::sort(v.begin(), v.end(), [](const Sample &a, const Sample &b) { return a.peakKiB < b.peakKiB; });
    m.peakKiB = v[v.size() / 2].peakKiB;
    return m;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString host = bin.absoluteFilePath(QStringLiteral("plyvo-host"));
    const QString bare = bin.absoluteFilePath(QStringLiteral("plyvo-bare-window"));
    // A throw-away data folder, so that the log file does not grow.
    const QString data = QDir::temp().absoluteFilePath(QStringLiteral("plyvo-startupbench"));
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    // Nor do the user's preferences change (the theme switch).
    qputenv("PLYVO_CONFIG_DIR", "none");

    std::vector<Sample> hostRuns, bareRuns;
    runOnce(host, {QStringLiteral("--exit-after-first-frame")}); // warm the file cache
    runOnce(bare, {});
    for (int i = 0; i < runs; ++i) {
        hostRuns.push_back(runOnce(host, {QStringLiteral("--exit-after-first-frame")}));
        bareRuns.push_back(runOnce(bare, {}));
        if (hostRuns.back().ms < 0 || bareRuns.back().ms < 0) {
            std::fprintf(stderr, "a run did not reach its first frame (is there a display?)\n");
            return 1;
        }
    }
    const Sample h = median(hostRuns), b = median(bareRuns);
    const Spread hm = spreadOf(hostRuns, [](const Sample &s) { return s.ms; });
    const Spread bm = spreadOf(bareRuns, [](const Sample &s) { return s.ms; });
    std::printf("start-up to first frame, %d runs (min / median)\n", runs);
    std::printf("  %-28s %7.1f / %7.1f ms  %8.1f MiB peak\n", "simulated host", hm.min, hm.median, h.peakKiB / 1024.0);
    std::printf("  %-28s %7.1f / %7.1f ms  %8.1f MiB peak\n", "bare Controls 2 window", bm.min, bm.median,
                b.peakKiB / 1024.0);
    std::printf("  %-28s %7.2f / %7.2f x   %8.2f x\n", "ratio", hm.min / bm.min, hm.median / bm.median,
                double(h.peakKiB) / double(b.peakKiB));

    // Cold: every run with an empty QML disk cache of its own.
    std::vector<Sample> coldRuns;
    for (int i = 0; i < runs; ++i) {
        const QString cache = QDir::temp().absoluteFilePath(QStringLiteral("plyvo-startupbench-cache-%1").arg(i));
        QDir(cache).removeRecursively();
        coldRuns.push_back(runOnce(host, {QStringLiteral("--exit-after-first-frame")}, cache.toLocal8Bit()));
        QDir(cache).removeRecursively();
    }
    const Spread cm = spreadOf(coldRuns, [](const Sample &s) { return s.ms; });
    std::printf("  %-28s %7.1f / %7.1f ms  (%.2f x the bare window's median)\n", "cold (empty QML cache)", cm.min,
                cm.median, cm.median / bm.median);

    // Until the last dialog exists, and the theme switch with all of them.
    std::vector<Sample> dialogRuns;
    for (int i = 0; i < runs; ++i) {
        dialogRuns.push_back(runOnce(host, {QStringLiteral("--exit-after-dialogs")}));
        if (dialogRuns.back().figure("last dialog after") < 0) {
            std::fprintf(stderr, "a run did not create all its dialogs\n");
            return 1;
        }
    }
    const Spread last = spreadOf(dialogRuns, [](const Sample &s) { return s.figure("last dialog after"); });
    const Spread longest = spreadOf(dialogRuns, [](const Sample &s) { return s.figure("longest frame meanwhile"); });
    const Spread after = spreadOf(dialogRuns, [](const Sample &s) { return s.figure("longest frame after"); });
    const Spread peak = spreadOf(dialogRuns, [](const Sample &s) { return s.peakKiB / 1024.0; });
    const Spread calm = spreadOf(dialogRuns, [](const Sample &s) { return s.figure("unswitched frame"); });
    const Spread sw = spreadOf(dialogRuns, [](const Sample &s) { return s.figure("theme switch and next frame"); });
    std::vector<double> ratios;
    for (const Sample &s : dialogRuns)
        ratios.push_back(s.figure("theme switch and next frame") / std::max(0.1, s.figure("unswitched frame")));
    const Spread swr = spread(ratios);
    std::printf("every dialog created (title bar and hub), %d runs (min / median)\n", runs);
    std::printf("  %-28s %7.1f / %7.1f ms\n", "last dialog exists after", last.min, last.median);
    std::printf("  %-28s %7.1f / %7.1f ms  (goal: at most 50 ms)\n", "longest frame meanwhile", longest.min,
                longest.median);
    std::printf("  %-28s %7.1f / %7.1f ms  (the view cube's 3D scene, made once the dialogs exist)\n",
                "longest frame after them", after.min, after.median);
    std::printf("  %-28s %7.1f / %7.1f MiB\n", "peak memory", peak.min, peak.median);
    std::printf("theme switch with every dialog created (min / median)\n");
    std::printf("  %-28s %7.1f / %7.1f ms\n", "unswitched frame", calm.min, calm.median);
    std::printf("  %-28s %7.1f / %7.1f ms  (%.1f / %.1f x an unswitched frame; goal: at most 2 x)\n",
                "switch and next frame", sw.min, sw.median, swr.min, swr.median);
    return 0;
}
