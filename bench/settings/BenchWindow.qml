// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// A small window that keeps frames coming (a spinning square) and owns the
// basic editor, whose advanced editor is measured.
Window {
    id: root
    width: 200
    height: 100
    visible: true

    readonly property var advanced: editor.advancedEditor
    property var records: ({})
    property var keys: []
    property var classes: []

    Rectangle {
        width: 40
        height: 40
        anchors.centerIn: parent
        color: "#1E9BE2"
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }

    EditProfile {
        id: editor
    }

    Component {
        id: recordComponent
        QtObject {
            property string key
            property string type
            property string sourceValue
            property var showValue: ""
            property var value: sourceValue
            property bool custom: false
            property string options: ""
            property string enableStatus: "true"
            property string min: ""
            property string max: ""
            property string label
            property string classType
            property int level: 1
            function getType() { return type }
            function getSourceValue() { return sourceValue }
            function getShowValue() { return showValue }
            function getValue() { return value }
            function setValue(k, v) { value = v; showValue = v }
            function getIsCustomSetting() { return custom }
            function setIsCustomSetting(flag) { custom = flag }
            function getOptions() { return options }
            function getEnableStatus() { return enableStatus }
            function getMin() { return min }
            function getMax() { return max }
            function getlabel() { return label }
            function getDescription() { return "Description of " + label }
            function getUnit() { return type === "float" ? "mm" : "" }
            function getclasstypevalue() { return classType }
            function getParamLevel() { return level }
        }
    }

    // The setting side of a host over the records above.
    QtObject {
        id: syntheticSource
        function getJsonMap() { return root.records }
        function getAllSettingKey() { return root.keys }
        function getClassTypeList() { return root.classes }
        function getGlobalSettingKey() { return root.keys }
        function getSpecialSettingKey() { return [] }
        function deleteSpecialSetting() {}
    }

    function useSynthetic(count, classCount) {
        var mirrors = SettingJson.mirrorKeys
        var bools = ["support_enable", "prime_tower_enable", "zig_zaggify_infill", "infill_before_walls"]
        var map = {}, list = [], names = []
        for (var c = 0; c < classCount; ++c)
            names.push("Class " + c)
        for (var i = 0; i < count; ++i) {
            var key = i < mirrors.length ? mirrors[i] : "setting_" + i
            var kind = i % 10
            var type = kind < 6 || kind === 9 ? "float" : kind === 6 ? "int" : kind === 7 ? "bool" : "enum"
            if (bools.indexOf(key) >= 0) type = "bool"
            else if (key === "adhesion_type") type = "enum"
            else if (key === "wall_line_count") type = "int"
            else if (i < mirrors.length && type !== "float") type = "float"
            var props = { key: key, type: type, label: "Setting " + i + " " + key, classType: names[i % classCount],
                          level: i % 3 + 1, enableStatus: i % 7 === 3 ? "support_enable" : "true" }
            if (type === "float") {
                props.sourceValue = kind === 9 ? "layer_height * 2" : String(0.1 * (i % 50) + 0.2)
                props.min = "0"
                props.max = kind === 9 ? "line_width * 100" : "1000"
            } else if (type === "int") {
                props.sourceValue = String(i % 10); props.min = "0"; props.max = "100"
            } else if (type === "bool") {
                props.sourceValue = i % 2 ? "true" : "false"
            } else {
                props.sourceValue = "a"
                props.options = "({\"a\": \"Option A\", \"b\": \"Option B\", \"c\": \"Option C\", \"d\": \"Option D\"})"
            }
            map[key] = recordComponent.createObject(root, props)
            list.push(key)
        }
        records = map
        keys = list
        classes = names
        SettingJson.useSettingSource(syntheticSource)
    }

    function useHost() {
        SettingJson.useSettingSource(null)
    }
}
