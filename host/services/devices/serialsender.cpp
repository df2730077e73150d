// SPDX-License-Identifier: MIT
#include "serialsender.h"

#include "serialprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>
#include <QUrl>
#include <QtMath>

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

bool isAscii(const QString &text)
{
    // Control characters fail too, so a typed command can't contain a line break. It stays one
    // line and earns one "ok", which the sending scheme counts on.
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

double number(const QVariant &value, bool *ok)
{
    const double v = value.toDouble(ok);
    if (*ok && !qIsFinite(v))
        *ok = false;
    return v;
}
} // namespace

// NaN equals nothing, so "no target asked for" needs no flag of its own: whatever target the
// printer reports first counts as different.
SerialSender::SerialSender(QObject *parent) : QObject(parent), m_askedNozzle(qQNaN()), m_askedBed(qQNaN())
{
    setObjectName(QStringLiteral("serialSender"));
    m_tempTimer.setInterval(2000);
    connect(&m_tempTimer, &QTimer::timeout, this, [this] {
        // The tick only marks a report as due. sendNext() asks for it when the line is free, so
        // ticks during a long wait don't pile up as several M105.
        m_tempDue = true;
        sendNext();
    });
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &SerialSender::answerTimedOut);
}

SerialSender::~SerialSender()
{
    // Closes the file and the port directly instead of through un_init(), so no signals go out
    // from an object being destroyed.
    m_file.close();
    if (m_fd >= 0)
        ::close(m_fd);
}

void SerialSender::setTemperatureInterval(int ms)
{
    m_tempTimer.setInterval(qMax(1, ms));
}

void SerialSender::note(const QString &text)
{
    qInfo("serial: %s", qPrintable(text));
    emit sig_rcvmessage(text, now());
}

QStringList SerialSender::getMyserialport() const
{
    QStringList ports;
    // The simulated printer comes first, then the USB serial devices. Device nodes are listed only
    // with QDir::System.
    if (m_printer && m_printer->isPlugged())
        ports << m_printer->portName();
    const QStringList found
        = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}, QDir::System);
    for (const QString &name : found)
        ports << QStringLiteral("/dev/") + name;
    return ports;
}

bool SerialSender::init_local(const QString &port)
{
    if (m_fd >= 0) {
        // Choosing the connected port again leaves a running print alone; choosing another one
        // disconnects first, which stops it.
        if (port == m_portName) {
            note(tr("Already connected to %1").arg(port));
            return true;
        }
        un_init();
    }
    if (port.isEmpty()) {
        note(tr("No serial port chosen"));
        return false;
    }
    const int fd = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio {};
    // tcgetattr() also turns away paths that open but are no terminal.
    if (fd < 0 || tcgetattr(fd, &tio) != 0) {
        note(tr("Cannot open %1: %2").arg(port, QString::fromLocal8Bit(strerror(errno))));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // Raw: no echo, no CR/LF translation, no line editing.
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tcsetattr(fd, TCSANOW, &tio);
    // Bytes left from before the connection could hold a stray "ok" and be taken for the answer to
    // the first line.
    tcflush(fd, TCIOFLUSH);
    m_fd = fd;
    m_portName = port;
    // A new connection starts with nothing queued, nothing in flight and no known targets.
    m_in.clear();
    m_out.clear();
    m_inFlight.clear();
    m_queue.clear();
    m_askedNozzle = m_askedBed = qQNaN();
    m_readNotifier.reset(new QSocketNotifier(fd, QSocketNotifier::Read));
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &SerialSender::readPort);
    m_writeNotifier.reset(new QSocketNotifier(fd, QSocketNotifier::Write));
    // Enabled by flush() only while bytes are left over, since a writable port would otherwise
    // trigger it endlessly.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &SerialSender::flush);
    note(tr("Connected to %1").arg(port));
    emit stateChanged();
    // Asks for the temperatures right away rather than after the first interval.
    m_tempDue = true;
    m_tempTimer.start();
    sendNext();
    return true;
}

void SerialSender::un_init()
{
    if (m_fd < 0)
        return;
    const bool printing = isPrinting();
    // The notifiers go before the descriptor they watch is closed.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::close(m_fd);
    // Set before the signals below, so that their slots already see a closed port and sendNext()
    // sends nothing.
    m_fd = -1;
    m_tempTimer.stop();
    m_answerTimer.stop();
    m_inFlight.clear();
    m_queue.clear();
    // Targets not yet sent belong to this printer and must not reach the next one.
    m_pendingNozzle = m_pendingBed = m_pendingFan = QVariant();
    m_nozzleBusy = m_bedBusy = false;
    if (printing) {
        note(tr("Print stopped at line %1: disconnected").arg(m_fileLine));
        stopPrint(false);
    }
    note(tr("Disconnected from %1").arg(m_portName));
    m_portName.clear();
    emit stateChanged();
}

// Ends the connection after a failed read or write. Callers must return at once afterwards, as the
// descriptor and both notifiers are gone.
void SerialSender::lost(const QString &why)
{
    // Nothing more is written to a port that went away.
    const QString port = m_portName;
    const bool printing = isPrinting();
    const int line = m_fileLine;
    // Left in place, the notifiers would keep reporting the dead descriptor.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::close(m_fd);
    m_fd = -1;
    m_out.clear();
    m_tempTimer.stop();
    m_answerTimer.stop();
    m_inFlight.clear();
    m_queue.clear();
    m_pendingNozzle = m_pendingBed = m_pendingFan = QVariant();
    m_nozzleBusy = m_bedBusy = false;
    if (printing) {
        note(tr("Connection to %1 lost (%2) at line %3 of %4; the print stopped")
                 .arg(port, why)
                 .arg(line)
                 .arg(QFileInfo(m_file.fileName()).fileName()));
        stopPrint(false);
    } else {
        note(tr("Connection to %1 lost (%2)").arg(port, why));
    }
    m_portName.clear();
    emit stateChanged();
}

void SerialSender::set_nozzletemputer(const QVariant &t)
{
    setTarget(t, &m_pendingNozzle, tr("Nozzle target \"%1\" is not a number"),
              tr("Not connected: the nozzle target is not sent"));
}

void SerialSender::set_hotbedtemputer(const QVariant &t)
{
    setTarget(t, &m_pendingBed, tr("Bed target \"%1\" is not a number"),
              tr("Not connected: the bed target is not sent"));
}

// The waiting target leaves its slot as the line that sets it.
QString SerialSender::takeTarget(QVariant *pending, double *asked, bool *busy, const QString &command)
{
    // Marks the target as asked for and busy. Until its "ok" arrives, reports may still show the
    // old target, and parseTemperatures() must not take that for a change made at the printer. 200
    // gives "M104 S200" for the nozzle.
    bool ok = false;
    // setTarget() has already checked the number, so ok isn't looked at again.
    const double t = number(*pending, &ok);
    *pending = QVariant();
    *asked = t;
    *busy = true;
    return command.arg(t);
}

// A temperature target waits in its slot until the line is free.
void SerialSender::setTarget(const QVariant &t, QVariant *pending, const QString &notNumber,
                             const QString &notConnected)
{
    bool ok = false;
    number(t, &ok);
    if (!ok) {
        note(notNumber.arg(t.toString()));
        return;
    }
    if (m_fd < 0) {
        note(notConnected);
        return;
    }
    *pending = t;
    // The slot holds one value. If 180, 190 and 200 are set while another line is unanswered, only
    // 200 is sent.
    sendNext();
}

void SerialSender::set_fanspeed(const QVariant &v)
{
    bool ok = false;
    const double percent = number(v, &ok);
    if (!ok)
        return;
    if (m_fd < 0) {
        note(tr("Not connected: the fan speed is not sent"));
        return;
    }
    // Percent becomes the 0 to 255 range of M106: 40 gives 102, and 150 is cut to 100 and gives
    // 255. A stored 0 is still a valid QVariant, so switching the fan off is sent too.
    m_pendingFan = qBound(0, qRound(qBound(0.0, percent, 100.0) * 2.55), 255);
    sendNext();
}

// The position rows only ask where the head is: homing in the middle of a
// print would drive the nozzle into the part.
void SerialSender::x_reset()
{
    // The answer returns through handleLine(), which reports all three axes whichever row asked.
    send_Gcode(QStringLiteral("M114"));
}
void SerialSender::y_reset()
{
    send_Gcode(QStringLiteral("M114"));
}
void SerialSender::z_reset()
{
    send_Gcode(QStringLiteral("M114"));
}

void SerialSender::addnewfile(const QString &url)
{
    const QUrl u(url);
    const QString path = u.isLocalFile() ? u.toLocalFile() : (u.scheme().isEmpty() ? url : QString());
    if (path.isEmpty()) {
        note(tr("Only local files can be printed: %1").arg(url));
        return;
    }
    const QString problem = checkGcodeFile(path);
    if (!problem.isEmpty()) {
        note(problem);
        return;
    }
    // The file is only announced here; printing starts with rungcodefile().
    emit sig_filenamechange(QDir::toNativeSeparators(path));
}

void SerialSender::send_Gcode(const QString &text)
{
    const QString command = text.trimmed();
    if (command.isEmpty()) {
        note(tr("Empty command: nothing sent"));
        return;
    }
    if (!isAscii(command)) {
        note(tr("Only ASCII commands can be sent: %1").arg(command));
        return;
    }
    if (m_fd < 0) {
        note(tr("Not connected: \"%1\" is not sent").arg(command));
        return;
    }
    // Typed commands can't mix with a running file, but are accepted while it is suspended.
    if (isPrinting() && !m_paused) {
        note(tr("Printing: \"%1\" is not sent; suspend first").arg(command));
        return;
    }
    m_queue << command;
    sendNext();
}

// Returns the problem as a text for the user, or an empty string when the file can be printed.
QString SerialSender::checkGcodeFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return tr("No G-code file chosen");
    if (!info.exists())
        return tr("The file %1 does not exist").arg(path);
    if (info.isDir())
        return tr("%1 is a folder, not a G-code file").arg(path);
    if (info.suffix().compare(QLatin1String("x3g"), Qt::CaseInsensitive) == 0)
        return tr("%1 is binary G-code (x3g), which cannot be sent line by line").arg(info.fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file %1 cannot be read: %2").arg(path, file.errorString());
    // Only the first 64 KiB are searched for a zero byte. One further on is caught by
    // nextFileLine() during the print.
    if (file.read(65536).contains('\0'))
        return tr("%1 is a binary file, not G-code text").arg(info.fileName());
    return QString();
}

bool SerialSender::rungcodefile(const QString &path)
{
    if (m_fd < 0) {
        note(tr("Not connected: connect to a printer first"));
        return false;
    }
    if (isPrinting()) {
        note(tr("A print is running already"));
        return false;
    }
    const QString problem = checkGcodeFile(path);
    if (!problem.isEmpty()) {
        note(problem);
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        note(tr("The file %1 cannot be read: %2").arg(path, m_file.errorString()));
        return false;
    }
    // Reset before the signals and the first sendNext(), which rely on both.
    m_fileLine = 0;
    m_paused = false;
    note(tr("Printing %1").arg(QFileInfo(path).fileName()));
    emit stateChanged();
    emit progressChanged();
    // If another line still waits for its "ok", the file's first line follows after that. True
    // therefore means the print is set up, not that something was sent.
    sendNext();
    return true;
}

void SerialSender::pausecodefile()
{
    const bool ok = isPrinting() && !m_paused;
    if (ok) {
        // This only keeps sendNext() from taking file lines. The line already sent is still
        // carried out, and typed commands, targets and M105 go on.
        m_paused = true;
        emit stateChanged();
    }
    emit sig_pausedok(ok);
    if (ok)
        sendNext();
}

void SerialSender::resumecodefile()
{
    const bool ok = isPrinting() && m_paused;
    if (ok) {
        m_paused = false;
        emit stateChanged();
    }
    emit sig_resumedok(ok);
    // After a pause nothing may be in flight, so no "ok" would come to set the file going again.
    if (ok)
        sendNext();
}

void SerialSender::stopPrint(bool completed)
{
    // Makes a second stop harmless: printFinished goes out once per print.
    if (!m_file.isOpen())
        return;
    m_file.close();
    m_paused = false;
    // Only completion is reported here; the callers that break a print off note their reason
    // first.
    if (completed)
        note(tr("Print finished: %1 lines").arg(m_fileLine));
    emit stateChanged();
    emit printFinished(completed);
}

bool SerialSender::nextFileLine(QString *line)
{
    while (m_file.isOpen()) {
        // Reached when a line is wanted after the last one, so the print ends after the last
        // line's "ok", not when that line is written.
        if (m_file.atEnd()) {
            stopPrint(true);
            return false;
        }
        QByteArray raw = m_file.readLine(4096);
        if (raw.contains('\0')) {
            note(tr("Binary data at line %1: the print stopped").arg(m_fileLine + 1));
            stopPrint(false);
            return false;
        }
        // Blank and comment lines count too, so that messages give positions in the file rather
        // than numbers of commands sent.
        ++m_fileLine;
        // "G1 X5 ; move" is sent as "G1 X5". A line holding only a comment is skipped, as it would
        // earn no answer worth waiting for.
        const int comment = raw.indexOf(';');
        if (comment >= 0)
            raw.truncate(comment);
        const QString text = QString::fromLatin1(raw).trimmed();
        if (!text.isEmpty()) {
            *line = text;
            return true;
        }
    }
    return false;
}

void SerialSender::sendNext()
{
    // One line is in flight at a time, and the next goes out only after its "ok". This check lets
    // callers try at any moment: when the line is busy, the work stays where it waits.
    if (m_fd < 0 || !m_inFlight.isEmpty())
        return;
    QString line;
    // The order is the priority: typed commands, nozzle, bed, fan, temperature query, then the
    // file. The file comes last because it nearly always has a line ready and would starve the
    // others.
    if (!m_queue.isEmpty()) {
        line = m_queue.takeFirst();
    } else if (m_pendingNozzle.isValid()) {
        line = takeTarget(&m_pendingNozzle, &m_askedNozzle, &m_nozzleBusy, QStringLiteral("M104 S%1"));
    } else if (m_pendingBed.isValid()) {
        line = takeTarget(&m_pendingBed, &m_askedBed, &m_bedBusy, QStringLiteral("M140 S%1"));
    } else if (m_pendingFan.isValid()) {
        line = QStringLiteral("M106 S%1").arg(m_pendingFan.toInt());
        m_pendingFan = QVariant();
    } else if (m_tempDue) {
        m_tempDue = false;
        line = QStringLiteral("M105");
    } else if (isPrinting() && !m_paused) {
        // False means that the print just ended and there is nothing to send.
        if (!nextFileLine(&line))
            return;
        // A target the file sets is the file's, not the dialog's.
        const QString code = line.section(QLatin1Char(' '), 0, 0).toUpper();
        // If the dialog asked for 200 and the file sends "M104 S210", the forgotten value makes
        // the next report of 210 count as a foreign target.
        if (code == QLatin1String("M104") || code == QLatin1String("M109"))
            m_askedNozzle = qQNaN();
        else if (code == QLatin1String("M140") || code == QLatin1String("M190"))
            m_askedBed = qQNaN();
        emit progressChanged();
    } else {
        return;
    }
    transmit(line);
}

void SerialSender::transmit(const QString &line)
{
    // Set before flush(): if the write fails, lost() clears it again, and setting it afterwards
    // would block the next connection.
    m_inFlight = line;
    const QString code = line.section(QLatin1Char(' '), 0, 0).toUpper();
    // Heating can take minutes, so these two commands get no answer timeout.
    m_waitCommand = code == QLatin1String("M109") || code == QLatin1String("M190");
    m_out.append(line.toLatin1());
    m_out.append('\n');
    emit sig_sendmessage(line, now());
    if (!m_waitCommand)
        m_answerTimer.start(m_answerTimeout);
    flush();
}

void SerialSender::flush()
{
    while (!m_out.isEmpty() && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, m_out.constData(), size_t(m_out.size()));
        if (n > 0) {
            // A write may take only part of the data; the rest is tried again at once.
            m_out.remove(0, int(n));
            continue;
        }
        // The port is merely full for now, so the write notifier carries on later. Other errors
        // mean that the port is gone.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        lost(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_out.isEmpty());
}

void SerialSender::readPort()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_in.append(buffer, int(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        // End of file or EIO: the other side went away.
        lost(n == 0 ? tr("the port closed") : QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    int end;
    // Handling a line can send the next one, and a failed write there calls lost(). The descriptor
    // is therefore checked before each line.
    while (m_fd >= 0 && (end = m_in.indexOf('\n')) >= 0) {
        const QString line = QString::fromLatin1(m_in.left(end)).trimmed();
        m_in.remove(0, end + 1);
        if (!line.isEmpty())
            handleLine(line);
    }
}

void SerialSender::parseTemperatures(const QString &line)
{
    // "T:25.0 /200.0 B:25.0 /60.0 @:0 B@:0" yields two matches, T with 25 and 200 and B with 25
    // and 60. "B@:0" fails, as the colon must follow the letter directly.
    static const QRegularExpression re(QStringLiteral("([TB]):\\s*(-?[\\d.]+)\\s*/\\s*(-?[\\d.]+)"));
    auto it = re.globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool nozzle = m.captured(1) == QLatin1String("T");
        const double current = m.captured(2).toDouble();
        const double target = m.captured(3).toDouble();
        if (nozzle) {
            emit sig_mousetemputer(current);
            if (m_nozzleBusy)
                continue;
            // A target equal to the one asked for is a confirmation. Another one is announced
            // through the _127 signal and remembered, so the next report with the same value
            // counts as confirmed.
            if (target == m_askedNozzle) {
                emit sig_mousesettemputer(target);
            } else {
                m_askedNozzle = target;
                emit sig_mousesettemputer_127(target);
            }
        } else {
            emit sig_hotbedtemputer(current);
            if (m_bedBusy)
                continue;
            if (target == m_askedBed) {
                emit sig_hotbedsettemputer(target);
            } else {
                m_askedBed = target;
                emit sig_hotbedsettemputer_127(target);
            }
        }
    }
}

void SerialSender::handleLine(const QString &line)
{
    emit sig_rcvmessage(line, now());
    if (line.contains(QLatin1String("T:")) || line.contains(QLatin1String("B:")))
        parseTemperatures(line);
    // Anchored at the start, so in "X:1.00 Y:2.00 Z:0.30 E:0.00 Count X:0 Y:0 Z:0" the counters at
    // the end are not taken for the position.
    static const QRegularExpression pos(QStringLiteral("^X:(-?[\\d.]+)\\s+Y:(-?[\\d.]+)\\s+Z:(-?[\\d.]+)"));
    const auto m = pos.match(line);
    if (m.hasMatch()) {
        emit sig_xpoint(m.captured(1));
        emit sig_ypoint(m.captured(2));
        emit sig_zpoint(m.captured(3));
    }
    if (line.startsWith(QLatin1String("Error:"), Qt::CaseInsensitive)) {
        qWarning("serial: printer error: %s", qPrintable(line));
        // Other printer errors are only logged, and the print goes on.
        if (line.contains(QLatin1String("halted"), Qt::CaseInsensitive) && isPrinting()) {
            note(tr("The printer halted at line %1; the print stopped").arg(m_fileLine));
            stopPrint(false);
        }
    }
    // Only the start is compared, since the answer to M105 carries the temperatures behind its
    // "ok". An "ok" with nothing in flight is ignored.
    if (line.startsWith(QLatin1String("ok")) && !m_inFlight.isEmpty()) {
        // From here on, reports show the new target and may be compared again.
        const QString code = m_inFlight.section(QLatin1Char(' '), 0, 0).toUpper();
        if (code == QLatin1String("M104"))
            m_nozzleBusy = false;
        else if (code == QLatin1String("M140"))
            m_bedBusy = false;
        // Must be empty before sendNext(), which refuses to send while a line is in flight. This
        // call is what moves a print from line to line.
        m_inFlight.clear();
        m_answerTimer.stop();
        sendNext();
    }
}

void SerialSender::answerTimedOut()
{
    // The timer is single-shot, so the note comes once per line. Nothing is sent again: a late
    // "ok" plus one for the repeat would shift all later answers by a line.
    if (m_inFlight.isEmpty() || m_waitCommand)
        return;
    note(tr("No answer to \"%1\" for %2 s; still waiting").arg(m_inFlight).arg(m_answerTimeout / 1000));
}
