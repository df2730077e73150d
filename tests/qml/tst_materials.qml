// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The materials dialog on a recording material controller.
Item {
    id: root
    width: 600
    height: 500

    Component {
        id: controllerComponent
        QtObject {
            property string money: "RMB"
            property var values: ({ material_type: "PLA", material_brand: "Plyvo", material_diameter: "1.75",
                                    material_print_temperature: "200", material_cost: "14", sensitivity: "2.5" })
            property var calls: []
            function getValue(key) { return values[key] }
            function getMoneyType() { return money }
            function materialChanged(name) { calls.push("materialChanged " + name) }
            function valueChanged(key, value) { calls.push(key + "=" + value); values[key] = value }
            function resetMaterial() { calls.push("resetMaterial") }
            function deleteMaterial() { calls.push("deleteMaterial") }
            function addMaterial(name, source) { calls.push("addMaterial " + name + " from " + source) }
        }
    }
    Component { id: dialogComponent; ManageMaterialDlg { } }

    TestCase {
        name: "Materials"
        when: windowShown

        function open(money, filament) {
            var controller = createTemporaryObject(controllerComponent, root, { money: money })
            var dlg = createTemporaryObject(dialogComponent, root)
            dlg.init(controller)
            dlg.machinetype(filament)
            dlg.materials(["PLA", "PETG"])
            dlg.initValue(0)
            dlg.show()
            tryCompare(dlg, "visible", true)
            return { dlg: dlg, controller: controller, cost: findChild(dlg.contentItem, "materialCostField") }
        }

        function test_costShown_data() {
            return [
                { tag: "dollars", money: "$", shown: "2.00", unit: "$/m" },
                { tag: "yuan", money: "RMB", shown: "14.00", unit: "¥/m" }
            ]
        }

        function test_costShown(data) {
            var t = open(data.money, true)
            compare(t.cost.text, data.shown)
            compare(t.dlg.unitstring, data.unit)
            compare(t.cost.unitChar, data.unit)
        }

        function test_costEntered_data() {
            return [
                { tag: "3 dollars", money: "$", typed: "3", stored: "21" },
                { tag: "3 yuan", money: "RMB", typed: "3", stored: "3" }
            ]
        }

        function test_costEntered(data) {
            var t = open(data.money, true)
            t.dlg.requestActivate()
            tryCompare(t.dlg, "active", true)
            mouseClick(t.cost)
            tryCompare(t.cost, "activeFocus", true)
            t.cost.selectAll()
            keyClick(data.typed)
            keyClick(Qt.Key_Return)
            compare(t.controller.calls[t.controller.calls.length - 1], "material_cost=" + data.stored)
            mouseClick(findChild(t.dlg.contentItem, "materialSaveButton"))
            compare(t.controller.calls[t.controller.calls.length - 1], "material_cost=" + data.stored)
            verify(!t.dlg.visible)
        }

        function test_untouchedSaveKeepsTheStoredCost() {
            var t = open("$", true)
            for (var i = 0; i < 3; ++i) {
                t.dlg.show()
                mouseClick(findChild(t.dlg.contentItem, "materialSaveButton"))
                compare(t.controller.calls[t.controller.calls.length - 1], "material_cost=14")
            }
        }

        function test_moneyTypeFollowsShowAndHide() {
            var t = open("RMB", true)
            t.dlg.close()
            t.controller.money = "$"
            t.dlg.show()
            compare(t.dlg.unitstring, "$/m")
            compare(t.cost.text, "2.00", "the value follows the unit")
        }

        function test_resinSavesItsOwnCost() {
            var t = open("RMB", false)
            compare(findChild(t.dlg.contentItem, "sensitivityField").text, "2.5")
            t.controller.values.material_cost = "35"
            t.dlg.initValue(1)
            mouseClick(findChild(t.dlg.contentItem, "materialSaveButton"))
            compare(t.controller.calls[t.controller.calls.length - 1], "material_cost=35")
        }

        function test_emptyFormRefused() {
            var t = open("RMB", true)
            var names = ["materialTypeField", "materialBrandField", "materialDiameterField", "materialTemperatureField",
                         "materialCostField"]
            for (var i = 0; i < names.length; ++i)
                findChild(t.dlg.contentItem, names[i]).text = ""
            var before = t.controller.calls.length
            mouseClick(findChild(t.dlg.contentItem, "materialSaveButton"))
            tryCompare(t.dlg.emptyMessage, "visible", true)
            compare(t.controller.calls.length, before)
            verify(t.dlg.visible)
            t.dlg.emptyMessage.close()
        }

        function test_resetReloads() {
            var t = open("RMB", true)
            findChild(t.dlg.contentItem, "materialTypeField").text = "edited"
            mouseClick(findChild(t.dlg.contentItem, "materialResetButton"))
            compare(t.controller.calls[t.controller.calls.length - 1], "resetMaterial")
            compare(findChild(t.dlg.contentItem, "materialTypeField").text, "PLA")
        }

        function test_newMaterial_data() {
            return [
                { tag: "blanks", name: "   ", message: "The profile can not empty!!", added: false },
                { tag: "taken", name: "PETG", message: "The material already exists! Please enter again.", added: false },
                { tag: "new", name: "PLA Silk", message: "", added: true }
            ]
        }

        function test_newMaterial(data) {
            var t = open("RMB", true)
            mouseClick(findChild(t.dlg.contentItem, "materialNewButton"))
            var add = t.dlg.addEditMaterial
            tryCompare(add, "visible", true)
            add.newmaterialtext = data.name
            mouseClick(findChild(add.contentItem, "newMaterialNext"))
            var last = t.controller.calls[t.controller.calls.length - 1]
            compare(last === "addMaterial " + data.name + " from PLA", data.added)
            compare(add.warning.visible, data.message !== "")
            add.warning.close()
            add.close()
        }

        function test_noController() {
            var dlg = createTemporaryObject(dialogComponent, root)
            dlg.machinetype(true)
            dlg.writeValue()
            dlg.initValue(0)
            compare(findChild(dlg.contentItem, "materialTypeField").text, "")
        }
    }
}
