// SPDX-License-Identifier: MIT
#include "preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

// Holds the user's preferences in memory and moves them to and from an INI file. Setters only
// change memory and emit changed() when a value differs; the file is written when save() is
// called. load() checks the numeric entries before it takes over any value, so a damaged file
// leads to a full set of defaults and not a mixture. In the memory-only mode the file name stays
// empty, and load() and save() then succeed without touching the disk.
Preferences::Preferences(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("hostPreferences"));
    const QString folder = configFolder();
    if (folder != QLatin1String("none"))
        m_fileName = folder + QStringLiteral("/preferences.ini");
}

QString Preferences::configFolder()
{
    const QString dir = qEnvironmentVariable("PLYVO_CONFIG_DIR");
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// Leaves without a signal when the value is the same, which also stops two properties bound to
// each other from notifying in circles.
template<typename T> void Preferences::set(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

// Out-of-range numbers are clamped, not refused: 5 becomes 2 and -1 becomes 0. The setters for
// theme and currency do the same with 0 and 1.
void Preferences::setLanguage(int v)
{
    set(m_language, qBound(0, v, 2));
}
void Preferences::setTheme(int v)
{
    set(m_theme, qBound(0, v, 1));
}
void Preferences::setCurrency(int v)
{
    set(m_currency, qBound(0, v, 1));
}
void Preferences::setInterval(double v)
{
    set(m_interval, v);
}
void Preferences::setRegion(int v)
{
    set(m_region, qMax(0, v));
}
void Preferences::setUpdateCheck(bool v)
{
    set(m_updateCheck, v);
}
void Preferences::setSkippedVersion(const QString &v)
{
    set(m_skipped, v);
}
void Preferences::setFirstStart(bool v)
{
    set(m_firstStart, v);
}
void Preferences::setDontAskAgain(bool v)
{
    set(m_dontAsk, v);
}

bool Preferences::load()
{
    m_problem.clear();
    // A first start has no file yet. That counts as success, and the present values stay without a
    // signal.
    if (m_fileName.isEmpty() || !QFile::exists(m_fileName))
        return true;
    QSettings s(m_fileName, QSettings::IniFormat);
    // The marker written by save() must be there, so an INI file of another kind is refused even
    // if it parses.
    bool ok = s.status() == QSettings::NoError
        && s.value(QStringLiteral("format")).toString() == QLatin1String("plyvo-preferences");
    // A missing key gives the fallback and is no error, so files without newer keys still load. A
    // key that isn't a number or lies outside lo to hi condemns the whole file: language=7 clears
    // ok, and all preferences return to their defaults.
    auto intValue = [&](const char *key, int fallback, int lo, int hi) {
        if (!s.contains(QLatin1String(key)))
            return fallback;
        bool good = false;
        const int v = s.value(QLatin1String(key)).toInt(&good);
        if (!good || v < lo || v > hi)
            ok = false;
        return good ? qBound(lo, v, hi) : fallback;
    };
    const int language = intValue("language", 0, 0, 2);
    const int theme = intValue("theme", 0, 0, 1);
    const int currency = intValue("currency", 0, 0, 1);
    const int region = intValue("region", 0, 0, 99);
    bool goodInterval = true;
    const double interval = s.value(QStringLiteral("interval"), 10.0).toDouble(&goodInterval);
    if (!goodInterval || interval < 0 || interval > 999999.99)
        ok = false;
    if (!ok) {
        const QString aside = m_fileName + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // QFile::rename() doesn't overwrite, so a file set aside under the same name within the
        // same second has to go first.
        QFile::remove(aside);
        QFile::rename(m_fileName, aside);
        m_problem = tr("The preferences could not be read; the defaults are used and the file was kept as %1")
                        .arg(QDir::toNativeSeparators(aside));
        qWarning("%s", qPrintable(m_problem));
        // Must match the initial values in the class. They are set again because load() may run on
        // an object whose values have already changed.
        m_language = m_theme = m_currency = m_region = 0;
        m_interval = 10.0;
        m_updateCheck = true;
        m_skipped.clear();
        m_firstStart = true;
        m_dontAsk = false;
        emit changed();
        return false;
    }
    // Fields are assigned directly and not through the setters, so listeners get one changed()
    // with all values in place.
    m_language = language;
    m_theme = theme;
    m_currency = currency;
    m_region = region;
    m_interval = interval;
    // These entries aren't checked: as text, an empty value, "0" and "false" read as false and
    // anything else as true.
    m_updateCheck = s.value(QStringLiteral("updateCheck"), true).toBool();
    m_skipped = s.value(QStringLiteral("skippedVersion")).toString();
    m_firstStart = s.value(QStringLiteral("firstStart"), true).toBool();
    m_dontAsk = s.value(QStringLiteral("dontAskAgain"), false).toBool();
    emit changed();
    return true;
}

bool Preferences::save()
{
    if (m_fileName.isEmpty())
        return true; // kept in memory only
    // QSettings needs the folder to be there for a reliable write, and on a first start it may not
    // exist.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSettings s(m_fileName, QSettings::IniFormat);
    // Without this marker the next load() would treat the file as corrupt and move it aside.
    s.setValue(QStringLiteral("format"), QStringLiteral("plyvo-preferences"));
    s.setValue(QStringLiteral("language"), m_language);
    s.setValue(QStringLiteral("theme"), m_theme);
    s.setValue(QStringLiteral("currency"), m_currency);
    s.setValue(QStringLiteral("interval"), m_interval);
    s.setValue(QStringLiteral("region"), m_region);
    s.setValue(QStringLiteral("updateCheck"), m_updateCheck);
    s.setValue(QStringLiteral("skippedVersion"), m_skipped);
    s.setValue(QStringLiteral("firstStart"), m_firstStart);
    s.setValue(QStringLiteral("dontAskAgain"), m_dontAsk);
    // Forces the write now; otherwise it would wait for the destructor and the status below
    // couldn't report a failure.
    s.sync();
    if (s.status() != QSettings::NoError) {
        qWarning("preferences not written to %s", qPrintable(m_fileName));
        return false;
    }
    return true;
}
