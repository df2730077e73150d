// SPDX-License-Identifier: MIT
#include "hostservices.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("PlyvoSlicer"));
    app.setOrganizationName(QStringLiteral("Plyvo"));

    QQmlApplicationEngine engine;
    HostServices services;
    HostServices::loadModulePlugin();
    HostServices::addModuleImportPath(&engine);
    services.install(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/host/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
