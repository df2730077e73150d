// SPDX-License-Identifier: MIT
// Constants seen from a fresh engine, as a host sees it: the values before the
// host picks a theme, the log lines of creation and switching, and the font
// folder loader.
#include "hostservices.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Emptied before each test function and data row, and again inside some tests to count from a
// chosen moment.
QStringList messages;
QtMessageHandler previousHandler = nullptr;

// Hands the message on after storing it, so the test log stays complete.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    messages << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The macro must be a string literal, as it is joined to the path at compile time.
const char *const bundledFont = PLYVO_SOURCE_DIR "/UI/fonts/SourceHanSansCN-Normal.otf";
} // namespace

// A QML singleton exists once per engine. Tests of Constants therefore make their own engine,
// which starts at theme index -1 whatever an earlier test has set.
class TestThemeSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void initialValuesUntilTheHostChooses();
    void switchLogsAndCopies();
    void sameIndexLogsNothing();
    void indexWithoutThemeLogsButChangesNothing_data();
    void indexWithoutThemeLogsButChangesNothing();
    void fontFolderLoadsEveryFontFile();

private:
    // An engine like the host's, and the Constants singleton it creates.
    QObject *createConstants(QQmlEngine &engine);
    // Counts messages equal to the whole text, not ones that contain it: a search for
    // "currentTheme: 1" is not met by "currentTheme: -1".
    int countMessages(const QString &text) const { return messages.count(text); }
};

void TestThemeSwitch::initTestCase()
{
    QVERIFY(HostServices::loadModulePlugin());
    previousHandler = qInstallMessageHandler(collect);
}

void TestThemeSwitch::init()
{
    messages.clear();
}

// The module's files stay silent: no engine warning names them.
void TestThemeSwitch::cleanup()
{
    // Runs after each test function and data row, so a module warning is reported against the test
    // that caused it.
    const QStringList faults = messages.filter(QStringLiteral("qrc:/PlyvoUI/"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestThemeSwitch::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

// Reaches the singleton through a small probe object whose property refers to it. Returns null,
// with the component's errors logged, when the probe cannot be created; callers verify the
// pointer.
QObject *TestThemeSwitch::createConstants(QQmlEngine &engine)
{
    HostServices::addModuleImportPath(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject { property QtObject constants: Constants }\n",
                      QUrl(QStringLiteral("qrc:/test/Probe.qml")));
    QObject *probe = component.create();
    if (!probe) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // The engine now owns the probe and deletes it with itself. The returned Constants is likewise
    // valid no longer than the engine.
    probe->setParent(&engine);
    return probe->property("constants").value<QObject *>();
}

void TestThemeSwitch::initialValuesUntilTheHostChooses()
{
    QQmlEngine engine;
    QObject *constants = createConstants(engine);
    QVERIFY(constants);
    QCOMPARE(countMessages(QStringLiteral("onCompleted-currentTheme: -1")), 1);
    QCOMPARE(constants->property("currentTheme").toInt(), -1);
    QCOMPARE(constants->property("itemBackgroundColor").value<QColor>(), QColor("#061F3B"));
    // Before a theme is picked some properties already hold a value, such as the item background,
    // while the theme colour is still an invalid QColor.
    QVERIFY(!constants->property("themeColor").value<QColor>().isValid());
    QCOMPARE(constants->property("downBtnImg").toUrl(), QUrl("qrc:/UI/photo/downBtn.png"));

    constants->setProperty("currentTheme", 0);
    QCOMPARE(constants->property("itemBackgroundColor").value<QColor>(), QColor("#535353"));
    QCOMPARE(constants->property("themeColor").value<QColor>(), QColor("#222225"));
}

void TestThemeSwitch::switchLogsAndCopies()
{
    QQmlEngine engine;
    QObject *constants = createConstants(engine);
    QVERIFY(constants);
    constants->setProperty("currentTheme", 1);
    QCOMPARE(countMessages(QStringLiteral("onCurrentThemeChanged-currentTheme: 1")), 1);
    QCOMPARE(constants->property("textColor").value<QColor>(), QColor("#333333"));
    QCOMPARE(constants->property("downBtnImg").toUrl(), QUrl("qrc:/UI/photo/down.png"));
    constants->setProperty("currentTheme", 0);
    // The count is for index 0 alone; the earlier switch to 1 logged a different text.
    QCOMPARE(countMessages(QStringLiteral("onCurrentThemeChanged-currentTheme: 0")), 1);
    QCOMPARE(constants->property("textColor").value<QColor>(), QColor("#d0d0d0"));
}

void TestThemeSwitch::sameIndexLogsNothing()
{
    QQmlEngine engine;
    QObject *constants = createConstants(engine);
    QVERIFY(constants);
    constants->setProperty("currentTheme", 0);
    constants->setProperty("currentTheme", 0);
    QCOMPARE(countMessages(QStringLiteral("onCurrentThemeChanged-currentTheme: 0")), 1);
    // Assigning the index it starts with is no change either.
    QQmlEngine other;
    // A second engine is needed because the first one's index is already 0, and this case has to
    // begin at -1.
    QObject *fresh = createConstants(other);
    QVERIFY(fresh);
    messages.clear();
    fresh->setProperty("currentTheme", -1);
    QCOMPARE(countMessages(QStringLiteral("onCurrentThemeChanged-currentTheme: -1")), 0);
}

// Each row gives the index to start from and the one to assign. The last starts at -1 and assigns
// 3, so no theme has been applied at all.
void TestThemeSwitch::indexWithoutThemeLogsButChangesNothing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("index");
    QTest::newRow("2 after light") << 1 << 2;
    QTest::newRow("-1 after dark") << 0 << -1;
    QTest::newRow("-1 before any theme") << -1 << 3;
}

void TestThemeSwitch::indexWithoutThemeLogsButChangesNothing()
{
    QFETCH(int, from);
    QFETCH(int, index);
    QQmlEngine engine;
    QObject *constants = createConstants(engine);
    QVERIFY(constants);
    // For the row that starts at -1 this assignment is no change, as a new engine begins there.
    constants->setProperty("currentTheme", from);
    const QVariant text = constants->property("textColor");
    const QVariant picture = constants->property("checkBtnImg");
    const QVariant swatch = constants->property("themeColor");
    // Drops the lines of the creation and the starting index, so that the count below covers the
    // one assignment under test.
    messages.clear();
    constants->setProperty("currentTheme", index);
    QCOMPARE(countMessages(QStringLiteral("onCurrentThemeChanged-currentTheme: %1").arg(index)), 1);
    QCOMPARE(constants->property("textColor"), text);
    QCOMPARE(constants->property("checkBtnImg"), picture);
    QCOMPARE(constants->property("themeColor"), swatch);
}

// Every "*.ttf" and "*.otf" directly in the folder gets a font loader owned by
// the folder loader; other files and sub-folders are left alone.
void TestThemeSwitch::fontFolderLoadsEveryFontFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Four links point to the same real font, so name and place alone decide: first.otf and
    // "second font.ttf" count, notes.txt has the wrong ending and nested/inner.otf lies one level
    // too deep.
    QVERIFY(QFile::link(QString::fromUtf8(bundledFont), dir.filePath(QStringLiteral("first.otf"))));
    QVERIFY(QFile::link(QString::fromUtf8(bundledFont), dir.filePath(QStringLiteral("second font.ttf"))));
    QVERIFY(QFile::link(QString::fromUtf8(bundledFont), dir.filePath(QStringLiteral("notes.txt"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("nested")));
    QVERIFY(QFile::link(QString::fromUtf8(bundledFont), dir.filePath(QStringLiteral("nested/inner.otf"))));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The loader is imported by its resource folder rather than by module name, so this engine
    // gets no module import path.
    component.setData("import QtQml 2.15\nimport \"qrc:/PlyvoUI/qml\"\nDirectoryFontLoader {}\n",
                      QUrl(QStringLiteral("qrc:/test/FontProbe.qml")));
    const QUrl folder = QUrl::fromLocalFile(dir.path());
    // The folder is set as an initial property, so it is already there when the component
    // completes.
    QScopedPointer<QObject> loader(component.createWithInitialProperties({{QStringLiteral("fontDirectory"), folder}}));
    QVERIFY2(loader, qPrintable(component.errorString()));

    // The scan may need the event loop, so the test waits up to ten seconds for the folder's log
    // line. The loadFont lines are read right after it and must be logged by then.
    QTRY_COMPARE_WITH_TIMEOUT(countMessages(QStringLiteral("fontDirectory: ") + folder.toString()), 1, 10000);
    QStringList loaded = messages.filter(QStringLiteral("loadFont: "));
    QCOMPARE(loaded.size(), 2);
    QVERIFY2(loaded.filter(QStringLiteral("first.otf")).size() == 1, qPrintable(loaded.join('\n')));
    // The log shows URLs, in which the space of the file name is written as %20.
    QVERIFY2(loaded.filter(QStringLiteral("second%20font.ttf")).size() == 1, qPrintable(loaded.join('\n')));
    QVERIFY(loaded.first().startsWith(QStringLiteral("loadFont: Source Han Sans SC from ")));

    // The font loaders are kept by the loader and go with it.
    QList<QPointer<QObject>> owned;
    for (const QVariant &v : loader->property("_fonts").toList()) {
        QObject *font = v.value<QObject *>();
        // Entries of other kinds are passed over. The class is tested by name, since its header is
        // private to Qt.
        if (font && font->inherits("QQuickFontLoader"))
            owned << font;
    }
    QCOMPARE(owned.size(), 2);
    loader.reset();
    // Objects released through deleteLater() would otherwise wait for the event loop; this carries
    // out those deletions now, so the guarded pointers can be checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject> &font : qAsConst(owned))
        QVERIFY(font.isNull());
}

QTEST_MAIN(TestThemeSwitch)
#include "tst_themeswitch.moc"
