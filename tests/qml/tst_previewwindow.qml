// SPDX-License-Identifier: MIT
// The host's main window in preview mode: a slice lands in the preview
// panel, whose buttons reach the host's window code.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "PreviewWindow"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_sliceExportUploadCancel() {
            var c = Qt.createComponent("qrc:/host/qml/main.qml")
            compare(c.status, Component.Ready, c.errorString())
            var w = createTemporaryObject(c, root, { width: 1600, height: 900 })
            w.show()
            tryCompare(w, "visible", true)
            hostScene.clear()
            hostScene.addModel("cube")
            hostPreview.sliceMainOp("slice")
            tryCompare(hostShell, "mode", "preview", 10000)
            var panel = findNamed(w.contentItem, "fdmPreviewPanel")
            verify(panel)
            tryCompare(panel, "visible", true)
            compare(panel.footer.currentLayer, hostPreview.layers - 1)
            // One footer: the panel's own.
            var footers = 0
            var count = function (item) {
                if (item.objectName === "fdmFooterPanel")
                    ++footers
                for (var i = 0; i < item.children.length; ++i)
                    count(item.children[i])
            }
            count(w.contentItem)
            compare(footers, 1)

            findNamed(panel, "exportButton").sigButtonClicked()
            verify(hostShell.lastNotice.indexOf("G-code exported to") === 0)
            findNamed(panel, "uploadButton").sigButtonClicked()
            verify(panel.uploadDialog.visible)
            panel.uploadDialog.close()

            findNamed(panel, "cancelPreviewButton").sigButtonClicked()
            compare(hostShell.mode, "fdm")
            // Hidden, not unloaded: the same panel comes back with the next slice.
            hostPreview.sliceMainOp("slice")
            tryCompare(hostShell, "mode", "preview", 10000)
            verify(findNamed(w.contentItem, "fdmPreviewPanel") === panel)
            tryCompare(panel, "visible", true)
            compare(panel.startStaus, false)
            hostPreview.sliceMainOp("unpreview")
            w.close()
        }

        // The Z slider and the view cube's corner share the view's right
        // edge: the slider starts below the home button and stays in the
        // view, at the usual and at the smallest window height.
        function test_zSliderClearOfViewCorner() {
            // (a window made over a scene with a selection: nothing in the log)
            hostScene.addModel("cube")
            verify(hostScene.selectedCount > 0)
            var c = Qt.createComponent("qrc:/host/qml/main.qml")
            compare(c.status, Component.Ready, c.errorString())
            var w = createTemporaryObject(c, root, { width: 1600, height: 900 })
            w.show()
            tryCompare(w, "visible", true)
            hostScene.clear()
            hostScene.addModel("cube")
            hostPreview.sliceMainOp("slice")
            tryCompare(hostShell, "mode", "preview", 10000)
            var slider = findNamed(w.contentItem, "zSliderSlot")
            verify(slider && slider.item)
            tryVerify(function () { return findNamed(w.contentItem, "viewHomeButton") !== null })
            var home = findNamed(w.contentItem, "viewHomeButton")
            var work = slider.parent
            var heights = [900, w.minimumHeight]
            for (var i = 0; i < heights.length; ++i) {
                w.height = heights[i]
                tryCompare(w, "height", heights[i])
                var h = home.mapToItem(work, 0, 0)
                var s = slider.mapToItem(work, 0, 0)
                var apart = s.y >= h.y + home.height || s.x >= h.x + home.width || s.x + slider.width <= h.x
                verify(apart, "slider at " + s.x + "," + s.y + " home at " + h.x + "," + h.y)
                verify(s.y + slider.height <= work.height, s.y + slider.height + " within " + work.height)
                compare(slider.item.height, slider.height)
            }
            hostPreview.sliceMainOp("unpreview")
            w.close()
        }
    }
}
