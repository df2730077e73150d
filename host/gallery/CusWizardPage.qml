import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// Two pages of the tour over a window in miniature: an "up" page under
// the menu bar and a "right" page beside the right pane.
Row {
    spacing: 12
    padding: 8
    Repeater {
        model: [
            { target: "galleryMenuBar", name: "Menu Bar", type: 1, w: 590, h: 190, off: -40,
              text: "1. You can click open file, open project, close, save as, etc. \n2. The toolbar can set language, preferences, etc. \n3. Click 'help' for more information." },
            { target: "galleryRightPane", name: "Right Pane", type: 3, w: 420, h: 200, off: -40,
              text: "1. Model List: displays the list of model files.\n2. Parameter configuration: set slice related parameters.\n3. Start slicing: slicing the model." }
        ]
        Rectangle {
            id: frame
            width: 900
            height: 560
            color: Constants.themeColor
            Rectangle { id: bar; objectName: "galleryMenuBar"; x: 330; y: 4; width: 300; height: 25; color: Constants.itemBackgroundColor
                Text { anchors.centerIn: parent; text: "File  Edit  View  Model  Tools  Help"; color: Constants.textColor } }
            Rectangle { id: pane; objectName: "galleryRightPane"; x: frame.width - 280; y: 40; width: 280; height: frame.height - 40; color: Constants.itemBackgroundColor }
            QtObject {
                id: geometry
                function getItemGeometryToScene(name) {
                    var it = name === "galleryMenuBar" ? bar : pane
                    return Qt.rect(it.x, it.y, it.width, it.height)
                }
            }
            CusWizardPage {
                geometrySource: geometry
                wizardName: modelData.name
                wizardDescript: modelData.text
                targetObjectName: modelData.target
                pageType: modelData.type
                descriptWidth: modelData.w
                descriptHeight: modelData.h
                descriptOffset: modelData.off
            }
        }
    }
}
