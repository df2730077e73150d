// SPDX-License-Identifier: MIT
// The network-printer table with a busy, a ready, a sending and a finished
// printer; one selected, one named with markup (drawn as text). The dialog
// stays hidden; its drawn content is lent to the frame.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: frame
    width: wifi.width
    height: wifi.height

    ListModel {
        id: printers
        function getCheckStateByRow(row) { return row >= 0 && row < count && get(row).select }
        function setCheckStateByRow(row, state) { setProperty(row, "select", !get(row).select) }
        function setNameByRow(row, name) { setProperty(row, "name", name) }
        function getSelectRowCount() { return 1 }
        function delAllSelectRow() {}
        function setTranslateZip(zip) {}
        function addTableData(name, ip, mac) { return false }
        ListElement { select: false; name: "Plyvo P1 #1"; ipaddr: "192.168.1.101"; macaddr: "00-E0-4C-0B-24-11"; status: -1 }
        ListElement { select: true; name: "Plyvo P1 #2"; ipaddr: "192.168.1.102"; macaddr: "00-E0-4C-0B-24-12"; status: 0 }
        ListElement { select: false; name: "<img src=x><b>Attic</b>"; ipaddr: "192.168.1.103"; macaddr: "00-E0-4C-0B-24-13"; status: 37 }
        ListElement { select: false; name: "Desk printer"; ipaddr: "127.0.0.1"; macaddr: "00-E0-4C-76-45-99"; status: 100 }
    }

    ComOnLineWifiDlg {
        id: wifi
        tableModel: printers
        Component.onCompleted: {
            var kids = []
            for (var i = 0; i < contentItem.children.length; ++i)
                kids.push(contentItem.children[i])
            kids.forEach(function(k) { k.parent = frame })
        }
    }
}
