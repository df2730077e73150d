// SPDX-License-Identifier: MIT
//
// Throughput of the log: the message handler (1 and 8 threads) and the
// trimming of a 50 MB log, each next to a floor measured in the same run.
//   handler floor: format a line of the same length with snprintf and write(2)
//                  it, once per line (8 threads: a mutex around the write)
//   trim floor:    read the file and write it to a new file beside it, synced
//                  and renamed over the old one (the same I/O the trim does)
// Usage: logbench [folder for the files, default: a temporary folder]

#include "logtrimmer.h"
#include "logwriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Must divide evenly by Threads: 200,000 over 8 gives 25,000 lines each. A remainder would be
// counted in the rate but not written.
constexpr int Lines = 200000;
constexpr int Threads = 8;
constexpr int Rounds = 3;
constexpr qint64 TrimBytes = 50 * 1024 * 1024;

// The handler runs and the floor share these two strings, so both sides produce lines with the
// same content.
const char *const Function = "void SliceWorker::run()";
const char *const Text = "layer 118 of 240 sliced, 3521 segments, 12 islands, 0.42 s";

// Calls setUp before each round, outside the timed part, and keeps the fastest round, the one
// least disturbed by other work on the machine. The starting value of 1e9 seconds only has to be
// larger than any real round.
double bestSeconds(const std::function<void()> &setUp, const std::function<void()> &run)
{
    double best = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        setUp();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

// Returns when all the threads have finished, so a caller that times it includes starting and
// joining them. The join is required: destroying a thread that is still joinable ends the program.
void inThreads(int threads, const std::function<void(int)> &work)
{
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work, t);
    for (auto &thread : pool)
        thread.join();
}

// Calls the handler directly, with the context and the text built once before the loop, so the
// time is that of the handler without Qt's own message formatting.
void handlerLines(int count)
{
    const QMessageLogContext context("slice.cpp", 118, Function, "default");
    const QString text = QString::fromLatin1(Text);
    for (int i = 0; i < count; ++i)
        LogWriter::messageHandler(QtInfoMsg, context, text);
}

// The same line by way of Qt's logging, which formats the text anew for each message before it
// reaches the installed handler.
void qInfoLines(int count)
{
    for (int i = 0; i < count; ++i)
        QMessageLogger("slice.cpp", 118, Function).info("%s", Text);
}

std::mutex floorMutex;

void floorLines(int fd, int count, bool locked)
{
    char line[512];
    for (int i = 0; i < count; ++i) {
        // The result excludes the closing null byte, so exactly the text is written. The line is
        // 126 bytes long, well within the buffer.
        const int length = std::snprintf(line, sizeof line, "[Info] [%s]  [Function: %s]  %s\n", "2022-07-13 10:04:53",
                                         Function, Text);
        if (locked) {
            // Only the write is under the lock; each thread formats into its own buffer in
            // parallel.
            std::lock_guard<std::mutex> lock(floorMutex);
            if (::write(fd, line, size_t(length)) != length)
                std::abort();
        } else if (::write(fd, line, size_t(length)) != length) {
            std::abort();
        }
    }
}

void makeTrimInput(const QString &path, const QDate &today)
{
    // Handler lines of the last 45 days, oldest first, with a continuation
    // line now and then: roughly a third is kept.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    QByteArray chunk;
    qint64 written = 0;
    int i = 0;
    while (written < TrimBytes) {
        // Spreads the dates over the file by the share already written: nothing gives 45 days ago,
        // half gives 22 days ago, and just below the full size gives today. The count only grows
        // when a chunk is flushed, so the date changes between chunks, not within one.
        const QDate day = today.addDays(-45 + int(qint64(written) * 46 / TrimBytes));
        chunk += "[Info] [" + day.toString(Qt::ISODate).toLatin1() + " 10:04:53]  [Function: ";
        chunk += Function;
        chunk += "]  ";
        chunk += Text;
        chunk += '\n';
        // Every seventh entry is followed by a line without a date header.
        if (++i % 7 == 0)
            chunk += "    at continuation of the previous message\n";
        // The shift binds tighter than the comparison, so a chunk is flushed once it exceeds
        // 1,048,576 bytes.
        if (chunk.size() > 1 << 20) {
            written += file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}

// QFile::copy does not overwrite an existing file, so the old target goes first. Trimming and
// rewriting both replace the target, so every round needs a new copy of the source.
void copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        std::abort();
}

void floorRewrite(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The new file lies in the same folder, because rename cannot cross file systems.
    const QByteArray temp = name + ".new";
    const int in = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0)
        std::abort();
    std::vector<char> buffer(1 << 20);
    ssize_t got;
    while ((got = ::read(in, buffer.data(), buffer.size())) > 0) {
        if (::write(out, buffer.data(), size_t(got)) != got)
            std::abort();
    }
    ::fdatasync(out);
    ::close(out);
    ::close(in);
    // Comes after the sync, so the name moves to the new file only once its data has been handed
    // to the disk.
    if (::rename(temp.constData(), name.constData()) != 0)
        std::abort();
}

// The ratio is rate over floor, so higher is better: 400,000 lines/s against a floor of 500,000
// gives 0.80.
void report(const char *what, double rate, double floorRate, const char *unit)
{
    std::printf("%-22s %12.0f %s   floor %12.0f %s   ratio %.2f\n", what, rate, unit, floorRate, unit,
                rate / floorRate);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("logbench"));
    QTemporaryDir temp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/logbench-XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/logbench-XXXXXX"));
    if (!temp.isValid())
        return 1;
    // Has to be set before LogWriter::setUp, so that data paths taken from this variable lead into
    // the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("data"))));
    const QByteArray tz = qgetenv("TZ");
    std::printf("files in %s, TZ %s\n", qPrintable(temp.path()), tz.isNull() ? "unset" : tz.constData());

    LogWriter::setUp();
    const QString logPath = LogWriter::currentLogFile();
    const QByteArray floorPath = QFile::encodeName(temp.filePath(QStringLiteral("floor.log")));
    auto truncateLog = [&] { QFile(logPath).resize(0); };
    int floorFd = -1;
    // Closes the previous round's file and opens an empty one. The floor runs capture floorFd by
    // reference because the number may differ in each round.
    auto freshFloor = [&] {
        if (floorFd >= 0)
            ::close(floorFd);
        floorFd = ::open(floorPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    };

    const double one = bestSeconds(truncateLog, [] { handlerLines(Lines); });
    const double oneViaQt = bestSeconds(truncateLog, [] { qInfoLines(Lines); });
    const double oneFloor = bestSeconds(freshFloor, [&] { floorLines(floorFd, Lines, false); });
    const double many
        = bestSeconds(truncateLog, [] { inThreads(Threads, [](int) { handlerLines(Lines / Threads); }); });
    const double manyFloor = bestSeconds(
        freshFloor, [&] { inThreads(Threads, [&](int) { floorLines(floorFd, Lines / Threads, true); }); });
    // The length is added up from the fixed parts, 45 + 23 + 58 = 126 bytes; keep it in step with
    // the format in floorLines.
    std::printf("%d lines of %zu bytes, best of %d rounds\n", Lines,
                std::strlen("[Info] [2022-07-13 10:04:53]  [Function: ]  \n") + std::strlen(Function)
                    + std::strlen(Text),
                Rounds);
    report("handler, 1 thread", Lines / one, Lines / oneFloor, "lines/s");
    report("handler, 8 threads", Lines / many, Lines / manyFloor, "lines/s");
    report("qInfo(), 1 thread", Lines / oneViaQt, Lines / oneFloor, "lines/s");

    // One date serves both the input and the trim, so a run past midnight cannot shift what is
    // kept.
    const QDate today = QDate::currentDate();
    const QString source = temp.filePath(QStringLiteral("source.log"));
    const QString target = temp.filePath(QStringLiteral("trim.log"));
    makeTrimInput(source, today);
    const double megabytes = double(QFileInfo(source).size()) / (1024 * 1024);
    const double trim = bestSeconds([&] { copyFile(source, target); }, [&] { LogTrim::trimFile(target, today); });
    // Read here because the target still holds the trimmed file; the next measurement copies the
    // source over it.
    const qint64 keptBytes = QFileInfo(target).size();
    const double rewrite = bestSeconds([&] { copyFile(source, target); }, [&] { floorRewrite(target); });
    std::printf("trimming %.0f MB (%.0f MB kept): %.3f s, floor %.3f s\n", megabytes, double(keptBytes) / (1024 * 1024),
                trim, rewrite);
    // Both rates are based on the size of the input, not on the part that is kept.
    report("trim", megabytes / trim, megabytes / rewrite, "MB/s   ");
    if (floorFd >= 0)
        ::close(floorFd);
    return 0;
}
