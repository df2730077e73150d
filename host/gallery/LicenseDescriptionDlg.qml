// SPDX-License-Identifier: MIT
// The licence descriptions: the top of the list and its end.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20

    Row {
        id: row
        x: 10
        y: 10
        spacing: 10
        DialogSheet { id: top; caption: "Top"; dialog: topDlg }
        DialogSheet { id: end; caption: "End"; dialog: endDlg }
    }
    LicenseDescriptionDlg { id: topDlg }
    LicenseDescriptionDlg { id: endDlg }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            var flick = end.part("licenseScrollView").contentItem
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            fixture.galleryReady = true
        }
    }
}
