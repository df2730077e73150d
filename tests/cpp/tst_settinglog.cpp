// SPDX-License-Identifier: MIT
// The console lines of the setting store, exactly as they reach the log.
#include "hostservices.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QScopedPointer>
#include <QtTest>

namespace {
// Filled by capture() and emptied by logLines() just before it evaluates a row's call.
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Script console output arrives as debug messages in the "qml" category. Those are kept and
    // not passed on; all others go to the earlier handler, so warnings still reach the test
    // output.
    if (type == QtDebugMsg && qstrcmp(context.category, "qml") == 0)
        captured << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

// All rows share one fixture with a single setting record, "probe". A row writes its type, limits
// and enable text into that record, evaluates one script call and compares the console lines it
// caused.
class TestSettingLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void logLines_data();
    void logLines();

private:
    QQmlEngine *m_engine = nullptr;
    // Members are destroyed before the QObject base deletes its children, so the fixture goes
    // before the engine that created it.
    QScopedPointer<QObject> m_fixture;
};

void TestSettingLog::initTestCase()
{
    QVERIFY(HostServices::loadModulePlugin());
    m_engine = new QQmlEngine(this);
    HostServices::addModuleImportPath(m_engine);
    QQmlComponent component(m_engine);
    // The URL places this inline source in tests/qml, so the import of "settings" is resolved
    // against that directory. On completion the fixture makes itself the setting source, which has
    // to happen before the rows call SettingJson.
    component.setData("import QtQml 2.15\n"
                      "import PlyvoUI 1.0\n"
                      "import \"settings\"\n"
                      "SettingFixture {\n"
                      "    SettingRecord { key: \"probe\" }\n"
                      "    Component.onCompleted: SettingJson.useSettingSource(this)\n"
                      "}\n",
                      QUrl::fromLocalFile(QStringLiteral(PLYVO_SOURCE_DIR "/tests/qml/SettingLogFixture.qml")));
    m_fixture.reset(component.create());
    QVERIFY2(m_fixture, qPrintable(component.errorString()));
    // Installed only once the fixture exists, so lines logged while it is being created are not
    // captured.
    previousHandler = qInstallMessageHandler(capture);
}

void TestSettingLog::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestSettingLog::logLines_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("enable");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("lines");

    // check.arg("0.1") gives the script text SettingJson.checkSettingValue("probe", "0.1").
    const QString check = QStringLiteral("SettingJson.checkSettingValue(\"probe\", \"%1\")");
    QTest::newRow("empty entry") << "float"
                                 << ""
                                 << ""
                                 << "true" << check.arg("") << QStringList {"----checkSettingValue value is empty"};
    QTest::newRow("empty switch entry") << "bool"
                                        << ""
                                        << ""
                                        << "true" << check.arg("")
                                        << QStringList {"----checkSettingValue value is empty"};
    // 0.1 lies below 0.12345, and the expected line shows the limit cut to three decimals, 0.123.
    QTest::newRow("below minimum") << "float"
                                   << "0.12345"
                                   << ""
                                   << "true" << check.arg("0.1")
                                   << QStringList {"----checkSettingValue min false, min: 0.123 key: probe"};
    // Unlike the line for the minimum, this one carries neither the limit nor the key.
    QTest::newRow("above maximum") << "float"
                                   << ""
                                   << "300"
                                   << "true" << check.arg("300.01") << QStringList {"----checkSettingValue max false"};
    // The value equals the maximum, so this row fixes the upper bound as inclusive: nothing is
    // logged.
    QTest::newRow("within bounds") << "int"
                                   << "0"
                                   << "300"
                                   << "true" << check.arg("300") << QStringList {};
    // The enable text here is two quote characters, not an empty string, and the expected line
    // still reports it as empty. That line ends in a space, which the exact comparison needs.
    QTest::newRow("empty enable") << "float"
                                  << ""
                                  << ""
                                  << "''"
                                  << "SettingJson.getSettingEnable(\"probe\")"
                                  << QStringList {"----getSettingEnable getSettingEnable is empty "};
    QTest::newRow("set enable") << "float"
                                << ""
                                << ""
                                << "true"
                                << "SettingJson.getSettingEnable(\"probe\")" << QStringList {};
}

void TestSettingLog::logLines()
{
    QFETCH(QString, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, enable);
    QFETCH(QString, call);
    QFETCH(QStringList, lines);

    QVariant found;
    // QML functions without declared types take and return QVariant, so the key is wrapped for the
    // call and the record is unwrapped from the result.
    QVERIFY(QMetaObject::invokeMethod(m_fixture.data(), "record", Q_RETURN_ARG(QVariant, found),
                                      Q_ARG(QVariant, QStringLiteral("probe"))));
    QObject *probe = found.value<QObject *>();
    QVERIFY(probe);
    // All four properties are written for every row, so nothing is left over from the row before.
    probe->setProperty("type", type);
    probe->setProperty("min", min);
    probe->setProperty("max", max);
    probe->setProperty("enableStatus", enable);

    // Cleared after the property writes, so lines those might log do not count towards the call.
    captured.clear();
    // The expression runs in the fixture's own context, where the imports of its document make the
    // name SettingJson known.
    QQmlExpression expression(qmlContext(m_fixture.data()), m_fixture.data(), call);
    expression.evaluate();
    // Without this check, a call that threw before logging would look like success in the rows
    // that expect no lines.
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QCOMPARE(captured, lines);
}

QTEST_MAIN(TestSettingLog)
#include "tst_settinglog.moc"
