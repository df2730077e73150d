// SPDX-License-Identifier: MIT
// A plain Qt application: imports PlyvoUI 1.0 from its import path, creates
// the module's item type and every registered type, and fails on any error or
// warning. Like any host, it offers the image providers the components name
// (image://ID/...), here as empty pictures.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {
class EmptyPictures : public QQuickImageProvider
{
public:
    EmptyPictures() : QQuickImageProvider(QQuickImageProvider::Image) { }
    QImage requestImage(const QString &, QSize *size, const QSize &) override
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        if (size)
            *size = image.size();
        return image;
    }
};

// The provider ids that the bundle's components name.
QSet<QString> providerIds()
{
    QSet<QString> ids;
    static const QRegularExpression url(QStringLiteral("image://([A-Za-z0-9_]+)"));
    QDirIterator it(QStringLiteral(":/PlyvoUI"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto m = url.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext())
            ids.insert(m.next().captured(1).toLower());
    }
    return ids;
}
} // namespace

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
    for (const QString &id : providerIds())
        engine.addImageProvider(id, new EmptyPictures);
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
