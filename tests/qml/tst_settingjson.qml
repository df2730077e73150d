import QtQuick 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "settings"

// The setting metadata store against a fixture profile: normalisation,
// validation, custom flags, refreshes and the helpers that expressions call.
TestCase {
    id: testCase
    name: "SettingJson"
    when: windowShown

    Component {
        id: fixtureComponent
        SettingFixture {
            SettingRecord { key: "probe"; classType: "Experimental" }
        }
    }
    Component {
        id: bareSourceComponent
        QtObject {}
    }

    // A fresh profile in the store; fields of the probe record set in order.
    function load(fields) {
        var src = createTemporaryObject(fixtureComponent, testCase)
        SettingJson.useSettingSource(src)
        var probe = src.record("probe")
        for (var name in fields)
            probe[name] = fields[name]
        src.callLog.length = 0
        return src
    }

    function cleanupTestCase() {
        SettingJson.useSettingSource(createTemporaryObject(bareSourceComponent, testCase))
    }

    function test_startUpLoadsMirrors() {
        var src = load({})
        compare(SettingJson.layer_height, "0.20")
        compare(SettingJson.wall_line_count, "2")
        compare(SettingJson.support_enable, false)
        compare(SettingJson.adhesion_type, "skirt")
        compare(SettingJson.speed_wall, "30.00")
        compare(SettingJson.min_skin_width_for_expansion, "0.40", "expression reads a mirror")
        verify(SettingJson.jsonMaps["probe"] === src.record("probe"))
    }

    function test_mirrorOrder() {
        var src = load({})
        var expected = SettingJson.mirrorKeys
        compare(expected.length, 25)
        compare(expected[0], "layer_height")
        compare(expected[24], "minimum_support_area")
        SettingJson.initSettingData()
        var order = src.callLog.map(function (entry) { return entry.replace("custom:", "") })
        compare(order, expected)
        src.callLog.length = 0
        SettingJson.updateSettingData()
        var written = src.callLog.filter(function (entry) { return entry.indexOf("set:") === 0 })
        compare(written, expected.map(function (key) { return "set:" + key }))
    }

    function test_updateSettingDataFollowsEdits() {
        load({})
        SettingJson.setSettingValue("speed_print", "80")
        compare(SettingJson.speed_print, "60.00", "mirrors change only on a refresh")
        SettingJson.updateSettingData()
        compare(SettingJson.speed_print, "80.00")
    }

    function test_setSettingValue_data() {
        return [
            { tag: "float two decimals", type: "float", source: "0.2", entry: "0.2", stored: "0.20", custom: false },
            { tag: "float differs", type: "float", source: "0.2", entry: "0.3", stored: "0.30", custom: true },
            { tag: "float comma", type: "float", source: "0.2", entry: "0,25", stored: "0.25", custom: true },
            { tag: "float default expression", type: "float", source: "layer_height * 2", entry: "0.4", stored: "0.40", custom: false },
            { tag: "int tie up", type: "int", source: "3", entry: "2.5", stored: "3", custom: false },
            { tag: "int rounds", type: "int", source: "3", entry: "3.6", stored: "4", custom: true },
            { tag: "int negative tie", type: "int", source: "0", entry: "-2.5", stored: "-3", custom: true },
            { tag: "int negative zero", type: "int", source: "0", entry: "-0.4", stored: "0", custom: false },
            { tag: "bool true against false", type: "bool", source: "false", entry: "true", stored: true, custom: true },
            { tag: "bool false is default", type: "bool", source: "false", entry: "false", stored: false, custom: false },
            { tag: "bool boolean entry", type: "bool", source: "true", entry: true, stored: true, custom: false },
            { tag: "bool other text", type: "bool", source: "true", entry: "yes", stored: false, custom: true },
            { tag: "enum other option", type: "enum", source: "skirt", entry: "brim", stored: "brim", custom: true },
            { tag: "enum default", type: "enum", source: "skirt", entry: "skirt", stored: "skirt", custom: false },
            { tag: "str raw default", type: "str", source: "G28", entry: "G28", stored: "G28", custom: false },
            { tag: "list", type: "[int]", source: "[]", entry: "[0, 90]", stored: "[0, 90]", custom: true },
            { tag: "enum default via getEnumValue", type: "enum", source: "getEnumValue('adhesion_type')", entry: "skirt", stored: "skirt", custom: false }
        ]
    }

    function test_setSettingValue(data) {
        var src = load({ type: data.type, sourceValue: data.source, value: "" })
        SettingJson.setSettingValue("probe", data.entry)
        var probe = src.record("probe")
        compare(probe.resolved, data.stored)
        compare(probe.isCustom, data.custom)
        compare(src.callLog, ["custom:probe", "set:probe"], "flag first, value last")
    }

    function test_checkSettingValue_data() {
        return [
            { tag: "empty float", type: "float", min: "", max: "", entry: "", ok: false },
            { tag: "empty bool", type: "bool", min: "", max: "", entry: "", ok: false },
            { tag: "empty enum", type: "enum", min: "", max: "", entry: "", ok: false },
            { tag: "bool", type: "bool", min: "1", max: "2", entry: "true", ok: true },
            { tag: "enum", type: "enum", min: "", max: "", entry: "brim", ok: true },
            { tag: "str", type: "str", min: "", max: "", entry: "anything", ok: true },
            { tag: "list", type: "[int]", min: "", max: "", entry: "[1,2]", ok: true },
            { tag: "polygons", type: "polygons", min: "", max: "", entry: "[[0,0]]", ok: true },
            { tag: "min rounded, passes", type: "float", min: "0.12345", max: "", entry: "0.1232", ok: true },
            { tag: "min rounded, equal", type: "float", min: "0.12345", max: "", entry: "0.123", ok: true },
            { tag: "min rounded, below", type: "float", min: "0.12345", max: "", entry: "0.1229", ok: false },
            { tag: "max inclusive", type: "float", min: "", max: "300", entry: "300", ok: true },
            { tag: "max exceeded", type: "float", min: "", max: "300", entry: "300.01", ok: false },
            { tag: "max rounded", type: "float", min: "", max: "2.0004", entry: "2.0004", ok: false },
            { tag: "zero minimum is a bound", type: "float", min: "0", max: "", entry: "-1", ok: false },
            { tag: "zero minimum inclusive", type: "float", min: "0", max: "", entry: "0", ok: true },
            { tag: "zero maximum is a bound", type: "int", min: "", max: "0", entry: "1", ok: false },
            { tag: "no bounds", type: "float", min: "", max: "", entry: "-99999", ok: true },
            { tag: "int within", type: "int", min: "0", max: "10", entry: "10", ok: true },
            { tag: "int above", type: "int", min: "0", max: "10", entry: "11", ok: false },
            { tag: "comma within", type: "float", min: "", max: "0.4", entry: "0,3", ok: true },
            { tag: "comma above", type: "float", min: "", max: "0.4", entry: "0,5", ok: false },
            { tag: "not a number", type: "float", min: "0", max: "1", entry: "abc", ok: false },
            { tag: "bound reads mirror", type: "float", min: "", max: "line_width * 2", entry: "0.8", ok: true },
            { tag: "bound reads mirror, above", type: "float", min: "", max: "line_width * 2", entry: "0.81", ok: false },
            { tag: "bound calls the store", type: "float", min: "getValueByInfillPattern()", max: "", entry: "1.9", ok: false }
        ]
    }

    function test_checkSettingValue(data) {
        var src = load({ type: data.type, sourceValue: "0", min: data.min, max: data.max })
        compare(SettingJson.checkSettingValue("probe", data.entry), data.ok)
        compare(src.callLog, [], "validation writes nothing")
    }

    function test_initSettingValue_data() {
        return [
            { tag: "no stored value", type: "float", source: "0.2", show: "", value: "0.3", result: "0.20", custom: false },
            { tag: "stored differs", type: "float", source: "0.2", show: "0.3", value: "0.3", result: "0.30", custom: true },
            { tag: "stored equals after normalising", type: "float", source: "0.2", show: "0.20", value: "0.2", result: "0.20", custom: false },
            { tag: "int stored", type: "int", source: "3", show: "3.0", value: "3", result: "3", custom: false },
            { tag: "bool stored true", type: "bool", source: "false", show: "true", value: "false", result: true, custom: true },
            { tag: "bool stored boolean", type: "bool", source: "true", show: true, value: "true", result: true, custom: false },
            { tag: "enum stored", type: "enum", source: "skirt", show: "brim", value: "brim", result: "brim", custom: true },
            { tag: "default expression", type: "float", source: "layer_height * 3", show: "", value: "", result: "0.60", custom: false },
            { tag: "infill multiplier", type: "float", source: "getValueByInfillPattern() * 0.5", show: "", value: "", result: "1.00", custom: false },
            { tag: "extruder evaluated", type: "extruder", source: "'0'", show: "", value: "", result: "0", custom: false }
        ]
    }

    function test_initSettingValue(data) {
        var src = load({ type: data.type, sourceValue: data.source, showValue: data.show, value: data.value, isCustom: !data.custom })
        compare(SettingJson.initSettingValue("probe"), data.result)
        var probe = src.record("probe")
        compare(probe.isCustom, data.custom)
        compare(probe.setValueCount, 0, "nothing but the flag is written")
    }

    function test_getSettingValue_data() {
        return [
            { tag: "custom takes stored", type: "float", show: "0.3", value: "0.25", custom: true, result: "0.30" },
            { tag: "not custom takes current", type: "float", show: "0.3", value: "0.25", custom: false, result: "0.25" },
            { tag: "current expression", type: "float", show: "", value: "line_width / 2", custom: false, result: "0.20" },
            { tag: "int", type: "int", show: "", value: "7.5", custom: false, result: "8" },
            { tag: "bool", type: "bool", show: "", value: "support_enable", custom: false, result: false },
            { tag: "enum raw", type: "enum", show: "", value: "lines", custom: false, result: "lines" },
            { tag: "enum via getEnumValue", type: "enum", show: "", value: "getEnumValue('infill_pattern')", custom: false, result: "grid" }
        ]
    }

    function test_getSettingValue(data) {
        var src = load({ type: data.type, sourceValue: "0", showValue: data.show, value: data.value, isCustom: data.custom })
        compare(SettingJson.getSettingValue("probe"), data.result)
        compare(src.record("probe").resolved, data.result, "written back")
        compare(src.callLog, ["set:probe"])
    }

    function test_updateGlobalSettingValue() {
        var src = load({})
        src.record("speed_print").showValue = "80"
        SettingJson.updateGlobalSettingValue()
        compare(SettingJson.globalSettingKeys, src.globalKeys)
        var keys = src.globalKeys
        var expected = keys.map(function (k) { return "custom:" + k })
                .concat(keys.map(function (k) { return "set:" + k }))
        compare(src.callLog, expected, "all flags settled before any value is written")
        compare(src.record("infill_line_distance").resolved, "4.00", "0.4 * 100 / 20 * 2 (grid)")
    }

    function test_getValueByInfillPattern_data() {
        return [
            { tag: "grid", pattern: "grid", result: 2 },
            { tag: "tetrahedral", pattern: "tetrahedral", result: 2 },
            { tag: "quarter_cubic", pattern: "quarter_cubic", result: 2 },
            { tag: "triangles", pattern: "triangles", result: 3 },
            { tag: "trihexagon", pattern: "trihexagon", result: 3 },
            { tag: "cubic", pattern: "cubic", result: 3 },
            { tag: "cubicsubdiv", pattern: "cubicsubdiv", result: 3 },
            { tag: "lines", pattern: "lines", result: 1 },
            { tag: "empty", pattern: "", result: 1 }
        ]
    }

    function test_getValueByInfillPattern(data) {
        var src = load({})
        src.record("infill_pattern").showValue = data.pattern
        compare(SettingJson.getValueByInfillPattern(), data.result)
    }

    function test_findIndexByType_data() {
        var options = { "skirt": "Skirt", "brim": "Brim", "raft": "Raft" }
        return [
            { tag: "first", map: options, type: "skirt", index: 0 },
            { tag: "last", map: options, type: "raft", index: 2 },
            { tag: "absent", map: options, type: "none", index: 3 },
            { tag: "prototype name", map: options, type: "constructor", index: 3 },
            { tag: "same label, first wins", map: { "a": "Same", "b": "Other", "c": "Same" }, type: "c", index: 0 },
            { tag: "empty options", map: {}, type: "skirt", index: 0 },
            { tag: "no options", map: undefined, type: "skirt", index: 0 }
        ]
    }

    function test_findIndexByType(data) {
        compare(SettingJson.findIndexByType(data.map, data.type), data.index)
    }

    function test_options() {
        load({})
        var options = SettingJson.getSettingOptions("adhesion_type")
        compare(Object.keys(options), ["skirt", "brim", "raft", "none"], "object text read as a value, in order")
        compare(options.brim, "Brim")
        compare(SettingJson.getSettingOptions("infill_pattern").cubic, "Cubic")
        compare(SettingJson.getSettingOptions("layer_height"), undefined)
        compare(SettingJson.getSettingOptions("support_enable"), undefined)
    }

    function test_getSettingEnable_data() {
        return [
            { tag: "true", expr: "true", result: true },
            { tag: "false", expr: "false", result: false },
            { tag: "empty text result", expr: "''", result: true },
            { tag: "no expression", expr: "", result: true },
            { tag: "reads a mirror", expr: "support_enable", result: false },
            { tag: "calls the store", expr: "getEnumValue('adhesion_type') === 'skirt'", result: true }
        ]
    }

    function test_getSettingEnable(data) {
        load({ enableStatus: data.expr })
        compare(SettingJson.getSettingEnable("probe"), data.result)
    }

    function test_getEnumValue_data() {
        return [
            { tag: "plain", value: "brim", result: "brim" },
            { tag: "eval", value: "eval('1 + 1')", result: 2 },
            { tag: "getEnumValue without eval", value: "getEnumValue('x')", result: "getEnumValue('x')" }
        ]
    }

    function test_getEnumValue(data) {
        load({ type: "enum", value: data.value })
        compare(SettingJson.getEnumValue("probe"), data.result)
    }

    function test_recordFields() {
        load({ min: "layer_height / 2", max: "line_width * 3", unit: "mm", label: "Probe", description: "Probe setting",
               paramLevel: "3", type: "polygons" })
        compare(SettingJson.getMinValue("probe"), 0.1)
        compare(SettingJson.getMaxValue("probe"), 0.4 * 3)
        compare(SettingJson.getSettingType("probe"), "polygons")
        compare(SettingJson.getLabel("probe"), "Probe")
        compare(SettingJson.getDescription("probe"), "Probe setting")
        compare(SettingJson.getUnitStr("probe"), "mm")
        compare(SettingJson.getClassTypeBykey("probe"), "Experimental")
        compare(SettingJson.getParamLevelBykey("probe"), "3")
    }

    function test_keyLists() {
        var src = load({})
        compare(SettingJson.getClassTypeList(), src.classTypes)
        compare(SettingJson.getAllSettingKeyList(), src.getAllSettingKey())
        src.record("support_angle").showValue = "60"
        compare(SettingJson.getSpecialKeys(), ["support_angle", "support_infill_rate"])
        verify(src.record("support_angle").isCustom, "special keys get their flags settled")
        SettingJson.deleteSpecialSetting()
        compare(src.deleteSpecialCount, 1)
    }

    function test_failureLeavesRecordUnchanged_data() {
        return [
            { tag: "missing key", call: function () { SettingJson.setSettingValue("no_such_key", "1") }, message: "no_such_key" },
            { tag: "bad default", fields: { sourceValue: "layer_height +* 2" },
              call: function () { SettingJson.setSettingValue("probe", "1") }, message: "probe" },
            { tag: "unknown name in bound", fields: { min: "no_such_name" },
              call: function () { SettingJson.checkSettingValue("probe", "1") }, message: "probe" },
            { tag: "bound of a switch", fields: { type: "bool", max: "(" },
              call: function () { SettingJson.checkSettingValue("probe", "true") }, message: "probe" },
            { tag: "bad current value", fields: { value: "line_width +" },
              call: function () { SettingJson.getSettingValue("probe") }, message: "probe" }
        ]
    }

    function test_failureLeavesRecordUnchanged(data) {
        var src = load(data.fields || {})
        var thrown = ""
        try {
            data.call()
        } catch (error) {
            thrown = error.message
        }
        verify(thrown.indexOf(data.message) >= 0, thrown)
        compare(src.callLog, [], "nothing written")
    }

    function test_refreshStopsAtFailingKey() {
        var src = load({})
        src.record("support_enable").value = "support_enable &&"
        src.record("layer_height").isCustom = true
        src.record("layer_height").showValue = "0.3"
        var thrown = false
        try {
            SettingJson.updateSettingData()
        } catch (error) {
            thrown = true
        }
        verify(thrown)
        compare(SettingJson.layer_height, "0.30", "keys before the failing one are updated")
        compare(SettingJson.prime_tower_enable, false, "keys after it keep their values")
        verify(src.callLog.indexOf("set:support_enable") < 0)
    }

    // The simulated host's own map: every setting resolves, is enabled or
    // not, offers its options and accepts its own default.
    function test_hostMap() {
        if (typeof actionCommands.getJsonMap !== "function")
            skip("the host offers no setting map")
        SettingJson.useSettingSource(null)
        var keys = SettingJson.getAllSettingKeyList()
        verify(keys.length > 300, "keys: " + keys.length)
        verify(SettingJson.getClassTypeList().length > 0)
        compare(SettingJson.layer_height !== 0, true, "mirrors loaded at start-up")
        var problems = []
        for (var i = 0; i < keys.length; ++i) {
            var key = keys[i]
            try {
                var type = SettingJson.getSettingType(key)
                var value = SettingJson.initSettingValue(key)
                SettingJson.getSettingEnable(key)
                if (type === "enum" || type === "optional_extruder" || type === "extruder") {
                    var options = SettingJson.getSettingOptions(key)
                    if (SettingJson.findIndexByType(options, value) >= Object.keys(options).length)
                        problems.push(key + ": default " + value + " is no option")
                } else if (type === "float" || type === "int") {
                    if (!SettingJson.checkSettingValue(key, String(value)))
                        problems.push(key + ": default " + value + " out of bounds")
                }
                if (isNaN(Number(SettingJson.getParamLevelBykey(key))))
                    problems.push(key + ": level not a number")
                if (SettingJson.getClassTypeList().indexOf(SettingJson.getClassTypeBykey(key)) < 0)
                    problems.push(key + ": unknown class type")
            } catch (error) {
                problems.push(key + ": " + error.message)
            }
        }
        compare(problems, [])
        SettingJson.updateGlobalSettingValue()
        verify(SettingJson.globalSettingKeys.length > 0)
    }

    function test_sourceWithoutSettings() {
        SettingJson.useSettingSource(createTemporaryObject(bareSourceComponent, testCase))
        compare(Object.keys(SettingJson.jsonMaps).length, 0)
        compare(SettingJson.getAllSettingKeyList(), [])
        compare(SettingJson.getClassTypeList(), [])
        SettingJson.updateGlobalSettingValue()
        compare(SettingJson.globalSettingKeys, [])
        SettingJson.deleteSpecialSetting()
    }
}
