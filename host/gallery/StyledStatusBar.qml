// SPDX-License-Identifier: MIT
// StyledStatusBar bound to a job object while a slice runs, 60 % done.
import QtQuick 2.15
import PlyvoUI 1.0

StyledStatusBar {
    id: bar

    QtObject {
        id: runningJob
        signal jobsStart()
        signal jobsEnd()
        signal jobStart(var details)
        signal jobEnd(var details)
        signal jobProgress(real r)
        function stop() {}
        function get(key) { return key === "name" ? "SliceJob" : undefined }
    }

    Component.onCompleted: {
        bind(runningJob)
        runningJob.jobStart(runningJob)
        runningJob.jobsStart()
        runningJob.jobProgress(0.6)
    }
    // The fixture's job never ends: give the main window's controls back.
    Component.onDestruction: jobsEnd()
}
