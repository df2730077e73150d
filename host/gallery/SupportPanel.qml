// SPDX-License-Identifier: MIT
// SupportPanel in add mode (Delete enabled) and delete mode (Add enabled).
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 534
    implicitHeight: 410
    SupportPanel { x: 10; y: 10 }
    SupportPanel { x: 272; y: 10; addSuportMode: false }
}
