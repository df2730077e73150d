// SPDX-License-Identifier: MIT
#include "testsetup.h"

#include "hostservices.h"
#include "languageswitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {
QAtomicInt moduleWarnings;

// An engine warning about one of the module's files, or any binding loop.
bool isModuleFault(const QQmlError &error)
{
    const QString text = error.toString();
    return text.contains(QLatin1String("qrc:/PlyvoUI/")) || text.contains(QLatin1String("Binding loop"));
}
} // namespace

int moduleWarningCount()
{
    return moduleWarnings.loadRelaxed();
}

TestSetup::TestSetup(int theme, QObject *parent) : QObject(parent), m_theme(theme)
{ }

void TestSetup::applicationAvailable()
{
    // Like a host: load the module's library first, so the bundle is there
    // before the first test file is compiled.
    HostServices::loadModulePlugin();
    // Preferences stay in memory: a test run neither reads nor changes the
    // user's.
    if (qEnvironmentVariableIsEmpty("PLYVO_CONFIG_DIR"))
        qputenv("PLYVO_CONFIG_DIR", "none");
    // Projects saved by a test go to a folder of the run.
    static QTemporaryDir projects;
    if (qEnvironmentVariableIsEmpty("PLYVO_PROJECT_DIR") && projects.isValid())
        qputenv("PLYVO_PROJECT_DIR", projects.path().toLocal8Bit());
    // A kept cloud session of another run (or of the user) signs nobody in here.
    static QTemporaryDir cloudState;
    if (qEnvironmentVariableIsEmpty("PLYVO_CLOUD_STATE_DIR") && cloudState.isValid())
        qputenv("PLYVO_CLOUD_STATE_DIR", cloudState.path().toLocal8Bit());
    // Qt's own QML parts keep settings too (the file dialog its side bar):
    // they need an organisation, as in the host, and write into a folder of
    // the run rather than the user's configuration.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Plyvo"));
    static QTemporaryDir settings;
    if (settings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }
}

void TestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &error : warnings) {
            if (!isModuleFault(error))
                continue;
            moduleWarnings.ref();
            const QByteArray file = error.url().toString().toUtf8();
            QTest::qFail(qPrintable(QStringLiteral("component warning: ") + error.toString()), file.constData(),
                         error.line());
        }
    });

    HostServices::addModuleImportPath(engine);
    auto *services = new HostServices(engine);
    services->install(engine);
    // A language switch also reaches the items of the test window.
    if (auto *language = services->contextObject<LanguageSwitch>(QStringLiteral("hostLanguage")))
        language->addEngine(engine);

    QQmlContext *ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("plyvoComponentUrls"), bundleComponentUrls());
    ctx->setContextProperty(QStringLiteral("plyvoRegistry"), registryEntries());
    ctx->setContextProperty(QStringLiteral("plyvoTheme"), m_theme);

    if (QFile::exists(QStringLiteral(":/PlyvoUI/qml/Constants.qml"))) {
        QQmlComponent themer(engine);
        themer.setData(QByteArrayLiteral("import QtQml 2.15\nimport PlyvoUI 1.0\n"
                                         "QtObject { Component.onCompleted: Constants.currentTheme = plyvoTheme }\n"),
                       QUrl(QStringLiteral("qrc:/plyvo-test/Themer.qml")));
        QObject *obj = themer.create();
        if (!obj)
            qCritical("theme set-up failed: %s", qPrintable(themer.errorString()));
        delete obj;
    }
}

QStringList bundleComponentUrls()
{
    QStringList urls;
    for (const QString &folder : {QStringLiteral(":/PlyvoUI/qml"), QStringLiteral(":/PlyvoUI/secondqml")}) {
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext())
            urls << QStringLiteral("qrc") + it.next();
    }
    urls.sort();
    return urls;
}

QVariantList registryEntries()
{
    QVariantList entries;
    QFile file(QStringLiteral(":/PlyvoUI/qmldir"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool singleton = parts.first() == QLatin1String("singleton");
        if (singleton)
            parts.removeFirst();
        if (parts.size() != 3)
            continue;
        entries << QVariantMap {{QStringLiteral("name"), parts[0]},
                                {QStringLiteral("version"), parts[1]},
                                {QStringLiteral("path"), parts[2]},
                                {QStringLiteral("singleton"), singleton}};
    }
    return entries;
}
