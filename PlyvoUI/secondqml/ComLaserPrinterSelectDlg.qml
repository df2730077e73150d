// SPDX-License-Identifier: MIT
// Where a laser or plotter job goes: a local file, or a printer on the
// local network. The choice dialog of sliced files, in a smaller frame.
import QtQuick 2.15
import PlyvoUI 1.0

ComPrinterSelectDlg {
    width: 290
    height: 150
    title: qsTr("Print Select")
    choices: [{ name: qsTr("Local") }, { name: qsTr("Printer") }]
    choiceLabel: qsTr("Export to")
    comboWidth: 180
    rowSpacing: 10
    leftInset: 20
    buttonWidth: 120
    buttonColor: "#787878"
}
