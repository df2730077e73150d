// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class HostReceiver;
class HostShell;
class LanguageSwitch;
class Preferences;
class ProjectStore;
class SlicerService;

// Context object "hostApp": the application shell around the components:
// stored preferences applied at start-up, the update check with its release
// notes, the "shell:" menu commands and the USB print of the last slice.
class HostApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString latestVersion READ latestVersion CONSTANT)
    Q_PROPERTY(QString releaseNotes READ releaseNotes CONSTANT)
    Q_PROPERTY(QString downloadUrl READ downloadUrl CONSTANT)
public:
    HostApp(HostShell *shell, HostReceiver *receiver, SlicerService *slicer, Preferences *preferences,
            ProjectStore *projects, LanguageSwitch *language, QObject *parent = nullptr);

    // The simulated cloud's answer to "which version is the latest": read
    // from a data file (":/host/data/releasenotes.json" by default).
    bool loadReleaseNotes(const QString &fileName);
    QString latestVersion() const { return m_latest; }
    QString releaseNotes() const { return m_notes; }
    QString downloadUrl() const { return m_url; }

    // Compares versions number by number ("V1.10" > "1.9"); -1, 0 or 1.
    static int compareVersions(const QString &a, const QString &b);
    // Start-up: whether the notes are to be shown (check on, newer than this
    // version, not skipped).
    Q_INVOKABLE bool updateWanted() const;

    // Applies the stored preferences (theme, language, interval, currency,
    // recent projects); problems go to the shell's notices.
    void applyPreferences();

public slots:
    void autochecked();
    void unautochecked();
    void skipVersion();
    void handle(const QString &what);
    // The dialog's "don't ask again" and the first-start flag.
    void setDontAskAgain(bool value);
    void setFirstStartDone();

signals:
    // The USB print dialog is to open; file is a G-code file to print, or
    // empty.
    void usbPrintRequested(const QString &file);
    // File > Open Project: the host's QML asks for a file.
    void openProjectRequested();
    // The simulated world's own switches (printer power, cable, phone).
    void simulationRequested();
    // File > Recent Projects: the host's QML offers ProjectStore::recent.
    void recentProjectsRequested();

public:
    // Writes the preferences and the recent projects to the configuration folder.
    void storePreferences();

private:

    HostShell *m_shell;
    HostReceiver *m_receiver;
    SlicerService *m_slicer;
    Preferences *m_preferences;
    ProjectStore *m_projects;
    LanguageSwitch *m_language;
    QString m_latest;
    QString m_notes;
    QString m_url;
};
