import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The basic profile editor on the host's setting map, as opened for the
// profile "high", with one refused entry (the red layer height).
EditProfile {
    id: fixture
    profileName: "high"

    Component.onCompleted: {
        objModel.setSelectIndex(Math.max(0, hostReceiver.profileNames().indexOf("high")))
        SettingJson.initSettingData()
        resetValue()
        var fields = textFields()
        for (var i = 0; i < fields.length; ++i) {
            if (fields[i].keyStr === "layer_height") {
                fields[i].text = "0.9"
                commitField(fields[i], 0x0001, "layer_height", fields[i].text)
            }
        }
    }
}
