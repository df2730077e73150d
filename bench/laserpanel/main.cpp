// SPDX-License-Identifier: MIT
// Script time of the laser panel with 500 objects: a list walk (target
// 50 ms), a selection change (16 ms) and a drag move of the selected object
// (2 ms).
#include "hostservices.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int objects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    if (!HostServices::loadModulePlugin())
        return 1;
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    HostServices::Options options;
    options.camera = false;
    HostServices services(options);
    services.install(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/PanelWindow.qml")));
    QScopedPointer<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "window not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QMetaObject::invokeMethod(root.data(), "populate", Q_ARG(QVariant, objects));
    QCoreApplication::processEvents();
    QVariant result;
    QMetaObject::invokeMethod(root.data(), "measure", Q_RETURN_ARG(QVariant, result));
    const QVariantMap m = result.toMap();
    std::printf("%d objects: list walk %.2f ms (target 50), selection change %.3f ms (target 16), drag move %.4f ms "
                "(target 2)\n",
                objects, m.value("walk").toDouble(), m.value("select").toDouble(), m.value("drag").toDouble());
    return 0;
}
