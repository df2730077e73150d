// SPDX-License-Identifier: MIT
// A stand-in for the slice report: each value is a property that the report
// function returns as it is (so tests can hand in bad values).
import QtQuick 2.15

QtObject {
    property var time: "1h2m3s"
    property var length: 3.456
    property var weight: 12.7
    property var money: 1.5
    property var moneyType: "RMB"
    property int moneyReads: 0

    signal reportMoneyTypeChanged()

    function printing_time() { return time }
    function material_length() { return length }
    function material_weight() { return weight }
    function material_money() { ++moneyReads; return money }
    function getMoneyType() { return moneyType }
}
