import QtQuick 2.15
import PlyvoUI 1.0

// The update dialog as the host fills it from the simulated cloud.
ReleaseNote {
    projectName: "Plyvo Print"
    version: hostApp.latestVersion
    releaseNote: hostApp.releaseNotes
    url: hostApp.downloadUrl
    autocheck: true
}
