// SPDX-License-Identifier: MIT
// The built-in setting data, evaluated the way the interface's setting store
// evaluates it: every expression in one scope that holds the 25 mirrored
// settings and the store's helper functions, mirrors refreshed in their order.
#include "hostservices.h"
#include "settingmap.h"

#include <QJSEngine>
#include <QtTest>

namespace {
// Evaluates the built-in setting expressions in a QJSEngine with a small model of the interface's
// store. The script yields a function that takes the map of records and places the mirrored
// settings and the helpers on the global object, where call() finds them by name. initTestCase
// loads the map, runs that function and fills the mirrors once. The later tests share the map and
// the engine, so one that changes a record has to put it back.
const char kStore[] = R"JS(
(function (map) {
    var mirrorKeys = ["layer_height", "line_width", "wall_line_count", "infill_sparse_density",
        "material_print_temperature", "material_bed_temperature", "support_enable", "prime_tower_enable",
        "zig_zaggify_infill", "support_angle", "min_skin_width_for_expansion", "min_infill_area",
        "infill_before_walls", "infill_wipe_dist", "adhesion_type", "support_infill_rate",
        "small_feature_max_length", "speed_print", "speed_infill", "speed_wall", "support_material_flow",
        "infill_material_flow", "wall_material_flow", "small_feature_speed_factor", "minimum_support_area"];
    var raw = ["enum", "[int]", "str", "polygons"];
    var g = this;
    mirrorKeys.forEach(function (k) { g[k] = 0; });
    g.getEnumValue = function (key) {
        var v = map[key].getValue();
        if (typeof v === "string" && v.indexOf("eval") >= 0)
            v = eval(v);
        return v;
    };
    g.getValueByInfillPattern = function () {
        var p = map["infill_pattern"].getShowValue();
        if (p === "grid" || p === "tetrahedral" || p === "quarter_cubic") return 2;
        if (p === "triangles" || p === "trihexagon" || p === "cubic" || p === "cubicsubdiv") return 3;
        return 1;
    };
    function resolve(type, text) {
        if (raw.indexOf(type) >= 0)
            return (String(text).indexOf("eval") >= 0 || String(text).indexOf("getEnumValue") >= 0) ? eval(text) : text;
        return eval(text);
    }
    function normalise(type, v) {
        if (type === "float") return Number(v).toFixed(2);
        if (type === "int") return Math.round(Number(v)).toFixed(0);
        if (type === "bool") return v === true || v === "true";
        return v;
    }
    g.initSettingValue = function (key) {
        var r = map[key];
        var type = r.getType();
        var show = normalise(type, r.getShowValue());
        var def = normalise(type, resolve(type, r.getSourceValue()));
        if (show != def && r.getShowValue() !== "") { r.setIsCustomSetting(true); return show; }
        r.setIsCustomSetting(false);
        return def;
    };
    g.initSettingData = function () {
        mirrorKeys.forEach(function (k) { g[k] = g.initSettingValue(k); });
    };
    g.evaluate = function (text) { return eval(text); };
    g.resolve = resolve;
    g.normalise = normalise;
})
)JS";
} // namespace

class TestSettingExpressions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mirrorsResolve();
    void expressions_data();
    void expressions();
    void dependentDefaultFollows();

private:
    QJSValue call(const char *name, const QJSValueList &args = {});
    // Declared before the engine and so destroyed after it: the records outlive the script objects
    // that wrap them.
    SettingMap m_map;
    QJSEngine m_js;
};

QJSValue TestSettingExpressions::call(const char *name, const QJSValueList &args)
{
    // A script exception comes back as an error value and does not stop the test, so callers check
    // isError(). An unknown name gives undefined, with no error.
    return m_js.globalObject().property(QLatin1String(name)).call(args);
}

void TestSettingExpressions::initTestCase()
{
    // The settings are read from a resource path, so the resources must be registered before
    // load().
    HostServices::initResources();
    QVERIFY(m_map.load(":/host/data/settings.json"));
    QJSValue jsMap = m_js.newObject();
    for (const QString &key : m_map.allKeys())
        jsMap.setProperty(key, m_js.newQObject(m_map.record(key)));
    // newQObject takes ownership of parentless objects only; the records have a parent.
    QJSValue setup = m_js.evaluate(QString::fromUtf8(kStore));
    // A syntax error in the script would give an error object here, which is not callable.
    QVERIFY(setup.isCallable());
    // No this object is passed, so in this non-strict script "this" is the global object, and what
    // is set on it is visible to every evaluated expression.
    const QJSValue r = setup.call({jsMap});
    QVERIFY2(!r.isError(), qPrintable(r.toString()));
    // Mirrors are filled in one pass in list order. They start at 0, so an expression naming a
    // later mirror reads 0 instead of raising an error, and sees fresh values only of earlier
    // ones. Moving a key in the list can therefore change results.
    const QJSValue init = call("initSettingData");
    QVERIFY2(!init.isError(), qPrintable(init.toString()));
}

void TestSettingExpressions::mirrorsResolve()
{
    const QJSValue g = m_js.globalObject();
    // Floats pass through toFixed(2) and ints through rounding, so these mirrors hold text such as
    // "0.20" and "3". Bools stay real booleans.
    QCOMPARE(g.property("layer_height").toString(), QString("0.20"));
    QCOMPARE(g.property("line_width").toString(), QString("0.40"));
    QCOMPARE(g.property("wall_line_count").toString(), QString("3"));
    QCOMPARE(g.property("speed_infill").toString(), QString("60.00"));
    QCOMPARE(g.property("speed_wall").toString(), QString("30.00"));
    QCOMPARE(g.property("support_enable").toBool(), false);
    QCOMPARE(g.property("adhesion_type").toString(), QString("skirt"));
    QCOMPARE(g.property("material_print_temperature").toString(), QString("200.00"));
}

void TestSettingExpressions::expressions_data()
{
    QTest::addColumn<QString>("key");
    // One row for each setting, so a failure names its key. The map is filled by now, because
    // initTestCase runs before this function.
    for (const QString &key : m_map.allKeys())
        QTest::newRow(qPrintable(key)) << key;
}

void TestSettingExpressions::expressions()
{
    QFETCH(QString, key);
    SettingRecord *r = m_map.record(key);
    const QString type = r->getType();
    // Text-like types such as enum are returned unevaluated unless they contain a call to eval or
    // getEnumValue. A plain word like skirt would otherwise be looked up as a variable and fail.
    const QJSValue def = call("resolve", {type, r->getSourceValue()});
    QVERIFY2(!def.isError(), qPrintable("default: " + def.toString()));
    const QJSValue norm = call("normalise", {type, def});
    // A default that yields undefined or stray text turns into NaN when normalised, which this
    // catches.
    if (type == "float" || type == "int")
        QVERIFY2(std::isfinite(norm.toNumber()), qPrintable("default is not a number: " + def.toString()));
    if (type == "bool")
        QVERIFY2(def.isBool() || def.toString() == "true" || def.toString() == "false", qPrintable(def.toString()));

    // The result must be a real boolean; a number that merely counts as true is refused.
    const QJSValue enable = call("evaluate", {r->getEnableStatus()});
    QVERIFY2(enable.isBool(), qPrintable("enable: " + enable.toString()));

    const QJSValue min = call("evaluate", {r->getMin()});
    const QJSValue max = call("evaluate", {r->getMax()});
    QVERIFY2(!min.isError() && !max.isError(), qPrintable(min.toString() + " / " + max.toString()));
    if (type == "float" || type == "int") {
        // An undefined bound means no limit on that side, and the comparisons below leave it out.
        QVERIFY2(min.isUndefined() || std::isfinite(min.toNumber()), qPrintable("min: " + min.toString()));
        QVERIFY2(max.isUndefined() || std::isfinite(max.toNumber()), qPrintable("max: " + max.toString()));
        if (!min.isUndefined() && !max.isUndefined())
            QVERIFY2(min.toNumber() <= max.toNumber(), qPrintable(min.toString() + " > " + max.toString()));
        const double value = norm.toNumber();
        // The default was rounded to two decimals, so the bound is rounded to three before
        // comparing. A computed minimum of 0.30000000000000004 becomes 0.3 and accepts a default
        // of 0.30.
        if (!min.isUndefined())
            QVERIFY2(value >= std::round(min.toNumber() * 1000) / 1000,
                     qPrintable(QString("default %1 < min %2").arg(value).arg(min.toNumber())));
        // The same for the upper side: a maximum computed as 0.7999999999999999 becomes 0.8 and
        // accepts 0.80.
        if (!max.isUndefined())
            QVERIFY2(value <= std::round(max.toNumber() * 1000) / 1000,
                     qPrintable(QString("default %1 > max %2").arg(value).arg(max.toNumber())));
    }

    if (type == "enum" || type == "extruder" || type == "optional_extruder") {
        // The options are an object whose keys are the allowed values.
        const QJSValue options = call("evaluate", {r->getOptions()});
        QVERIFY2(options.isObject() && !options.isError(), qPrintable("options: " + options.toString()));
        const QStringList keys = m_js.evaluate("Object.keys").call({options}).toVariant().toStringList();
        QVERIFY(!keys.isEmpty());
        // Object keys are text, so a numeric default is compared by its text form.
        QVERIFY2(keys.contains(def.toString()),
                 qPrintable(QString("default %1 not among %2").arg(def.toString(), keys.join(','))));
    }
}

void TestSettingExpressions::dependentDefaultFollows()
{
    // A setting that follows its default follows the settings it names.
    SettingRecord *shell = m_map.record("wall_thickness");
    shell->setIsCustomSetting(true);
    shell->setValue("wall_thickness", "2.00");
    SettingRecord *count = m_map.record("wall_line_count");
    // wall_thickness is not mirrored, so the new value must arrive through the live record,
    // without a refresh of the mirrors. With a line width of 0.40, a thickness of 2.00 gives 5
    // walls.
    QCOMPARE(call("resolve", {"int", count->getValue().toString()}).toInt(), 5);
    // Puts the shared record back to following its default.
    shell->setIsCustomSetting(false);
    shell->setValue("wall_thickness", "1.20");
    // resolve does not round as normalise does, and toInt cuts off the fraction, so a result just
    // below 3 would fail.
    QCOMPARE(call("resolve", {"int", count->getValue().toString()}).toInt(), 3);
}

// A core application is enough, since the script engine needs no window system.
QTEST_GUILESS_MAIN(TestSettingExpressions)
#include "tst_settingexpressions.moc"
