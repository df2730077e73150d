import QtQuick 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "qrc:/host/qml"

// A profile edit from click to host, on the host's own setting map: the
// host's right-hand panel opens the basic editor, the user types, opens the
// advanced editor, searches, switches the level, enters a bad value, corrects
// it and saves; every change reaches the host's receiver.
TestCase {
    id: testCase
    name: "ProfileFlow"
    when: windowShown
    width: 300
    height: 420
    visible: true

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Built at the first opening of the editor, as a user who opens it at
    // once meets it.
    RightPanelHost {
        id: dock
        height: 400
        advancedBuildDelay: -1
    }

    readonly property var editor: dock.editor
    readonly property var adv: dock.editor.advancedEditor
    readonly property var newDialog: dock.newProfileDialog
    property var spies: []

    function init() {
        mouseMove(testCase, -1, -1)
        hostReceiver.clearProfileEdits()
        dock.selectProfile(profileRow("middle"))
    }

    function cleanup() {
        for (var i = 0; i < spies.length; ++i)
            spies[i].target = null
        spies = []
        editor.countdownTimer.stop()
        findChild(editor.contentItem, "advancedButton").enabled = true
        findChild(adv, "invalidParameterMessage").close()
        findChild(editor, "invalidParameterMessage").close()
        dock.existsMessage.close()
        adv.close()
        editor.close()
        newDialog.close()
    }

    function spy(target, signalName) {
        var created = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        spies.push(created)
        return created
    }

    function profileRow(name) {
        return objModel.rowOf(name)
    }

    function record(key) {
        return actionCommands.getJsonMap()[key]
    }

    // Position of (key, value) among the host's received edits, from `from` on.
    function editAt(key, value, from) {
        var edits = hostReceiver.profileEdits()
        for (var i = from || 0; i < edits.length; ++i) {
            if (edits[i].key === key && edits[i].value === value)
                return i
        }
        return -1
    }

    function activate(window) {
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    // Clicks into a field of an active window, replaces its text key by key
    // and finishes with Return.
    function typeInto(window, field, text) {
        activate(window)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
    }

    function visibleButtons() {
        return adv.classTypeNames.filter(function (name) { return adv.buttonMap[name].visible })
    }

    function visibleRows() {
        return adv.rowKeys.filter(function (key) { return adv.textBoxMap[key].visible })
    }

    function openAdvancedEditor() {
        var advancedButton = findChild(editor.contentItem, "advancedButton")
        // The countdown needs an editor still being built.
        if (adv.getCreateFinished()) {
            adv.deleteComponent()
            dock.initAdvanceParam()
        }
        verify(!adv.getCreateFinished())
        mouseClick(advancedButton)
        tryCompare(advancedButton, "enabled", false, 1000, "disabled for the countdown")
        compare(advancedButton.text, "Loading(9s)")
        verify(!adv.visible)
        tryVerify(function () { return adv.visible || advancedButton.enabled }, 15000)
        if (!adv.visible) {
            // The countdown ran out first: the button works again.
            tryVerify(function () { return adv.getCreateFinished() }, 30000)
            mouseClick(advancedButton)
        }
        tryCompare(adv, "visible", true)
        verify(advancedButton.enabled)
        compare(advancedButton.text, "Advance setting")
        compare(adv.profileName, "middle")
    }

    function test_editFlow() {
        var edited = spy(hostReceiver, "profileEdited")
        var loaded = spy(hostReceiver, "profileLoaded")
        var saved = spy(hostReceiver, "profileSaved")

        // The basic editor, opened from the dock.
        mouseClick(findChild(dock, "editProfileButton"))
        tryCompare(editor, "visible", true)
        compare(loaded.count, 1)
        compare(loaded.signalArguments[0][0], "middle")
        compare(editor.profileName, "middle")

        // Typing reports every keystroke; Return commits.
        var speed = findChild(editor.contentItem, "speed_print")
        var typedFrom = hostReceiver.profileEdits().length
        typeInto(editor, speed, "65")
        var six = editAt("speed_print", "6", typedFrom)
        var sixtyFive = editAt("speed_print", "65", six)
        verify(six >= 0 && sixtyFive > six, "each keystroke reached the host")
        verify(editAt("speed_print", "65", sixtyFive + 1) > sixtyFive, "and the accepted value")
        compare(record("speed_print").resolvedValue, "65.00")
        compare(speed.text, "65.00")
        compare(editor.inputErrorStatus, 0)
        verify(edited.count >= 3)

        // The advanced editor, after its countdown.
        openAdvancedEditor()
        compare(adv.textBoxMap["speed_print"].text, "65.00", "the advanced editor shows the edit")

        // Search: only matching rows and their categories remain.
        typeInto(adv, findChild(adv.contentItem, "searchField"), "outer wall")
        compare(adv.nameFilter, "outer wall")
        var buttons = visibleButtons()
        verify(buttons.indexOf("Speed") >= 0, buttons)
        verify(buttons.indexOf("Quality") < 0, "no level-2 match in Quality: " + buttons)
        compare(adv.classTypeFilter, buttons[0])
        var rows = visibleRows()
        verify(rows.length > 0)
        for (var r = 0; r < rows.length; ++r)
            verify(adv.labelMap[rows[r]].text.toLowerCase().indexOf("outer wall") >= 0, rows[r])

        // Expert: the level-3 matches and their categories appear.
        mouseClick(findChild(adv.contentItem, "expertRadio"))
        compare(adv.levelLimit, 3)
        verify(visibleButtons().indexOf("Quality") >= 0, visibleButtons())
        mouseClick(adv.buttonMap["Quality"])
        compare(adv.classTypeFilter, "Quality")
        compare(visibleRows(), ["wall_line_width_0"])

        // A bad value: refused, marked red, Save blocked.
        var wall = adv.textBoxMap["wall_line_width_0"]
        var before = record("wall_line_width_0").resolvedValue
        typeInto(adv, wall, "5")
        verify(editAt("wall_line_width_0", "5") >= 0, "the raw text reached the host")
        compare(wall.errorCode, 1)
        compare(String(wall.defaultBackgroundColor), "#ff0000")
        compare(record("wall_line_width_0").resolvedValue, before, "nothing stored")
        mouseClick(findChild(adv.contentItem, "saveButton"))
        var message = findChild(adv, "invalidParameterMessage")
        tryCompare(message, "visible", true)
        compare(saved.count, 0)
        verify(adv.visible)
        mouseClick(findChild(message, "dialogCloseButton"))
        tryCompare(message, "visible", false)

        // Corrected: accepted, stored, reported.
        var correctedFrom = hostReceiver.profileEdits().length
        typeInto(adv, wall, "0.45")
        compare(wall.errorCode, 0)
        compare(wall.defaultBackgroundColor, Constants.dialogItemRectBgColor)
        compare(record("wall_line_width_0").resolvedValue, "0.45")
        verify(editAt("wall_line_width_0", "0.45", correctedFrom) >= 0)

        // Save in the advanced editor: the host keeps both edits in the
        // profile, reloads it, and the editors show the saved values.
        mouseClick(findChild(adv.contentItem, "saveButton"))
        tryCompare(adv, "visible", false)
        compare(saved.count, 1)
        compare(saved.signalArguments[0][0], "middle")
        var values = hostReceiver.profileValues("middle")
        compare(values["speed_print"], "65.00")
        compare(values["wall_line_width_0"], "0.45")
        compare(record("wall_line_width_0").resolvedValue, "0.45")
        compare(findChild(editor.contentItem, "speed_print").text, "65.00")
        compare(editor.inputErrorStatus, 0)

        // And the basic editor's own Save.
        verify(editor.visible)
        mouseClick(findChild(editor.contentItem, "saveButton"))
        tryCompare(editor, "visible", false)
        compare(saved.count, 2)
        verify(hostShell.lastNotice.indexOf("middle") >= 0, hostShell.lastNotice)
    }

    function test_basicEditorRefusesBadValue() {
        var saved = spy(hostReceiver, "profileSaved")
        dock.panel.showEdit()
        tryCompare(editor, "visible", true)
        var layer = findChild(editor.contentItem, "layer_height")
        var before = record("layer_height").resolvedValue
        typeInto(editor, layer, "0.9")
        verify(editAt("layer_height", "0.9") >= 0)
        compare(String(layer.defaultBackgroundColor), "#ff0000")
        compare(editor.inputErrorStatus, 0x0001)
        compare(record("layer_height").resolvedValue, before)
        mouseClick(findChild(editor.contentItem, "saveButton"))
        tryCompare(findChild(editor, "invalidParameterMessage"), "visible", true)
        compare(saved.count, 0)
        findChild(editor, "invalidParameterMessage").close()

        typeInto(editor, layer, "0.16")
        compare(editor.inputErrorStatus, 0)
        compare(record("layer_height").resolvedValue, "0.16")
        mouseClick(findChild(editor.contentItem, "saveButton"))
        compare(saved.count, 1)
        compare(hostReceiver.profileValues("middle")["layer_height"], "0.16")
    }

    function test_resetRestoresSavedValues() {
        var reset = spy(hostReceiver, "profileReset")
        dock.panel.showEdit()
        tryCompare(editor, "visible", true)
        var saved = String(SettingJson.layer_height)
        var layer = findChild(editor.contentItem, "layer_height")
        typeInto(editor, layer, saved === "0.30" ? "0.32" : "0.30")
        verify(layer.text !== saved)
        mouseClick(findChild(editor.contentItem, "resetButton"))
        compare(reset.count, 1)
        compare(reset.signalArguments[0][0], "middle")
        compare(layer.text, saved)
        compare(String(SettingJson.layer_height), saved)
        verify(editor.visible)
    }

    function test_profileListSelects() {
        var loaded = spy(hostReceiver, "profileLoaded")
        var row = findChild(dock, "profileRow_low")
        verify(row)
        mouseClick(row)
        compare(objModel.currentName, "low")
        compare(loaded.count, 1)
        compare(SettingJson.layer_height, "0.28")
        compare(dock.panel.selectProfile.currentItemindex, objModel.rowOf("low"))
    }

    function test_newProfile_data() {
        return [
            { tag: "accepted", name: "Fine PETG", material: "PETG", copyFrom: "high", created: true },
            { tag: "name taken, other case", name: "High", material: "PLA", copyFrom: "low", created: false }
        ]
    }

    function test_newProfile(data) {
        var created = spy(hostReceiver, "profileCreated")
        var profileCount = objModel.count
        mouseClick(findChild(dock, "newProfileButton"))
        tryCompare(newDialog, "visible", true)
        var printers = findChild(newDialog.contentItem, "printerBox")
        compare(printers.count, hostMachines.printers.length)
        verify(printers.count > 0)
        compare(newDialog.currentText, hostMachines.currentName, "the current printer first")
        var materials = hostReceiver.materialNames()
        compare(findChild(newDialog.contentItem, "materialBox").count, materials.length)
        compare(findChild(newDialog.contentItem, "profileBox").count, profileCount)
        compare(findChild(newDialog.contentItem, "profileBox").currentText, "middle", "the current profile")

        typeInto(newDialog, findChild(newDialog.contentItem, "newProfileName"), data.name)
        newDialog.currentIndex = hostMachines.currentIndex
        newDialog.modelmaterialIndex = materials.indexOf(data.material)
        newDialog.modelprofileIndex = hostReceiver.profileNames().indexOf(data.copyFrom)
        mouseClick(findChild(newDialog.contentItem, "nextButton"))

        compare(created.count, data.created ? 1 : 0)
        if (data.created) {
            tryCompare(newDialog, "visible", false)
            tryCompare(editor, "visible", true)
            compare(objModel.count, profileCount + 1)
            compare(objModel.currentName, data.name)
            compare(editor.profileName, data.name)
            var copied = hostReceiver.profileValues(data.copyFrom)
            compare(findChild(editor.contentItem, "layer_height").text, copied["layer_height"])
            compare(findChild(editor.contentItem, "material_print_temperature").text, "235.00")
            tryVerify(function () { return findChild(dock, "profileRow_" + data.name) !== null }, 1000, "listed")
        } else {
            tryCompare(dock.existsMessage, "visible", true)
            verify(newDialog.visible, "the dialog stays open")
            compare(objModel.count, profileCount)
            compare(objModel.currentName, "middle")
        }
    }
}
