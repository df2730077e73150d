// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>

class SerialPrinter;

// The serial sender of the USB print dialog: one connection to a printer's
// serial port, one command in flight at a time (the next goes after the
// printer's "ok"), temperatures asked every two seconds between lines, and
// G-code files streamed line by line. Targets and the fan set in the dialog
// wait for a free line; only their latest value goes.
//
// Target reports: a printer's report of a target that the dialog asked for
// is echoed with sig_mousesettemputer / sig_hotbedsettemputer; a target the
// printer or the file set (a clamped value, the file's M104) goes out with
// the "_127" signals, which set the dialog's box.
class SerialSender : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ isConnected NOTIFY stateChanged)
    Q_PROPERTY(bool printing READ isPrinting NOTIFY stateChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY stateChanged)
    Q_PROPERTY(int linesSent READ linesSent NOTIFY progressChanged)
public:
    explicit SerialSender(QObject *parent = nullptr);
    ~SerialSender() override;

    // The simulated printer's port is listed first.
    void setSimulatedPrinter(SerialPrinter *printer) { m_printer = printer; }
    // Milliseconds between temperature requests (2000).
    void setTemperatureInterval(int ms);
    // Milliseconds without an answer after which the printer counts as
    // silent (M109/M190 waits excepted).
    void setAnswerTimeout(int ms) { m_answerTimeout = ms; }

    bool isConnected() const { return m_fd >= 0; }
    bool isPrinting() const { return m_file.isOpen(); }
    bool isPaused() const { return m_paused; }
    int linesSent() const { return m_fileLine; }
    QString portName() const { return m_portName; }
    QString inFlight() const { return m_inFlight; }

    Q_INVOKABLE QStringList getMyserialport() const;
    Q_INVOKABLE void un_init();
    Q_INVOKABLE bool init_local(const QString &port);
    Q_INVOKABLE void set_nozzletemputer(const QVariant &t);
    Q_INVOKABLE void set_hotbedtemputer(const QVariant &t);
    Q_INVOKABLE void x_reset();
    Q_INVOKABLE void y_reset();
    Q_INVOKABLE void z_reset();
    Q_INVOKABLE void set_fanspeed(const QVariant &v);
    Q_INVOKABLE void addnewfile(const QString &url);
    Q_INVOKABLE void send_Gcode(const QString &text);
    Q_INVOKABLE bool rungcodefile(const QString &path);
    Q_INVOKABLE void pausecodefile();
    Q_INVOKABLE void resumecodefile();

    // Why a file cannot be printed (empty when it can).
    static QString checkGcodeFile(const QString &path);

signals:
    void sig_mousesettemputer(const QVariant &tem);
    void sig_mousesettemputer_127(const QVariant &tem);
    void sig_mousetemputer(const QVariant &tem);
    void sig_hotbedsettemputer(const QVariant &tem);
    void sig_hotbedsettemputer_127(const QVariant &tem);
    void sig_hotbedtemputer(const QVariant &tem);
    void sig_xpoint(const QVariant &po);
    void sig_ypoint(const QVariant &po);
    void sig_zpoint(const QVariant &po);
    void sig_filenamechange(const QVariant &fn);
    void sig_sendmessage(const QVariant &msg, const QVariant &mt);
    void sig_rcvmessage(const QVariant &msg, const QVariant &mt);
    void sig_pausedok(const QVariant &paused);
    void sig_resumedok(const QVariant &resumed);
    void stateChanged();
    void progressChanged();
    void printFinished(bool completed);

private:
    void note(const QString &text);
    void readPort();
    void handleLine(const QString &line);
    void lost(const QString &why);
    void sendNext();
    void setTarget(const QVariant &t, QVariant *pending, const QString &notNumber, const QString &notConnected);
    static QString takeTarget(QVariant *pending, double *asked, bool *busy, const QString &command);
    void transmit(const QString &line);
    void flush();
    bool nextFileLine(QString *line);
    void stopPrint(bool completed);
    void parseTemperatures(const QString &line);
    void answerTimedOut();

    QPointer<SerialPrinter> m_printer;
    int m_fd = -1;
    QString m_portName;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_in;
    QByteArray m_out;
    QString m_inFlight;
    bool m_waitCommand = false; // the line in flight is an M109/M190
    QStringList m_queue; // commands of the user (and position requests)
    QVariant m_pendingNozzle, m_pendingBed, m_pendingFan;
    // The targets the dialog asked for, as last sent; NaN when none.
    double m_askedNozzle;
    double m_askedBed;
    // A target request not yet answered: its reports are not judged.
    bool m_nozzleBusy = false;
    bool m_bedBusy = false;
    bool m_tempDue = false;
    QTimer m_tempTimer;
    QTimer m_answerTimer;
    int m_answerTimeout = 10000;
    QFile m_file;
    int m_fileLine = 0;
    bool m_paused = false;
};
