import QtQuick 2.15

// A pop-up without com and execute().
Item {
    width: 50
    height: 50
}
