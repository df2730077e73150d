// SPDX-License-Identifier: MIT
// The navigation column of the user centre: the groups "My Slices",
// "My Model" and "My Devices", each selected group showing its sub-pages.
import QtQuick 2.15
import PlyvoUI 1.0

Column {
    id: nav
    // the page shown as selected: "gcode", "cloudslice", "model", "favorited", "purchased" or "printer"
    property string selectedPage: "gcode"
    property bool slicesTip: false
    property bool modelsTip: false
    readonly property bool slicesSelected: selectedPage === "gcode" || selectedPage === "cloudslice"
    readonly property bool modelsSelected: selectedPage === "model" || selectedPage === "favorited"
                                           || selectedPage === "purchased"

    signal pageClicked(string page)
    signal tutorial(string type)

    spacing: 10
    width: 140

    component SubButton: BasicDialogButton {
        property string page: ""
        x: 10
        width: 120
        height: 28
        btnRadius: 3
        btnBorderW: 0
        pixSize: 12
        imgWidth: 16
        imgHeight: 16
        defaultBtnBgColor: Constants.dialogContentBgColor
        hoveredBtnBgColor: Constants.typeBtnHoveredColor
        selectedBtnBgColor: "#548099"
        bottonSelected: nav.selectedPage === page
        onSigButtonClicked: nav.pageClicked(page)
    }

    Column {
        width: 140
        spacing: 1
        UserInfoLeftButton {
            objectName: "mySlicesButton"
            width: 140
            height: 36
            text: qsTr("My Slices")
            btnSelected: nav.slicesSelected
            isImageBtnShow: nav.slicesTip
            onSigButtonClicked: nav.pageClicked("gcode")
            onSigImageBtnClicked: nav.tutorial("myslices")
        }
        SubButton {
            objectName: "sliceUploadsButton"
            visible: nav.slicesSelected
            page: "gcode"
            text: qsTr("My Uploads")
            enabledIconSource: "qrc:/UI/photo/user_info_upload_image.png"
            pressedIconSource: enabledIconSource
        }
        SubButton {
            objectName: "cloudSlicingButton"
            visible: nav.slicesSelected
            page: "cloudslice"
            text: qsTr("Cloud Slicing")
            enabledIconSource: "qrc:/UI/photo/user_info_cloud_image.png"
            pressedIconSource: enabledIconSource
        }
    }

    Column {
        width: 140
        spacing: 1
        UserInfoLeftButton {
            objectName: "myModelButton"
            width: 140
            height: 36
            text: qsTr("My Model")
            btnSelected: nav.modelsSelected
            isImageBtnShow: nav.modelsTip
            onSigButtonClicked: nav.pageClicked("model")
            onSigImageBtnClicked: nav.tutorial("mymodels")
        }
        SubButton {
            objectName: "modelUploadsButton"
            visible: nav.modelsSelected
            page: "model"
            text: qsTr("My Uploads")
            enabledIconSource: "qrc:/UI/photo/user_info_cloud_image.png"
            pressedIconSource: enabledIconSource
        }
        SubButton {
            objectName: "favoritedButton"
            visible: nav.modelsSelected
            page: "favorited"
            text: qsTr("My Favorited")
            enabledIconSource: "qrc:/UI/photo/user_info_collect_image.png"
            pressedIconSource: enabledIconSource
        }
        SubButton {
            objectName: "purchasedButton"
            visible: nav.modelsSelected
            page: "purchased"
            text: qsTr("My Purchased")
            enabledIconSource: "qrc:/UI/photo/user_info_purchased_image.png"
            pressedIconSource: enabledIconSource
        }
    }

    UserInfoLeftButton {
        objectName: "myDevicesButton"
        width: 140
        height: 36
        text: qsTr("My Devices")
        btnSelected: nav.selectedPage === "printer"
        onSigButtonClicked: nav.pageClicked("printer")
    }
}
