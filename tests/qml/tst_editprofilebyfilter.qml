import QtQuick 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"
import "settings"

// The advanced profile editor, built by its owner (the basic editor) from a
// fixture profile: rows, filters, commit path, refreshes, reset and cancel.
TestCase {
    id: testCase
    name: "EditProfileByFilter"
    when: windowShown

    Component {
        id: fixtureComponent
        SettingFixture {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    Component {
        id: recordComponent
        SettingRecord {}
    }
    // A long profile over the same interface as the fixture's source: enough
    // rows that a build runs through several garbage collection turns.
    Component {
        id: longSourceComponent
        QtObject {
            property var records: []
            property var classTypes: ["Quality", "Shell"]
            function getJsonMap() {
                var map = {}
                for (var i = 0; i < records.length; ++i)
                    map[records[i].key] = records[i]
                return map
            }
            function getAllSettingKey() { return records.map(function (r) { return r.key }) }
            function getClassTypeList() { return classTypes }
            function getGlobalSettingKey() { return [] }
            function getSpecialSettingKey() { return [] }
            function deleteSpecialSetting() {}
        }
    }

    // One editor for the whole suite, as its owner keeps it; every test
    // hands it a fresh profile.
    EditProfile {
        id: editor
        onReseted: {
            // What the right-hand panel and the host do on a reset.
            testCase.src.reloadAll()
            SettingJson.initSettingData()
        }
    }

    property var src: null
    readonly property var adv: editor.advancedEditor

    function initTestCase() {
        src = createTemporaryObject(fixtureComponent, testCase)
        SettingJson.useSettingSource(src)
        editor.initEditProfileByFilter()
        tryVerify(function () { return adv.getCreateFinished() }, 5000, "editor built")
    }

    function init() {
        mouseMove(testCase, -1, -1)
        src = createTemporaryObject(fixtureComponent, testCase)
        SettingJson.useSettingSource(src)
        if (!adv.getCreateFinished()) {
            editor.initEditProfileByFilter()
            tryVerify(function () { return adv.getCreateFinished() }, 5000, "editor built")
        }
        findChild(adv.contentItem, "searchField").text = ""
        adv.applySearch("")
        findChild(adv.contentItem, "advancedRadio").checked = true
        adv.chooseLevel(1)
        adv.resetComponent()
        // Opened from the basic editor, as a user does.
        editor.show()
        editor.showEditProfileByFilter()
        tryCompare(adv, "visible", true)
    }

    property var spies: []

    function cleanup() {
        // The editor outlives the test: detach this test's spies from it.
        for (var i = 0; i < spies.length; ++i)
            spies[i].target = null
        spies = []
        adv.close()
        editor.close()
    }

    function spy(target, signalName) {
        var created = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        spies.push(created)
        return created
    }

    function args(signalSpy, index) {
        return Array.prototype.slice.call(signalSpy.signalArguments[index])
    }

    function reported(signalSpy, key, value) {
        for (var i = 0; i < signalSpy.count; ++i) {
            if (signalSpy.signalArguments[i][0] === key && signalSpy.signalArguments[i][1] === value)
                return true
        }
        return false
    }

    function item(name) {
        var found = findChild(adv.contentItem, name)
        verify(found, name)
        return found
    }

    // Keys of the visible rows, top to bottom; checks that every shown label
    // sits left of its control on the same line.
    function visibleRows() {
        var rows = []
        for (var i = 0; i < adv.rowKeys.length; ++i) {
            var key = adv.rowKeys[i]
            var label = adv.labelMap[key], control = adv.textBoxMap[key]
            compare(label.visible, control.visible, key)
            if (!control.visible)
                continue
            compare(label.y, control.y, key)
            verify(label.x + label.width <= control.x, key)
            rows.push({ key: key, y: control.y })
        }
        for (var r = 1; r < rows.length; ++r)
            verify(rows[r].y > rows[r - 1].y, "rows in key-list order")
        return rows.map(function (row) { return row.key })
    }

    function visibleButtons() {
        return adv.classTypeNames.filter(function (name) { return adv.buttonMap[name].visible })
    }

    function finishEntry(key, text) {
        var field = adv.textBoxMap[key]
        field.text = text
        field.editingFinished()
        return field
    }

    function test_build() {
        compare(adv.rowKeys, src.getAllSettingKey())
        compare(Object.keys(adv.labelMap).length - 1, adv.rowKeys.length)
        compare(Object.keys(adv.buttonMap).length - 1, src.classTypes.length)
        compare(adv.labelMap["layer_height"].text, "Layer Height")
        compare(adv.labelMap["layer_height"].strToolTip, "About layer_height")
        compare(adv.classTypeFilter, "Quality")
        compare(visibleRows(), ["layer_height", "line_width", "small_feature_max_length"])
        compare(adv.settingsArea.rows, 4)
        compare(visibleButtons(), src.classTypes)
        compare(String(adv.buttonMap["Quality"].defaultBtnBgColor), "#1e9be2")
        compare(adv.buttonMap["Shell"].defaultBtnBgColor, Constants.dialogContentBgColor)
    }

    function test_rowControls_data() {
        return [
            { tag: "text", key: "layer_height", property: "text", value: "0.20" },
            { tag: "unit", key: "layer_height", property: "unitChar", value: "mm" },
            { tag: "signed numbers", key: "layer_height", property: "onlyPositiveNum", value: false },
            { tag: "int", key: "wall_line_count", property: "text", value: "2" },
            { tag: "switch", key: "support_enable", property: "checked", value: false },
            { tag: "choice position", key: "adhesion_type", property: "currentIndex", value: 0 },
            { tag: "choice count", key: "infill_pattern", property: "count", value: 4 },
            { tag: "choice label", key: "infill_pattern", property: "currentText", value: "Grid" },
            { tag: "list is free text", key: "infill_angles", property: "limitEnable", value: false },
            { tag: "key", key: "speed_wall", property: "keyStr", value: "speed_wall" },
            { tag: "expression default", key: "speed_wall", property: "text", value: "30.00" },
            { tag: "tool tip", key: "support_enable", property: "strToolTip", value: "About support_enable" }
        ]
    }

    function test_rowControls(data) {
        compare(adv.textBoxMap[data.key][data.property], data.value)
    }

    function test_expertShowsLevelThree() {
        mouseClick(item("expertRadio"))
        compare(adv.levelChoice, 2)
        compare(adv.classTypeFilter, "Quality", "the category stays")
        compare(visibleRows(), ["layer_height", "line_width", "small_feature_max_length", "min_skin_width_for_expansion"])
        mouseClick(item("advancedRadio"))
        compare(visibleRows(), ["layer_height", "line_width", "small_feature_max_length"])
    }

    function test_categoryButton() {
        mouseClick(adv.buttonMap["Speed"])
        compare(adv.classTypeFilter, "Speed")
        compare(visibleRows(), ["speed_print", "speed_infill", "speed_wall", "small_feature_speed_factor"])
        compare(String(adv.buttonMap["Speed"].defaultBtnBgColor), "#1e9be2")
        compare(adv.buttonMap["Quality"].defaultBtnBgColor, Constants.dialogContentBgColor)
    }

    function test_searchWithoutMatch() {
        var field = item("searchField")
        field.text = "no such setting"
        mouseClick(item("searchButton"))
        compare(visibleButtons(), [])
        compare(visibleRows(), [])
        field.tailBtnClicked()
        compare(field.text, "")
        verify(!item("searchButton").enabled, "nothing to search for")
        compare(visibleButtons(), src.classTypes)
        compare(adv.classTypeFilter, "Quality", "first category selected again")
        compare(visibleRows(), ["layer_height", "line_width", "small_feature_max_length"])
    }

    function test_searchText_data() {
        return [
            { tag: "case-insensitive", text: "SPEED", category: "Speed", buttons: ["Speed"],
              rows: ["speed_print", "speed_infill", "speed_wall", "small_feature_speed_factor"] },
            { tag: "across categories", text: "flow", category: "Shell", buttons: ["Shell", "Infill"],
              rows: ["wall_material_flow"] },
            { tag: "parenthesis is plain text", text: "(", category: "", buttons: [], rows: [] },
            { tag: "star is plain text", text: "*", category: "", buttons: [], rows: [] },
            { tag: "dot is plain text", text: "a.e", category: "", buttons: [], rows: [] }
        ]
    }

    function test_searchText(data) {
        adv.applySearch(data.text)
        compare(visibleButtons(), data.buttons)
        if (data.category !== "")
            compare(adv.classTypeFilter, data.category)
        compare(visibleRows(), data.rows)
    }

    function test_enableExpression() {
        mouseClick(adv.buttonMap["Support"])
        compare(visibleRows(), ["support_enable"], "rows that need support are disabled and hidden")
        adv.textBoxMap["support_enable"].checked = true
        compare(src.record("support_enable").resolved, true)
        compare(visibleRows(), ["support_enable", "support_angle", "support_infill_rate", "support_material_flow"])

        src.record("coasting_volume").enableStatus = "false"
        adv.updateComponent()
        verify(!adv.textBoxMap["coasting_volume"].enabled)
        compare(visibleButtons(), src.classTypes.filter(function (name) { return name !== "Experimental" }))
    }

    function test_textEntry_data() {
        return [
            { tag: "accepted", key: "layer_height", entry: "0.3", stored: "0.30", error: 0 },
            { tag: "comma", key: "layer_height", entry: "0,3", stored: "0.30", error: 0 },
            { tag: "on the bound", key: "layer_height", entry: "0.4", stored: "0.40", error: 0 },
            { tag: "above a bound that reads a mirror", key: "layer_height", entry: "0.41", stored: "0.20", error: 1 },
            { tag: "below minimum", key: "material_print_temperature", entry: "100", stored: "200.00", error: 1 },
            { tag: "empty", key: "speed_print", entry: "", stored: "60.00", error: 1 },
            { tag: "int rounded", key: "wall_line_count", entry: "2.5", stored: "3", error: 0 }
        ]
    }

    function test_textEntry(data) {
        var changed = spy(editor, "valchanged")
        var field = finishEntry(data.key, data.entry)
        compare(src.record(data.key).resolved, data.stored)
        compare(field.errorCode, data.error)
        if (data.error) {
            compare(String(field.defaultBackgroundColor), "#ff0000")
            verify(!adv.checkErrorState())
        } else {
            compare(field.defaultBackgroundColor, Constants.dialogItemRectBgColor)
            verify(reported(changed, data.key, data.entry), "relayed by the basic editor")
            compare(field.text, data.stored, "refreshed with the stored value")
        }
    }

    function test_typingIsReportedUnchecked() {
        var changed = spy(adv, "valchangedAd")
        adv.textBoxMap["speed_print"].text = "9999"
        compare(changed.count, 1)
        compare(args(changed, 0), ["speed_print", "9999"])
        compare(src.record("speed_print").resolved, "60.00", "nothing stored while typing")
    }

    function test_refusedEntryBlocksSave() {
        var saved = spy(editor, "saveProfile")
        var field = finishEntry("speed_print", "500")
        adv.updateComponent()
        compare(field.text, "500", "a refused entry stays for correction")
        mouseClick(item("saveButton"))
        compare(saved.count, 0)
        var message = findChild(adv, "invalidParameterMessage")
        tryCompare(message, "visible", true)
        message.close()
        verify(adv.visible)

        finishEntry("speed_print", "80")
        compare(field.errorCode, 0)
        mouseClick(item("saveButton"))
        compare(saved.count, 1)
        verify(!adv.visible)
    }

    function test_choiceAndSwitchCommit() {
        var changed = spy(editor, "valchanged")
        adv.textBoxMap["infill_pattern"].currentIndex = 2
        compare(src.record("infill_pattern").resolved, "triangles")
        verify(reported(changed, "infill_pattern", "triangles"))
        compare(adv.textBoxMap["infill_line_distance"].text, "6.00", "dependent default refreshed (0.4 * 100 / 20 * 3)")
        adv.textBoxMap["prime_tower_enable"].checked = true
        compare(src.record("prime_tower_enable").resolved, true)
        verify(src.record("prime_tower_enable").isCustom)
    }

    function test_resetAndCancelReloadRows_data() {
        return [
            { tag: "Reset", button: "resetButton", open: true },
            { tag: "Cancel", button: "cancelButton", open: false }
        ]
    }

    function test_resetAndCancelReloadRows(data) {
        var reset = spy(editor, "reseted")
        finishEntry("layer_height", "0.3")
        finishEntry("line_width", "9")
        adv.textBoxMap["infill_pattern"].currentIndex = 1
        adv.textBoxMap["support_enable"].checked = true
        verify(adv.visible)
        mouseClick(item(data.button))
        compare(reset.count, 1)
        compare(adv.textBoxMap["layer_height"].text, "0.20")
        compare(adv.textBoxMap["line_width"].text, "0.40")
        compare(adv.textBoxMap["line_width"].errorCode, 0)
        compare(adv.textBoxMap["line_width"].defaultBackgroundColor, Constants.dialogItemRectBgColor)
        compare(adv.textBoxMap["infill_pattern"].currentIndex, 0)
        compare(adv.textBoxMap["support_enable"].checked, false)
        verify(adv.checkErrorState())
        compare(adv.visible, data.open)
    }

    function test_updateLanguageKeepsSelection() {
        adv.textBoxMap["infill_pattern"].currentIndex = 3
        var changed = spy(adv, "valchangedAd")
        var oldModel = adv.textBoxMap["infill_pattern"].model
        adv.updateLanguage()
        verify(adv.textBoxMap["infill_pattern"].model !== oldModel, "fresh model")
        compare(src.record("infill_pattern").resolved, "cubic")
        compare(adv.textBoxMap["infill_pattern"].currentIndex, 3)
        compare(adv.textBoxMap["infill_pattern"].currentText, "Cubic")
        compare(adv.buttonMap["Support"].text, "Support")
        compare(adv.labelMap["support_angle"].text, "Support Overhang Angle")
        verify(!adv.isReseting)
    }

    function test_brokenSettingIsLoggedAndSkipped() {
        src.record("speed_wall").value = "speed_print +"
        src.record("speed_wall").isCustom = false
        ignoreWarning(new RegExp("EditProfileByFilter: setting \"speed_wall\" not refreshed"))
        adv.updateComponent()
        compare(adv.textBoxMap["speed_print"].text, "60.00", "other rows still refreshed")
    }

    function test_deleteAndRebuild() {
        adv.deleteComponent()
        compare(Object.keys(adv.labelMap), ["0"])
        compare(Object.keys(adv.textBoxMap), ["0"])
        compare(Object.keys(adv.buttonMap), ["0"])
        verify(!adv.getCreateFinished())
        editor.initEditProfileByFilter()
        tryVerify(function () { return adv.getCreateFinished() }, 5000)
        adv.updateComponent()
        adv.showProfileType()
        compare(visibleRows(), ["layer_height", "line_width", "small_feature_max_length"])
    }

    // The fixture's records followed by count more.
    function longSource(count) {
        var source = createTemporaryObject(longSourceComponent, testCase)
        var records = []
        for (var f = 0; f < src.records.length; ++f)
            records.push(src.records[f])
        for (var i = 0; i < count; ++i) {
            var props = { key: "long_" + i, label: "Long " + i, sourceValue: String(i), unit: "mm",
                          classType: i % 2 ? "Shell" : "Quality" }
            if (i % 5 === 1) {
                props.type = "bool"
                props.sourceValue = i % 4 === 1 ? "true" : "false"
            } else if (i % 5 === 3) {
                props.type = "enum"
                props.sourceValue = "b"
                props.options = "({\"a\": \"A\", \"b\": \"B\"})"
            }
            records.push(recordComponent.createObject(source, props))
        }
        source.records = records
        return source
    }

    // Rows of a long profile (several collection turns, the first right
    // after the old rows were deleted) come complete and in key order, also
    // when a build is deleted and started again half way.
    function test_longProfileBuildsInOrder_data() {
        return [{ tag: "one build", restartAt: -1 }, { tag: "rebuilt half way", restartAt: 150 }]
    }

    function test_longProfileBuildsInOrder(data) {
        var source = longSource(370)
        var keys = source.getAllSettingKey()
        try {
            adv.deleteComponent()
            SettingJson.useSettingSource(source)
            editor.initEditProfileByFilter()
            if (data.restartAt >= 0) {
                tryVerify(function () { return adv.controlCount >= data.restartAt }, 15000, "half built")
                verify(!adv.getCreateFinished())
                adv.deleteComponent()
                editor.initEditProfileByFilter()
            }
            tryVerify(function () { return adv.getCreateFinished() }, 15000, "long profile built")
            verify(adv.createdSinceCollect < adv.collectEvery, "collections ran during the build")
            compare(adv.rowKeys, keys)
            compare(Object.keys(adv.labelMap), ["0"].concat(keys), "labels made in key order")
            compare(Object.keys(adv.textBoxMap), ["0"].concat(keys), "controls made in key order")
            compare(adv.labelMap["long_369"].text, "Long 369")
            compare(adv.textBoxMap["long_369"].text, "369.00")
            compare(adv.textBoxMap["long_369"].unitChar, "mm")
            compare(adv.textBoxMap["long_361"].checked, true)
            compare(adv.textBoxMap["long_366"].checked, false)
            compare(adv.textBoxMap["long_368"].currentIndex, 1)
            adv.updateComponent()
            adv.showProfileType()
            compare(visibleRows().filter(function (key) { return key.indexOf("long_") === 0 }).length, 185)
        } finally {
            // Back to the fixture profile for the other tests.
            adv.deleteComponent()
            SettingJson.useSettingSource(src)
            editor.initEditProfileByFilter()
            tryVerify(function () { return adv.getCreateFinished() }, 5000, "editor built")
        }
    }
}
