// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml/ThemeRoles.js" as ThemeRoles

// The theme roles of Constants in their three states (initial, dark, light),
// the theme switch, the fixed style values and flags, and the font loading.
// Tests that switch the singleton put the runner's theme back in cleanup().
TestCase {
    id: testCase
    name: "Constants"
    when: windowShown

    // The invalid colour, for roles that have no initial value.
    property color invalidColor
    property Component constantsComponent: Qt.createComponent("qrc:/PlyvoUI/qml/Constants.qml")

    Component {
        id: imageComponent
        Image { asynchronous: false; cache: false }
    }
    Component {
        id: boundItems
        Item {
            property alias rect: rect
            property alias image: image
            property alias label: label
            Rectangle { id: rect; color: Constants.textColor; border.color: Constants.modleItemBorderColor }
            Image { id: image; source: Constants.downBtnImg; asynchronous: true }
            Text { id: label; text: "Abc"; color: Constants.textColor; font.family: Constants.labelFontFamily }
        }
    }

    function colorRows() {
        return [
            { tag: "headerBackgroundColor", role: "headerBackgroundColor", initial: "#333333", dark: "#181818", light: "#E5E5E9" },
            { tag: "menuBarBtnColor", role: "menuBarBtnColor", initial: "#333333", dark: "#181818", light: "#E5E5E9" },
            { tag: "menuBarBtnColor_hovered", role: "menuBarBtnColor_hovered", initial: "#3E3E3E", dark: "#3E3E3E", light: "#CECED0" },
            { tag: "menuTextColor", role: "menuTextColor", initial: "white", dark: "white", light: "#333333" },
            { tag: "menuTextColor_hovered", role: "menuTextColor_hovered", initial: "white", dark: "white", light: "black" },
            { tag: "menuTextColor_normal", role: "menuTextColor_normal", initial: "#999999", dark: "#999999", light: "black" },
            { tag: "menuStyleBgColor", role: "menuStyleBgColor", initial: "white", dark: "#222225", light: "white" },
            { tag: "menuStyleBgColor_hovered", role: "menuStyleBgColor_hovered", initial: "#9CE8F4", dark: "#808080", light: "#9CE8F4" },
            { tag: "infoPanelColor", role: "infoPanelColor", initial: null, dark: "#DBDADA", light: "#333333" },
            { tag: "aboutDiaItemRectBgColor", role: "aboutDiaItemRectBgColor", initial: "#535353", dark: "#333333", light: "#535353" },
            { tag: "themeColor", role: "themeColor", initial: null, dark: "#222225", light: "#535353" },
            { tag: "tipBackgroundColor", role: "tipBackgroundColor", initial: null, dark: "#ffffff", light: "#ffffff" },
            { tag: "tipBorderColor", role: "tipBorderColor", initial: null, dark: "#767676", light: "#767676" },
            { tag: "controlColor", role: "controlColor", initial: null, dark: "#333333", light: "#f5f5f6" },
            { tag: "controlBorderColor", role: "controlBorderColor", initial: null, dark: "#555555", light: "#cbcbcb" },
            { tag: "itemBackgroundColor", role: "itemBackgroundColor", initial: "#061F3B", dark: "#535353", light: "#FFFFFF" },
            { tag: "buttonColor", role: "buttonColor", initial: "#535353", dark: "#454545", light: "#ECECEC" },
            { tag: "dialogBtnHoveredColor", role: "dialogBtnHoveredColor", initial: "#5D5D5D", dark: "#5D5D5D", light: "#ADADAD" },
            { tag: "hoveredColor", role: "hoveredColor", initial: "#3A3A3A", dark: "#333333", light: "#C2C2C5" },
            { tag: "selectionColor", role: "selectionColor", initial: "#214076", dark: "#3A3A3A", light: "#3A3A3A" },
            { tag: "textBackgroundColor", role: "textBackgroundColor", initial: "#4B4B4B", dark: "#4B4B4B", light: "#F9F9F9" },
            { tag: "rectBorderColor", role: "rectBorderColor", initial: "#909090", dark: "#2B2B2B", light: "#ADADAD" },
            { tag: "dialogTitleColor", role: "dialogTitleColor", initial: "#373737", dark: "#D7D7D7", light: "#E5E5E9" },
            { tag: "dialogContentBgColor", role: "dialogContentBgColor", initial: "#535353", dark: "#535353", light: "#FFFFFF" },
            { tag: "dialogTitleTextColor", role: "dialogTitleTextColor", initial: "white", dark: "#333333", light: "#333333" },
            { tag: "dialogBorderColor", role: "dialogBorderColor", initial: "#262626", dark: "#262626", light: "#686869" },
            { tag: "searchBtnDisableColor", role: "searchBtnDisableColor", initial: "#ECECEC", dark: "#999999", light: "#E5E5E9" },
            { tag: "searchBtnNormalColor", role: "searchBtnNormalColor", initial: "#1E9BE2", dark: "#1EB6E2", light: "#1E9BE2" },
            { tag: "searchBtnHoveredColor", role: "searchBtnHoveredColor", initial: "#1EB6E2", dark: "#1E9BE2", light: "#1EB6E2" },
            { tag: "typeBtnHoveredColor", role: "typeBtnHoveredColor", initial: "#666666", dark: "#1EB6E2", light: "#1EB6E2" },
            { tag: "textColor", role: "textColor", initial: "#E3EBEE", dark: "#d0d0d0", light: "#333333" },
            { tag: "dialogItemRectBgColor", role: "dialogItemRectBgColor", initial: "#4B4B4B", dark: "#4B4B4B", light: "#F9F9F9" },
            { tag: "dialogItemRectBgBorderColor", role: "dialogItemRectBgBorderColor", initial: "#333333", dark: "#333333", light: "#C5C5CA" },
            { tag: "splitLineColor", role: "splitLineColor", initial: "#666666", dark: "#666666", light: "#E0E0E4" },
            { tag: "splitLineColorDark", role: "splitLineColorDark", initial: "#444444", dark: "#444444", light: "#FFFFFF" },
            { tag: "radioCheckLabelColor", role: "radioCheckLabelColor", initial: "white", dark: "white", light: "#333333" },
            { tag: "radioCheckRadiusColor", role: "radioCheckRadiusColor", initial: "white", dark: "white", light: "#333333" },
            { tag: "radioInfillBgColor", role: "radioInfillBgColor", initial: "#424242", dark: "#424242", light: "#F9F9F9" },
            { tag: "radioBorderColor", role: "radioBorderColor", initial: "#333333", dark: "#333333", light: "#828790" },
            { tag: "profileBtnColor", role: "profileBtnColor", initial: "#787878", dark: "#787878", light: "#ECECEC" },
            { tag: "profileBtnHoverColor", role: "profileBtnHoverColor", initial: "#8a8a8a", dark: "#8a8a8a", light: "#C2C2C5" },
            { tag: "tooltipBgColor", role: "tooltipBgColor", initial: "#454545", dark: "#454545", light: "#F9F9F9" },
            { tag: "checkBoxBgColor", role: "checkBoxBgColor", initial: "#424242", dark: "#424242", light: "#F9F9F9" },
            { tag: "checkBoxBorderColor", role: "checkBoxBorderColor", initial: "#333333", dark: "#333333", light: "#828790" },
            { tag: "cmbIndicatorRectColor_basic", role: "cmbIndicatorRectColor_basic", initial: "#3F3F3F", dark: "#3F3F3F", light: "#C5C5CA" },
            { tag: "cmbIndicatorRectColor_pressed_basic", role: "cmbIndicatorRectColor_pressed_basic", initial: "#333333", dark: "#333333", light: "#333333" },
            { tag: "menuSplitLineColor", role: "menuSplitLineColor", initial: "#0D0D0D", dark: "#0D0D0D", light: "#DCDCDC" },
            { tag: "menuSplitLineColorleft", role: "menuSplitLineColorleft", initial: "#303030", dark: "#303030", light: "#E5E5E9" },
            { tag: "mainViewSplitLineColor", role: "mainViewSplitLineColor", initial: "#0D0D0D", dark: "#0D0D0D", light: "#cacaca" },
            { tag: "printerCombRectColor", role: "printerCombRectColor", initial: "#D7D7D7", dark: "#D7D7D7", light: "#C5C5CA" },
            { tag: "sliderTopColor1", role: "sliderTopColor1", initial: "#4A4A4A", dark: "#4A4A4A", light: "#20ACFB" },
            { tag: "sliderTopColor2", role: "sliderTopColor2", initial: "#767676", dark: "#767676", light: "#20ACFB" },
            { tag: "sliderBottomColor", role: "sliderBottomColor", initial: "#535353", dark: "#535353", light: "#D8D8DC" },
            { tag: "rightPanelTabCheckColor", role: "rightPanelTabCheckColor", initial: "#535353", dark: "#535353", light: "#FFFFFF" },
            { tag: "rightPanelTabNormalColor", role: "rightPanelTabNormalColor", initial: "#181818", dark: "#181818", light: "#C5C5CA" },
            { tag: "previewPanelRecgColor", role: "previewPanelRecgColor", initial: "black", dark: "black", light: "#959596" },
            { tag: "tittleBarBtnColor", role: "tittleBarBtnColor", initial: "#3E3E3E", dark: "#3E3E3E", light: "#ceced0" },
            { tag: "laserFoldTittleColor", role: "laserFoldTittleColor", initial: "#424242", dark: "#424242", light: "#D8D8DA" },
            { tag: "treeBackgroundColor", role: "treeBackgroundColor", initial: "#424242", dark: "#424242", light: "#F9F9F9" },
            { tag: "treeItemColor", role: "treeItemColor", initial: "#424242", dark: "#424242", light: "#F9F9F9" },
            { tag: "treeItemColor_pressed", role: "treeItemColor_pressed", initial: "#666666", dark: "#777777", light: "#D8D8DA" },
            { tag: "tabButtonSelectColor", role: "tabButtonSelectColor", initial: "#454545", dark: "#454545", light: "#F9F9F9" },
            { tag: "tabButtonNormalColor", role: "tabButtonNormalColor", initial: "#535353", dark: "#535353", light: "#C5C5CA" },
            { tag: "switchModelBgColor", role: "switchModelBgColor", initial: "#181818", dark: "#181818", light: "#C5C5CA" },
            { tag: "switchModeSelectedlBgColor", role: "switchModeSelectedlBgColor", initial: "#535353", dark: "#535353", light: "#FFFFFF" },
            { tag: "userInfoPrintItem", role: "userInfoPrintItem", initial: "#D7D7D7", dark: "#D7D7D7", light: "#FFFFFF" },
            { tag: "userinfoBasicItemRecColor", role: "userinfoBasicItemRecColor", initial: "#404040", dark: "#404040", light: "#FFFFFF" },
            { tag: "progressBarBgColor", role: "progressBarBgColor", initial: "#303030", dark: "#303030", light: "#DFDFE4" },
            { tag: "previewPanelTextgColor", role: "previewPanelTextgColor", initial: "#CDD2D7", dark: "#CDD2D7", light: "#333333" },
            { tag: "modelAlwaysMoreBtnBgColor", role: "modelAlwaysMoreBtnBgColor", initial: "#D7D7D7", dark: "#D7D7D7", light: "#FFFFFF" },
            { tag: "modelAlwaysItemBorderColor", role: "modelAlwaysItemBorderColor", initial: "#262626", dark: "#262626", light: "#727273" },
            { tag: "rightPanelRectBgBorderColor", role: "rightPanelRectBgBorderColor", initial: "#262626", dark: "#262626", light: "#C5C5CA" },
            { tag: "modleItemBorderColor", role: "modleItemBorderColor", initial: "#D7D7D7", dark: "transparent", light: "#E9E9EC" },
            { tag: "cube3DAmbientColor", role: "cube3DAmbientColor", initial: "#828282", dark: "#828282", light: "#B8B8B8" },
            { tag: "cube3DAmbientColor_Entered", role: "cube3DAmbientColor_Entered", initial: "#E5E0D0", dark: "#E5E0D0", light: "#A8A8A8" },
            { tag: "textColor_disabled", role: "textColor_disabled", initial: "#AFAFAF", dark: "#AFAFAF", light: "#AFAFAF" },
            { tag: "printerCommboxBtnDefaultColor", role: "printerCommboxBtnDefaultColor", initial: "#B7B7B7", dark: "#B7B7B7", light: "#D8D8DA" },
            { tag: "printerCommboxPopBgColor", role: "printerCommboxPopBgColor", initial: "#E1E1E1", dark: "#E1E1E1", light: "#F2F2F5" },
            { tag: "printerCommboxIndicatorBgColor", role: "printerCommboxIndicatorBgColor", initial: "#666666", dark: "#666666", light: "#C5C5CA" },
            { tag: "printerCommboxIndicatorPopShowBgColor", role: "printerCommboxIndicatorPopShowBgColor", initial: "#E1E1E1", dark: "#E1E1E1", light: "#C5C5CA" },
            { tag: "printerCommboxBgColor", role: "printerCommboxBgColor", initial: "#181818", dark: "#181818", light: "#DCDCDF" },
            { tag: "printerCommboxBgBorderColor", role: "printerCommboxBgBorderColor", initial: "#333333", dark: "#333333", light: "#C5C5CA" },
            { tag: "enabledBtnShadowColor", role: "enabledBtnShadowColor", initial: "black", dark: "black", light: "#C7C7CA" },
            { tag: "laserLineBorderColor", role: "laserLineBorderColor", initial: "#999999", dark: "#999999", light: "#333333" },
            { tag: "focusFrameColor", role: "focusFrameColor", initial: "#1EB6E2", dark: "#1EB6E2", light: "#1E7BC8" },
        ]
    }

    function pictureRows() {
        return [
            { tag: "sliderBtnimg", role: "sliderBtnimg", dark: "qrc:/UI/photo/rangSlider.png", light: "qrc:/UI/photo/rangSlider2.png" },
            { tag: "clearBtnImg", role: "clearBtnImg", dark: "qrc:/UI/photo/clearBtn.png", light: "qrc:/UI/photo/clearBtn2.png" },
            { tag: "clearBtnImg_d", role: "clearBtnImg_d", dark: "qrc:/UI/photo/clearBtn_d.png", light: "qrc:/UI/photo/clearBtn2_d.png" },
            { tag: "downBtnImg", role: "downBtnImg", dark: "qrc:/UI/photo/downBtn.png", light: "qrc:/UI/photo/down.png" },
            { tag: "checkBtnImg", role: "checkBtnImg", dark: "qrc:/UI/images/check2.png", light: "qrc:/UI/images/check3.png" },
            { tag: "showPWHoveredImg", role: "showPWHoveredImg", dark: "qrc:/UI/photo/showPW_d.png", light: "qrc:/UI/photo/showPW2_d.png" },
            { tag: "hidePWHoveredImg", role: "hidePWHoveredImg", dark: "qrc:/UI/photo/hidePW_d.png", light: "qrc:/UI/photo/hidePW2_d.png" },
            { tag: "areaCodeComboboxImg", role: "areaCodeComboboxImg", dark: "qrc:/UI/photo/comboboxDown.png", light: "qrc:/UI/photo/comboboxDown2.png" },
            { tag: "configTabBtnImg", role: "configTabBtnImg", dark: "qrc:/UI/photo/configTabBtn.png", light: "qrc:/UI/photo/configTabBtn2.png" },
            { tag: "configTabBtnImg_Hovered", role: "configTabBtnImg_Hovered", dark: "qrc:/UI/photo/configTabBtn_d.png", light: "qrc:/UI/photo/configTabBtn2_d.png" },
            { tag: "supportTabBtnImg", role: "supportTabBtnImg", dark: "qrc:/UI/photo/supportTabBtn.png", light: "qrc:/UI/photo/supportTabBtn2.png" },
            { tag: "supportTabBtnImg_Hovered", role: "supportTabBtnImg_Hovered", dark: "qrc:/UI/photo/supportTabBtn_d.png", light: "qrc:/UI/photo/supportTabBtn2_d.png" },
            { tag: "homeImg", role: "homeImg", dark: "qrc:/UI/images/home.png", light: "qrc:/UI/images/home2.png" },
            { tag: "homeImg_Hovered", role: "homeImg_Hovered", dark: "qrc:/UI/images/home_s.png", light: "qrc:/UI/images/home2_s.png" },
            { tag: "laserPickImg", role: "laserPickImg", dark: "qrc:/UI/images/laser_pick.png", light: "qrc:/UI/images/laser_pick2.png" },
            { tag: "laserImageImg", role: "laserImageImg", dark: "qrc:/UI/images/laser_img.png", light: "qrc:/UI/images/laser_img2.png" },
            { tag: "laserFontImg", role: "laserFontImg", dark: "qrc:/UI/images/laser_font.png", light: "qrc:/UI/images/laser_font2.png" },
            { tag: "laserRectImg", role: "laserRectImg", dark: "qrc:/UI/images/laser_rect.png", light: "qrc:/UI/images/laser_rect2.png" },
            { tag: "laserArcImg", role: "laserArcImg", dark: "qrc:/UI/images/laser_arc.png", light: "qrc:/UI/images/laser_arc2.png" },
            { tag: "switchModelFDMImg", role: "switchModelFDMImg", dark: "qrc:/UI/images/fdmMode.png", light: "qrc:/UI/images/fdmMode2.png" },
            { tag: "switchModelFDMImg_H", role: "switchModelFDMImg_H", dark: "qrc:/UI/images/fdmMode_h.png", light: "qrc:/UI/images/fdmMode2_h.png" },
            { tag: "switchModelLaserImg", role: "switchModelLaserImg", dark: "qrc:/UI/images/laserMode.png", light: "qrc:/UI/images/laserMode2.png" },
            { tag: "switchModelLaserImg_H", role: "switchModelLaserImg_H", dark: "qrc:/UI/images/laserMode_h.png", light: "qrc:/UI/images/laserMode2_h.png" },
            { tag: "switchModelLaserImgEn", role: "switchModelLaserImgEn", dark: "qrc:/UI/images/laserMode_en.png", light: "qrc:/UI/images/laserMode2_en.png" },
            { tag: "switchModelLaserImgEn_H", role: "switchModelLaserImgEn_H", dark: "qrc:/UI/images/laserMode_h_en.png", light: "qrc:/UI/images/laserMode2_h_en.png" },
            { tag: "switchModelCNCImg", role: "switchModelCNCImg", dark: "qrc:/UI/images/CNCMode.png", light: "qrc:/UI/images/CNCMode2.png" },
            { tag: "switchModelCNCImg_H", role: "switchModelCNCImg_H", dark: "qrc:/UI/images/CNCMode_h.png", light: "qrc:/UI/images/CNCMode2_h.png" },
            { tag: "printFanOffImg", role: "printFanOffImg", dark: "qrc:/UI/photo/print_fan_off.png", light: "qrc:/UI/photo/print_fan_off2.png" },
            { tag: "printFanOnImg", role: "printFanOnImg", dark: "qrc:/UI/photo/print_fan_on.png", light: "qrc:/UI/photo/print_fan_on2.png" },
            { tag: "printMoveAxisXUpImg", role: "printMoveAxisXUpImg", dark: "qrc:/UI/photo/print_move_axis_x+.png", light: "qrc:/UI/photo/print_move_axis_x+2.png" },
            { tag: "printMoveAxisXUp_HImg", role: "printMoveAxisXUp_HImg", dark: "qrc:/UI/photo/print_move_axis_x+_h.png", light: "qrc:/UI/photo/print_move_axis_x+2_h.png" },
            { tag: "printMoveAxisXUp_CImg", role: "printMoveAxisXUp_CImg", dark: "qrc:/UI/photo/print_move_axis_x+_c.png", light: "qrc:/UI/photo/print_move_axis_x+2_c.png" },
            { tag: "printMoveAxisXDownImg", role: "printMoveAxisXDownImg", dark: "qrc:/UI/photo/print_move_axis_x-.png", light: "qrc:/UI/photo/print_move_axis_x-2.png" },
            { tag: "printMoveAxisXDown_HImg", role: "printMoveAxisXDown_HImg", dark: "qrc:/UI/photo/print_move_axis_x-_h.png", light: "qrc:/UI/photo/print_move_axis_x-2_h.png" },
            { tag: "printMoveAxisXDown_CImg", role: "printMoveAxisXDown_CImg", dark: "qrc:/UI/photo/print_move_axis_x-_c.png", light: "qrc:/UI/photo/print_move_axis_x-2_c.png" },
            { tag: "printMoveAxisYUpImg", role: "printMoveAxisYUpImg", dark: "qrc:/UI/photo/print_move_axis_y+.png", light: "qrc:/UI/photo/print_move_axis_y+2.png" },
            { tag: "printMoveAxisYUp_HImg", role: "printMoveAxisYUp_HImg", dark: "qrc:/UI/photo/print_move_axis_y+_h.png", light: "qrc:/UI/photo/print_move_axis_y+2_h.png" },
            { tag: "printMoveAxisYUp_CImg", role: "printMoveAxisYUp_CImg", dark: "qrc:/UI/photo/print_move_axis_y+_c.png", light: "qrc:/UI/photo/print_move_axis_y+2_c.png" },
            { tag: "printMoveAxisYDownImg", role: "printMoveAxisYDownImg", dark: "qrc:/UI/photo/print_move_axis_y-.png", light: "qrc:/UI/photo/print_move_axis_y-2.png" },
            { tag: "printMoveAxisYDown_HImg", role: "printMoveAxisYDown_HImg", dark: "qrc:/UI/photo/print_move_axis_y-_h.png", light: "qrc:/UI/photo/print_move_axis_y-2_h.png" },
            { tag: "printMoveAxisYDown_CImg", role: "printMoveAxisYDown_CImg", dark: "qrc:/UI/photo/print_move_axis_y-_c.png", light: "qrc:/UI/photo/print_move_axis_y-2_c.png" },
            { tag: "printMoveAxisZUpImg", role: "printMoveAxisZUpImg", dark: "qrc:/UI/photo/print_move_axis_z+.png", light: "qrc:/UI/photo/print_move_axis_z+2.png" },
            { tag: "printMoveAxisZUp_HImg", role: "printMoveAxisZUp_HImg", dark: "qrc:/UI/photo/print_move_axis_z+_h.png", light: "qrc:/UI/photo/print_move_axis_z+2_h.png" },
            { tag: "printMoveAxisZUp_CImg", role: "printMoveAxisZUp_CImg", dark: "qrc:/UI/photo/print_move_axis_z+_c.png", light: "qrc:/UI/photo/print_move_axis_z+2_c.png" },
            { tag: "printMoveAxisZDownImg", role: "printMoveAxisZDownImg", dark: "qrc:/UI/photo/print_move_axis_z-.png", light: "qrc:/UI/photo/print_move_axis_z-2.png" },
            { tag: "printMoveAxisZDown_HImg", role: "printMoveAxisZDown_HImg", dark: "qrc:/UI/photo/print_move_axis_z-_h.png", light: "qrc:/UI/photo/print_move_axis_z-2_h.png" },
            { tag: "printMoveAxisZDown_CImg", role: "printMoveAxisZDown_CImg", dark: "qrc:/UI/photo/print_move_axis_z-_c.png", light: "qrc:/UI/photo/print_move_axis_z-2_c.png" },
            { tag: "printMoveAxisZeroImg", role: "printMoveAxisZeroImg", dark: "qrc:/UI/photo/print_move_axis_zero.png", light: "qrc:/UI/photo/print_move_axis_zero2.png" },
            { tag: "printMoveAxisZero_HImg", role: "printMoveAxisZero_HImg", dark: "qrc:/UI/photo/print_move_axis_zero_h.png", light: "qrc:/UI/photo/print_move_axis_zero2_h.png" },
            { tag: "printMoveAxisZero_CImg", role: "printMoveAxisZero_CImg", dark: "qrc:/UI/photo/print_move_axis_zero_c.png", light: "qrc:/UI/photo/print_move_axis_zero2_c.png" },
            { tag: "userinfoDel_HImg", role: "userinfoDel_HImg", dark: "qrc:/UI/photo/userinfo_delete_h.png", light: "qrc:/UI/photo/userinfo_delete2_h.png" },
            { tag: "userinfoPrint_HImg", role: "userinfoPrint_HImg", dark: "qrc:/UI/photo/userinfo_print_h.png", light: "qrc:/UI/photo/userinfo_print2_h.png" },
            { tag: "userinfoShare_HImg", role: "userinfoShare_HImg", dark: "qrc:/UI/photo/userinfo_share_h.png", light: "qrc:/UI/photo/userinfo_share2_h.png" },
            { tag: "userinfoExport_HImg", role: "userinfoExport_HImg", dark: "qrc:/UI/photo/userinfo_export_h.png", light: "qrc:/UI/photo/userinfo_export2_h.png" },
            { tag: "modelAlwaysPopBg", role: "modelAlwaysPopBg", dark: "qrc:/UI/photo/model_always_pop_bg.png", light: "qrc:/UI/photo/model_always_pop_bg2.png" },
            { tag: "modelAlwaysBtnIcon", role: "modelAlwaysBtnIcon", dark: "qrc:/UI/photo/model_always_show.png", light: "qrc:/UI/photo/model_always_show2.png" },
            { tag: "uploadModelImg", role: "uploadModelImg", dark: "qrc:/UI/photo/upload_model_img.png", light: "qrc:/UI/photo/upload_model_img2.png" },
            { tag: "uploadLocalModelImg", role: "uploadLocalModelImg", dark: "qrc:/UI/photo/upload_model_local_img.png", light: "qrc:/UI/photo/upload_model_local_img2.png" },
            { tag: "deleteModelImg", role: "deleteModelImg", dark: "qrc:/UI/photo/delete_model_img.png", light: "qrc:/UI/photo/delete_model_img2.png" },
            { tag: "editProfileImg", role: "editProfileImg", dark: "qrc:/UI/photo/editProfile.png", light: "qrc:/UI/photo/editProfile2.png" },
            { tag: "uploadProfileImg", role: "uploadProfileImg", dark: "qrc:/UI/photo/uploadPro.png", light: "qrc:/UI/photo/uploadPro.png" },
            { tag: "deleteProfileImg", role: "deleteProfileImg", dark: "qrc:/UI/photo/deleteProfile.png", light: "qrc:/UI/photo/deleteProfile.png" },
            { tag: "onSrcImg", role: "onSrcImg", dark: "qrc:/UI/photo/on.png", light: "qrc:/UI/photo/on2.png" },
            { tag: "offSrcImg", role: "offSrcImg", dark: "qrc:/UI/photo/off.png", light: "qrc:/UI/photo/off2.png" },
            { tag: "checkedSrcImg", role: "checkedSrcImg", dark: "qrc:/UI/photo/radio_1.png", light: "qrc:/UI/photo/radio2_1.png" },
            { tag: "uncheckSrcImg", role: "uncheckSrcImg", dark: "qrc:/UI/photo/radio_2.png", light: "qrc:/UI/photo/radio2_2.png" },
            { tag: "cube3DTopImg", role: "cube3DTopImg", dark: "qrc:/UI/images/top.png", light: "qrc:/UI/images/top2.png" },
            { tag: "cube3DTopImg_C", role: "cube3DTopImg_C", dark: "qrc:/UI/images/top_C.png", light: "qrc:/UI/images/top2_C.png" },
            { tag: "cube3DFrontImg", role: "cube3DFrontImg", dark: "qrc:/UI/images/front.png", light: "qrc:/UI/images/front2.png" },
            { tag: "cube3DFrontImg_C", role: "cube3DFrontImg_C", dark: "qrc:/UI/images/front_C.png", light: "qrc:/UI/images/front2_C.png" },
            { tag: "cube3DBottomImg", role: "cube3DBottomImg", dark: "qrc:/UI/images/bottom.png", light: "qrc:/UI/images/bottom2.png" },
            { tag: "cube3DBottomImg_C", role: "cube3DBottomImg_C", dark: "qrc:/UI/images/bottom_C.png", light: "qrc:/UI/images/bottom2_C.png" },
            { tag: "cube3DBackImg", role: "cube3DBackImg", dark: "qrc:/UI/images/back.png", light: "qrc:/UI/images/back2.png" },
            { tag: "cube3DBackImg_C", role: "cube3DBackImg_C", dark: "qrc:/UI/images/back_C.png", light: "qrc:/UI/images/back2_C.png" },
            { tag: "cube3DLeftkImg", role: "cube3DLeftkImg", dark: "qrc:/UI/images/left.png", light: "qrc:/UI/images/left2.png" },
            { tag: "cube3DLeftkImg_C", role: "cube3DLeftkImg_C", dark: "qrc:/UI/images/left_C.png", light: "qrc:/UI/images/left2_C.png" },
            { tag: "cube3DLeftkRight", role: "cube3DLeftkRight", dark: "qrc:/UI/images/right.png", light: "qrc:/UI/images/right2.png" },
            { tag: "cube3DLeftkRight_C", role: "cube3DLeftkRight_C", dark: "qrc:/UI/images/right_C.png", light: "qrc:/UI/images/right2_C.png" },
            { tag: "laserFoldTitleUpImg", role: "laserFoldTitleUpImg", dark: "qrc:/UI/photo/laser_fold_item_up.png", light: "qrc:/UI/photo/laser_fold_item_up2.png" },
            { tag: "laserFoldTitleDownImg", role: "laserFoldTitleDownImg", dark: "qrc:/UI/photo/laser_fold_item_down.png", light: "qrc:/UI/photo/laser_fold_item_down2.png" },
        ]
    }

    // A Constants of its own, which no theme has touched yet. It reads an
    // empty folder for fonts, so that it does not load the bundle's font again.
    function untouchedConstants() {
        compare(constantsComponent.status, Component.Ready, constantsComponent.errorString())
        var obj = createTemporaryObject(constantsComponent, testCase, { fontDirectory: "qrc:/UI/shaders/gl3/" })
        verify(obj !== null)
        return obj
    }

    function allThemedRoles() {
        return colorRows().concat(pictureRows()).map(function (row) { return row.role })
    }

    function snapshot(obj) {
        var values = {}
        allThemedRoles().forEach(function (role) { values[role] = String(obj[role]) })
        return values
    }

    function verifyColor(actual, expected, what) {
        if (expected === null)
            verify(Qt.colorEqual(actual, invalidColor), what + " should be the invalid colour, is " + actual)
        else
            verify(Qt.colorEqual(actual, expected), what + " is " + actual + ", expected " + expected)
    }

    function cleanup() {
        Constants.currentTheme = plyvoTheme
    }

    // --- The themed roles ---

    function test_colorInitial_data() { return colorRows() }
    function test_colorInitial(row) {
        verifyColor(untouchedConstants()[row.role], row.initial, row.role)
    }

    function test_colorThemes_data() { return colorRows() }
    function test_colorThemes(row) {
        Constants.currentTheme = 0
        verifyColor(Constants[row.role], row.dark, row.role + " (dark)")
        Constants.currentTheme = 1
        verifyColor(Constants[row.role], row.light, row.role + " (light)")
        verifyColor(Constants.themes.get(0)[row.role], row.dark, "themes[0]." + row.role)
        verifyColor(Constants.themes.get(1)[row.role], row.light, "themes[1]." + row.role)
    }

    function test_pictureInitial_data() { return pictureRows() }
    function test_pictureInitial(row) {
        compare(String(untouchedConstants()[row.role]), row.dark)
    }

    function test_pictureThemes_data() { return pictureRows() }
    function test_pictureThemes(row) {
        Constants.currentTheme = 0
        compare(String(Constants[row.role]), row.dark)
        Constants.currentTheme = 1
        compare(String(Constants[row.role]), row.light)
        compare(String(Constants.themes.get(0)[row.role]), row.dark)
        compare(String(Constants.themes.get(1)[row.role]), row.light)
    }

    // Every themed picture names a picture of the bundle, in both themes.
    function test_pictureResolves_data() { return pictureRows() }
    function test_pictureResolves(row) {
        for (var theme = 0; theme < 2; ++theme) {
            var url = String(Constants.themes.get(theme)[row.role])
            var image = createTemporaryObject(imageComponent, testCase, { source: url })
            compare(image.status, Image.Ready, url + " is not in the bundle")
        }
    }

    // The light member of a picture family: "2" before the first state suffix.
    function test_lightPictureRule_data() {
        return [
            { tag: "no suffix", dark: "qrc:/UI/photo/clearBtn.png", light: "qrc:/UI/photo/clearBtn2.png" },
            { tag: "_d", dark: "qrc:/UI/photo/clearBtn_d.png", light: "qrc:/UI/photo/clearBtn2_d.png" },
            { tag: "_s", dark: "qrc:/UI/images/home_s.png", light: "qrc:/UI/images/home2_s.png" },
            { tag: "_h_en", dark: "qrc:/UI/images/laserMode_h_en.png", light: "qrc:/UI/images/laserMode2_h_en.png" },
            { tag: "_1", dark: "qrc:/UI/photo/radio_1.png", light: "qrc:/UI/photo/radio2_1.png" },
            { tag: "_C", dark: "qrc:/UI/images/top_C.png", light: "qrc:/UI/images/top2_C.png" },
            { tag: "underscores in the base", dark: "qrc:/UI/photo/print_fan_on.png", light: "qrc:/UI/photo/print_fan_on2.png" },
            { tag: "sign in the base", dark: "qrc:/UI/photo/print_move_axis_x+_c.png", light: "qrc:/UI/photo/print_move_axis_x+2_c.png" },
            { tag: "base ends like a word", dark: "qrc:/UI/photo/userinfo_share_h.png", light: "qrc:/UI/photo/userinfo_share2_h.png" }
        ]
    }
    function test_lightPictureRule(row) {
        compare(ThemeRoles.lightPicture(row.dark), row.light)
    }

    // The switch copies exactly the roles above, and each is a property.
    function test_rolesMatchTheProperties() {
        var expected = allThemedRoles()
        var table = ThemeRoles.colors.concat(ThemeRoles.pictures).map(function (row) { return row[0] })
        compare(table.slice().sort(), expected.slice().sort())
        expected.forEach(function (role) { verify(role in Constants, role + " is not a property") })
    }

    function test_themesModel() {
        compare(Constants.themes.count, 2)
        compare(Constants.themes.get(0).name, "Dark Theme")
        compare(Constants.themes.get(1).name, "Light Theme")
        Constants.currentTheme = 1
        compare(Constants.name, undefined)
    }

    // --- The theme switch ---

    function test_initialThenDark() {
        var obj = untouchedConstants()
        compare(obj.currentTheme, -1)
        verifyColor(obj.itemBackgroundColor, "#061F3B", "itemBackgroundColor")
        verifyColor(obj.themeColor, null, "themeColor")
        obj.currentTheme = 0
        verifyColor(obj.itemBackgroundColor, "#535353", "itemBackgroundColor")
        verifyColor(obj.themeColor, "#222225", "themeColor")
        verifyColor(obj.modleItemBorderColor, "transparent", "modleItemBorderColor")
    }

    // 0 -> 1 -> 0 gives the dark values back, never the initial ones.
    function test_roundTripRestoresDark() {
        var obj = untouchedConstants()
        obj.currentTheme = 0
        var dark = snapshot(obj)
        obj.currentTheme = 1
        obj.currentTheme = 0
        compare(snapshot(obj), dark)
        colorRows().forEach(function (row) { verifyColor(obj[row.role], row.dark, row.role) })
        pictureRows().forEach(function (row) { compare(String(obj[row.role]), row.dark, row.role) })
    }

    function test_indexWithoutTheme_data() {
        return [
            { tag: "2", from: 1, index: 2 },
            { tag: "-1 after light", from: 1, index: -1 },
            { tag: "-1 after dark", from: 0, index: -1 },
            { tag: "large", from: 0, index: 100 }
        ]
    }
    function test_indexWithoutTheme(row) {
        Constants.currentTheme = row.from
        var before = snapshot(Constants)
        Constants.currentTheme = row.index
        compare(Constants.currentTheme, row.index)
        compare(snapshot(Constants), before)
    }

    SignalSpy { id: themeSpy; target: Constants; signalName: "currentThemeChanged" }
    SignalSpy { id: textColorSpy; target: Constants; signalName: "textColorChanged" }

    function test_sameIndexDoesNothing() {
        Constants.currentTheme = 1
        themeSpy.clear()
        textColorSpy.clear()
        Constants.currentTheme = 1
        compare(themeSpy.count, 0)
        compare(textColorSpy.count, 0)
        Constants.currentTheme = 0
        compare(themeSpy.count, 1)
        compare(textColorSpy.count, 1)
    }

    function test_bindingsFollowTheSwitch() {
        var items = createTemporaryObject(boundItems, testCase)
        Constants.currentTheme = 0
        verifyColor(items.rect.color, "#d0d0d0", "bound colour")
        verifyColor(items.rect.border.color, "transparent", "bound border")
        compare(String(items.image.source), "qrc:/UI/photo/downBtn.png")
        Constants.currentTheme = 1
        verifyColor(items.rect.color, "#333333", "bound colour")
        verifyColor(items.label.color, "#333333", "bound text colour")
        compare(String(items.image.source), "qrc:/UI/photo/down.png")
    }

    // --- Fixed values and flags ---

    function test_fixedValues_data() {
        return [
            { tag: "labelFontFamily", readOnly: true, value: "Source Han Sans CN Normal", other: "Arial" },
            { tag: "panelFontFamily", readOnly: true, value: "Microsoft YaHei UI", other: "Arial" },
            { tag: "labelFontWeight", readOnly: true, value: Font.Normal, other: Font.Bold },
            { tag: "labelFontPixelSize", readOnly: true, value: 12, other: 13 },
            { tag: "labelLargeFontPixelSize", readOnly: true, value: 14, other: 13 },
            { tag: "panelLargeFontPixelSize", readOnly: true, value: 16, other: 13 },
            { tag: "width", readOnly: true, value: 1024, other: 13 },
            { tag: "height", readOnly: true, value: 600, other: 13 },
            { tag: "rightPanelWidth", readOnly: false, value: 280, other: 300 },
            { tag: "rightPanelHeight", readOnly: false, value: 670, other: 300 },
            { tag: "rightPanelMaxWidth", readOnly: false, value: 280, other: 300 },
            { tag: "disabledTextColor", readOnly: true, color: true, value: "#a0a1a2", other: "#123456" },
            { tag: "unitColor", readOnly: false, color: true, value: "#BCBBBB", other: "#123456" },
            { tag: "itemChildBackgroundColor", readOnly: false, color: true, value: "#383C3E", other: "#123456" },
            { tag: "grooveColor", readOnly: false, color: true, value: "#5E5E64", other: "#123456" },
            { tag: "handleColor", readOnly: false, color: true, value: "#42BDD8", other: "#123456" },
            { tag: "handleBorderColor", readOnly: false, color: true, value: "#5E5E64", other: "#123456" },
            { tag: "cmbPopupColor", readOnly: false, color: true, value: "#E1E1E1", other: "#123456" },
            { tag: "cmbPopupColor_pressed", readOnly: false, color: true, value: "#9CE8F4", other: "#123456" },
            { tag: "menuBarBtnColor_border", readOnly: false, color: true, value: "#4D4D4D", other: "#123456" },
            { tag: "paneBackgroundColor", readOnly: true, color: true, value: "#2e2f30", other: "#123456" },
            { tag: "paneColor", readOnly: true, color: true, value: "#373839", other: "#123456" },
            { tag: "itemColor", readOnly: true, color: true, value: "#cccccc", other: "#123456" },
            { tag: "mainBackgroundColor", readOnly: false, color: true, value: "#BBBBBB", other: "#123456" },
            { tag: "cmbIndicatorRectColor", readOnly: false, color: true, value: "#B0B0B0", other: "#123456" },
            { tag: "cmbIndicatorRectColor_pressed", readOnly: false, color: true, value: "#D7D7D7", other: "#123456" },
            { tag: "typeBtnSelectedColor", readOnly: false, color: true, value: "#1E9BE2", other: "#123456" }
        ]
    }
    function test_fixedValues(row) {
        var obj = untouchedConstants()
        var check = function (expected) {
            if (row.color)
                verifyColor(obj[row.tag], expected, row.tag)
            else
                compare(obj[row.tag], expected)
        }
        check(row.value)
        // No theme changes them.
        obj.currentTheme = 1
        check(row.value)
        var threw = false
        try {
            obj[row.tag] = row.other
        } catch (e) {
            threw = true
        }
        compare(threw, row.readOnly)
        check(row.readOnly ? row.value : row.other)
    }

    function test_flags_data() {
        return [
            { tag: "bLeftToolBarEnabled", initial: true },
            { tag: "bRightPanelEnabled", initial: true },
            { tag: "bMenuBarEnabled", initial: true },
            { tag: "bGLViewEnabled", initial: true },
            { tag: "bIsWizardShowing", initial: false },
            { tag: "bModelAlwaysShow", initial: true },
            { tag: "bIsLaserSizeLoced", initial: true },
            { tag: "mainPreviewShow", initial: false },
            { tag: "languageType", initial: 0 }
        ]
    }
    function test_flags(row) {
        var obj = untouchedConstants()
        compare(obj[row.tag], row.initial)
        obj.currentTheme = 0
        compare(obj[row.tag], row.initial)
        var other = typeof row.initial === "boolean" ? !row.initial : 1
        obj[row.tag] = other
        compare(obj[row.tag], other)
    }

    function test_globalCache() {
        compare(String(GlobalCache.meshImportFolder), "file:///")
        GlobalCache.meshImportFolder = "file:///tmp/models"
        compare(String(GlobalCache.meshImportFolder), "file:///tmp/models")
        GlobalCache.meshImportFolder = "file:///"
    }

    // --- Fonts ---

    function test_fonts() {
        compare(Constants.font.family, "Source Han Sans CN Normal")
        compare(Constants.largeFont.family, "Source Han Sans CN Normal")
        verify(Constants.font.pixelSize > 0, "font pixel size " + Constants.font.pixelSize)
        if (Qt.application.font.pixelSize > 0)
            compare(Constants.font.pixelSize, Qt.application.font.pixelSize)
        compare(Constants.largeFont.pixelSize, Math.round(Constants.font.pixelSize * 1.6))
        var threw = false
        try {
            Constants.font = Qt.font({ family: "Arial" })
        } catch (e) {
            threw = true
        }
        verify(threw, "font is read-only")
        compare(String(Constants.fontDirectory), "qrc:/UI/fonts/")
    }

    // The bundle's font joins the font database, and the family name the
    // components use finds it.
    function test_bundledFontLoaded() {
        tryVerify(function () { return Qt.fontFamilies().indexOf("Source Han Sans SC") >= 0 }, 10000)
        var items = createTemporaryObject(boundItems, testCase)
        verify(items.label.fontInfo.family.indexOf("Source Han Sans SC") === 0,
               "resolved to " + items.label.fontInfo.family)
    }
}
