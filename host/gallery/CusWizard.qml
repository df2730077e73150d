// SPDX-License-Identifier: MIT
// The tour over a window in miniature, on its first page (the menu bar).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: frame
    implicitWidth: 900
    implicitHeight: 560
    color: Constants.themeColor
    Rectangle {
        id: bar
        x: 330; y: 4; width: 300; height: 25
        color: Constants.itemBackgroundColor
        Text { anchors.centerIn: parent; text: "File  Edit  View  Model  Tools  Help"; color: Constants.textColor }
    }
    Rectangle {
        id: pane
        x: frame.width - 280; y: 40; width: 280; height: frame.height - 40
        color: Constants.itemBackgroundColor
    }
    // Every element of the tour stands in the miniature: the menu bar for
    // the top row, the right pane for the others.
    QtObject {
        id: geometry
        function getItemGeometryToScene(name) {
            var it = name === "mybasicmenubar" ? bar : pane
            return Qt.rect(it.x, it.y, it.width, it.height)
        }
    }
    Folder.CusWizardHome { id: home }
    Folder.CusWizard {
        anchors.fill: parent
        model: home.wizardModel
        geometrySource: geometry
        currentIndex: 0
    }
}
