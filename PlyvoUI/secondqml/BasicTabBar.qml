// SPDX-License-Identifier: MIT
// Tabs side by side in a row that scrolls to keep the current tab in view.
import QtQuick 2.15
import QtQuick.Controls 2.15

TabBar {
    id: control
    property color backgroundColor: "transparent"

    spacing: 0

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 40
        preferredHighlightEnd: width - 40
    }

    background: Rectangle {
        color: control.backgroundColor
    }
}
