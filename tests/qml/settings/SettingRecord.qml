import QtQml 2.15

// A setting record as the host hands it out: the store reaches it only
// through the functions below. Like the simulated host's records, a custom
// record reports its stored value as current value, any other its default
// expression (or `value` when a test sets one); setValue() keeps the written
// value in `resolved` and stores it only for a custom record. reload() brings
// back the state the record was created with (a profile reloaded).
QtObject {
    id: record

    property string key
    property string type: "float"
    property var sourceValue: ""
    property var showValue: ""
    property var value: undefined
    property var resolved: undefined
    property bool isCustom: false
    property string options: ""
    property string enableStatus: "true"
    property string min: ""
    property string max: ""
    property string label: key
    property string description: "About " + key
    property string unit: ""
    property string classType: "Quality"
    property var paramLevel: 1

    // Where the store's calls go: the source's call log, if there is one.
    property var callLog: null
    property int setValueCount: 0

    property var initial: null
    Component.onCompleted: initial = { showValue: showValue, isCustom: isCustom }

    function reload() {
        showValue = initial.showValue
        isCustom = initial.isCustom
    }

    function getType() { return type }
    function getSourceValue() { return sourceValue }
    function getShowValue() { return showValue }
    function getValue() {
        if (value !== undefined)
            return value
        return isCustom && showValue !== "" ? showValue : sourceValue
    }
    function setValue(k, v) {
        if (callLog)
            callLog.push("set:" + k)
        ++setValueCount
        resolved = v
        showValue = isCustom ? v : ""
    }
    function getIsCustomSetting() { return isCustom }
    function setIsCustomSetting(flag) {
        if (callLog)
            callLog.push("custom:" + key)
        isCustom = flag
    }
    function getOptions() { return options }
    function getEnableStatus() { return enableStatus }
    function getMin() { return min }
    function getMax() { return max }
    function getlabel() { return label }
    function getDescription() { return description }
    function getUnit() { return unit }
    function getclasstypevalue() { return classType }
    function getParamLevel() { return paramLevel }
}
