import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The advanced profile editor built from the host's setting map: the first
// category at the "Advanced" level, one refused entry (the red line width).
EditProfileByFilter {
    id: fixture
    property bool galleryReady: false
    profileName: "middle"

    Component.onCompleted: {
        objModel.setSelectIndex(Math.max(0, hostReceiver.profileNames().indexOf("middle")))
        SettingJson.initSettingData()
        initClassTypeList()
        initProfileValueList()
    }

    // Rows are created asynchronously; the picture waits for all of them.
    Timer {
        interval: 20
        repeat: true
        running: !fixture.galleryReady
        onTriggered: {
            if (!fixture.getCreateFinished())
                return
            fixture.updateComponent()
            fixture.onClassTypeButtonClicked("Quality")
            var field = fixture.textBoxMap["line_width"]
            if (field) {
                field.text = "9"
                fixture.textFieldEditFinish("line_width", field.text)
            }
            fixture.galleryReady = true
        }
    }
}
