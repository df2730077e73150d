import QtQuick 2.15

// The tool bar's pop-up while no tool is chosen: nothing to show.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
