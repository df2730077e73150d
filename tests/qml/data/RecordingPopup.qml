import QtQuick 2.15

// A tool pop-up that records, in its tool's log, what the tool bar does to it.
Item {
    property var com
    width: 120
    height: 90
    onComChanged: {
        if (com && com.log)
            com.log.push("com:" + com.objectName)
    }
    function execute() {
        if (com && com.log)
            com.log.push("popup.execute:" + com.objectName)
    }
}
