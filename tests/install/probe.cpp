// SPDX-License-Identifier: MIT
// A plain Qt application: imports PlyvoUI 1.0 from its import path, creates
// the module's item type and every registered type, and fails on any error or
// warning.
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>

#include <memory>
#include <vector>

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
    std::vector<std::unique_ptr<QObject>> created;
    while (!registry.atEnd()) {
        const QList<QByteArray> parts = registry.readLine().simplified().split(' ');
        if (parts.size() < 3 || parts.first().startsWith('#'))
            continue;
        const bool singleton = parts.first() == "singleton";
        const QByteArray name = parts.at(singleton ? 1 : 0);
        // Each type is created by itself, as a user's document would: a
        // singleton through a reference, any other type as a root object.
        const QByteArray source = singleton
            ? "import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject { property QtObject s: " + name + " }\n"
            : "import PlyvoUI 1.0\n" + name + " {}\n";
        QQmlComponent component(&engine);
        component.setData(source, QUrl::fromLocalFile(QStringLiteral("/probe/%1.qml").arg(QString::fromLatin1(name))));
        std::unique_ptr<QObject> object(component.create());
        if (!object || (singleton && !object->property("s").value<QObject *>())) {
            QTextStream(stderr) << name << " not created: " << component.errorString() << '\n';
            ++problems;
        }
        created.push_back(std::move(object));
        ++n;
    }
    QCoreApplication::processEvents();
    created.clear();
    QTextStream(stdout) << "imported PlyvoUI 1.0 with " << n << " registered types\n";
    return problems == 0 ? 0 : 1;
}
