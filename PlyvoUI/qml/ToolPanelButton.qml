// SPDX-License-Identifier: MIT
// The buttons of the editing panels.
import QtQuick 2.15
import PlyvoUI 1.0

BasicButton {
    btnRadius: 3
    btnBorderW: 0
    defaultBtnBgColor: Constants.profileBtnColor
    hoveredBtnBgColor: Constants.profileBtnHoverColor
}
