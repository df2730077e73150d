// SPDX-License-Identifier: MIT
// Sanity of the compiled bundle: every registry entry has its file, every
// component file compiles, and every bundle URL a component names exists.
#include "hostservices.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

// Loads the module plug-in once, then checks the compiled resources from two sides.
// registryEntries() parses the registry line by line, while componentFiles() compiles the QML
// files found in the two component folders and scans their text for resource URLs. Qt Test calls
// initTestCase() before the other slots, so m_engine is set by the time a component row runs. The
// rows come from listing the folders at run time, so a new component file is tested without a
// change here.
class TestBundle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registryEntries();
    void componentFiles_data();
    void componentFiles();

private:
    QQmlEngine *m_engine = nullptr;
};

void TestBundle::initTestCase()
{
    QVERIFY(HostServices::loadModulePlugin());
    m_engine = new QQmlEngine(this);
    HostServices::addModuleImportPath(m_engine);
    auto *services = new HostServices(m_engine);
    services->install(m_engine);
    // Import the module once, as a host's main file does: that registers the
    // singleton files of the registry, which QQmlComponent compiles only then.
    QQmlComponent importer(m_engine);
    importer.setData("import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject {}\n",
                     QUrl(QStringLiteral("qrc:/test/Importer.qml")));
    QVERIFY2(importer.isReady(), qPrintable(importer.errorString()));
}

void TestBundle::registryEntries()
{
    QFile registry(QStringLiteral(":/PlyvoUI/qmldir"));
    QVERIFY(registry.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> names;
    // "singleton Foo 1.0 qml/Foo.qml" gives "Foo" as capture 2, "qml/Foo.qml" as capture 3 and
    // "Foo" as capture 5. Any other line that is neither blank nor a # comment fails the test,
    // including one with a different version.
    const QRegularExpression entry(QStringLiteral("^(singleton )?(\\w+) 1\\.0 ((qml|secondqml)/(\\w+)\\.qml)$"));
    while (!registry.atEnd()) {
        const QString line = QString::fromUtf8(registry.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = entry.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("malformed registry line: ") + line));
        QCOMPARE(m.captured(2), m.captured(5)); // type name = file base name
        QVERIFY2(QFile::exists(QStringLiteral(":/PlyvoUI/") + m.captured(3)), qPrintable(line));
        QVERIFY2(!names.contains(m.captured(2)), qPrintable(QStringLiteral("registered twice: ") + m.captured(2)));
        names.insert(m.captured(2));
    }
}

void TestBundle::componentFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &folder : {QStringLiteral(":/PlyvoUI/qml"), QStringLiteral(":/PlyvoUI/secondqml")}) {
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            // The first 10 characters are ":/PlyvoUI/", so the row is named "qml/Foo.qml". Keeping
            // the folder tells apart files of the same name in both folders.
            QTest::newRow(qPrintable(path.mid(10))) << path;
        }
    }
    // The empty path marks a bundle without components, which componentFiles() turns into a skip.
    if (QDir(QStringLiteral(":/PlyvoUI/qml")).isEmpty() && QDir(QStringLiteral(":/PlyvoUI/secondqml")).isEmpty())
        QTest::newRow("none") << QString();
}

void TestBundle::componentFiles()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no component files yet");

    // The path already starts with ":/", so putting "qrc" before it makes a full URL. The status
    // is read on the next line without an event loop, hence the synchronous mode.
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc") + path), QQmlComponent::PreferSynchronous);
    QVERIFY2(component.status() == QQmlComponent::Ready, qPrintable(component.errorString()));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Only URLs written out in full are found: "qrc:/UI/a.png" captures "/UI/a.png", but
    // "qrc:/UI/%1.png" does not match because % is not in the character set.
    static const QRegularExpression url(
        QStringLiteral("qrc:(/[A-Za-z0-9_./+-]+\\.(png|gif|jpg|svg|qml|js|vert|frag|vsh|fsh|otf|ttf))"));
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const QString target = it.next().captured(1);
        QVERIFY2(QFile::exists(QLatin1Char(':') + target), qPrintable(path + QStringLiteral(" names ") + target));
    }
}

QTEST_MAIN(TestBundle)
#include "tst_bundle.moc"
