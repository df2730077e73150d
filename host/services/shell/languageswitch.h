// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class CommandCatalogue;
class QQmlEngine;
class QTranslator;

// The interface language at run time: 0 English, 1 简体中文, 2 繁體中文.
// A switch installs the host's catalogue (a .qm file outside the bundle),
// retranslates every engine, renames the menu entries and calls the
// updateLanguage() functions of the shown components; QML sets
// Constants.languageType from `language`.
class LanguageSwitch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int language READ language NOTIFY languageChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
public:
    explicit LanguageSwitch(CommandCatalogue *commands, QObject *parent = nullptr);
    ~LanguageSwitch() override;

    int language() const { return m_language; }
    QStringList languageNames() const;
    // Where the catalogues are looked for, in order ($PLYVO_TRANSLATIONS_DIR
    // alone when it is set).
    static QStringList catalogueFolders();
    static QString catalogueName(int language);

    void addEngine(QQmlEngine *engine);
    // Switches the language; false (and nothing changes) for an unknown
    // language or a catalogue that is missing or cannot be read, with one
    // line that says why: emitted as refused() when something listens (it
    // shows and logs the line), else logged here.
    Q_INVOKABLE bool setLanguage(int language);
    QString errorString() const { return m_error; }

signals:
    void languageChanged();
    void refused(const QString &message);

private:
    void refuse(const QString &message);
    void updateComponents();

    CommandCatalogue *m_commands;
    std::unique_ptr<QTranslator> m_translator;
    QList<QPointer<QQmlEngine>> m_engines;
    int m_language = 0;
    QString m_error;
};
