// SPDX-License-Identifier: MIT
// One tool of the canvas tool bars: a 48 px tool button whose hovered
// picture also serves when the tool is disabled.
import QtQuick 2.15
import PlyvoUI 1.0

EnableButton {
    id: control

    property url normalIcon
    property url activeIcon

    implicitWidth: 48
    implicitHeight: 48
    width: 48
    height: 48
    enabledIconSource: enabled ? normalIcon : activeIcon
    pressedIconSource: activeIcon
    defaultBgColor: Constants.itemBackgroundColor
    hoveredBgColor: Constants.hoveredColor
    selectedBgColor: Constants.selectionColor
}
