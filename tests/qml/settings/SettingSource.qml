import QtQml 2.15

// The setting side of the host's actionCommands: the map of setting records
// and the key lists. The records are the children; getAllSettingKey() lists
// them in declaration order.
QtObject {
    id: source

    default property list<QtObject> records
    property var classTypes: []
    property var globalKeys: []
    property var specialKeys: []
    property int deleteSpecialCount: 0
    property var callLog: []

    Component.onCompleted: {
        for (var i = 0; i < records.length; ++i)
            records[i].callLog = callLog
    }

    function record(key) {
        for (var i = 0; i < records.length; ++i) {
            if (records[i].key === key)
                return records[i]
        }
        return null
    }

    function reloadAll() {
        for (var i = 0; i < records.length; ++i)
            records[i].reload()
    }

    function getJsonMap() {
        var map = {}
        for (var i = 0; i < records.length; ++i)
            map[records[i].key] = records[i]
        return map
    }
    function getAllSettingKey() {
        var keys = []
        for (var i = 0; i < records.length; ++i)
            keys.push(records[i].key)
        return keys
    }
    function getClassTypeList() { return classTypes }
    function getGlobalSettingKey() { return globalKeys }
    function getSpecialSettingKey() { return specialKeys }
    function deleteSpecialSetting() { ++deleteSpecialCount }
}
