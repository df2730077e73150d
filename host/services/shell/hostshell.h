// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class Command;
class CloudService;
class PrinterFleet;
class ProfileModel;
class ProjectStore;
class SceneModel;
class SettingMap;
class SlicerService;
#include <QQuickWindow>

// The host's window code and command handling, as the main QML sees it
// (context object "hostShell"): the window functions the components call by
// name, the messages shown in the window, and what each command does.
class HostShell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(int theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QStringList notices READ notices NOTIFY noticesChanged)
    Q_PROPERTY(QString lastNotice READ lastNotice NOTIFY noticesChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QStringList problems READ problems NOTIFY problemsChanged)
    // The interface language: 0 English, 1 Chinese (View > Language).
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY languageChanged)
public:
    HostShell(SceneModel *scene, SlicerService *slicer, CloudService *cloud, PrinterFleet *printers,
              QObject *parent = nullptr);

    void setWindow(QQuickWindow *window);
    QQuickWindow *window() const { return m_window; }

    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    int theme() const { return m_theme; }
    void setTheme(int theme);
    QStringList notices() const { return m_notices; }
    QString lastNotice() const { return m_notices.isEmpty() ? QString() : m_notices.last(); }
    QString version() const;
    int language() const { return m_language; }
    void setLanguage(int language);

    // A message for the user: logged and shown in the window.
    Q_INVOKABLE void notify(const QString &message, bool warning = false);
    Q_INVOKABLE void clearNotices();
    // A problem that stays on screen (a data file that could not be read).
    void addProblem(const QString &message);
    QStringList problems() const { return m_problems; }

    Q_INVOKABLE void doMinimized();
    Q_INVOKABLE void showReleaseNote();
    Q_INVOKABLE void saveGCode();
    Q_INVOKABLE void updateGCode();
    // The close button: ask about saving first when the hub can.
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void quit();

    // The bundle URL of a component ("qrc:/PlyvoUI/qml/Name.qml" or the
    // secondqml one), or an empty text when the bundle has no such file.
    Q_INVOKABLE QString componentUrl(const QString &name) const;

    // The printer catalogue as the add-printer dialog's tree (JSON text).
    Q_INVOKABLE QString printerCatalogueJson() const;
    Q_INVOKABLE QVariantMap printerInfo(const QString &name) const;
    // The catalogue's printer names in catalogue order; only those of one
    // type ("FDM", "DLP", "Laser") unless type is empty.
    Q_INVOKABLE QStringList printerNames(const QString &type = QString()) const;
    bool loadPrinterCatalogue(const QString &fileName);
    // The cursor's position on the screen (the title bar's window dragging).
    Q_INVOKABLE QPointF getWindowPos() const;

    // Runs a command's action.
    void dispatch(Command *command);
    bool runAction(const QString &action, const QString &origin);
    static QStringList knownActions();

public slots:
    // An add-printer dialog reports the model the user picked: the dialog
    // (the sender) gets its build volume and nozzle.
    void applyPrinterInfo(const QVariant &name);

signals:
    void modeChanged();
    void themeChanged();
    void noticesChanged();
    void problemsChanged();
    void languageChanged();
    // Handled by the main QML, which owns the hub and the title bar.
    void dialogRequested(const QString &name);
    void releaseNoteRequested();
    void closeRequested();
    void viewRequested(const QString &view);
    void uiRequested(const QString &what);
    // A "preview:..." command (benchmark model, currency, legend, printer
    // kind), run by the preview controller.
    void previewCommand(const QString &what);
    // "shell:<what>" commands (USB print, language, projects), handled by
    // the application service.
    void shellRequested(const QString &what);

private:
    SceneModel *m_scene;
    SlicerService *m_slicer;
    CloudService *m_cloud;
    PrinterFleet *m_printers;
    QPointer<QQuickWindow> m_window;
    QString m_mode = QStringLiteral("fdm");
    int m_theme = 0;
    int m_language = 0;
    QStringList m_notices;
    QStringList m_problems;
    QVariantList m_catalogue;
};

// The receiver of the hub's dialogs: every answer a dialog gives the host.
class HostReceiver : public QObject
{
    Q_OBJECT
public:
    HostReceiver(HostShell *shell, SceneModel *scene, SlicerService *slicer, QObject *parent = nullptr);

    void setMessageText(const QString &text) { m_message = text; }

    Q_INVOKABLE QString getMessageText() const { return m_message; }
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void writeReg(bool value);
    Q_INVOKABLE void saveProject(const QString &name);
    // A count of copies from 1 to 9 (as the clone dialog gives it, text or number).
    Q_INVOKABLE void clone(const QVariant &count);
    Q_INVOKABLE QString getWebsite() const;
    Q_INVOKABLE QString getCurrentVersion() const;
    // The auto-save interval in minutes (0: off).
    Q_INVOKABLE double getMinutes() const { return m_minutes; }
    Q_INVOKABLE int currentMoneyIndex() const { return m_money; }
    // Takes the interval as typed ("12,5" or "12.5"); 0 turns auto-save
    // off, less than a minute becomes one. False when the text is refused.
    Q_INVOKABLE bool setCurrentMinutes(const QVariant &minutes);
    // Start-up: the stored preferences, without notices.
    void applyPreferences(double minutes, int money);
    Q_INVOKABLE void setMoneyCurrentIndex(int index);
    Q_INVOKABLE void saveLanguageConfig();
    Q_INVOKABLE void saveFile();
    Q_INVOKABLE void noSaveFile();
    Q_INVOKABLE void delDefaultProject();
    Q_INVOKABLE void adaptPlatform();
    Q_INVOKABLE void delSelectedModel();
    Q_INVOKABLE void repairModel();
    Q_INVOKABLE void setBaseHeight(double value);
    Q_INVOKABLE void setMaxHeight(double value);
    Q_INVOKABLE void setMeshWidth(double value);
    Q_INVOKABLE void setLighterOrDarker(int index);
    Q_INVOKABLE void setBlur(int value);
    Q_INVOKABLE void startSearchWifi();
    Q_INVOKABLE void sendSliceFile();
    Q_INVOKABLE QObject *getSlicePlugin() const;
    // The network printers: search and send go to the network service, the
    // table dialogs show its table; the laser dialog saves through the scene.
    void setNetwork(QObject *network, QObject *table, QObject *laserScene);
    Q_INVOKABLE QObject *getTableModel() const { return m_table; }
    Q_INVOKABLE QObject *getLaserScene() const { return m_laserScene; }

    // ---- the profile dialogs ------------------------------------------------
    // The right-hand panel relays the editors' signals under its own names;
    // the new-profile dialog's exchange reaches the host directly.
    void setProfiles(SettingMap *settings, ProfileModel *profiles);
    // Where "Save" and the new-project dialog write the project.
    void setProjects(ProjectStore *projects) { m_projects = projects; }
    ProjectStore *projects() const { return m_projects; }
    // The materials a new profile can be made for (JSON list of objects with
    // name, printTemperature, bedTemperature).
    bool loadMaterials(const QString &fileName);
    Q_INVOKABLE QStringList materialNames() const;
    // The printers a new profile can be made for (the FDM ones).
    Q_INVOKABLE QStringList profilePrinterNames() const;
    Q_INVOKABLE QStringList profileNames() const;
    // A profile's own values (setting key to value), as last saved.
    Q_INVOKABLE QVariantMap profileValues(const QString &name) const;
    // Every (key, value) the editors reported, oldest first, as
    // {key, value} objects.
    Q_INVOKABLE QVariantList profileEdits() const { return m_edits; }
    Q_INVOKABLE void clearProfileEdits() { m_edits.clear(); }
    // The answer to the new-profile dialog's confirmNewName: "new" accepts
    // the name, "exists" refuses it (also an empty one).
    Q_INVOKABLE QString confirmNewName(const QString &name) const;

public slots:
    // The current profile is loaded for editing (its values into the records).
    void editProfiled();
    // The new-profile dialog was opened.
    void editAddProfiled();
    // A setting value changed in an editor: raw text while typing, or an
    // accepted value that the editor has already written to the record.
    void editProfiledchange(const QString &key, const QString &value);
    // Reset in an editor: the current profile's saved values come back.
    void resetbtn();
    // Save in an editor: the records' custom values become the profile's.
    void saveProfilebtn();
    // The current profile is deleted (the panel has confirmed it).
    void deleteProfilebtn();
    // The printer of the new-profile dialog changed.
    void printerchanged(const QString &printer);
    // Creates a profile from the new-profile dialog: a copy of oldProfile
    // with the material's temperatures; it becomes the current profile.
    bool saveNewProfile(const QString &name, const QString &printer, const QString &material,
                        const QString &oldProfile);

signals:
    void profileEdited(const QString &key, const QString &value);
    void profileLoaded(const QString &name);
    void profileReset(const QString &name);
    void profileSaved(const QString &name);
    void profileCreated(const QString &name);
    // The auto-save interval of the preferences changed.
    void minutesChanged(int minutes);
    // The preferences dialog saved: the values are to be kept.
    void preferencesSaved();
    // A message box's "don't ask again" answer, to be kept.
    void answerRemembered(bool value);
    // A project of that name exists: the user is to confirm overwriting.
    void projectOverwriteAsked(const QString &name);

private:
    QString currentProfileName() const;

    HostShell *m_shell;
    QPointer<QObject> m_network;
    QPointer<QObject> m_table;
    QPointer<QObject> m_laserScene;
    SceneModel *m_scene;
    SlicerService *m_slicer;
    SettingMap *m_settings = nullptr;
    ProfileModel *m_profiles = nullptr;
    QVariantList m_materials;
    QVariantList m_edits;
    QString m_newProfilePrinter;
    QString m_message;
    double m_minutes = 10;
    ProjectStore *m_projects = nullptr;
    int m_money = 0;
};
