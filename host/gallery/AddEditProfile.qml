import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The new-profile dialog with the host's printer, material and profile
// lists, as the host fills them.
AddEditProfile {
    newProfile: "Fine PETG"
    model: hostReceiver.profilePrinterNames()
    currentIndex: 2
    modelmaterial: hostReceiver.materialNames()
    modelmaterialIndex: 1
    modelprofile: hostReceiver.profileNames()
    modelprofileIndex: 1
}
