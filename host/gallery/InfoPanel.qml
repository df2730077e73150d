// SPDX-License-Identifier: MIT
// InfoPanel: a model, a long name, a picture, a flat model (no size).
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 520
    implicitHeight: 130
    Grid {
        x: 10; y: 10
        columns: 2
        spacing: 20
        InfoPanel { modelName: "cube_1"; modelXSize: 20; modelYSize: 10.5; modelZSize: 3 }
        InfoPanel { modelName: "a very long model name from a file.stl"; modelNameWidth: 120; modelXSize: 40; modelYSize: 40; modelZSize: 60 }
        InfoPanel { modelName: "logo.png"; isImage: true; modelXSize: 30; modelYSize: 40 }
        InfoPanel { modelName: "plate_2"; modelXSize: 20; modelYSize: 10; modelZSize: 0 }
    }
}
