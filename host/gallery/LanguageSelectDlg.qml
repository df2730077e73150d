import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The language choice with its two button captions.
WindowShots {
    windows: [english, chinese]
    captions: ["English: Next", "简体中文: 下一步"]
    LanguageSelectDlg { id: english }
    LanguageSelectDlg { id: chinese; currentIndex: 1 }
}
