// SPDX-License-Identifier: MIT
// Web pages the components ask for (sign-up, password reset, downloads):
// the simulated host opens no browser and shows the address instead, as
// plain text.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: webPage
    objectName: "cloudWebPage"
    width: 520
    height: 180
    title: qsTr("Web page")
    Text {
        x: 30
        y: 55
        width: parent.width - 60
        wrapMode: Text.WrapAnywhere
        textFormat: Text.PlainText
        text: qsTr("The simulated host opens no browser. The page asked for:") + "\n" + hostWebLinks.lastLink
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: 13
    }
    Connections {
        target: hostWebLinks
        function onLinkRequested(link) {
            webPage.show()
            webPage.requestActivate()
        }
    }
}
