// SPDX-License-Identifier: MIT
// BasicLoginTextEdit: account field with head picture, password with a
// show button, search field, bare field, disabled.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        BasicLoginTextEdit { width: 260; height: 36; headImageSrc: "qrc:/UI/photo/userImg.png"
                             placeholderText: qsTr("E-mail or phone number") }
        BasicLoginTextEdit { width: 260; height: 36; text: "secret"; echoMode: TextInput.Password; tailAccessibleName: qsTr("Show password")
                             tailImageSrc: "qrc:/UI/photo/showPW.png"; hoveredTailImageSrc: "qrc:/UI/photo/showPW_d.png" }
        BasicLoginTextEdit { width: 260; height: 36; text: "benchy"; radius: 18; accessibleName: qsTr("Search models"); tailAccessibleName: qsTr("Search")
                             tailImageSrc: "qrc:/UI/photo/search.png"; hoveredTailImageSrc: "qrc:/UI/photo/search_d.png" }
        BasicLoginTextEdit { width: 260; height: 36; text: "plain"; accessibleName: qsTr("Account") }
        BasicLoginTextEdit { width: 260; height: 36; headImageSrc: "qrc:/UI/photo/phoneImg.png"; text: "123456"; accessibleName: qsTr("Phone number"); tailAccessibleName: qsTr("Clear")
                             tailImageSrc: "qrc:/UI/photo/clearBtn.png"; enabled: false }
    }
}
