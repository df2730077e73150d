// SPDX-License-Identifier: MIT
// Combo boxes: quality keys (translated), plain rows, disabled, narrow, the
// calling-code chooser.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Column {
        id: column
        x: 10; y: 10
        spacing: 8
        BasicCombobox { model: ["high", "middle", "low", "best", "fine"] }
        BasicCombobox { model: ["PLA", "PETG", "ABS"]; cmbRadius: 5 }
        BasicCombobox { model: ["Disabled"]; enabled: false }
        BasicCombobox { width: 20; model: ["narrow"] }
        BasicAreaCodeCombobox { model: [{ key: "1", modelData: "United States" }]; displayText: "+1" }
    }
}
