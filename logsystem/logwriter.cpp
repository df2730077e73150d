// SPDX-License-Identifier: MIT
#include "logwriter.h"

#include "logline.h"
#include "logtrimmer.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <string>

namespace {

// Process-wide state, guarded by logMutex. Nothing done while holding the
// mutex may emit a Qt message: the handler would wait for the mutex forever.
QString logDirectory;
QString logFilePath;
QFile logFile;
QMutex logMutex;
bool fileOpened = false;
LogLine::StampCache stampCache;
std::string lineBuffer;

// Set on a thread while it holds logMutex. Should a Qt call inside the locked
// section ever emit a message, the handler drops it instead of deadlocking.
thread_local bool insideLog = false;

class LockedLog
{
public:
    LockedLog() : m_locker(&logMutex) { insideLog = true; }
    ~LockedLog() { insideLog = false; }
    Q_DISABLE_COPY(LockedLog)

private:
    QMutexLocker m_locker;
};

// Called with logMutex held. Unbuffered: each line is one write to the
// operating system, so the file is complete up to the last message even when
// the process is killed.
void openForAppending()
{
    if (logFile.isOpen())
        logFile.close();
    if (logFilePath.isEmpty())
        return;
    logFile.setFileName(logFilePath);
    logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void makeFolder(const QString &path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
}

// Destroyed before the state above (reverse order of construction): once the
// library is unloaded, messages must not reach a handler that is gone.
struct Unloader
{
    Unloader() = default;
    Q_DISABLE_COPY(Unloader)
    ~Unloader()
    {
        const QtMessageHandler current = qInstallMessageHandler(nullptr);
        if (current != &LogWriter::messageHandler)
            qInstallMessageHandler(current);
        LockedLog lock;
        logFile.close();
    }
} unloader;

} // namespace

namespace LogWriter {

void setUp()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    makeFolder(dataFolder);
    const QString folder = dataFolder + QStringLiteral("/Log/");
    makeFolder(folder);
    const QString path = folder + QCoreApplication::applicationName() + QStringLiteral(".log");
    qInfo("Log file: %s", qUtf8Printable(QDir::toNativeSeparators(path)));

    {
        LockedLog lock;
        logDirectory = folder;
        logFilePath = path;
        if (logFile.isOpen())
            logFile.close();
        LogTrim::trimFile(logFilePath, QDate::currentDate());
        // Opened before the handler goes in, so no message can find it closed.
        openForAppending();
        fileOpened = true;
    }
    qInstallMessageHandler(&messageHandler);
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (insideLog)
        return;
    const QByteArray text = message.toUtf8();

    LockedLog lock;
    if (!fileOpened) {
        fileOpened = true;
        openForAppending();
    }
    if (!logFile.isOpen())
        return;
    lineBuffer.clear();
    LogLine::append(lineBuffer, type, stampCache.stamp(QDateTime::currentMSecsSinceEpoch()), context.function,
                    text.constData(), text.size());
    logFile.write(lineBuffer.data(), qint64(lineBuffer.size()));
    if (lineBuffer.capacity() > 64 * 1024) {
        lineBuffer.clear();
        lineBuffer.shrink_to_fit();
    }
}

QString currentLogFile()
{
    LockedLog lock;
    return logFilePath;
}

} // namespace LogWriter
