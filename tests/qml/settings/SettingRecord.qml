import QtQml 2.15

// A setting record as the host hands it out: the store reaches it only
// through the functions below. setValue() makes the value both the current
// and the stored one; reload() brings back the values the record was created
// with (what the host does when a profile is reloaded).
QtObject {
    id: record

    property string key
    property string type: "float"
    property var sourceValue: ""
    property var showValue: ""
    property var value: sourceValue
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
    Component.onCompleted: initial = { showValue: showValue, value: value, isCustom: isCustom }

    function reload() {
        showValue = initial.showValue
        value = initial.value
        isCustom = initial.isCustom
    }

    function getType() { return type }
    function getSourceValue() { return sourceValue }
    function getShowValue() { return showValue }
    function getValue() { return value }
    function setValue(k, v) {
        if (callLog)
            callLog.push("set:" + k)
        ++setValueCount
        value = v
        showValue = v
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
