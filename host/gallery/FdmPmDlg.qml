import QtQuick 2.15
import PlyvoUI 1.0

// The USB print dialog during a print: a sender that has reported a port,
// temperatures, a position, a file and some traffic.
FdmPmDlg {
    id: dlg
    // The console shows its text within 50 ms.
    property bool galleryReady: false
    Timer { interval: 200; running: true; onTriggered: dlg.galleryReady = true }
    my_sender: QtObject {
        signal sig_mousetemputer(var tem)
        signal sig_hotbedtemputer(var tem)
        signal sig_mousesettemputer_127(var tem)
        signal sig_hotbedsettemputer_127(var tem)
        signal sig_xpoint(var po)
        signal sig_ypoint(var po)
        signal sig_zpoint(var po)
        signal sig_filenamechange(var fn)
        signal sig_sendmessage(var msg, var mt)
        signal sig_rcvmessage(var msg, var mt)
        function getMyserialport() { return ["/dev/pts/3", "/dev/ttyUSB0"] }
    }
    Component.onCompleted: {
        var s = my_sender
        s.sig_mousesettemputer_127(210)
        s.sig_hotbedsettemputer_127(60)
        s.sig_mousetemputer(208.5)
        s.sig_hotbedtemputer(59.8)
        s.sig_xpoint("112.40")
        s.sig_ypoint("98.15")
        s.sig_zpoint("3.20")
        s.sig_filenamechange("/home/maker/prints/bracket.gcode")
        var lines = ["M105", "ok T:208.5 /210.0 B:59.8 /60.0 @:0 B@:0", "G1 X112.4 Y98.15 E4.211",
                     "ok", "G1 X113.9 Y98.15 E4.262", "ok", "M106 S128", "ok"]
        for (var i = 0; i < lines.length; ++i) {
            var t = "14:02:" + (10 + i) + ".120"
            if (i % 2 === 0)
                s.sig_sendmessage(lines[i], t)
            else
                s.sig_rcvmessage(lines[i], t)
        }
        dlg.appedtext(qsTr("Suspend"))
        dlg.appedtext(qsTr("Suspend Successful"))
    }
}
