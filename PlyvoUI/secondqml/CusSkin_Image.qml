// SPDX-License-Identifier: MIT
// A picture at its natural size.
import QtQuick 2.15

Image {
    width: sourceSize.width
    height: sourceSize.height
}
