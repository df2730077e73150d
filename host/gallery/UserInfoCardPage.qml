// SPDX-License-Identifier: MIT
// A card page of the user centre after its first page of cloud slices came
// (only finished ones show), beside an empty page with its help row.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.dialogContentBgColor
    property bool galleryReady: false
    Timer { interval: 1000; running: true; onTriggered: parent.galleryReady = true }

    Row {
        id: row
        x: 10
        y: 10
        spacing: 20
        UserInfoCardPage {
            kind: "cloudslice"
            shown: true
            Component.onCompleted: {
                requestFirst()
                var list = []
                for (var i = 0; i < 8; ++i)
                    list.push({ id: "cs-" + i, state: i % 3 === 2 ? 0 : 1, modelInfo: { name: "Cloud part " + i },
                                thumbnail: "image://usercentre/slice/cs-" + i, downloadLink: "" })
                deliver(JSON.stringify({ code: 0, result: { list: list } }), 1)
            }
        }
        UserInfoCardPage {
            kind: "slice"
            shown: true
            Component.onCompleted: {
                requestFirst()
                deliver(JSON.stringify({ code: 0, result: { list: [] } }), 1)
            }
        }
    }
}
