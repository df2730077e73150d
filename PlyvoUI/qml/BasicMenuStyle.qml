// SPDX-License-Identifier: MIT
// The drop-down menu every main-window menu is built on: entries it creates
// itself (sub-menu entries) are drawn as BasicMenuItemStyle, and its content
// is at least 200 px wide or as wide as its widest entry.
import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    id: control

    // The larger of 200 and the widest entry's implicit width.
    function updateContentWidth() {
        var widest = 200
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i)
            if (entry && entry.implicitWidth > widest)
                widest = entry.implicitWidth
        }
        contentWidth = widest
    }

    x: 2.5
    topPadding: -4
    delegate: BasicMenuItemStyle {}

    Component.onCompleted: updateContentWidth()
}
