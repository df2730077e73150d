// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 1000
    height: 700

    // A main window in miniature: the elements the tour names.
    Rectangle { id: menuBar; objectName: "mybasicmenubar"; x: 10; y: 0; width: 300; height: 25; color: "#ff0000" }
    Rectangle { id: buttons; objectName: "controlButtonsRow"; x: root.width - 100; y: 0; width: 100; height: 30; color: "#ff0000" }
    Rectangle { id: machine; objectName: "selectMachine"; x: root.width - 300; y: 0; width: 170; height: 30; color: "#ff0000" }
    Rectangle { id: rightPane; objectName: "RightInfoPanel"; x: root.width - 280; y: 40; width: 280; height: root.height - 40; color: "#ff0000" }
    Rectangle { id: wizardButton; objectName: "wizardBtn"; x: root.width - 340; y: 5; width: 16; height: 18; color: "#ff0000" }

    // Stands in for the host's WizardUI: records the names asked for.
    QtObject {
        id: geometry
        property var asked: []
        function getItemGeometryToScene(name) {
            asked = asked.concat([name])
            var kids = root.children
            for (var i = 0; i < kids.length; ++i) {
                var it = kids[i]
                if (it.objectName === name)
                    return it.visible ? it.mapToItem(root, 0, 0, it.width, it.height) : Qt.rect(0, 0, 0, 0)
            }
            return Qt.rect(0, 0, 0, 0)
        }
    }

    Second.CusWizardHome { id: home }
    Component {
        id: wizardComponent
        Second.CusWizard { anchors.fill: parent; model: home.wizardModel; geometrySource: geometry }
    }

    TestCase {
        id: tc
        name: "Wizard"
        when: windowShown

        function init() {
            rightPane.visible = true
            root.width = 1000
            geometry.asked = []
        }

        function find(node, name) {
            if (!node)
                return null
            if (node.objectName === name && node.visible)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = find(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function nextOf(wizard) {
            var button = find(wizard, "wizardNext")
            verify(button, "a Next button shows")
            mouseClick(button, button.width / 2, button.height / 2)
        }

        function test_pagesOfTheTour() {
            var m = home.wizardModel
            compare(m.count, 5)
            var names = [], targets = []
            for (var i = 0; i < m.count; ++i) {
                names.push(m.get(i).name)
                targets.push(m.get(i).targetObjectName)
            }
            compare(names, ["Menu Bar", "Control Buttons", "Machine Selection", "Right Pane", "Wizard Buttons"])
            compare(targets, ["mybasicmenubar", "controlButtonsRow", "selectMachine", "RightInfoPanel", "wizardBtn"])
            compare(m.get(3).arrowType, home.arrowRight)
            compare(m.get(0).descript.split("\n").length, 3)
        }

        function test_asksEveryPageOnce() {
            var w = createTemporaryObject(wizardComponent, root)
            compare(geometry.asked, ["mybasicmenubar", "controlButtonsRow", "selectMachine", "RightInfoPanel", "wizardBtn"])
            compare(w.currentIndex, 0)
        }

        function test_nextThroughToTheEnd() {
            var w = createTemporaryObject(wizardComponent, root)
            var done = createTemporaryObject(spyComponent, tc, { target: w, signalName: "wizardFinished" })
            for (var i = 0; i < 4; ++i) {
                nextOf(w)
                compare(w.currentIndex, i + 1)
                compare(done.count, 0)
            }
            nextOf(w)
            compare(done.count, 1)
        }

        function test_closeEndsAtOnce() {
            var w = createTemporaryObject(wizardComponent, root)
            var done = createTemporaryObject(spyComponent, tc, { target: w, signalName: "wizardFinished" })
            var close = find(w, "wizardClose")
            mouseClick(close, 10, 10)
            compare(done.count, 1)
        }

        function test_hiddenElementIsSkipped() {
            rightPane.visible = false
            var w = createTemporaryObject(wizardComponent, root)
            w.currentIndex = 2
            nextOf(w)
            compare(w.currentIndex, 4, "the right pane page is passed over")
        }

        function test_maskLeavesTheElementFree() {
            var w = createTemporaryObject(wizardComponent, root)
            waitForRendering(root)
            var shot = grabImage(root)
            // The centre of the menu bar shows its own red; its edge is only
            // lightly shaded by the glow.
            compare(String(shot.pixel(menuBar.x + menuBar.width / 2, menuBar.height / 2)), "#ff0000")
            var edge = shot.pixel(menuBar.x + 1, menuBar.y + 1)
            verify(edge.r > 0.8 && edge.g < 0.2, "the edge stays red: " + edge)
            // The rest of the window is under the mask, the right pane too.
            var covered = shot.pixel(rightPane.x + 20, root.height - 20)
            verify(String(covered) !== "#ff0000", "the right pane is masked: " + covered)
            var free = shot.pixel(menuBar.x + menuBar.width + 5, root.height - 5)
            verify(String(free) !== "#ffffff", "the mask covers the plain window")
        }

        function test_resizeAsksAgain() {
            var w = createTemporaryObject(wizardComponent, root)
            w.currentIndex = 3
            var before = find(w, "rightNote")
            verify(before)
            var x0 = before.x
            geometry.asked = []
            root.width = 1200
            tryVerify(function() { return geometry.asked.length === 5 })
            tryVerify(function() { return find(w, "rightNote").x === x0 + 200 })
        }
    }
    Component { id: spyComponent; SignalSpy {} }
}
