// SPDX-License-Identifier: MIT
// Measures, for the simulated host and for a bare Qt Quick Controls 2 window,
// the time from process start to the first frame of the main window and the
// peak memory (resident set), and prints the ratio. Run it under a display
// (xvfb-run -a). Usage: startupbench [runs]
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
};

Sample runOnce(const QString &program, const QStringList &args)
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
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        s.ms = -1;
    s.peakKiB = usage.ru_maxrss;
    return s;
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
    std::printf("start-up to first frame, median of %d runs\n", runs);
    std::printf("  %-24s %8.1f ms  %8.1f MiB peak\n", "simulated host", h.ms, h.peakKiB / 1024.0);
    std::printf("  %-24s %8.1f ms  %8.1f MiB peak\n", "bare Controls 2 window", b.ms, b.peakKiB / 1024.0);
    std::printf("  %-24s %8.2f x     %8.2f x\n", "ratio", h.ms / b.ms, double(h.peakKiB) / double(b.peakKiB));
    return 0;
}
