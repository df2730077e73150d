// SPDX-License-Identifier: MIT
// Helper of the canvas object fixtures: one object of a kind in a row of
// states: normal, selected, in its warning look, selected and warned (and,
// for pictures, busy).
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: fixture
    property string kind: "DragRect"
    property var extra: ({})
    property bool withBusy: false
    readonly property var rows: {
        var r = [{ label: "normal", selected: false, warn: false, busy: false },
                 { label: "selected", selected: true, warn: false, busy: false },
                 { label: "warning", selected: false, warn: true, busy: false },
                 { label: "selected, warning", selected: true, warn: true, busy: false }]
        if (withBusy)
            r.push({ label: "busy", selected: false, warn: false, busy: true })
        return r
    }

    implicitWidth: rows.length * 220 + 20
    implicitHeight: 300
    color: Constants.themeColor

    Repeater {
        model: fixture.rows
        Item {
            x: 10 + index * 220
            y: 10
            width: 210
            height: 280
            Text {
                text: modelData.label
                color: Constants.textColor
                font.pixelSize: 12
            }
            Loader {
                x: 40
                y: 140
                width: 130
                height: 90
                source: "qrc:/PlyvoUI/qml/" + fixture.kind + ".qml"
                onLoaded: {
                    item.opacity = 1
                    item.selected = modelData.selected
                    for (var k in fixture.extra)
                        item[k] = fixture.extra[k]
                    item.showWarningColor(modelData.warn)
                    if (modelData.busy)
                        item.setAnimation(true)
                }
            }
        }
    }
}
