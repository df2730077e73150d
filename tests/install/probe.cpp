// SPDX-License-Identifier: MIT
// A plain Qt application: imports PlyvoUI 1.0 from its import path, creates
// the module's item type and every registered component, and fails on any
// error or warning.
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    int problems = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, [&problems](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings) {
            QTextStream(stderr) << "warning: " << w.toString() << '\n';
            ++problems;
        }
    });

    QByteArray source = "import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject {\n"
                        "    property var item: PlyvoUI {}\n";
    QFile registry(QStringLiteral(":/PlyvoUI/qmldir"));
    // The bundle is only there once the engine has loaded the plug-in.
    QQmlComponent first(&engine);
    first.setData("import PlyvoUI 1.0\nPlyvoUI {}\n", QUrl::fromLocalFile(QStringLiteral("/probe/first.qml")));
    QScopedPointer<QObject> firstObject(first.create());
    if (!firstObject) {
        QTextStream(stderr) << first.errorString();
        return 1;
    }
    if (!registry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "bundle registry not reachable\n";
        return 1;
    }
    int n = 0;
    while (!registry.atEnd()) {
        const QList<QByteArray> parts = registry.readLine().simplified().split(' ');
        if (parts.size() < 3 || parts.first().startsWith('#'))
            continue;
        const bool singleton = parts.first() == "singleton";
        const QByteArray name = parts.at(singleton ? 1 : 0);
        source += "    property var t" + QByteArray::number(n++) + ": "
            + (singleton ? name : "Component { " + name + " {} }") + "\n";
    }
    source += "}\n";
    QQmlComponent component(&engine);
    component.setData(source, QUrl::fromLocalFile(QStringLiteral("/probe/main.qml")));
    QScopedPointer<QObject> object(component.create());
    if (!object) {
        QTextStream(stderr) << component.errorString();
        return 1;
    }
    QTextStream(stdout) << "imported PlyvoUI 1.0 with " << n << " registered types\n";
    return problems == 0 ? 0 : 1;
}
