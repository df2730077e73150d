// SPDX-License-Identifier: MIT
// The pages of the first-run tour. Titles and explanations are translated
// where they are shown (CusWizardPage), in this file's context.
import QtQuick 2.15

Item {
    id: control

    // Where a page's note stands, as CusWizardPage reads pageType.
    readonly property int arrowDown: 0
    readonly property int arrowUp: 1
    readonly property int arrowLeft: 2
    readonly property int arrowRight: 3

    property alias wizardModel: pages

    anchors.centerIn: parent

    ListModel {
        id: pages
        ListElement {
            name: QT_TRANSLATE_NOOP("CusWizardHome", "Menu Bar")
            descript: QT_TRANSLATE_NOOP("CusWizardHome", "1. You can click open file, open project, close, save as, etc. \n2. The toolbar can set language, preferences, etc. \n3. Click 'help' for more information.")
            targetObjectName: "mybasicmenubar"
            arrowType: 1
            descriptWidth: 590
            descriptHeight: 190
            descriptOffset: -40
        }
        ListElement {
            name: QT_TRANSLATE_NOOP("CusWizardHome", "Control Buttons")
            descript: QT_TRANSLATE_NOOP("CusWizardHome", "1. Window maximizing.\n2. Window minimizing.\n3. Close window")
            targetObjectName: "controlButtonsRow"
            arrowType: 1
            descriptWidth: 270
            descriptHeight: 190
            descriptOffset: -100
        }
        ListElement {
            name: QT_TRANSLATE_NOOP("CusWizardHome", "Machine Selection")
            descript: QT_TRANSLATE_NOOP("CusWizardHome", "1. Add Printer: select printer type and add.\n2. Manage printers: manage the added printers, such as deleting and modifying parameters.")
            targetObjectName: "selectMachine"
            arrowType: 1
            descriptWidth: 425
            descriptHeight: 190
            descriptOffset: -100
        }
        ListElement {
            name: QT_TRANSLATE_NOOP("CusWizardHome", "Right Pane")
            descript: QT_TRANSLATE_NOOP("CusWizardHome", "1. Model List: displays the list of model files.\n2. Parameter configuration: set slice related parameters.\n3. Start slicing: slicing the model.")
            targetObjectName: "RightInfoPanel"
            arrowType: 3
            descriptWidth: 420
            descriptHeight: 200
            descriptOffset: -40
        }
        ListElement {
            name: QT_TRANSLATE_NOOP("CusWizardHome", "Wizard Buttons")
            descript: QT_TRANSLATE_NOOP("CusWizardHome", "Explain the general function of the software")
            targetObjectName: "wizardBtn"
            arrowType: 1
            descriptWidth: 270
            descriptHeight: 190
            descriptOffset: -40
        }
    }
}
