// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15

// The integer spin box in the application's standard Controls 2 style.
SpinBox {
    id: control
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    Accessible.name: accessibleName
}
