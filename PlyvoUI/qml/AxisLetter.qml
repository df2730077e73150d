// SPDX-License-Identifier: MIT
// The axis letters "X:", "Y:", "Z:" of the editing panels, each in its axis
// colour.
import QtQuick 2.15
import PlyvoUI 1.0

Text {
    property string axis: "x"

    text: axis === "x" ? "X:" : (axis === "y" ? "Y:" : "Z:")
    color: axis === "x" ? "#FB0202" : (axis === "y" ? "#00FD00" : "#008FFD")
    font.pixelSize: 18
    font.family: Constants.labelFontFamily
    verticalAlignment: Text.AlignVCenter
}
