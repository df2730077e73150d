// SPDX-License-Identifier: MIT
// The design canvas of the plotter mode: pick and picture tools only, and
// the context menu after every right click.
import QtQuick 2.15

CanvasScene {
    plotterMode: true
}
