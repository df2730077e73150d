import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

// The button beside the mode switch that opens the recommended model groups
// (FDM mode, while Constants.bModelAlwaysShow). Every opening asks the cloud
// afresh; an answer that fails keeps the tiles shown.
Item {
    id: recommended
    objectName: "recommendedModels"

    property int requestId: -1
    readonly property alias popup: popup
    readonly property alias button: openButton

    width: 36
    height: 36
    visible: hostShell.mode === "fdm" && Constants.bModelAlwaysShow

    function refresh() {
        requestId = hostCloud.request("modelRecommend", { size: 8 })
    }
    function openPopup() {
        refresh()
        var p = openButton.mapToItem(popup.parent, openButton.width / 2, openButton.height)
        popup.show(p.x - popup.width / 2, p.y)
    }

    Button {
        id: openButton
        objectName: "recommendedButton"
        anchors.fill: parent
        hoverEnabled: true
        padding: 0
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                source: Constants.modelAlwaysBtnIcon
            }
        }
        background: Rectangle {
            radius: 3
            color: openButton.hovered ? Constants.switchModeSelectedlBgColor : Constants.switchModelBgColor
            border.width: 1
            border.color: Constants.rightPanelRectBgBorderColor
        }
        onClicked: popup.opened ? popup.hide() : recommended.openPopup()
    }

    ModelAlwaysShowPopupDlg {
        id: popup
        objectName: "modelAlwaysShowPopup"
        onSigModelAlwaysShowItemClick: {
            if (isTableShow)
                hostShell.notify(qsTr("More model groups: the model library opens from Tools > Model Library"))
            else
                hostShell.notify(qsTr("Model group \"%1\" by %2: %3 models").arg(btnNameText).arg(btnAuthorText).arg(modelCount))
            popup.hide()
        }
    }

    Connections {
        target: hostCloud
        function onAnswered(id, kind, text) {
            if (id === recommended.requestId && kind === "modelRecommend")
                popup.setAlwaysShowItemData(text)
        }
    }
    Connections {
        target: hostShell
        function onModeChanged() { if (hostShell.mode !== "fdm") popup.hide() }
    }
}
