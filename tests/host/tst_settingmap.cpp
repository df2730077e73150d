// SPDX-License-Identifier: MIT
#include "hostservices.h"
#include "settingmap.h"

#include <QJSEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks that a settings description in JSON turns into a map of records whose values, options and
// metadata can be relied on. Some tests load the built-in data from the resources, which
// initTestCase() has to register first; others pass small documents to loadData() to provoke a
// single case. Table-driven tests get their rows from the _data() slot of the same name. Each test
// builds its own SettingMap, so no values pass from one to the next. The keys below have their
// types pinned by mirrorKeys().
const QStringList kMirrorKeys {"layer_height",
                               "line_width",
                               "wall_line_count",
                               "infill_sparse_density",
                               "material_print_temperature",
                               "material_bed_temperature",
                               "support_enable",
                               "prime_tower_enable",
                               "zig_zaggify_infill",
                               "support_angle",
                               "min_skin_width_for_expansion",
                               "min_infill_area",
                               "infill_before_walls",
                               "infill_wipe_dist",
                               "adhesion_type",
                               "support_infill_rate",
                               "small_feature_max_length",
                               "speed_print",
                               "speed_infill",
                               "speed_wall",
                               "support_material_flow",
                               "infill_material_flow",
                               "wall_material_flow",
                               "small_feature_speed_factor",
                               "minimum_support_area"};

// Wraps the entry in a document whose one class is Quality, so any other classType in it counts as
// unlisted. The text is inserted as it is: the caller does the JSON escaping and may pass several
// objects joined by commas, as badEntry() does.
QByteArray oneSetting(const QByteArray &entry)
{
    return "{\"classTypes\": [\"Quality\"], \"settings\": [" + entry + "]}";
}
} // namespace

class TestSettingMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { HostServices::initResources(); }
    void builtInData();
    void mirrorKeys_data();
    void mirrorKeys();
    void badFile_data();
    void badFile();
    void badEntry_data();
    void badEntry();
    void optionsKeepOrder();
    void recordValues_data();
    void recordValues();
    void setValueForOtherKeyIgnored();
    void profileApplied();
    void specialSettingsReset();
};

void TestSettingMap::builtInData()
{
    SettingMap map;
    QVERIFY2(map.load(":/host/data/settings.json"), qPrintable(map.errorString()));
    QVERIFY2(map.problems().isEmpty(), qPrintable(map.problems().join('\n')));
    QVERIFY(map.count() >= 300);

    QSet<QString> types, classes;
    QSet<int> levels;
    for (const QString &key : map.allKeys()) {
        SettingRecord *r = map.record(key);
        // A failed QVERIFY returns from the test function, so the calls below never run on a null
        // record.
        QVERIFY(r);
        types << r->getType();
        classes << r->getclasstypevalue();
        levels << r->getParamLevel();
        QVERIFY2(!r->getlabel().isEmpty() && !r->getDescription().isEmpty(), qPrintable(key));
        QVERIFY2(!r->getEnableStatus().isEmpty(), qPrintable(key + ": every setting needs an enable expression"));
        // Options and type must agree in both directions: an enum or a type ending in "extruder"
        // without options fails, and so does a float or bool that has some.
        const bool choice = r->getType() == "enum" || r->getType().endsWith("extruder");
        QCOMPARE(!r->getOptions().isEmpty(), choice);
    }
    const QStringList known = SettingMap::knownTypes();
    // Equality of the sets works both ways. A type in the data that knownTypes() lacks fails, and
    // so does a known type that no setting uses; adding a type therefore needs at least one
    // setting of it.
    QCOMPARE(types, QSet<QString>(known.cbegin(), known.cend()));
    QCOMPARE(levels, (QSet<int> {1, 2, 3}));
    const QStringList classTypes = map.classTypes();
    for (const char *c : {"Quality", "Shell", "Infill", "Material", "Speed", "Travel", "Cooling", "Support", "Adhesion",
                          "Special Modes", "Experimental"})
        QVERIFY2(classTypes.contains(QLatin1String(c)), c);
    // Every listed class must be used by some setting and every used class must be listed, so an
    // empty class cannot stay in the data.
    QCOMPARE(QSet<QString>(classTypes.cbegin(), classTypes.cend()), classes);

    // The key lists name only keys of the map.
    const QVariantMap json = map.jsonMap();
    QCOMPARE(json.size(), map.count());
    for (const QStringList &list : {map.globalKeys(), map.specialKeys(), map.allKeys()}) {
        QVERIFY(!list.isEmpty());
        for (const QString &key : list)
            QVERIFY2(json.contains(key), qPrintable(key));
    }
    // The map handed out as QVariantMap carries each record as a QObject pointer, so the value has
    // to be unpacked as QObject and then cast.
    QVERIFY(qobject_cast<SettingRecord *>(json.value("layer_height").value<QObject *>()));
}

// Gives each key the type float unless it is named as an exception: the four in the set are bool,
// wall_line_count is int and adhesion_type is enum. A new key of another type in kMirrorKeys needs
// an exception here too, or its row expects float.
void TestSettingMap::mirrorKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    const QSet<QString> bools {"support_enable", "prime_tower_enable", "zig_zaggify_infill", "infill_before_walls"};
    for (const QString &key : kMirrorKeys) {
        QString type = bools.contains(key) ? "bool" : "float";
        if (key == "wall_line_count")
            type = "int";
        if (key == "adhesion_type")
            type = "enum";
        QTest::newRow(qPrintable(key)) << key << type;
    }
}

void TestSettingMap::mirrorKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, type);
    SettingMap map;
    QVERIFY(map.load(":/host/data/settings.json"));
    SettingRecord *r = map.record(key);
    QVERIFY(r);
    QCOMPARE(r->getType(), type);
}

void TestSettingMap::badFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated") << QByteArray("{\"settings\": [") << "not valid JSON";
    QTest::newRow("not JSON") << QByteArray("<settings/>") << "not valid JSON";
    QTest::newRow("array") << QByteArray("[1, 2]") << "no \"settings\" list";
    QTest::newRow("no settings") << QByteArray("{\"classTypes\": []}") << "no \"settings\" list";
    QTest::newRow("settings not a list") << QByteArray("{\"settings\": {}}") << "no \"settings\" list";
    QTest::newRow("empty file") << QByteArray() << "not valid JSON";
}

void TestSettingMap::badFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    SettingMap map;
    // A good document goes in first, so that the checks at the end prove that a failed load
    // empties the map rather than leaving the earlier setting "a" behind.
    QVERIFY(map.loadData(oneSetting("{\"key\": \"a\", \"type\": \"int\", \"classType\": \"Quality\"}"), "good"));
    QCOMPARE(map.count(), 1);
    // The message must be announced before the call that logs it. An announced message that never
    // comes fails the test, so this also checks that the warning is given. Escaping keeps the
    // quotes and other signs of the text literal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    QVERIFY(!map.loadData(content, "bad.json"));
    QVERIFY2(map.errorString().contains(message) && map.errorString().contains("bad.json"),
             qPrintable(map.errorString()));
    QCOMPARE(map.count(), 0);
    QVERIFY(map.jsonMap().isEmpty());
    QVERIFY(!map.record("a"));
}

void TestSettingMap::badEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no key") << QByteArray("{\"type\": \"int\", \"classType\": \"Quality\"}") << "no key";
    QTest::newRow("no type") << QByteArray("{\"key\": \"b\", \"classType\": \"Quality\"}") << "no type";
    QTest::newRow("twice") << QByteArray("{\"key\": \"a\", \"type\": \"int\", \"classType\": \"Quality\"}")
                           << "defined twice";
    QTest::newRow("class") << QByteArray("{\"key\": \"b\", \"type\": \"int\", \"classType\": \"Nowhere\"}")
                           << "not listed";
    QTest::newRow("level") << QByteArray(
        "{\"key\": \"b\", \"type\": \"int\", \"classType\": \"Quality\", \"level\": 7}")
                           << "level 7";
    // The only option is a list of one string, "x", where a value and its label are needed.
    QTest::newRow("options") << QByteArray(
        "{\"key\": \"b\", \"type\": \"enum\", \"classType\": \"Quality\", \"options\": [[\"x\"]]}")
                             << "pair";
}

// One bad entry does not fail the load: loadData() still returns true, the good entry "a" stays,
// and the bad one is left out and recorded as exactly one problem. In the row "twice" the key list
// stays at a single "a".
void TestSettingMap::badEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, problem);
    SettingMap map;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(problem)));
    const QByteArray data
        = oneSetting("{\"key\": \"a\", \"type\": \"int\", \"classType\": \"Quality\", \"default\": \"3\"}, " + entry);
    QVERIFY(map.loadData(data, "entries"));
    QCOMPARE(map.allKeys(), QStringList {"a"});
    QCOMPARE(map.problems().size(), 1);
    QVERIFY2(map.problems().first().contains(problem), qPrintable(map.problems().first()));
}

// Options come as a list of pairs because their order matters. "z" stands before "a" here, so
// sorting by key anywhere on the way would show up as a, z.
void TestSettingMap::optionsKeepOrder()
{
    SettingMap map;
    QVERIFY(
        map.loadData(oneSetting("{\"key\": \"p\", \"type\": \"enum\", \"classType\": \"Quality\", \"default\": \"z\","
                                " \"options\": [[\"z\", \"Zed \\\"q\\\"\"], [\"a\", \"Ay\"]]}"),
                     "options"));
    // The expected text is a JavaScript object literal. The parentheses make it an expression,
    // since a leading brace alone would be read as a block, and the quotes inside the label must
    // stay escaped for it to evaluate.
    QCOMPARE(map.record("p")->getOptions(), QString("({\"z\": \"Zed \\\"q\\\"\", \"a\": \"Ay\"})"));
    QJSEngine js;
    const QJSValue o = js.evaluate(map.record("p")->getOptions());
    QVERIFY(!o.isError());
    // Object.keys lists string keys like these in the order they were inserted, so the order is
    // checked as a script would see it.
    QCOMPARE(js.evaluate("Object.keys").call({o}).toVariant().toStringList(), (QStringList {"z", "a"}));
}

void TestSettingMap::recordValues_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("show");
    QTest::addColumn<QVariant>("current");
    QTest::newRow("custom text") << true << QVariant("0.30") << QVariant("0.30") << QVariant("0.30");
    QTest::newRow("custom bool") << true << QVariant(true) << QVariant(true) << QVariant(true);
    // Without the custom flag the value set is kept only as the resolved one: resolvedValue()
    // gives "0.20", while getValue() stays at the default "0.2" and nothing is shown. The
    // different spelling tells the two apart.
    QTest::newRow("default again") << false << QVariant("0.20") << QVariant("") << QVariant("0.2");
}

void TestSettingMap::recordValues()
{
    QFETCH(bool, custom);
    QFETCH(QVariant, value);
    QFETCH(QVariant, show);
    QFETCH(QVariant, current);
    SettingMap map;
    QVERIFY(map.loadData(
        oneSetting(
            "{\"key\": \"layer_height\", \"type\": \"float\", \"classType\": \"Quality\", \"default\": \"0.2\"}"),
        "r"));
    SettingRecord *r = map.record("layer_height");
    QCOMPARE(r->getShowValue(), QVariant(QString()));
    QCOMPARE(r->getValue(), QVariant("0.2"));
    // The spy starts before the flag is changed, so the single signal expected below covers
    // setIsCustomSetting() and setValue() together.
    QSignalSpy changed(r, &SettingRecord::valueChanged);
    r->setIsCustomSetting(custom);
    r->setValue("layer_height", value);
    QCOMPARE(r->getShowValue(), show);
    QCOMPARE(r->getValue(), current);
    QCOMPARE(r->resolvedValue(), value);
    QCOMPARE(r->getIsCustomSetting(), custom);
    QCOMPARE(changed.count(), 1);
    // Setting the same value again must stay silent, so the count remains at 1.
    r->setValue("layer_height", value);
    QCOMPARE(changed.count(), 1);
}

// The key passed to setValue() acts as a check against the record's own key. On a mismatch it
// warns and changes nothing, so getValue() still gives the default "3" and the shown value stays
// empty.
void TestSettingMap::setValueForOtherKeyIgnored()
{
    SettingMap map;
    QVERIFY(map.loadData(
        oneSetting("{\"key\": \"a\", \"type\": \"int\", \"classType\": \"Quality\", \"default\": \"3\"}"), "r"));
    SettingRecord *r = map.record("a");
    r->setIsCustomSetting(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("another key"));
    r->setValue("b", "5");
    QCOMPARE(r->getValue(), QVariant("3"));
    QCOMPARE(r->getShowValue(), QVariant(QString()));
}

void TestSettingMap::profileApplied()
{
    SettingMap map;
    QVERIFY(map.load(":/host/data/settings.json"));
    QVERIFY(map.applyProfile("low"));
    SettingRecord *layer = map.record("layer_height");
    QCOMPARE(layer->getShowValue().toString(), QString("0.28"));
    QVERIFY(layer->getIsCustomSetting());
    QCOMPARE(layer->getValue().toString(), QString("0.28"));
    // Here "middle" goes back to the defaults: the 0.28 set by "low" must vanish from the shown
    // value, the custom flag must drop and getValue() must equal the source value again. Applying
    // it after "low" proves that one profile leaves nothing of the other.
    QVERIFY(map.applyProfile("middle"));
    QCOMPARE(layer->getShowValue().toString(), QString());
    QVERIFY(!layer->getIsCustomSetting());
    QCOMPARE(layer->getValue().toString(), layer->getSourceValue());
    // A plain string has to match the whole message, unlike the patterns used elsewhere.
    QTest::ignoreMessage(QtWarningMsg, "unknown profile nonesuch");
    QVERIFY(!map.applyProfile("nonesuch"));
}

void TestSettingMap::specialSettingsReset()
{
    SettingMap map;
    QVERIFY(map.load(":/host/data/settings.json"));
    const QStringList special = map.specialKeys();
    QVERIFY(special.contains("support_enable"));
    SettingRecord *r = map.record("support_enable");
    r->setIsCustomSetting(true);
    // The flag and a value are both set first, so the reset has something to undo in each of them.
    r->setValue("support_enable", true);
    map.resetSpecialSettings();
    QVERIFY(!r->getIsCustomSetting());
    QCOMPARE(r->getShowValue().toString(), QString());
}

// These tests need no window system, so a core application is enough. The moc include has to
// follow because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSettingMap)
#include "tst_settingmap.moc"
