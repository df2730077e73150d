// SPDX-License-Identifier: MIT
#include "printerfleet.h"

#include <algorithm>

#include "settingmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QPointF>
#include <QTextStream>
#include <QtMath>

// Fills the fleet with three idle printers and starts the clock. From then on the timer feeds
// step() one simulated second per real second, while the control methods change only targets,
// state, progress, fan or speed and leave the heating to step(). Where a state changes,
// stateChanged() goes out before updated().
PrinterFleet::PrinterFleet(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("printers"));
    const QStringList names {QStringLiteral("Workshop printer 1"), QStringLiteral("Workshop printer 2"),
                             QStringLiteral("Resin corner")};
    const QStringList models {QStringLiteral("Plyvo P1"), QStringLiteral("Plyvo P1 Max"), QStringLiteral("Plyvo R2")};
    for (int i = 0; i < names.size(); ++i) {
        Printer p;
        // The index is added to 730001, giving PV730001 to PV730003.
        p.id = QStringLiteral("PV%1").arg(730001 + i);
        p.name = names.at(i);
        p.model = models.at(i);
        m_printers << p;
    }
    connect(&m_timer, &QTimer::timeout, this, [this] { step(1.0); });
    m_timer.start(1000);
}

// Reaches only the printers in the list at the time of the call; a port of 0 or less clears their
// stream address.
void PrinterFleet::setCameraPort(int port)
{
    for (Printer &p : m_printers)
        p.cameraUrl = port > 0 ? QStringLiteral("rtsp://127.0.0.1:%1/ch0_0").arg(port) : QString();
    emit updated();
}

QVariantList PrinterFleet::printers() const
{
    QVariantList list;
    for (const Printer &p : m_printers)
        list << printer(p.id);
    return list;
}

// An unknown id yields an empty map, without the log line find() would write. Temperatures are
// rounded to a tenth, so 64.81 is reported as 64.8, and progress to a whole percent; the stored
// values keep their precision.
QVariantMap PrinterFleet::printer(const QString &id) const
{
    for (const Printer &p : m_printers) {
        if (p.id != id)
            continue;
        return QVariantMap {{QStringLiteral("id"), p.id},
                            {QStringLiteral("name"), p.name},
                            {QStringLiteral("model"), p.model},
                            {QStringLiteral("cameraUrl"), p.cameraUrl},
                            {QStringLiteral("nozzleTemp"), qRound(p.nozzle * 10) / 10.0},
                            {QStringLiteral("nozzleTarget"), p.nozzleTarget},
                            {QStringLiteral("bedTemp"), qRound(p.bed * 10) / 10.0},
                            {QStringLiteral("bedTarget"), p.bedTarget},
                            {QStringLiteral("progress"), qRound(p.progress)},
                            {QStringLiteral("state"), p.state},
                            {QStringLiteral("elapsed"), p.elapsed},
                            {QStringLiteral("fanSpeed"), p.fanSpeed},
                            {QStringLiteral("feedrate"), p.feedrate}};
    }
    return QVariantMap();
}

// The pointer leads into m_printers and holds only until that list grows, so use it at once and do
// not store it.
PrinterFleet::Printer *PrinterFleet::find(const QString &id)
{
    for (Printer &p : m_printers) {
        if (p.id == id)
            return &p;
    }
    qWarning("printers: unknown printer %s", qPrintable(id));
    return nullptr;
}

bool PrinterFleet::startPrint(const QString &id, const QString &fileName)
{
    Printer *p = find(id);
    // Only a printing or paused printer counts as busy; a completed, failed or stopped one can
    // start afresh.
    if (!p || p->state == 1 || p->state == 5) {
        if (p)
            qWarning("printers: %s is busy", qPrintable(id));
        return false;
    }
    // The current temperatures are left alone, so a printer that is still warm reaches its targets
    // sooner.
    p->state = 1;
    p->progress = 0;
    p->elapsed = 0;
    p->nozzleTarget = 205;
    p->bedTarget = 60;
    p->fanSpeed = 100;
    qInfo("printers: %s prints %s", qPrintable(id), qPrintable(fileName));
    emit stateChanged(id, p->state);
    emit updated();
    return true;
}

// The state is checked before anything is written, so a refused move leaves the printer untouched
// and emits nothing.
bool PrinterFleet::changeState(const QString &id, std::initializer_list<int> from, int to)
{
    Printer *p = find(id);
    if (!p || std::find(from.begin(), from.end(), p->state) == from.end())
        return false;
    p->state = to;
    if (to == 4) {
        p->nozzleTarget = 0;
        p->bedTarget = 0;
        p->fanSpeed = 0;
    }
    emit stateChanged(id, p->state);
    emit updated();
    return true;
}

// The targets stay set, so the printer keeps its heat while step() stops counting time and
// progress for it.
bool PrinterFleet::pausePrint(const QString &id)
{
    return changeState(id, {1}, 5);
}

bool PrinterFleet::resumePrint(const QString &id)
{
    return changeState(id, {5}, 1);
}

bool PrinterFleet::stopPrint(const QString &id)
{
    return changeState(id, {1, 5}, 4);
}

bool PrinterFleet::setTargets(const QString &id, double nozzle, double bed)
{
    Printer *p = find(id);
    if (!p)
        return false;
    // Both values are checked before either is stored, so a bad bed value leaves the nozzle target
    // unchanged too. The limits themselves are allowed, and 0 lets the part cool to ambient.
    if (nozzle < 0 || nozzle > 300 || bed < 0 || bed > 120) {
        qWarning("printers: targets %g / %g out of range", nozzle, bed);
        return false;
    }
    p->nozzleTarget = nozzle;
    p->bedTarget = bed;
    emit updated();
    return true;
}

void PrinterFleet::step(double dt)
{
    for (Printer &p : m_printers) {
        const double ambient = 25;
        // Exponential approach: each step covers a fixed share of the remaining gap. From 25
        // towards 205 at rate 0.25, one second covers about 22 percent of 180 and gives about
        // 64.8. Within 0.05 the value snaps to the goal, which the curve alone would only creep
        // towards.
        auto approach = [dt, ambient](double current, double target, double rate) {
            const double goal = target > 0 ? target : ambient;
            const double next = current + (goal - current) * (1.0 - qExp(-rate * dt));
            return qAbs(goal - next) < 0.05 ? goal : next;
        };
        p.nozzle = approach(p.nozzle, p.nozzleTarget, 0.25);
        p.bed = approach(p.bed, p.bedTarget, 0.08);
        // From 25 degrees with a target of 205, the nozzle passes 200 on the 15th one-second step.
        // Progress then gains 0.5 a step, so the remaining 100 percent takes 200 steps. Elapsed
        // time includes the heating.
        if (p.state == 1) {
            p.elapsed += int(dt);
            // Printing begins once the nozzle is near its target.
            if (p.nozzle > p.nozzleTarget - 5)
                p.progress = qMin(100.0, p.progress + dt * 0.5);
            // Tested apart from the nozzle temperature, so a print that setProgress() put at 100
            // completes on the next step even while heating.
            if (p.progress >= 100) {
                p.state = 2;
                p.nozzleTarget = 0;
                p.bedTarget = 0;
                p.fanSpeed = 0;
                emit stateChanged(p.id, p.state);
            }
        }
    }
    emit updated();
}

QString PrinterFleet::addPrinter(const QString &name, const QString &model)
{
    Printer p;
    // Numbering carries on from the list size: with the three initial printers the next id is
    // PV730004.
    p.id = QStringLiteral("PV%1").arg(730001 + m_printers.size());
    p.name = name;
    p.model = model;
    // The stream address is shared by the fleet, so a newcomer takes it from the first entry
    // instead of waiting for another setCameraPort().
    if (!m_printers.isEmpty())
        p.cameraUrl = m_printers.first().cameraUrl;
    m_printers << p;
    emit updated();
    return p.id;
}

bool PrinterFleet::setFan(const QString &id, bool on)
{
    Printer *p = find(id);
    if (!p)
        return false;
    p->fanSpeed = on ? 100 : 0;
    emit updated();
    return true;
}

bool PrinterFleet::setFeedrate(const QString &id, int percent)
{
    Printer *p = find(id);
    if (!p)
        return false;
    p->feedrate = percent;
    emit updated();
    return true;
}

// Works like stopPrint() but ends in state 3; heaters and fan are dropped here because
// changeState() does that only for state 4.
bool PrinterFleet::failPrint(const QString &id)
{
    Printer *p = find(id);
    if (!p || (p->state != 1 && p->state != 5))
        return false;
    p->state = 3;
    p->nozzleTarget = 0;
    p->bedTarget = 0;
    p->fanSpeed = 0;
    qInfo("printers: the print on %s failed", qPrintable(id));
    emit stateChanged(id, p->state);
    emit updated();
    return true;
}

QString PrinterFleet::addPrinter(const QString &id, const QString &name, const QString &model)
{
    if (id.isEmpty())
        return addPrinter(name, model);
    // A taken id is returned as it is: the existing printer keeps its name and model, and
    // updated() is not emitted.
    for (const Printer &p : qAsConst(m_printers)) {
        if (p.id == id)
            return id;
    }
    Printer p;
    p.id = id;
    p.name = name;
    p.model = model;
    if (!m_printers.isEmpty())
        p.cameraUrl = m_printers.first().cameraUrl;
    m_printers << p;
    emit updated();
    return id;
}

// Does not finish a print by itself. At 100 the state stays as it was, and step() completes the
// print once it is in state 1, so a paused one waits for resumePrint().
bool PrinterFleet::setProgress(const QString &id, double percent)
{
    Printer *p = find(id);
    if (!p || (p->state != 1 && p->state != 5))
        return false;
    p->progress = qBound(0.0, percent, 100.0);
    emit updated();
    return true;
}
