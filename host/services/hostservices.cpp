// SPDX-License-Identifier: MIT
#include "hostservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QQmlContext>
#include <QQmlEngine>

// Publishes a handful of named objects to QML and finds the folder that holds the PlyvoUI module.
// The constructor makes the objects as children of the host, and install() puts them into the
// engine's root context, which does not take ownership, so the host has to outlive their use in
// QML. One folder search serves both the engine's import path and the early load of the plug-in
// library, which keeps the two on the same copy of the module.
HostServices::HostServices(QObject *parent)
    : QObject(parent),
      m_actionCommands(new QObject(this)),
      m_rClickCommands(new QObject(this)),
      m_wizard(new QObject(this)),
      m_objModel(new QObject(this))
{
    m_actionCommands->setObjectName(QStringLiteral("actionCommands"));
    m_rClickCommands->setObjectName(QStringLiteral("rClickComandsData"));
    m_wizard->setObjectName(QStringLiteral("WizardUI"));
    m_objModel->setObjectName(QStringLiteral("objModel"));
}

void HostServices::install(QQmlEngine *engine)
{
    QQmlContext *ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("actionCommands"), m_actionCommands);
    ctx->setContextProperty(QStringLiteral("rClickComandsData"), m_rClickCommands);
    ctx->setContextProperty(QStringLiteral("WizardUI"), m_wizard);
    ctx->setContextProperty(QStringLiteral("objModel"), m_objModel);
    // A typed null defines the name, so QML that reads it before there is a window gets null
    // instead of a reference error.
    ctx->setContextProperty(QStringLiteral("standaloneWindow"), QVariant::fromValue<QObject *>(nullptr));
}

QString HostServices::moduleImportDir()
{
    const QString override = qEnvironmentVariable("PLYVO_QML_IMPORT_PATH");
    // The variable wins without a check for a qmldir file, unlike the two folders below.
    if (!override.isEmpty())
        return override;
    const QDir bin(QCoreApplication::applicationDirPath());
    // Build tree: <build>/bin beside <build>/qml.
    const QString buildTree = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../" PLYVO_QML_RELATIVE_DIR)));
    if (QFileInfo::exists(buildTree + QStringLiteral("/PlyvoUI/qmldir")))
        return buildTree;
    // Installed: <prefix>/bin beside <prefix>/<qml install dir>.
    const QString installed = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../" PLYVO_QML_INSTALL_RELATIVE_DIR)));
    if (QFileInfo::exists(installed + QStringLiteral("/PlyvoUI/qmldir")))
        return installed;
    return QString();
}

void HostServices::addModuleImportPath(QQmlEngine *engine)
{
    const QString dir = moduleImportDir();
    if (!dir.isEmpty())
        engine->addImportPath(dir);
}

bool HostServices::loadModulePlugin()
{
    const QString dir = moduleImportDir();
    if (dir.isEmpty()) {
        qWarning("PlyvoUI import folder not found beside %s", qPrintable(QCoreApplication::applicationDirPath()));
        return false;
    }
    // The loader is kept for the process's life: the library stays loaded.
    static QPluginLoader loader;
    // The name has no suffix: QPluginLoader tries the ones of the platform.
    loader.setFileName(dir + QStringLiteral("/PlyvoUI/PlyvoUI"));
    if (!loader.load()) {
        qWarning("PlyvoUI plug-in not loaded: %s", qPrintable(loader.errorString()));
        return false;
    }
    return true;
}
