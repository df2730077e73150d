// SPDX-License-Identifier: MIT
// ModeListTreeView: more rows than fit, with the thin vertical bar.
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    implicitWidth: 220
    implicitHeight: 140
    ListModel {
        id: rows
        Component.onCompleted: { for (var i = 0; i < 12; ++i) append({ title: "model_" + i + ".stl" }) }
    }
    Folder.ModeListTreeView {
        x: 10; y: 10; width: 200; height: 120
        model: rows
        headerVisible: false
        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        backgroundVisible: false
        Classic.TableViewColumn { role: "title"; title: "Order"; width: 160 }
    }
}
