import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The preferences with an interval typed with a comma and the dollar.
LanguagePreferDlg {
    timeInterval: "12,5"
    cmbMoneyCurrentIndex: 1
}
