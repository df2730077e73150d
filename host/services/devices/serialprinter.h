// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

// A filament printer on a pseudo-terminal, as a USB printer looks to the
// serial sender: it reads G-code lines from the master side and answers
// like a printer's firmware ("ok", temperature and position reports,
// errors). Heaters move towards their targets, clamped to the maxima.
// The slave side (portName()) is raw, so neither echo nor line-end
// translation garbles the traffic.
class SerialPrinter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName NOTIFY portNameChanged)
    Q_PROPERTY(bool plugged READ isPlugged NOTIFY portNameChanged)
public:
    static constexpr double kMaxNozzle = 260.0;
    static constexpr double kMaxBed = 110.0;
    static constexpr double kAmbient = 25.0;

    explicit SerialPrinter(QObject *parent = nullptr);
    ~SerialPrinter() override;

    QString portName() const { return m_portName; }
    bool isPlugged() const { return m_master >= 0; }
    QString errorString() const { return m_error; }

    // Simulation speed: heating and the printer's answers run this many
    // times faster (1 by default; tests use large values).
    Q_INVOKABLE void setSpeed(double factor);
    // Milliseconds before each answer goes out (0: at once), like a
    // printer busy with its moves.
    Q_INVOKABLE void setAnswerDelay(int ms) { m_answerDelay = qMax(0, ms); }
    double speed() const { return m_speed; }
    // Pulls the cable: the port goes away mid-whatever.
    Q_INVOKABLE void unplug();
    // Plugs it in again (a new port name).
    Q_INVOKABLE bool plug();

    double nozzle() const { return m_nozzle; }
    double bed() const { return m_bed; }
    double nozzleTarget() const { return m_nozzleTarget; }
    double bedTarget() const { return m_bedTarget; }
    int fan() const { return m_fan; }
    // Every line received, in order (tests read the traffic here).
    QStringList received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    int homingCount() const { return m_homing; }

signals:
    void portNameChanged();
    void lineReceived(const QString &line);

private:
    void readMaster();
    void handle(const QString &line);
    void answer(const QByteArray &text);
    void flush();
    void heatStep();
    QByteArray temperatureReport() const;
    void finishWait();

    int m_master = -1;
    int m_slaveKeep = -1; // keeps the slave's raw settings while no one has it open
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_in;
    QByteArray m_out;
    QString m_portName;
    QString m_error;
    QTimer m_heater;
    double m_speed = 1.0;
    int m_answerDelay = 0;
    double m_nozzle = kAmbient;
    double m_bed = kAmbient;
    double m_nozzleTarget = 0;
    double m_bedTarget = 0;
    double m_x = 0, m_y = 0, m_z = 0, m_e = 0;
    int m_fan = 0;
    int m_homing = 0;
    // An M109/M190 waiting for its heater: 0 none, 1 nozzle, 2 bed.
    int m_waiting = 0;
    int m_waitTicks = 0;
    QStringList m_received;
};
