// SPDX-License-Identifier: MIT
// The login dialog: e-mail with a refused password, mobile code login with
// the countdown at 42 s, and the QR page.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20

    Row {
        id: row
        x: 10
        y: 10
        spacing: 10
        DialogSheet { id: mail; caption: "E-mail, error"; dialog: mailDlg }
        DialogSheet { id: mobile; caption: "Mobile code, countdown"; dialog: mobileDlg }
        DialogSheet { id: qr; caption: "QR code"; dialog: qrDlg }
    }
    LoginDlg { id: mailDlg }
    LoginDlg { id: mobileDlg; countdownInterval: 1000000 }
    LoginDlg { id: qrDlg }

    Component.onCompleted: {
        mailDlg.setAccont("ada@plyvo-demo.invalid", "", "")
        mail.part("mailPassword").text = "not-it"
        mailDlg.showErrorMsg("The account or the password is wrong")
        mobileDlg.selectMode(2)
        mobileDlg.toggleMobileMode()
        mobileDlg.setAccont("", "7700900123", "44")
        mobileDlg.requestCode()
        for (var i = 0; i < 18; ++i)
            mobileDlg.countdownTick()
        mobile.part("codeField").text = "123"
        qrDlg.selectMode(3)
        galleryReady = true
    }
}
