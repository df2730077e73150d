// SPDX-License-Identifier: MIT
// The tour over the main window: one page per model row, one shown at a
// time. A page whose element is missing or hidden is passed over; the pages
// ask again where their elements are when the window is resized.
import QtQuick 2.15

Item {
    id: control

    property var model
    readonly property int count: model ? model.count : 0
    property int currentIndex: 0
    // Tells where an element lies (getItemGeometryToScene); the host's
    // WizardUI unless the owner gives another.
    property var geometrySource: typeof WizardUI !== "undefined" ? WizardUI : null

    signal wizardFinished()

    property bool _finished: false

    function _page(index) {
        return pages.itemAt(index)
    }

    // The first page from `index` on whose element is there, or count.
    function _shownFrom(index) {
        while (index < count) {
            var page = _page(index)
            if (page && page.hasTarget)
                return index
            ++index
        }
        return count
    }

    function _finish() {
        if (_finished)
            return
        _finished = true
        wizardFinished()
    }

    function goTo(index) {
        var next = _shownFrom(index)
        currentIndex = next
        if (next >= count)
            _finish()
    }

    function refreshGeometry() {
        for (var i = 0; i < pages.count; ++i) {
            var page = _page(i)
            if (page)
                page.updateFocusRect()
        }
        // The shown page may have lost its element (a panel hidden).
        if (!_finished && currentIndex < count) {
            var current = _page(currentIndex)
            if (current && !current.hasTarget)
                goTo(currentIndex)
        }
    }

    onWidthChanged: resizeTimer.restart()
    onHeightChanged: resizeTimer.restart()

    // Layouts settle after a resize before the rectangles are asked again.
    Timer {
        id: resizeTimer
        interval: 0
        onTriggered: control.refreshGeometry()
    }

    Repeater {
        id: pages
        model: control.model
        CusWizardPage {
            visible: index === control.currentIndex
            geometrySource: control.geometrySource
            wizardName: model.name
            wizardDescript: model.descript
            targetObjectName: model.targetObjectName
            pageType: model.arrowType
            descriptWidth: model.descriptWidth
            descriptHeight: model.descriptHeight
            descriptOffset: model.descriptOffset
            onNextStep: control.goTo(index + 1)
            onFinishStep: control._finish()
        }
    }

    Component.onCompleted: goTo(currentIndex)
}
