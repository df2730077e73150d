// SPDX-License-Identifier: MIT
#include "serialprinter.h"

#include <QRegularExpression>
#include <QtMath>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// One heater step every 100 ms of simulated time.
const int kStepMs = 100;
// Degrees per second towards the target.
const double kNozzleRate = 12.0;
// One 100 ms step moves the bed by 0.3 degrees and the nozzle by 1.2. A bed going from 25 to 60
// thus needs 117 steps, or 11.7 s of simulated time.
const double kBedRate = 3.0;

// A target of 0 means the heater is off, so negative and non-finite requests switch it off rather
// than being refused. A nozzle request of 300 becomes 260.
double clampTarget(double value, double max)
{
    if (!qIsFinite(value) || value < 0)
        return 0;
    return qMin(value, max);
}

// The value of a letter's word ("S200" in "M104 S200"), or fallback.
double word(const QString &line, QChar letter, double fallback, bool *found = nullptr)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Index 0 is the command itself, so its own letter is never taken for an argument. A word
    // whose rest is no number, such as "Sabc", is passed over and the search goes on.
    for (int i = 1; i < words.size(); ++i) {
        const QString &w = words.at(i);
        if (w.size() > 1 && w.at(0).toUpper() == letter) {
            bool ok = false;
            const double v = w.mid(1).toDouble(&ok);
            if (ok) {
                if (found)
                    *found = true;
                return v;
            }
        }
    }
    if (found)
        *found = false;
    return fallback;
}
} // namespace

SerialPrinter::SerialPrinter(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("serialPrinter"));
    connect(&m_heater, &QTimer::timeout, this, &SerialPrinter::heatStep);
    // The port exists as soon as the object does. If opening it fails, the object stays unplugged
    // with the reason in errorString(), and plug() can be called again.
    plug();
}

SerialPrinter::~SerialPrinter()
{
    unplug();
}

// Opens the master and slave sides and touches the members only once both work, so a failure
// leaves isPlugged() false. When already plugged it keeps the present port and returns true.
bool SerialPrinter::plug()
{
    if (m_master >= 0)
        return true;
    m_error.clear();
    // Non-blocking is required: readMaster() reads until read() fails, and would otherwise hang
    // there once the input ran dry.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The slave can only be opened after grantpt() and unlockpt(). The error text is built before
    // close(), which could overwrite errno.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        m_error = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        qWarning("serial printer: %s", qPrintable(m_error));
        if (master >= 0)
            ::close(master);
        return false;
    }
    const char *name = ptsname(master);
    const QString portName = name ? QString::fromLocal8Bit(name) : QString();
    const int slave = portName.isEmpty() ? -1 : ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio {};
    if (slave < 0 || tcgetattr(slave, &tio) != 0) {
        m_error = QStringLiteral("pseudo-terminal %1 not usable").arg(portName);
        qWarning("serial printer: %s", qPrintable(m_error));
        ::close(master);
        if (slave >= 0)
            ::close(slave);
        return false;
    }
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tcsetattr(slave, TCSANOW, &tio);
    m_master = master;
    m_slaveKeep = slave;
    m_portName = portName;
    // Half a line or unsent answers from an earlier port must not reach the new one.
    m_in.clear();
    m_out.clear();
    m_waiting = 0;
    m_readNotifier.reset(new QSocketNotifier(master, QSocketNotifier::Read));
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &SerialPrinter::readMaster);
    m_writeNotifier.reset(new QSocketNotifier(master, QSocketNotifier::Write));
    // A terminal is writable nearly all the time, so this notifier would fire without pause.
    // flush() enables it only while bytes are left over.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &SerialPrinter::flush);
    // At speed 10 a step comes every 10 ms. At 1000 the quotient of 0.1 is cut to 0 and raised to
    // 1 ms, so beyond that floor a higher speed no longer heats faster.
    m_heater.start(qMax(1, int(kStepMs / m_speed)));
    qInfo("serial printer on %s", qPrintable(m_portName));
    emit portNameChanged();
    return true;
}

void SerialPrinter::unplug()
{
    if (m_master < 0)
        return;
    // The notifiers watch the master descriptor, so they go before it is closed.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::close(m_master);
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    m_master = -1;
    m_slaveKeep = -1;
    // Temperatures, targets and position are kept, and heating goes on from them after the next
    // plug().
    m_heater.stop();
    m_waiting = 0;
    qInfo("serial printer on %s unplugged", qPrintable(m_portName));
    m_portName.clear();
    emit portNameChanged();
}

void SerialPrinter::setSpeed(double factor)
{
    // The lower bound keeps the interval's divisor above zero: 0.01 gives a step every 10 s. The
    // timer is restarted only when it runs, so an unplugged printer doesn't begin to heat.
    m_speed = qBound(0.01, factor, 10000.0);
    if (m_heater.isActive())
        m_heater.start(qMax(1, int(kStepMs / m_speed)));
}

void SerialPrinter::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_in.append(buffer, int(n));
            continue;
        }
        break; // EAGAIN, or EIO while nobody has the slave open
    }
    // Only complete lines are handled. After "M105\nG2" the "G2" stays in m_in until the rest of
    // it arrives.
    int end;
    while ((end = m_in.indexOf('\n')) >= 0) {
        const QString line = QString::fromLatin1(m_in.left(end)).trimmed();
        m_in.remove(0, end + 1);
        if (!line.isEmpty())
            handle(line);
        // A slot on lineReceived may call unplug() while the line is handled; the remaining lines
        // then have no port to answer on.
        if (m_master < 0)
            return;
    }
}

void SerialPrinter::answer(const QByteArray &text)
{
    if (m_master < 0)
        return;
    if (m_answerDelay > 0) {
        // Delays are equal, so answers keep their order.
        QTimer::singleShot(m_answerDelay, this, [this, text] {
            // The cable may have been pulled while the delay ran.
            if (m_master < 0)
                return;
            m_out.append(text);
            m_out.append('\n');
            flush();
        });
        return;
    }
    m_out.append(text);
    m_out.append('\n');
    flush();
}

void SerialPrinter::flush()
{
    while (!m_out.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_out.constData(), size_t(m_out.size()));
        // Either the terminal's buffer is full or the write failed; what is left stays in m_out
        // for the write notifier.
        if (n <= 0)
            break;
        m_out.remove(0, int(n));
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_out.isEmpty());
}

QByteArray SerialPrinter::temperatureReport() const
{
    // Gives for example "T:25.0 /200.0 B:25.0 /60.0 @:0 B@:0", current value before target.
    // SerialSender::parseTemperatures() relies on this "T:a /b" shape.
    return QStringLiteral("T:%1 /%2 B:%3 /%4 @:0 B@:0")
        .arg(m_nozzle, 0, 'f', 1)
        .arg(m_nozzleTarget, 0, 'f', 1)
        .arg(m_bed, 0, 'f', 1)
        .arg(m_bedTarget, 0, 'f', 1)
        .toLatin1();
}

void SerialPrinter::handle(const QString &raw)
{
    m_received << raw;
    emit lineReceived(raw);
    QString line = raw;
    // Line numbers and checksums ("N12 G1 X5*71") are accepted and ignored.
    if (line.startsWith(QLatin1Char('N'))) {
        const int space = line.indexOf(QLatin1Char(' '));
        // "N12 G1 X5*71" ends up as "G1 X5". A lone "N12" leaves nothing and is answered as an
        // unknown command.
        line = space > 0 ? line.mid(space + 1) : QString();
    }
    const int star = line.indexOf(QLatin1Char('*'));
    if (star >= 0)
        line = line.left(star).trimmed();
    const QString code = line.section(QLatin1Char(' '), 0, 0).toUpper();
    if (code == QLatin1String("M105")) {
        answer("ok " + temperatureReport());
    } else if (code == QLatin1String("M104") || code == QLatin1String("M109")) {
        // Without an S word the present target is the fallback and so stays as it is.
        m_nozzleTarget = clampTarget(word(line, QLatin1Char('S'), m_nozzleTarget), kMaxNozzle);
        // With target 0 the nozzle settles at the ambient 25 degrees and would never come near 0,
        // so M109 S0 is answered at once instead of waiting forever.
        if (code == QLatin1String("M109") && m_nozzleTarget > 0) {
            m_waiting = 1;
            m_waitTicks = 0;
            return; // "ok" once the nozzle is there
        }
        answer("ok");
    } else if (code == QLatin1String("M140") || code == QLatin1String("M190")) {
        m_bedTarget = clampTarget(word(line, QLatin1Char('S'), m_bedTarget), kMaxBed);
        if (code == QLatin1String("M190") && m_bedTarget > 0) {
            m_waiting = 2;
            m_waitTicks = 0;
            return;
        }
        answer("ok");
    } else if (code == QLatin1String("M106")) {
        // A bare M106 means full speed.
        m_fan = qBound(0, int(word(line, QLatin1Char('S'), 255)), 255);
        answer("ok");
    } else if (code == QLatin1String("M107")) {
        m_fan = 0;
        answer("ok");
    } else if (code == QLatin1String("M114")) {
        answer(QStringLiteral("X:%1 Y:%2 Z:%3 E:%4 Count X:0 Y:0 Z:0")
                   .arg(m_x, 0, 'f', 2)
                   .arg(m_y, 0, 'f', 2)
                   .arg(m_z, 0, 'f', 2)
                   .arg(m_e, 0, 'f', 2)
                   .toLatin1());
        // The position goes out as a line of its own; the "ok" after it is what frees the sender.
        answer("ok");
    } else if (code == QLatin1String("G28")) {
        ++m_homing;
        // A G28 without axis letters homes all three axes, while "G28 X" sets only X to 0.
        const bool any
            = line.contains(QLatin1Char('X')) || line.contains(QLatin1Char('Y')) || line.contains(QLatin1Char('Z'));
        if (!any || line.contains(QLatin1Char('X')))
            m_x = 0;
        if (!any || line.contains(QLatin1Char('Y')))
            m_y = 0;
        if (!any || line.contains(QLatin1Char('Z')))
            m_z = 0;
        answer("ok");
    } else if (code == QLatin1String("G0") || code == QLatin1String("G1")) {
        // Coordinates are taken as absolute, an axis not named keeps its value, and the move is
        // over at once.
        m_x = word(line, QLatin1Char('X'), m_x);
        m_y = word(line, QLatin1Char('Y'), m_y);
        m_z = word(line, QLatin1Char('Z'), m_z);
        m_e = word(line, QLatin1Char('E'), m_e);
        answer("ok");
    } else if (code == QLatin1String("M112")) {
        // No "ok" follows. The word "halted" in this line makes SerialSender stop a running print.
        answer("Error:Printer halted. kill() called!");
    } else if (QRegularExpression(QStringLiteral("^[GMT]\\d+$")).match(code).hasMatch()) {
        answer("ok"); // every other known kind of command is accepted
    } else {
        answer(QStringLiteral("echo:Unknown command: \"%1\"").arg(line).toLatin1());
        // The "ok" is still needed: a sender that waits for one per line would otherwise be stuck.
        answer("ok");
    }
}

void SerialPrinter::heatStep()
{
    // A step is always 0.1 s of simulated time, whatever the timer's real interval; the speed only
    // changes how often steps come.
    const double dt = kStepMs / 1000.0;
    auto approach = [dt](double &value, double target, double rate) {
        const double goal = target > 0 ? target : kAmbient;
        const double step = rate * dt;
        // The last step lands exactly on the goal, so the value doesn't swing around it. From 25
        // to 200 the nozzle takes 145 steps of 1.2 to 199.0 and then jumps to 200.
        if (qAbs(goal - value) <= step)
            value = goal;
        else
            value += goal > value ? step : -step;
    };
    approach(m_nozzle, m_nozzleTarget, kNozzleRate);
    approach(m_bed, m_bedTarget, kBedRate);
    if (!m_waiting)
        return;
    // While waiting, the firmware reports the temperatures once a second.
    if (++m_waitTicks % 10 == 0)
        answer(temperatureReport());
    // Half a degree off is near enough: a bed heading for 60 passes at 59.8.
    const bool there = m_waiting == 1 ? qAbs(m_nozzle - m_nozzleTarget) < 0.5 : qAbs(m_bed - m_bedTarget) < 0.5;
    if (there)
        finishWait();
}

void SerialPrinter::finishWait()
{
    // Sends the "ok" that handle() held back for M109 or M190.
    m_waiting = 0;
    answer("ok");
}
