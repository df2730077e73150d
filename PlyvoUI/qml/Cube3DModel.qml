// SPDX-License-Identifier: MIT
// The view cube: an 8-unit cube whose faces are cut into a labelled centre
// square, edge strips and corner squares. The 26 pieces (6 faces, 12 edges,
// 8 corners) each have one material and one picker, so a piece lights up
// and answers as one. A left click reports the piece as (type, id):
// 1 corner, 2 edge, 3 face.
import QtQuick 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Extras 2.15
import PlyvoUI 1.0
import "CubeGeometry.js" as CubeGeometry

Entity {
    id: control

    property var languageType
    // The hovered piece as "type:id", "" when none.
    readonly property string hoveredPiece: _hovered
    readonly property var pieces: CubeGeometry.pieces()

    // Taken from the theme when the cube is made and by setThemeType().
    property color _ambient
    property color _ambientEntered
    property var _faceImages: ["", "", "", "", "", ""]
    property string _hovered: ""
    // Face pictures still loading.
    readonly property bool loading: _loadingFaces > 0
    property int _loadingFaces: 0

    readonly property color _diffuse: "#C8C8C8"
    readonly property color _specular: "#010101"
    readonly property var _hoveredEnglish: ["qrc:/UI/images/top_s.png", "qrc:/UI/images/front_s.png",
        "qrc:/UI/images/bottom_s.png", "qrc:/UI/images/back_s.png", "qrc:/UI/images/left_s.png",
        "qrc:/UI/images/right_s.png"]
    readonly property var _hoveredChinese: ["qrc:/UI/images/top_s_C.png", "qrc:/UI/images/front_s_C.png",
        "qrc:/UI/images/bottom_s_C.png", "qrc:/UI/images/back_s_C.png", "qrc:/UI/images/left_s_C.png",
        "qrc:/UI/images/right_s_C.png"]

    signal changeShowPos(var type, var changeid)

    function setlangType(langType) {
        languageType = langType
        _loadFaceImages()
    }

    function setThemeType(themeType) {
        _ambient = Constants.cube3DAmbientColor
        _ambientEntered = Constants.cube3DAmbientColor_Entered
        _loadFaceImages()
    }

    // The picture a face shows now (id 1 top ... 6 right).
    function faceImage(faceId) {
        var i = faceId - 1
        if (_hovered === "3:" + faceId)
            return languageType === 0 ? _hoveredEnglish[i] : _hoveredChinese[i]
        return _faceImages[i]
    }

    // The entity of a piece (its components: mesh, material, picker).
    function pieceEntity(type, id) {
        var lists = [pieceList, faceList]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].count; ++i) {
                var e = lists[l].objectAt(i)
                if (e && e.info.type === type && e.info.id === id)
                    return e
            }
        }
        return null
    }

    function _loadFaceImages() {
        var english = languageType === 0
        _faceImages = english
            ? [Constants.cube3DTopImg, Constants.cube3DFrontImg, Constants.cube3DBottomImg,
               Constants.cube3DBackImg, Constants.cube3DLeftkImg, Constants.cube3DLeftkRight]
            : [Constants.cube3DTopImg_C, Constants.cube3DFrontImg_C, Constants.cube3DBottomImg_C,
               Constants.cube3DBackImg_C, Constants.cube3DLeftkImg_C, Constants.cube3DLeftkRight_C]
    }

    function _countLoadingFaces() {
        var n = 0
        for (var i = 0; i < faceList.count; ++i) {
            var e = faceList.objectAt(i)
            if (e && e.loading)
                ++n
        }
        _loadingFaces = n
    }

    function _enter(type, id) { _hovered = type + ":" + id }
    function _leave(type, id) {
        if (_hovered === type + ":" + id)
            _hovered = ""
    }
    function _click(pick, type, id) {
        if (pick.button !== PickEvent.LeftButton)
            return
        changeShowPos(type, id)
    }

    // Theme values are copied, not bound: they change only by setThemeType().
    Component.onCompleted: {
        _ambient = Constants.cube3DAmbientColor
        _ambientEntered = Constants.cube3DAmbientColor_Entered
        _loadFaceImages()
    }

    // Corners and edges: lit, one Phong material per piece.
    NodeInstantiator {
        id: pieceList
        model: control.pieces.filter(function(p) { return p.type !== 3 })
        delegate: Entity {
            id: piece
            readonly property var info: modelData
            readonly property bool lit: control._hovered === info.type + ":" + info.id
            objectName: "cubePiece_" + info.type + "_" + info.id
            CubePieceMesh { id: mesh; vertices: piece.info.vertices }
            PhongMaterial {
                id: material
                ambient: piece.lit ? control._ambientEntered : control._ambient
                diffuse: piece.lit ? control._ambientEntered : control._diffuse
                specular: piece.lit ? control._ambientEntered : control._specular
                shininess: 5
            }
            ObjectPicker {
                id: picker
                hoverEnabled: true
                onClicked: control._click(pick, piece.info.type, piece.info.id)
                onEntered: control._enter(piece.info.type, piece.info.id)
                onExited: control._leave(piece.info.type, piece.info.id)
            }
            components: [mesh, material, picker]
        }
    }

    // Faces: the label picture, unlit.
    NodeInstantiator {
        id: faceList
        model: control.pieces.filter(function(p) { return p.type === 3 })
        onObjectAdded: control._countLoadingFaces()
        onObjectRemoved: control._countLoadingFaces()
        delegate: Entity {
            id: face
            readonly property var info: modelData
            readonly property string image: control.faceImage(info.id)
            readonly property bool loading: !faceMaterial.ready
            onLoadingChanged: control._countLoadingFaces()
            objectName: "cubePiece_3_" + info.id
            CubePieceMesh { id: faceMesh; vertices: face.info.vertices }
            CubeFaceMaterial { id: faceMaterial; source: face.image }
            ObjectPicker {
                id: facePicker
                hoverEnabled: true
                onClicked: control._click(pick, 3, face.info.id)
                onEntered: control._enter(3, face.info.id)
                onExited: control._leave(3, face.info.id)
            }
            components: [faceMesh, faceMaterial, facePicker]
        }
    }
}
