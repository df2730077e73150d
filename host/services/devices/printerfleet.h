// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class SettingMap;

// The simulated printers on the network: temperatures that approach their
// targets and prints that progress.
class PrinterFleet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList printers READ printers NOTIFY updated)
public:
    struct Printer
    {
        QString id;
        QString name;
        QString model;
        QString cameraUrl;
        double nozzle = 25, nozzleTarget = 0;
        double bed = 25, bedTarget = 0;
        double progress = 0; // 0..100
        int state = 0; // 0 initial, 1 printing, 2 completed, 3 failed, 4 stopped, 5 paused
        int elapsed = 0; // s
        int fanSpeed = 0; // %
        int feedrate = 100; // %
    };

    explicit PrinterFleet(QObject *parent = nullptr);

    QVariantList printers() const;
    const QVector<Printer> &list() const { return m_printers; }
    Q_INVOKABLE QVariantMap printer(const QString &id) const;
    Q_INVOKABLE bool startPrint(const QString &id, const QString &fileName);
    Q_INVOKABLE bool pausePrint(const QString &id);
    Q_INVOKABLE bool resumePrint(const QString &id);
    Q_INVOKABLE bool stopPrint(const QString &id);
    Q_INVOKABLE bool setTargets(const QString &id, double nozzle, double bed);
    // One simulation step of dt seconds (the timer calls it every second).
    void step(double dt);
    void setCameraPort(int port);

    // More printers (the account's), fan, print speed and failed prints.
    // Each returns false, with a log line, for an unknown printer.
    QString addPrinter(const QString &name, const QString &model);
    bool setFan(const QString &id, bool on);
    bool setFeedrate(const QString &id, int percent);
    // A print that ends badly: printing or paused becomes failed (3).
    bool failPrint(const QString &id);

    // A printer under a given id (a cloud account's): the existing one when
    // the id is taken already.
    QString addPrinter(const QString &id, const QString &name, const QString &model);
    // Moves a running print to percent (0..100); false when none runs.
    bool setProgress(const QString &id, double percent);

signals:
    void updated();
    void stateChanged(const QString &id, int state);

private:
    Printer *find(const QString &id);
    // Moves a printer from one of the states in from to state to (4, stopped,
    // also drops its targets); false when it is in none of them.
    bool changeState(const QString &id, std::initializer_list<int> from, int to);

    QVector<Printer> m_printers;
    QTimer m_timer;
};
