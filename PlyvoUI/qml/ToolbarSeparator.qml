// SPDX-License-Identifier: MIT
// The thin divider between tool bar buttons.
import QtQuick 2.15

Rectangle {
    width: 1
    height: 26
    color: "#1B9EBB"
}
