// SPDX-License-Identifier: MIT
// The pop-up of model groups recommended by the cloud service: up to eight
// cover tiles and a last "More>>" tile, rebuilt from the service's answer.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml/ControlStyle.js" as ControlStyle

Popup {
    id: control

    // group id -> its tile
    property var modelGroupMap: ({ 0: 0 })
    readonly property alias grid: tileGrid
    // every tile made, also those whose id another group shares
    property var _tiles: []

    signal sigModelAlwaysShowItemClick(var isTableShow, var modelGroupId, var btnNameText, var modelCount,
                                       var btnAuthorText, var btnAvtarImage, var modelTime)

    function show(x, y) {
        control.x = x
        control.y = y
        open()
    }
    function hide() {
        close()
    }

    // Reads the service's answer; a refusal or an answer that cannot be read
    // keeps the tiles shown now.
    function setAlwaysShowItemData(strjson) {
        var component = Qt.createComponent("../secondqml/ModelAlwaysShowItem.qml")
        if (component.status !== Component.Ready) {
            console.warn("model groups: tile component not ready: " + component.errorString())
            return
        }
        var answer
        try {
            answer = JSON.parse(strjson)
        } catch (e) {
            console.warn("model groups: the answer is not JSON, tiles kept")
            return
        }
        if (!answer || typeof answer !== "object" || answer.code !== 0) {
            console.log("model groups: the service refused (code " + (answer && answer.code !== undefined ? answer.code : "none") + "), tiles kept")
            return
        }
        var list = answer.result ? answer.result.list : undefined
        if (!Array.isArray(list)) {
            console.warn("model groups: the answer has no result.list array, tiles kept")
            return
        }

        for (var i = 0; i < _tiles.length; ++i) {
            _tiles[i].parent = null
            _tiles[i].destroy()
        }
        var tiles = []
        var map = {}

        for (var j = 0; j < list.length; ++j) {
            var entry = list[j]
            var model = entry && typeof entry === "object" ? entry.model : null
            if (!model || typeof model !== "object")
                continue
            var covers = Array.isArray(model.covers) ? model.covers : []
            var user = model.userInfo && typeof model.userInfo === "object" ? model.userInfo : {}
            var tile = component.createObject(tileGrid, {
                btnNameText: _text(model.groupName),
                btnModelImage: covers.length > 0 && covers[0] ? _text(covers[0].url) : "",
                modelGroupId: model.id !== undefined && model.id !== null ? model.id : "",
                btnAuthorText: _text(user.nickName),
                btnAvtarImage: _text(user.avatar),
                modelCount: model.modelCount !== undefined && model.modelCount !== null ? model.modelCount : 0,
                modelTime: _text(model.createTime)
            })
            if (!tile)
                continue
            tile.sigButtonClicked.connect(control._forwardClick)
            tiles.push(tile)
            map[tile.modelGroupId] = tile
        }

        var more = component.createObject(tileGrid, { isTableShow: true, modelGroupId: "-1" })
        if (more) {
            more.sigButtonClicked.connect(control._forwardClick)
            tiles.push(more)
            map["-1"] = more
        }
        _tiles = tiles
        modelGroupMap = map
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    function _forwardClick(isMoreBtn, id, name, count, author, avtar, ctime) {
        sigModelAlwaysShowItemClick(isMoreBtn, id, name, count, author, avtar, ctime)
    }

    width: 402
    height: 360
    padding: 0
    topInset: 10
    bottomInset: -10
    visible: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: BorderImage {
        source: Constants.modelAlwaysPopBg
        border { left: 10; right: 10; top: 20; bottom: 10 }
    }

    contentItem: Item {
        Rectangle {
            id: titleBar
            objectName: "modelsTitleBar"
            x: Math.round((control.width - width) / 2)
            y: 20
            width: 389
            height: 28
            color: Constants.dialogTitleColor
            Text {
                x: 10
                width: 349
                height: parent.height
                text: qsTr("Models")
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.family: Constants.labelFontFamily
                font.pixelSize: 14
                color: Constants.dialogTitleTextColor
            }
            Button {
                id: closeButton
                objectName: "modelsCloseButton"
                anchors.right: parent.right
                width: 30
                height: 28
                padding: 0
                hoverEnabled: true
                background: Rectangle { color: ControlStyle.hoverColor(closeButton.hovered, "transparent", "red") }
                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        source: closeButton.hovered ? "qrc:/UI/photo/closeBtn_d.png" : "qrc:/UI/photo/closeBtn.png"
                    }
                }
                onClicked: control.hide()
            }
        }
        Item {
            id: tileArea
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Grid {
                id: tileGrid
                objectName: "modelsGrid"
                x: 20
                y: 20
                columns: 3
                rows: 3
                spacing: 10
            }
        }
    }
}
