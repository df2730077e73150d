// SPDX-License-Identifier: MIT
// The browse view of the model library: search row, category column (or the
// search result column) and the two card grids. The library dialog fills it
// and listens to its signals.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: control

    property bool busy: false
    property bool searchShown: false
    readonly property alias categoryFlick: categoryView
    readonly property alias searchFlick: searchView
    readonly property alias categoryGrid: categoryGridItem
    readonly property alias searchGrid: searchGridItem
    readonly property alias categoryColumn: categoryColumnItem
    readonly property alias searchField: searchFieldItem
    readonly property alias resultButton: resultButtonItem

    signal searchRequested()
    signal clearRequested()
    signal backRequested()
    signal categoryScrolled()
    signal searchScrolled()
    signal categoryBottom()
    signal searchBottom()

    x: 5 + 26
    y: 5 + 35
    width: 1210 - 10 - 52
    height: 752 - 10 - 35 - 10

    Row {
        id: topRow
        height: 68
        spacing: 10
        Button {
            id: backButton
            objectName: "searchBackButton"
            Accessible.name: qsTr("Back")
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 18
            padding: 0
            hoverEnabled: true
            visible: searchFieldItem.text !== ""
            background: Image {
                source: backButton.hovered || backButton.pressed ? "qrc:/UI/photo/model_library_detail_back_h.png"
                                                                 : "qrc:/UI/photo/model_library_detail_back.png"
            }
            contentItem: Item {}
            onClicked: control.backRequested()
        }
        BasicLoginTextEdit {
            id: searchFieldItem
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            height: 28
            font.pixelSize: 12
            radius: 14
            enabled: !control.busy
            placeholderText: qsTr("Search")
            headImageSrc: hovered ? "qrc:/UI/photo/search_d.png" : "qrc:/UI/photo/search.png"
            tailImageSrc: hovered && text !== "" ? Constants.clearBtnImg : ""
            hoveredTailImageSrc: Constants.clearBtnImg_d
            onEditingFinished: control.searchRequested()
            onTailBtnClicked: control.clearRequested()
        }
        BasicButton {
            objectName: "searchButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            height: 30
            btnRadius: 13
            btnBorderW: 0
            enabled: searchFieldItem.text !== ""
            text: qsTr("Search")
            btnTextColor: "white"
            defaultBtnBgColor: enabled ? Constants.searchBtnNormalColor : Constants.searchBtnDisableColor
            hoveredBtnBgColor: Constants.searchBtnHoveredColor
            onSigButtonClicked: control.searchRequested()
        }
    }

    Row {
        y: topRow.height + 5
        width: parent.width
        height: parent.height - y
        spacing: 0

        Item {
            width: 163
            height: parent.height
            ScrollView {
                objectName: "categoryScroll"
                anchors.fill: parent
                visible: !control.searchShown
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                Column {
                    id: categoryColumnItem
                    objectName: "categoryColumn"
                    spacing: 4
                }
            }
            BasicButton {
                id: resultButtonItem
                objectName: "searchResultButton"
                visible: control.searchShown
                width: 140
                height: 36
                btnRadius: 3
                btnBorderW: 0
                pixSize: 12
                btnSelected: true
                selectedBtnBgColor: "#1E9BE2"
                text: qsTr("Search Result")
            }
        }
        Rectangle { width: 1; height: parent.height; color: Constants.splitLineColor }
        Item { width: 5; height: 1 }

        Item {
            width: parent.width - 163 - 6
            height: parent.height
            Flickable {
                id: categoryView
                objectName: "categoryGridView"
                anchors.fill: parent
                visible: !control.searchShown
                clip: true
                contentWidth: width
                contentHeight: categoryGridItem.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                onContentYChanged: {
                    control.categoryScrolled()
                    if (atYEnd && contentHeight > 0)
                        control.categoryBottom()
                }
                onHeightChanged: control.categoryScrolled()
                // Four columns, 10 px apart; the dialog places each card by its index.
                Item {
                    id: categoryGridItem
                    objectName: "categoryGrid"
                    width: 4 * 235 + 3 * 10
                    enabled: !control.busy
                }
            }
            Flickable {
                id: searchView
                objectName: "searchGridView"
                anchors.fill: parent
                visible: control.searchShown
                clip: true
                contentWidth: width
                contentHeight: searchGridItem.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                onContentYChanged: {
                    control.searchScrolled()
                    if (atYEnd && contentHeight > 0)
                        control.searchBottom()
                }
                onHeightChanged: control.searchScrolled()
                // Four columns, 10 px apart; the dialog places each card by its index.
                Item {
                    id: searchGridItem
                    objectName: "searchGrid"
                    width: 4 * 235 + 3 * 10
                    enabled: !control.busy
                }
            }
        }
    }
}
