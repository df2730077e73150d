pragma Singleton
import QtQml 2.15

// The print settings of the current profile, as the host's setting records
// hold them. Every panel that shows or edits a setting goes through here:
// expressions of the records are evaluated in this object's scope (so they can
// read the mirror properties below and call these functions by name), values
// are normalised by setting type, entries are validated against the bounds and
// accepted values are written back into the records.
QtObject {
    id: store

    // Setting key -> the host's setting record. Fetched once when the store is
    // created (see useSettingSource()).
    property var jsonMaps: ({})
    // The keys of the last updateGlobalSettingValue() call.
    property var globalSettingKeys: []

    // Resolved values of frequently shown settings, named after their keys.
    // Every refresh assigns them in this order.
    property var layer_height: 0
    property var line_width: 0
    property var wall_line_count: 0
    property var infill_sparse_density: 0
    property var material_print_temperature: 0
    property var material_bed_temperature: 0
    property var support_enable: 0
    property var prime_tower_enable: 0
    property var zig_zaggify_infill: 0
    property var support_angle: 0
    property var min_skin_width_for_expansion: 0
    property var min_infill_area: 0
    property var infill_before_walls: 0
    property var infill_wipe_dist: 0
    property var adhesion_type: 0
    property var support_infill_rate: 0
    property var small_feature_max_length: 0
    property var speed_print: 0
    property var speed_infill: 0
    property var speed_wall: 0
    property var support_material_flow: 0
    property var infill_material_flow: 0
    property var wall_material_flow: 0
    property var small_feature_speed_factor: 0
    property var minimum_support_area: 0

    // The object that hands out the setting map and the key lists; null means
    // the host's context object actionCommands.
    property QtObject settingSource: null

    // Expression text -> compiled function (null: evaluated as text).
    property var compiledExpressions: ({})

    readonly property var mirrorKeys: [
        "layer_height", "line_width", "wall_line_count", "infill_sparse_density",
        "material_print_temperature", "material_bed_temperature", "support_enable",
        "prime_tower_enable", "zig_zaggify_infill", "support_angle",
        "min_skin_width_for_expansion", "min_infill_area", "infill_before_walls",
        "infill_wipe_dist", "adhesion_type", "support_infill_rate",
        "small_feature_max_length", "speed_print", "speed_infill", "speed_wall",
        "support_material_flow", "infill_material_flow", "wall_material_flow",
        "small_feature_speed_factor", "minimum_support_area"
    ]

    Component.onCompleted: fetchSettingMap()

    // Points the store at another provider of setting records (an object with
    // the setting functions of actionCommands: getJsonMap(), getAllSettingKey()
    // ...), fetches its map and loads the mirror properties from it. A host
    // that creates its records after the engine calls this once; tests use it
    // to hand in their own records.
    function useSettingSource(source) {
        settingSource = source
        fetchSettingMap()
    }

    // ---- refreshes ----------------------------------------------------------

    function initSettingData() {
        for (var i = 0; i < mirrorKeys.length; ++i)
            store[mirrorKeys[i]] = initSettingValue(mirrorKeys[i])
    }

    function updateSettingData() {
        for (var i = 0; i < mirrorKeys.length; ++i)
            store[mirrorKeys[i]] = getSettingValue(mirrorKeys[i])
    }

    // Before a slice: settle every custom flag first, then write every
    // resolved value back, so the host holds concrete values for all global
    // settings.
    function updateGlobalSettingValue() {
        globalSettingKeys = callSource("getGlobalSettingKey", [])
        var keys = globalSettingKeys
        var i
        for (i = 0; i < keys.length; ++i)
            initSettingValue(keys[i])
        for (i = 0; i < keys.length; ++i)
            getSettingValue(keys[i])
    }

    // ---- key lists ----------------------------------------------------------

    function getSpecialKeys() {
        var keys = callSource("getSpecialSettingKey", [])
        for (var i = 0; i < keys.length; ++i)
            initSettingValue(keys[i])
        return keys
    }

    function getClassTypeList() {
        return callSource("getClassTypeList", [])
    }

    function getAllSettingKeyList() {
        return callSource("getAllSettingKey", [])
    }

    function deleteSpecialSetting() {
        callSource("deleteSpecialSetting", undefined)
    }

    // ---- values -------------------------------------------------------------

    // The value to show after a profile was loaded: the stored value when
    // there is one that differs from the default, else the default. Settles
    // the custom flag.
    function initSettingValue(key) {
        var record = recordOf(key)
        var type = record.getType()
        var rawShow = record.getShowValue()
        var def = normalise(type, resolve(key, type, record.getSourceValue()))
        var show = normalise(type, rawShow)
        if (show != def && !isEmptyText(rawShow)) {
            record.setIsCustomSetting(true)
            return show
        }
        record.setIsCustomSetting(false)
        return def
    }

    // The current value (the stored one for a custom setting), written back.
    function getSettingValue(key) {
        var record = recordOf(key)
        var type = record.getType()
        var show = normalise(type, record.getShowValue())
        var cur = normalise(type, resolve(key, type, record.getValue()))
        var result = record.getIsCustomSetting() ? show : cur
        record.setValue(key, result)
        return result
    }

    // Stores an accepted entry and marks whether it differs from the default.
    function setSettingValue(key, value) {
        var record = recordOf(key)
        var type = record.getType()
        var def
        if (type === "float" || type === "int") {
            def = normalise(type, evaluate(key, record.getSourceValue()))
            value = normalise(type, value)
        } else {
            def = resolveRaw(key, record.getSourceValue())
            if (type === "bool") {
                def = normalise(type, def)
                value = normalise(type, value)
            }
        }
        record.setIsCustomSetting(def != value)
        record.setValue(key, value)
    }

    // Whether an entry may be stored. Bounds are rounded to three decimals and
    // inclusive; only numeric settings are checked against them.
    function checkSettingValue(key, value) {
        if (isEmptyText(value)) {
            console.log("----checkSettingValue value is empty")
            return false
        }
        var record = recordOf(key)
        var type = record.getType()
        var min = evaluate(key, record.getMin())
        var max = evaluate(key, record.getMax())
        if (type !== "float" && type !== "int")
            return true
        var number = toNumber(value)
        if (isNaN(number)) {
            console.log("----checkSettingValue value is not a number: " + value + " key: " + key)
            return false
        }
        if (hasBound(min)) {
            var low = roundBound(min)
            if (number < low) {
                console.log("----checkSettingValue min false, min: " + low + " key: " + key)
                return false
            }
        }
        if (hasBound(max) && number > roundBound(max)) {
            console.log("----checkSettingValue max false")
            return false
        }
        return true
    }

    function getSettingOptions(key) {
        var record = recordOf(key)
        var type = record.getType()
        if (type === "enum" || type === "optional_extruder" || type === "extruder")
            return evaluate(key, record.getOptions())
        return undefined
    }

    // An enable expression that yields nothing means "always enabled".
    function getSettingEnable(key) {
        var enable = evaluate(key, recordOf(key).getEnableStatus())
        if (enable === "" || enable === undefined || enable === null) {
            console.log("----getSettingEnable getSettingEnable is empty ")
            return true
        }
        return enable
    }

    function getEnumValue(key) {
        var value = recordOf(key).getValue()
        if (String(value).indexOf("eval") >= 0)
            return evaluate(key, value)
        return value
    }

    function getMinValue(key) {
        return evaluate(key, recordOf(key).getMin())
    }

    function getMaxValue(key) {
        return evaluate(key, recordOf(key).getMax())
    }

    // Line multiplier of the stored infill pattern, for expressions.
    function getValueByInfillPattern() {
        var pattern = recordOf("infill_pattern").getShowValue()
        if (pattern === "grid" || pattern === "tetrahedral" || pattern === "quarter_cubic")
            return 2
        if (pattern === "triangles" || pattern === "trihexagon" || pattern === "cubic"
                || pattern === "cubicsubdiv")
            return 3
        return 1
    }

    // Position of an option in display order, found by its label (the first
    // option with that label wins); one past the last when type is no option.
    function findIndexByType(modelMap, type) {
        var index = 0
        var known = modelMap !== null && modelMap !== undefined
                && Object.prototype.hasOwnProperty.call(modelMap, type)
        for (var name in modelMap) {
            if (known && modelMap[name] == modelMap[type])
                return index
            ++index
        }
        return index
    }

    // ---- record fields ------------------------------------------------------

    function getSettingType(key) { return recordOf(key).getType() }
    function getLabel(key) { return recordOf(key).getlabel() }
    function getDescription(key) { return recordOf(key).getDescription() }
    function getUnitStr(key) { return recordOf(key).getUnit() }
    function getClassTypeBykey(key) { return recordOf(key).getclasstypevalue() }
    function getParamLevelBykey(key) { return recordOf(key).getParamLevel() }

    // ---- helpers ------------------------------------------------------------

    function source() {
        if (settingSource)
            return settingSource
        return typeof actionCommands !== "undefined" ? actionCommands : null
    }

    // Calls a function of the setting source; a source without it (a host
    // that offers no print settings) yields the fallback.
    function callSource(name, fallback) {
        var host = source()
        if (!host || typeof host[name] !== "function")
            return fallback
        var result = host[name]()
        return result === undefined || result === null ? fallback : result
    }

    function fetchSettingMap() {
        var map = callSource("getJsonMap", null)
        jsonMaps = map ? map : ({})
        if (!map)
            return
        try {
            initSettingData()
        } catch (error) {
            console.warn("SettingJson: the setting map could not be loaded: " + error.message)
        }
    }

    function recordOf(key) {
        var record = jsonMaps ? jsonMaps[key] : undefined
        if (!record)
            throw new Error("no setting record for key \"" + key + "\"")
        return record
    }

    // Evaluated here so that the expression sees this object's members by
    // plain name. An object literal is evaluated as a value, not as a block.
    // Number and switch literals are read directly; every other expression is
    // compiled once into a function of this scope (names are looked up when it
    // runs, so it always sees the current mirror values). Texts that are not a
    // single expression are evaluated as they are.
    function evaluate(exprKey, exprText) {
        if (typeof exprText !== "string")
            return exprText
        if (/^-?\d+(\.\d+)?$/.test(exprText))
            return Number(exprText)
        if (exprText === "true" || exprText === "false")
            return exprText === "true"
        try {
            var compiled = compiledExpressions[exprText]
            if (compiled === undefined) {
                try {
                    compiled = eval("(function () { return (" + exprText + "\n) })")
                } catch (notAnExpression) {
                    compiled = null
                }
                compiledExpressions[exprText] = compiled
            }
            return compiled ? compiled() : eval(exprText)
        } catch (error) {
            throw new Error("expression of \"" + exprKey + "\" does not evaluate: " + error.message)
        }
    }

    // Choice, list, text and polygon values are texts; only the ones that
    // call back into the store are evaluated.
    function resolveRaw(key, text) {
        var s = String(text)
        if (s.indexOf("eval") >= 0 || s.indexOf("getEnumValue") >= 0)
            return evaluate(key, text)
        return text
    }

    function resolve(key, type, text) {
        if (type === "enum" || type === "[int]" || type === "str" || type === "polygons")
            return resolveRaw(key, text)
        return evaluate(key, text)
    }

    function normalise(type, value) {
        if (type === "float")
            return toNumber(value).toFixed(2)
        if (type === "int")
            return String(roundAway(toNumber(value)))
        if (type === "bool")
            return value === true || value === "true"
        return value
    }

    // Entries may use a comma as decimal separator.
    function toNumber(value) {
        if (typeof value === "string")
            return Number(value.trim().replace(",", "."))
        return Number(value)
    }

    // Whole number, ties away from zero.
    function roundAway(number) {
        return number < 0 ? -Math.round(-number) : Math.round(number)
    }

    function roundBound(bound) {
        return roundAway(toNumber(bound) * 1000) / 1000
    }

    // A bound is present when it evaluated to a number (0 included).
    function hasBound(bound) {
        return !isEmptyText(bound) && typeof bound !== "boolean" && !isNaN(toNumber(bound))
    }

    function isEmptyText(value) {
        return value === undefined || value === null || value === ""
    }
}
