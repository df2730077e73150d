// SPDX-License-Identifier: MIT
// CusTableView: a checked row, a row in progress, finished, busy and ready.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    implicitWidth: table.width + 20
    implicitHeight: table.height + 20
    ListModel {
        id: devices
        function getCheckStateByRow(row) { return row >= 0 && row < count && get(row).select }
        function setCheckStateByRow(row, state) { setProperty(row, "select", !get(row).select) }
        function setNameByRow(row, name) { setProperty(row, "name", name) }
        ListElement { select: true; name: "Shelf printer"; ipaddr: "192.168.1.20"; macaddr: "3C:71:BF:01:02:03"; status: 0 }
        ListElement { select: false; name: "Desk printer"; ipaddr: "192.168.1.21"; macaddr: "3C:71:BF:01:02:04"; status: 50 }
        ListElement { select: false; name: "Lab printer"; ipaddr: "192.168.1.22"; macaddr: "3C:71:BF:01:02:05"; status: 100 }
        ListElement { select: false; name: "Spare"; ipaddr: "192.168.1.23"; macaddr: "3C:71:BF:01:02:06"; status: -1 }
    }
    Folder.CusTableView { id: table; x: 10; y: 10; width: 480; height: 160; myModel: devices }
}
