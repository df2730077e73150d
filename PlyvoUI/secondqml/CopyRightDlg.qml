// SPDX-License-Identifier: MIT
// The notices of the open-source components the application is built with.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var fontSize: 12

    // Names and notices as the projects publish them: not translated.
    readonly property var components: [
        { name: "Openssl", notice: "Copyright (c) 1998-2024 The OpenSSL Project Authors. Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson. All rights reserved." },
        { name: "Qhull", notice: "Copyright (c) 1993-2020 C.B. Barber, Arlington, MA and The National Science and Technology Research Center for Computation and Visualization of Geometric Structures (The Geometry Center), University of Minnesota." },
        { name: "Clipper", notice: "Copyright (c) 2010-2017 Angus Johnson. Use, modification and distribution are subject to the Boost Software License, Version 1.0." },
        { name: "Zlib", notice: "Copyright (C) 1995-2024 Jean-loup Gailly and Mark Adler." },
        { name: "Curl", notice: "Copyright (c) 1996-2024, Daniel Stenberg, <daniel@haxx.se>, and many contributors." },
        { name: "Boost", notice: "Copyright (c) 1998-2024 Beman Dawes, David Abrahams, Rene Rivera and other contributors. Distributed under the Boost Software License, Version 1.0." },
        { name: "Nlopt", notice: "Copyright (c) 2007-2020 Massachusetts Institute of Technology." },
        { name: "Opencv", notice: "Copyright (C) 2000-2022, Intel Corporation, all rights reserved. Copyright (C) 2009-2011, Willow Garage Inc., all rights reserved. Copyright (C) 2015-2024, OpenCV Foundation, all rights reserved." },
        { name: "Nest2d", notice: "Copyright (C) 2018-2020 Tamás Mészáros." },
        { name: "Eigen", notice: "Copyright (C) 2008-2024 Gaël Guennebaud, Benoît Jacob and the Eigen contributors. Mozilla Public License 2.0." },
        { name: "Zip", notice: "Copyright (c) 2014-2024 Kuba Podgórski and contributors." }
    ]

    width: 730
    height: 450
    titleHeight: 30
    title: qsTr("Portions Copyright")

    Column {
        y: 60
        width: control.width
        spacing: 20

        StyledLabel {
            x: 25
            width: 600
            wrapMode: Text.Wrap
            font.pixelSize: control.fontSize
            text: qsTr("The license agreement for all of the following programs (libraries) is part of the Application License Agreement:")
        }

        BasicScrollView {
            objectName: "noticeView"
            x: 25
            width: 680
            height: 240
            clip: true
            hpolicy: ScrollBar.AlwaysOff
            contentWidth: availableWidth

            Column {
                spacing: 5
                Repeater {
                    model: control.components
                    Column {
                        spacing: 5
                        bottomPadding: 5
                        Text {
                            width: 380
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: Constants.textColor
                            font.bold: true
                            font.family: Constants.panelFontFamily
                            font.pixelSize: Constants.panelLargeFontPixelSize
                        }
                        Text {
                            width: 600
                            text: modelData.notice
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Constants.textColor
                            font.family: Constants.labelFontFamily
                            font.pixelSize: control.fontSize
                        }
                    }
                }
            }
        }

        Rectangle {
            x: 7
            width: control.width - 14
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        BasicButton {
            objectName: "copyRightCloseButton"
            x: 290
            width: 125
            height: 28
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            text: qsTr("Close")
            onSigButtonClicked: control.close()
        }
    }
}
