import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The About dialog at both of its heights: 450 for English, 400 for the
// other languages.
WindowShots {
    windows: [english, other]
    captions: ["languageType 0: 450 px", "other languages: 400 px"]
    AboutUsDlg { id: english; version: "1.0.0"; website: "https://www.plyvo.invalid"; height: 450 }
    AboutUsDlg { id: other; version: "1.0.0"; website: "https://www.plyvo.invalid"; height: 400 }
}
