// SPDX-License-Identifier: MIT
// The design canvas of the laser mode, with all five drawing tools.
import QtQuick 2.15

CanvasScene {
    plotterMode: false
}
