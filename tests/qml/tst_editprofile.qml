import QtQuick 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"
import "settings"

// The basic profile editor and the new-profile dialog against a fixture
// profile: commit path, error marks and Save, Reset, Cancel, the
// advanced-editor countdown and the relays.
TestCase {
    id: testCase
    name: "EditProfile"
    when: windowShown

    Component {
        id: fixtureComponent
        SettingFixture {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    EditProfile {
        id: editor
        onReseted: {
            testCase.src.reloadAll()
            SettingJson.initSettingData()
        }
    }
    AddEditProfile {
        id: newProfile
        model: ["Plyvo One", "Plyvo Max"]
        modelmaterial: ["PLA", "PETG"]
        modelprofile: ["high", "middle", "low"]
    }

    property var src: null
    readonly property var adv: editor.advancedEditor
    property var spies: []

    function init() {
        mouseMove(testCase, -1, -1)
        src = createTemporaryObject(fixtureComponent, testCase)
        SettingJson.useSettingSource(src)
        editor.updateLanguage()
        editor.resetValue()
        editor.show()
        tryCompare(editor, "visible", true)
    }

    function cleanup() {
        for (var i = 0; i < spies.length; ++i)
            spies[i].target = null
        spies = []
        editor.countdownTimer.stop()
        findChild(editor.contentItem, "advancedButton").enabled = true
        adv.close()
        editor.close()
        newProfile.close()
    }

    function spy(target, signalName) {
        var created = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        spies.push(created)
        return created
    }

    function reported(signalSpy, key, value) {
        for (var i = 0; i < signalSpy.count; ++i) {
            if (signalSpy.signalArguments[i][0] === key && signalSpy.signalArguments[i][1] === value)
                return true
        }
        return false
    }

    function field(key) {
        var found = findChild(editor.contentItem, key)
        verify(found, key)
        return found
    }

    function button(name) {
        return findChild(editor.contentItem, name)
    }

    function finishEntry(key, text) {
        var f = field(key)
        f.remove(0, f.length)
        f.insert(0, text)
        f.editingFinished()
        return f
    }

    function test_fieldsFollowMirrors_data() {
        return [
            { tag: "layer height", key: "layer_height", text: "0.20", unit: "mm" },
            { tag: "wall lines", key: "wall_line_count", text: "2", unit: "" },
            { tag: "print temperature", key: "material_print_temperature", text: "200.00", unit: "℃" },
            { tag: "wall speed from expression", key: "speed_wall", text: "30.00", unit: "mm/s" },
            { tag: "small feature speed", key: "small_feature_speed_factor", text: "50.00", unit: "%" }
        ]
    }

    function test_fieldsFollowMirrors(data) {
        compare(field(data.key).text, data.text)
        compare(field(data.key).unitChar, data.unit)
        compare(field(data.key).strToolTip, "About " + data.key)
    }

    function test_typingReportsEveryChange() {
        var changed = spy(editor, "valchanged")
        var f = field("speed_print")
        f.remove(0, f.length)
        f.insert(0, "7")
        f.insert(1, "5")
        compare(changed.count, 3)
        verify(reported(changed, "speed_print", ""))
        verify(reported(changed, "speed_print", "75"))
        compare(src.record("speed_print").resolved, undefined, "nothing stored while typing")
    }

    function test_acceptedEntryRefreshesMirrors() {
        var changed = spy(editor, "valchanged")
        finishEntry("speed_print", "80")
        compare(src.record("speed_print").resolved, "80.00")
        verify(src.record("speed_print").isCustom)
        compare(SettingJson.speed_print, "80.00")
        compare(field("speed_print").text, "80.00")
        compare(field("speed_infill").text, "80.00", "a default that reads speed_print follows")
        verify(reported(changed, "speed_print", "80"))
        compare(editor.inputErrorStatus, 0)
    }

    function test_errorBitsAndSave() {
        var saved = spy(editor, "saveProfile")
        var layer = finishEntry("layer_height", "0.9")
        compare(String(layer.defaultBackgroundColor), "#ff0000")
        compare(editor.inputErrorStatus, 0x0001)
        finishEntry("speed_print", "999")
        compare(editor.inputErrorStatus, 0x0001 | 0x0200)
        mouseClick(button("saveButton"))
        compare(saved.count, 0)
        var message = findChild(editor, "invalidParameterMessage")
        tryCompare(message, "visible", true)
        message.close()

        finishEntry("layer_height", "0.3")
        compare(editor.inputErrorStatus, 0x0200, "each field touches only its own bit")
        compare(layer.defaultBackgroundColor, Constants.dialogItemRectBgColor)
        finishEntry("speed_print", "90")
        compare(editor.inputErrorStatus, 0)
        mouseClick(button("saveButton"))
        compare(saved.count, 1)
        verify(!editor.visible)
    }

    function test_choiceAndSwitch() {
        var changed = spy(editor, "valchanged")
        var adhesion = findChild(editor.contentItem, "adhesion_type")
        compare(adhesion.count, 4)
        compare(adhesion.currentText, "Skirt")
        adhesion.currentIndex = 1
        compare(src.record("adhesion_type").resolved, "brim")
        verify(reported(changed, "adhesion_type", "brim"))
        findChild(editor.contentItem, "support_enable").checked = true
        compare(src.record("support_enable").resolved, true)
        verify(reported(changed, "support_enable", "true"))
        compare(SettingJson.support_enable, true)
    }

    function test_resetReloads() {
        var reset = spy(editor, "reseted")
        finishEntry("layer_height", "0.3")
        finishEntry("line_width", "9")
        findChild(editor.contentItem, "adhesion_type").currentIndex = 2
        mouseClick(button("resetButton"))
        compare(reset.count, 1)
        compare(field("layer_height").text, "0.20")
        compare(field("line_width").text, "0.40")
        compare(field("line_width").defaultBackgroundColor, Constants.dialogItemRectBgColor)
        compare(editor.inputErrorStatus, 0)
        compare(findChild(editor.contentItem, "adhesion_type").currentIndex, 0)
        verify(!editor.isReseting)
        verify(editor.visible)
    }

    // A setting whose expression fails: when it is the edited one, the entry
    // is refused and nothing is stored; when it is another one, met only by
    // the refresh after the edit, the entry stays accepted.
    function test_failingExpression_data() {
        return [
            { tag: "edited setting", broken: "speed_print", field: { sourceValue: "speed_print +* 2" },
              warning: /EditProfile: setting "speed_print" not changed: .*"speed_print"/,
              stored: undefined, bit: 0x0200 },
            { tag: "another setting on the refresh", broken: "speed_wall", field: { value: "speed_print +" },
              warning: /EditProfile: settings not refreshed after "speed_print": .*"speed_wall"/,
              stored: "70.00", bit: 0 }
        ]
    }

    function test_failingExpression(data) {
        adv.deleteComponent()
        for (var name in data.field)
            src.record(data.broken)[name] = data.field[name]
        ignoreWarning(data.warning)
        var f = finishEntry("speed_print", "70")
        compare(src.record("speed_print").resolved, data.stored)
        compare(editor.inputErrorStatus, data.bit)
        compare(String(f.defaultBackgroundColor), data.bit ? "#ff0000" : String(Constants.dialogItemRectBgColor))
    }

    function test_cancelOnlyCloses() {
        var reset = spy(editor, "reseted")
        finishEntry("speed_print", "70")
        mouseClick(button("cancelButton"))
        verify(!editor.visible)
        compare(reset.count, 0)
        compare(src.record("speed_print").resolved, "70.00", "accepted edits stay committed")
    }

    function test_countdownOpensWhenBuilt() {
        adv.deleteComponent()
        var advancedButton = button("advancedButton")
        compare(advancedButton.text, "Advance setting")
        mouseClick(advancedButton)
        tryCompare(advancedButton, "enabled", false, 1000, "disabled for the countdown")
        compare(advancedButton.text, "Loading(9s)")
        verify(!adv.visible)
        editor.initEditProfileByFilter()
        tryVerify(function () { return adv.getCreateFinished() }, 5000)
        tryCompare(adv, "visible", true, 3000, "opened at the next tick")
        verify(advancedButton.enabled)
        compare(advancedButton.text, "Advance setting")
        compare(adv.classTypeFilter, "Quality")
        compare(adv.profileName, editor.profileName)
    }

    function test_openWhenBuilt() {
        if (!adv.getCreateFinished()) {
            editor.initEditProfileByFilter()
            tryVerify(function () { return adv.getCreateFinished() }, 5000)
        }
        editor.profileName = "high"
        mouseClick(button("advancedButton"))
        verify(adv.visible)
        compare(adv.profileName, "high")
        compare(adv.findTranslate(adv.profileName), "High quality")
    }

    function test_relays() {
        if (!adv.getCreateFinished()) {
            editor.initEditProfileByFilter()
            tryVerify(function () { return adv.getCreateFinished() }, 5000)
        }
        var changed = spy(editor, "valchanged")
        var reset = spy(editor, "reseted")
        var saved = spy(editor, "saveProfile")
        adv.valchangedAd("speed_print", "55")
        verify(reported(changed, "speed_print", "55"))
        adv.resetedAd()
        compare(reset.count, 1)
        finishEntry("layer_height", "0.9")
        compare(editor.inputErrorStatus, 1)
        adv.saveProfileAd()
        compare(saved.count, 1)
        compare(reset.count, 2, "a save of the advanced editor also resets")
        compare(editor.inputErrorStatus, 0, "and re-reads the form")
    }

    function test_findTranslate_data() {
        return [
            { tag: "high", key: "high", text: "High quality" },
            { tag: "middle", key: "middle", text: "Middle quality" },
            { tag: "low", key: "low", text: "Low quality" },
            { tag: "best", key: "best", text: "Best quality" },
            { tag: "other", key: "fine", text: "fine" }
        ]
    }

    function test_findTranslate(data) {
        compare(editor.findTranslate(data.key), data.text)
    }

    function test_updateLanguageKeepsAdhesion() {
        var adhesion = findChild(editor.contentItem, "adhesion_type")
        adhesion.currentIndex = 2
        SettingJson.updateSettingData()
        var changed = spy(editor, "valchanged")
        editor.updateLanguage()
        compare(adhesion.currentIndex, 2)
        compare(adhesion.currentText, "Raft")
        verify(!reported(changed, "adhesion_type", "skirt"), "the refill commits nothing")
    }

    // ---- new-profile dialog -------------------------------------------------

    function test_newProfileName_data() {
        return [
            { tag: "single letter", name: "a", confirmed: true },
            { tag: "words", name: "My profile-2", confirmed: true },
            { tag: "spaces only", name: "   ", confirmed: false },
            { tag: "empty", name: "", confirmed: false }
        ]
    }

    function test_newProfileName(data) {
        newProfile.show()
        tryCompare(newProfile, "visible", true)
        var confirm = spy(newProfile, "confirmNewName")
        var nameField = findChild(newProfile.contentItem, "newProfileName")
        nameField.text = data.name
        mouseClick(findChild(newProfile.contentItem, "nextButton"))
        compare(confirm.count, data.confirmed ? 1 : 0)
        var message = findChild(newProfile, "emptyNameMessage")
        compare(message.visible, !data.confirmed)
        if (data.confirmed)
            compare(confirm.signalArguments[0][0], data.name)
        message.close()
    }

    function test_newProfileAnswer_data() {
        return [
            { tag: "accepted", answer: "new", saved: 1, opened: 1, warned: 0, open: false },
            { tag: "rejected", answer: "exists", saved: 0, opened: 0, warned: 1, open: true }
        ]
    }

    function test_newProfileAnswer(data) {
        newProfile.show()
        tryCompare(newProfile, "visible", true)
        var saved = spy(newProfile, "saveProfile")
        var opened = spy(newProfile, "openEditMenu")
        var warned = spy(newProfile, "openWarring")
        findChild(newProfile.contentItem, "newProfileName").text = "mine"
        newProfile.currentIndex = 1
        newProfile.modelmaterialIndex = 1
        newProfile.modelprofileIndex = 2
        newProfile.qmlFunction(data.answer)
        compare(saved.count, data.saved)
        compare(opened.count, data.opened)
        compare(warned.count, data.warned)
        compare(newProfile.visible, data.open)
        if (data.saved)
            compare(Array.prototype.slice.call(saved.signalArguments[0]), ["mine", "Plyvo Max", "PETG", "low"])
    }

    function test_printerChange() {
        var changed = spy(newProfile, "printerchanged")
        newProfile.currentIndex = 0
        newProfile.currentIndex = 1
        compare(changed.signalArguments[changed.count - 1][0], "Plyvo Max")
    }

    function test_newProfileNameValidator_data() {
        return [
            { tag: "leading space", text: " a", accepted: false },
            { tag: "symbol", text: "ab$", accepted: false },
            { tag: "word", text: "ab_c d-e", accepted: true }
        ]
    }

    function test_newProfileNameValidator(data) {
        var nameField = findChild(newProfile.contentItem, "newProfileName")
        nameField.text = data.text
        compare(nameField.acceptableInput, data.accepted)
    }
}
