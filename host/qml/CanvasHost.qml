import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import PlyvoUI 1.0

// The host's side of the laser and plotter canvases: binds a loaded scene
// to its controller (hostLaser, hostPlotter), gives the scene's keys to the
// controller and offers the picture chooser of the "Image" tool.
Item {
    id: host
    objectName: "canvasHost"

    readonly property alias chooser: chooser
    property var chooserController: null

    // A scene of a HostSlot came in: bind it to its controller.
    function attach(slot, controller) {
        var scene = slot.item
        if (!scene || !controller)
            return
        scene.winWidth = Qt.binding(function() { return slot.width })
        scene.winHeight = Qt.binding(function() { return slot.height })
        scene.control = controller
        controller.attachScene(scene)
        // The whole work area in view at first (once the slot has its size);
        // the wheel zooms on from there.
        var fitted = false
        var fit = function() {
            if (fitted || slot.item !== scene || slot.width <= 80 || slot.height <= 80)
                return
            fitted = true
            slot.widthChanged.disconnect(fit)
            slot.heightChanged.disconnect(fit)
            var f = Math.min((slot.width - 80) / controller.width, (slot.height - 80) / controller.height)
            if (f > 0 && f < 1)
                scene.scaleCanvas(f)
        }
        slot.widthChanged.connect(fit)
        slot.heightChanged.connect(fit)
        fit()
    }
    function key(controller, event) {
        event.accepted = !!controller && controller.handleKey(event.key, event.modifiers)
    }
    function openChooser(controller) {
        chooserController = controller
        chooser.open()
    }

    Connections {
        target: hostLaser
        function onPictureChooserRequested() { host.openChooser(hostLaser) }
    }
    Connections {
        target: hostPlotter
        function onPictureChooserRequested() { host.openChooser(hostPlotter) }
    }

    Popup {
        id: chooser
        objectName: "pictureChooser"
        parent: Overlay.overlay
        modal: true
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        padding: 16
        background: Rectangle {
            color: Constants.themeColor
            border.width: 1
            border.color: Constants.laserLineBorderColor
        }
        contentItem: Column {
            spacing: 12
            Text {
                text: qsTr("Choose a picture")
                color: Constants.textColor
                font.pixelSize: 14
            }
            Row {
                spacing: 12
                Repeater {
                    model: host.chooserController ? host.chooserController.samplePictures : []
                    Rectangle {
                        objectName: "samplePicture"
                        width: 132
                        height: 112
                        color: sampleArea.containsMouse ? Constants.hoveredColor : "transparent"
                        border.width: 1
                        border.color: Constants.laserLineBorderColor
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 120
                            height: 80
                            fillMode: Image.PreserveAspectFit
                            source: modelData
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.substring(modelData.lastIndexOf("/") + 1)
                            textFormat: Text.PlainText
                            color: Constants.textColor
                            font.pixelSize: 11
                        }
                        MouseArea {
                            id: sampleArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                chooser.close()
                                host.chooserController.openImage(modelData)
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 8
                Button {
                    text: qsTr("Other picture...")
                    onClicked: {
                        chooser.close()
                        if (fileDialogLoader.item)
                            fileDialogLoader.item.open()
                        else
                            fileDialogLoader.active = true
                    }
                }
                Button {
                    text: qsTr("Cancel")
                    onClicked: chooser.close()
                }
            }
        }
    }

    // Made at its first use: the file dialog keeps settings of its own.
    Loader {
        id: fileDialogLoader
        active: false
        sourceComponent: Component {
            FileDialog {
                title: qsTr("Choose a picture")
                nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp)"), qsTr("All files (*)")]
                selectMultiple: false
                onAccepted: {
                    if (host.chooserController)
                        host.chooserController.openImage(fileUrl.toString())
                }
            }
        }
        onLoaded: item.open()
    }
}
