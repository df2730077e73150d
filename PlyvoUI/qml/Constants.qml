// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick 2.15
import "ThemeRoles.js" as ThemeRoles

// The module's style vocabulary: themed colours and pictures, fixed fonts,
// metrics and colours, and the application-wide flags. Assigning currentTheme
// copies that theme's values into the themed properties; components bind to
// them, so the whole interface follows at once.
QtObject {
    id: root

    // -1 until a theme is chosen; 0 "Dark Theme", 1 "Light Theme".
    property int currentTheme: -1
    // One element a theme: its name and one role per themed property.
    readonly property ListModel themes: ListModel {}

    // Themed colours and pictures. Their values (initial, dark, light) are the
    // rows of ThemeRoles.js.
    property color headerBackgroundColor
    property color menuBarBtnColor
    property color menuBarBtnColor_hovered
    property color menuTextColor
    property color menuTextColor_hovered
    property color menuTextColor_normal
    property color menuStyleBgColor
    property color menuStyleBgColor_hovered
    property color infoPanelColor
    property color aboutDiaItemRectBgColor
    property color themeColor
    property color tipBackgroundColor
    property color tipBorderColor
    property color controlColor
    property color controlBorderColor
    property color itemBackgroundColor
    property color buttonColor
    property color dialogBtnHoveredColor
    property color hoveredColor
    property color selectionColor
    property color textBackgroundColor
    property color rectBorderColor
    property color dialogTitleColor
    property color dialogContentBgColor
    property color dialogTitleTextColor
    property color dialogBorderColor
    property color searchBtnDisableColor
    property color searchBtnNormalColor
    property color searchBtnHoveredColor
    property color typeBtnHoveredColor
    property color textColor
    property color dialogItemRectBgColor
    property color dialogItemRectBgBorderColor
    property color splitLineColor
    property color splitLineColorDark
    property color radioCheckLabelColor
    property color radioCheckRadiusColor
    property color radioInfillBgColor
    property color radioBorderColor
    property color profileBtnColor
    property color profileBtnHoverColor
    property color tooltipBgColor
    property color checkBoxBgColor
    property color checkBoxBorderColor
    property color cmbIndicatorRectColor_basic
    property color cmbIndicatorRectColor_pressed_basic
    property color menuSplitLineColor
    property color menuSplitLineColorleft
    property color mainViewSplitLineColor
    property color printerCombRectColor
    property color sliderTopColor1
    property color sliderTopColor2
    property color sliderBottomColor
    property color rightPanelTabCheckColor
    property color rightPanelTabNormalColor
    property color previewPanelRecgColor
    property color tittleBarBtnColor
    property color laserFoldTittleColor
    property color treeBackgroundColor
    property color treeItemColor
    property color treeItemColor_pressed
    property color tabButtonSelectColor
    property color tabButtonNormalColor
    property color switchModelBgColor
    property color switchModeSelectedlBgColor
    property color userInfoPrintItem
    property color userinfoBasicItemRecColor
    property color progressBarBgColor
    property color previewPanelTextgColor
    property color modelAlwaysMoreBtnBgColor
    property color modelAlwaysItemBorderColor
    property color rightPanelRectBgBorderColor
    property color modleItemBorderColor
    property color cube3DAmbientColor
    property color cube3DAmbientColor_Entered
    property color textColor_disabled
    property color printerCommboxBtnDefaultColor
    property color printerCommboxPopBgColor
    property color printerCommboxIndicatorBgColor
    property color printerCommboxIndicatorPopShowBgColor
    property color printerCommboxBgColor
    property color printerCommboxBgBorderColor
    property color enabledBtnShadowColor
    property color laserLineBorderColor
    // The keyboard focus frame of the controls.
    property color focusFrameColor

    property url sliderBtnimg
    property url clearBtnImg
    property url clearBtnImg_d
    property url downBtnImg
    property url checkBtnImg
    property url showPWHoveredImg
    property url hidePWHoveredImg
    property url areaCodeComboboxImg
    property url configTabBtnImg
    property url configTabBtnImg_Hovered
    property url supportTabBtnImg
    property url supportTabBtnImg_Hovered
    property url homeImg
    property url homeImg_Hovered
    property url laserPickImg
    property url laserImageImg
    property url laserFontImg
    property url laserRectImg
    property url laserArcImg
    property url switchModelFDMImg
    property url switchModelFDMImg_H
    property url switchModelLaserImg
    property url switchModelLaserImg_H
    property url switchModelLaserImgEn
    property url switchModelLaserImgEn_H
    property url switchModelCNCImg
    property url switchModelCNCImg_H
    property url printFanOffImg
    property url printFanOnImg
    property url printMoveAxisXUpImg
    property url printMoveAxisXUp_HImg
    property url printMoveAxisXUp_CImg
    property url printMoveAxisXDownImg
    property url printMoveAxisXDown_HImg
    property url printMoveAxisXDown_CImg
    property url printMoveAxisYUpImg
    property url printMoveAxisYUp_HImg
    property url printMoveAxisYUp_CImg
    property url printMoveAxisYDownImg
    property url printMoveAxisYDown_HImg
    property url printMoveAxisYDown_CImg
    property url printMoveAxisZUpImg
    property url printMoveAxisZUp_HImg
    property url printMoveAxisZUp_CImg
    property url printMoveAxisZDownImg
    property url printMoveAxisZDown_HImg
    property url printMoveAxisZDown_CImg
    property url printMoveAxisZeroImg
    property url printMoveAxisZero_HImg
    property url printMoveAxisZero_CImg
    property url userinfoDel_HImg
    property url userinfoPrint_HImg
    property url userinfoShare_HImg
    property url userinfoExport_HImg
    property url modelAlwaysPopBg
    property url modelAlwaysBtnIcon
    property url uploadModelImg
    property url uploadLocalModelImg
    property url deleteModelImg
    property url editProfileImg
    property url uploadProfileImg
    property url deleteProfileImg
    property url onSrcImg
    property url offSrcImg
    property url checkedSrcImg
    property url uncheckSrcImg
    property url cube3DTopImg
    property url cube3DTopImg_C
    property url cube3DFrontImg
    property url cube3DFrontImg_C
    property url cube3DBottomImg
    property url cube3DBottomImg_C
    property url cube3DBackImg
    property url cube3DBackImg_C
    property url cube3DLeftkImg
    property url cube3DLeftkImg_C
    property url cube3DLeftkRight
    property url cube3DLeftkRight_C
    property url laserFoldTitleUpImg
    property url laserFoldTitleDownImg

    // Fixed fonts and metrics.
    readonly property string labelFontFamily: "Source Han Sans CN Normal"
    readonly property string panelFontFamily: "Microsoft YaHei UI"
    readonly property int labelFontWeight: Font.Normal
    readonly property int labelFontPixelSize: 12
    readonly property int labelLargeFontPixelSize: 14
    readonly property int panelLargeFontPixelSize: 16
    readonly property font font: Qt.font({ family: moduleFont.name, pixelSize: _appFontPixelSize })
    readonly property font largeFont: Qt.font({ family: moduleFont.name, pixelSize: Math.round(_appFontPixelSize * 1.6) })
    readonly property int width: 1024
    readonly property int height: 600
    property int rightPanelWidth: 280
    property int rightPanelHeight: 670
    property int rightPanelMaxWidth: 280
    property alias fontDirectory: fontLoader.fontDirectory

    // Fixed colours.
    readonly property color disabledTextColor: "#a0a1a2"
    property color unitColor: "#BCBBBB"
    property color itemChildBackgroundColor: "#383C3E"
    property color grooveColor: "#5E5E64"
    property color handleColor: "#42BDD8"
    property color handleBorderColor: "#5E5E64"
    property color cmbPopupColor: "#E1E1E1"
    property color cmbPopupColor_pressed: "#9CE8F4"
    property color menuBarBtnColor_border: "#4D4D4D"
    readonly property color paneBackgroundColor: "#2e2f30"
    readonly property color paneColor: "#373839"
    readonly property color itemColor: "#cccccc"
    property color mainBackgroundColor: "#BBBBBB"
    property color cmbIndicatorRectColor: "#B0B0B0"
    property color cmbIndicatorRectColor_pressed: "#D7D7D7"
    property color typeBtnSelectedColor: "#1E9BE2"

    // Application-wide flags.
    property bool bLeftToolBarEnabled: true
    property bool bRightPanelEnabled: true
    property bool bMenuBarEnabled: true
    property bool bGLViewEnabled: true
    property bool bIsWizardShowing: false
    property bool bModelAlwaysShow: true
    property bool bIsLaserSizeLoced: true
    property bool mainPreviewShow: false
    property var languageType: 0

    // The application font's size in pixels, also when it is given in points.
    readonly property int _appFontPixelSize: {
        var f = Qt.application.font
        if (f.pixelSize > 0)
            return f.pixelSize
        var screens = Qt.application.screens
        var dpi = screens.length > 0 && screens[0].logicalPixelDensity > 0
                ? screens[0].logicalPixelDensity * 25.4 : 96
        return Math.round((f.pointSize > 0 ? f.pointSize : 9) * dpi / 72)
    }

    // Loads every font file of the bundle's font folder at start-up.
    readonly property DirectoryFontLoader _fontLoader: DirectoryFontLoader { id: fontLoader }
    readonly property FontLoader _moduleFont: FontLoader { id: moduleFont; name: root.labelFontFamily }

    onCurrentThemeChanged: {
        console.log("onCurrentThemeChanged-currentTheme:", currentTheme)
        if (currentTheme < 0 || currentTheme >= themes.count)
            return
        var theme = themes.get(currentTheme)
        var i
        for (i = 0; i < ThemeRoles.colors.length; ++i)
            root[ThemeRoles.colors[i][0]] = theme[ThemeRoles.colors[i][0]]
        for (i = 0; i < ThemeRoles.pictures.length; ++i)
            root[ThemeRoles.pictures[i][0]] = theme[ThemeRoles.pictures[i][0]]
    }

    Component.onCompleted: {
        var dark = { name: "Dark Theme" }
        var light = { name: "Light Theme" }
        var i, row
        for (i = 0; i < ThemeRoles.colors.length; ++i) {
            row = ThemeRoles.colors[i]
            if (row[1] !== null)
                root[row[0]] = row[1]
            dark[row[0]] = row[2]
            light[row[0]] = row[3]
        }
        for (i = 0; i < ThemeRoles.pictures.length; ++i) {
            row = ThemeRoles.pictures[i]
            root[row[0]] = row[1]
            dark[row[0]] = row[1]
            light[row[0]] = ThemeRoles.lightPictureOf(row)
        }
        themes.append(dark)
        themes.append(light)
        console.log("onCompleted-currentTheme:", currentTheme)
    }
}
