// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The application's preferences, kept with QSettings in an INI file of the
// configuration folder ($PLYVO_CONFIG_DIR, else the user's one) and applied
// at start-up. A file that cannot be read is kept aside and the defaults
// are used. With $PLYVO_CONFIG_DIR "none" (test runners) they are kept in
// memory only.
class Preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(int theme READ theme WRITE setTheme NOTIFY changed)
    Q_PROPERTY(int currency READ currency WRITE setCurrency NOTIFY changed)
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY changed)
    Q_PROPERTY(int region READ region WRITE setRegion NOTIFY changed)
    Q_PROPERTY(bool updateCheck READ updateCheck WRITE setUpdateCheck NOTIFY changed)
    Q_PROPERTY(QString skippedVersion READ skippedVersion WRITE setSkippedVersion NOTIFY changed)
    Q_PROPERTY(bool firstStart READ firstStart WRITE setFirstStart NOTIFY changed)
    Q_PROPERTY(bool dontAskAgain READ dontAskAgain WRITE setDontAskAgain NOTIFY changed)
public:
    explicit Preferences(QObject *parent = nullptr);

    static QString configFolder();
    QString fileName() const { return m_fileName; }
    // Reads the file; false (with the reason in problem()) when it was
    // corrupt and has been moved aside.
    bool load();
    bool save();
    QString problem() const { return m_problem; }

    int language() const { return m_language; }
    void setLanguage(int v);
    int theme() const { return m_theme; }
    void setTheme(int v);
    int currency() const { return m_currency; }
    void setCurrency(int v);
    double interval() const { return m_interval; }
    void setInterval(double v);
    int region() const { return m_region; }
    void setRegion(int v);
    bool updateCheck() const { return m_updateCheck; }
    void setUpdateCheck(bool v);
    QString skippedVersion() const { return m_skipped; }
    void setSkippedVersion(const QString &v);
    bool firstStart() const { return m_firstStart; }
    void setFirstStart(bool v);
    bool dontAskAgain() const { return m_dontAsk; }
    void setDontAskAgain(bool v);

signals:
    void changed();

private:
    template<typename T> void set(T &field, const T &value);

    QString m_fileName;
    QString m_problem;
    int m_language = 0;
    int m_theme = 0;
    int m_currency = 0;
    double m_interval = 10.0;
    int m_region = 0;
    bool m_updateCheck = true;
    QString m_skipped;
    bool m_firstStart = true;
    bool m_dontAsk = false;
};
