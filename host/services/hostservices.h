// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

class QQmlEngine;

// The services a host application gives the PlyvoUI components: context
// objects, image providers and the host module. The host executable and the
// test runners install the same set.
class HostServices : public QObject
{
    Q_OBJECT
public:
    explicit HostServices(QObject *parent = nullptr);

    // Sets the context properties on the engine's root context.
    void install(QQmlEngine *engine);

    // Makes the PlyvoUI import folder of the build tree or installation
    // (relative to the running executable) visible to the engine.
    static void addModuleImportPath(QQmlEngine *engine);

    // Loads the PlyvoUI plug-in library of that import folder ahead of the
    // engine, so that its bundle resolves before the first QML file is read.
    // Returns false (with a log line) when it cannot be found or loaded.
    static bool loadModulePlugin();
    static QString moduleImportDir();

private:
    QObject *m_actionCommands;
    QObject *m_rClickCommands;
    QObject *m_wizard;
    QObject *m_objModel;
};
