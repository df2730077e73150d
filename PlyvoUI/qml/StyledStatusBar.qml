// SPDX-License-Identifier: MIT
// The progress window of the host's background jobs and the notices that
// follow a save. The host binds its job object with bind(); while jobs run
// the main window's controls are disabled (unless the wizard shows, which
// owns those flags then).
import QtQuick 2.15
import PlyvoUI 1.0

BasicNoTitleDialog {
    id: control

    property var object: null
    property var showProcess: true
    property real progress: 0
    property var finishReceiver: null

    signal acceptButton()
    signal cancelJobButton()

    // The job object's signals and the handlers they feed.
    readonly property var _jobSignals: ["jobsStart", "jobsEnd", "jobStart", "jobProgress"]
    property var _reported: ({})

    function _reportOnce(key, text) {
        if (_reported[key])
            return
        _reported[key] = true
        console.warn(text)
    }

    function _setMainControlsEnabled(state) {
        if (Constants.bIsWizardShowing)
            return
        Constants.bLeftToolBarEnabled = state
        Constants.bRightPanelEnabled = state
        Constants.bMenuBarEnabled = state
        Constants.bGLViewEnabled = state
    }

    function _connectJob(target, connect) {
        for (var i = 0; i < _jobSignals.length; ++i) {
            var name = _jobSignals[i]
            var sig = target[name]
            if (!sig || typeof sig.connect !== "function") {
                if (connect)
                    _reportOnce("signal:" + name, "StyledStatusBar: job object has no signal " + name + "()")
                continue
            }
            if (connect)
                sig.connect(control[name])
            else
                sig.disconnect(control[name])
        }
    }

    function bind(bindObject) {
        if (object)
            _connectJob(object, false)
        object = bindObject ? bindObject : null
        if (object)
            _connectJob(object, true)
    }

    function jobsStart() {
        if (!showProcess)
            return
        show()
        progressView.visible = true
        cancelButton.visible = true
        progress = 0
        saveFinish.visible = false
        _setMainControlsEnabled(false)
    }

    function jobsEnd() {
        hide()
        progressView.visible = false
        cancelButton.visible = false
        _setMainControlsEnabled(true)
    }

    function _jobName(details) {
        var name = ""
        if (details && typeof details.get === "function")
            name = details.get("name")
        if (name === undefined || name === null || String(name) === "") {
            _reportOnce("jobName", "StyledStatusBar: job without a name, shown as an ordinary job")
            return ""
        }
        return String(name)
    }

    function jobStart(details) {
        var name = _jobName(details)
        if (name === "LoginJob" || name === "AutoSaveJob") {
            console.log("LoginJob no need to show statusBar")
            hide()
            showProcess = false
        } else {
            show()
            progressView.visible = true
            cancelButton.visible = true
            showProcess = true
        }
        progress = 0
        _setMainControlsEnabled(false)
    }

    function jobEnd(details) {
        _setMainControlsEnabled(true)
    }

    function jobProgress(r) {
        var value = Number(r)
        progress = isNaN(value) ? 0 : Math.max(0, Math.min(1, value))
    }

    function showMessage(mess1, btnMess) {
        openFileMessageDlg.isInfo = true
        openFileMessageDlg.messageText = String(mess1) + String(btnMess)
        openFileMessageDlg.showDoubleBtn()
        openFileMessageDlg.show()
    }

    function showJobFinishMessage(receiver, textMessage) {
        console.log("showJobFinishMessage receiver:", receiver)
        finishReceiver = receiver
    }

    visible: false
    width: 700
    height: 90

    // The job object outlives the bar: its signals must not reach a bar
    // that is gone.
    Component.onDestruction: {
        if (object)
            _connectJob(object, false)
    }

    Rectangle {
        id: progressView
        objectName: "progressView"
        width: control.width
        height: control.height
        color: Constants.itemBackgroundColor
        border.width: 1
        border.color: Constants.rightPanelTabNormalColor

        Item {
            id: progressArea
            x: 20
            y: control.height * 0.3
            width: control.width - 170
            height: 40

            Rectangle {
                id: groove
                objectName: "progressGroove"
                width: parent.width
                height: 2
                color: Constants.progressBarBgColor

                Rectangle {
                    objectName: "progressFill"
                    width: control.progress * groove.width
                    height: parent.height
                    color: "#1E9BE2"
                }
            }

            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 5
                text: qsTr("Processing, please wait...")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.pixelSize: 18
            }
        }
    }

    BasicButton {
        id: cancelButton
        objectName: "cancelJobButton"
        x: progressArea.x + progressArea.width + 25
        y: control.height * 0.3 - 5
        width: 100
        height: 40
        btnRadius: 6
        text: qsTr("cancel")
        onSigButtonClicked: {
            if (control.object && typeof control.object.stop === "function")
                control.object.stop()
            control.cancelJobButton()
        }
    }

    Rectangle {
        id: saveFinish
        objectName: "SavefinishShow"
        x: control.width - width
        width: 400
        height: control.height
        visible: false
        color: Constants.itemBackgroundColor
        border.width: 1
        border.color: Constants.rightPanelTabNormalColor

        Text {
            id: finishText
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Save Finish")
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        Text {
            objectName: "openFileDirLink"
            anchors.left: finishText.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Open fileDir")
            color: "#3968E9"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
            font.underline: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: control.acceptButton()
            }
        }

        BasicButton {
            objectName: "closeSaveFinish"
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 24
            btnRadius: 3
            text: " X "
            onSigButtonClicked: saveFinish.visible = false
        }
    }

    BasicMessageDialog {
        id: openFileMessageDlg
        objectName: "openFileMessageDlg"
        onAccept: control.acceptButton()
    }
}
