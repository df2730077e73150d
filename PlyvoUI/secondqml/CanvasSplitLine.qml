// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// A section separator: 2 px, its top pixel row darker.
Rectangle {
    height: 2
    color: Constants.splitLineColor
    Rectangle {
        width: parent.width
        height: 1
        color: Constants.splitLineColorDark
    }
}
