// SPDX-License-Identifier: MIT
// The advanced profile editor: one row per setting the host lists, made at
// run time from the setting metadata, filtered by category, level and search
// text. Rows and category buttons are created once, asynchronously, and are
// afterwards only shown, hidden and refreshed.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    // Setting key -> label item / value control; class-type name -> button.
    // Key 0 is a placeholder that every loop skips.
    property var labelMap: ({ "0": null })
    property var textBoxMap: ({ "0": null })
    property var buttonMap: ({ "0": null })
    property string classTypeFilter: "Quality"
    property string nameFilter: ""
    readonly property string lowerNameFilter: nameFilter.toLowerCase()
    property string profileName: qsTr("new")
    property bool isReseting: false
    // 1 while "Advanced" is chosen, 2 while "Expert" is chosen.
    property int levelChoice: 1
    readonly property int levelLimit: levelChoice + 1
    // The two-column grid of the rows (its `rows` is one more than the
    // number of visible rows).
    readonly property alias settingsArea: settingsGrid

    // Keys and class types in display order, as requested for building.
    property var rowKeys: []
    property var classTypeNames: []
    // Creations of an earlier build that finish after deleteComponent() are
    // dropped by their generation.
    property int buildGeneration: 0
    property int labelCount: 0
    property int controlCount: 0
    property int buttonCount: 0
    property int skippedCount: 0
    property bool swappingChoices: false
    // A build works in turns of the event loop, one turn at most buildSliceMs
    // long: first a batch of row requests (at most requestSliceMs), then item
    // creations for the rest of the turn.
    readonly property int buildSliceMs: 11
    readonly property int requestSliceMs: 4
    // Keys whose rows are still to be requested.
    property var pendingKeys: []
    // Item creations in request order; those before creationHead have run.
    property var creationQueue: []
    property int creationHead: 0
    // Every so many items the garbage collector runs in a turn of its own,
    // before it would start by itself in the middle of a slice: a collection
    // plus a slice in one frame is what made the long frames of a build.
    readonly property int collectEvery: 300
    property int createdSinceCollect: collectEvery
    // Per row, what the filters test: class type and parameter level (setting
    // definitions, read once when the row is requested).
    property var rowInfo: ({})

    signal valchangedAd(string key, string value)
    signal resetedAd()
    signal saveProfileAd()

    width: 700
    height: 670
    title: qsTr("Edit")
    objectName: "editprofilebyfilterobj"

    // Components of the row items by file, loaded once, and the creations
    // that wait for a component still loading.
    property var loadedComponents: ({})
    property var waitingCreations: ({})

    function findTranslate(key) {
        if (key === "high") return qsTr("High quality")
        if (key === "middle") return qsTr("Middle quality")
        if (key === "low") return qsTr("Low quality")
        if (key === "best") return qsTr("Best quality")
        return key
    }

    // ---- building -----------------------------------------------------------

    function initClassTypeList() {
        classTypeNames = SettingJson.getClassTypeList()
        for (var i = 0; i < classTypeNames.length; ++i)
            requestButton(classTypeNames[i])
    }

    function requestButton(name) {
        requestItem("../qml/BasicButton.qml", true, categoryColumn, {
            width: 120, height: 30, btnRadius: 3, btnBorderW: 0, pixSize: 12, isListBtn: true,
            keyStr: name, text: qsTranslate("HostSettings", name), visible: false
        }, function (button) { registerButton(name, button) })
    }

    // The rows are requested a few at a time, one batch per turn of the event
    // loop, so that working out the initial values of many rows never holds up
    // a frame; each row's values are taken when its creation is requested.
    function initProfileValueList() {
        pendingKeys = pendingKeys.concat(SettingJson.getAllSettingKeyList())
        requestPendingRows()
        if (pendingKeys.length > 0)
            buildTimer.start()
    }

    function requestPendingRows() {
        var started = Date.now()
        var keys = pendingKeys, requested = [], i = 0
        while (i < keys.length) {
            var key = keys[i++]
            if (requestRow(key))
                requested.push(key)
            else
                ++skippedCount
            if (Date.now() - started >= requestSliceMs)
                break
        }
        pendingKeys = keys.slice(i)
        rowKeys = rowKeys.concat(requested)
    }

    // Label and control of one row; both stay hidden until the filters place
    // them. The initial values are taken now.
    function requestRow(key) {
        var label, props, url, async = true
        try {
            var type = SettingJson.getSettingType(key)
            var info = { type: type, classType: SettingJson.getClassTypeBykey(key),
                         level: Number(SettingJson.getParamLevelBykey(key)) }
            var tip = qsTranslate("HostSettings", SettingJson.getDescription(key))
            label = { text: qsTranslate("HostSettings", SettingJson.getLabel(key)), strToolTip: tip, width: 260, height: 30,
                      horizontalAlignment: Text.AlignRight, verticalAlignment: Text.AlignVCenter, visible: false }
            props = { keyStr: key, strToolTip: tip, x: settingsGrid.controlX, visible: false }
            if (type === "bool") {
                url = "../qml/StyleCheckBox.qml"
                props.width = 129; props.height = 30
                props.checked = SettingJson.initSettingValue(key) === true
            } else if (isChoiceType(type)) {
                url = "../qml/BasicCombobox.qml"
                var options = SettingJson.getSettingOptions(key)
                props.width = 180; props.height = 30
                props.model = optionModel(options)
                props.textRole = "modelData"
                props.currentIndex = optionIndex(options, SettingJson.initSettingValue(key))
            } else {
                url = "../secondqml/BasicDialogTextField.qml"
                async = false
                props.width = 180; props.height = 30
                props.text = String(SettingJson.initSettingValue(key))
                props.unitChar = SettingJson.getUnitStr(key)
                props.errorCode = 0
                props.onlyPositiveNum = false
                if (type === "[int]")
                    props.limitEnable = false
            }
        } catch (error) {
            console.warn("EditProfileByFilter: no row for setting \"" + key + "\": " + error.message)
            return false
        }
        rowInfo[key] = info
        requestItem("../qml/StyledLabel.qml", true, settingsGrid, label, function (item) { registerLabel(key, item) })
        requestItem(url, async, settingsGrid, props, function (item) { registerControl(key, type, item) })
        return true
    }

    function registerButton(name, button) {
        button.sigButtonClickedWithKey.connect(onClassTypeButtonClicked)
        buttonMap[name] = button
        ++buttonCount
    }

    function registerLabel(key, label) {
        labelMap[key] = label
        ++labelCount
    }

    function registerControl(key, type, item) {
        if (type === "bool") {
            item.styleCheckedChanged.connect(textFieldEditFinish)
        } else if (isChoiceType(type)) {
            item.comboBoxIndexChanged.connect(textFieldEditFinish)
        } else {
            item.textFieldChanged.connect(textFieldTextChanged)
            item.editingFieldFinished.connect(textFieldEditFinish)
        }
        textBoxMap[key] = item
        ++controlCount
    }

    function getCreateFinished() {
        var types = SettingJson.getClassTypeList()
        var keys = SettingJson.getAllSettingKeyList()
        return buttonCount === types.length && labelCount + skippedCount === keys.length
                && controlCount === labelCount
    }

    function deleteComponent() {
        ++buildGeneration
        var maps = [labelMap, textBoxMap, buttonMap]
        for (var m = 0; m < maps.length; ++m) {
            for (var key in maps[m]) {
                if (key !== "0" && maps[m][key]) {
                    if (maps[m][key].model && maps[m][key].model.destroy)
                        maps[m][key].model.destroy()
                    maps[m][key].destroy()
                }
            }
        }
        labelMap = { "0": null }
        textBoxMap = { "0": null }
        buttonMap = { "0": null }
        rowKeys = []
        pendingKeys = []
        creationQueue = []
        creationHead = 0
        buildTimer.stop()
        rowInfo = {}
        classTypeNames = []
        labelCount = 0; controlCount = 0; buttonCount = 0; skippedCount = 0
        settingsGrid.rows = 1
        // The rows just destroyed are collected soon, in a turn of their own,
        // rather than by the first collection of the next build.
        createdSinceCollect = collectEvery
        collectTimer.restart()
    }

    Timer {
        id: collectTimer
        interval: 50
        onTriggered: control.collectGarbage()
    }

    function collectionDue() {
        return createdSinceCollect >= collectEvery
                && (creationHead < creationQueue.length || pendingKeys.length > 0)
    }

    function collectGarbage() {
        collectTimer.stop()
        createdSinceCollect = 0
        gc()
    }

    // ---- filters ------------------------------------------------------------

    function passesLevel(key) {
        return rowInfo[key].level <= levelLimit
    }

    function passesName(key) {
        if (nameFilter === "")
            return true
        var label = labelMap[key]
        return !!label && String(label.text).toLowerCase().indexOf(lowerNameFilter) >= 0
    }

    function filterProfileValueList() {
        var shown = 0
        for (var i = 0; i < rowKeys.length; ++i) {
            var key = rowKeys[i]
            var label = labelMap[key], item = textBoxMap[key]
            if (!label || !item)
                continue
            var show = rowInfo[key].classType === classTypeFilter && passesLevel(key)
                    && passesName(key) && item.enabled
            label.visible = show
            item.visible = show
            if (show) {
                label.y = item.y = shown * settingsGrid.rowPitch
                ++shown
            }
        }
        settingsGrid.rows = shown + 1
    }

    function filterprofileTypeList() {
        var wanted = {}
        for (var i = 0; i < rowKeys.length; ++i) {
            var key = rowKeys[i]
            var item = textBoxMap[key]
            if (item && labelMap[key] && item.enabled && passesLevel(key) && passesName(key))
                wanted[rowInfo[key].classType] = true
        }
        var shown = 0
        for (var n = 0; n < classTypeNames.length; ++n) {
            var button = buttonMap[classTypeNames[n]]
            if (!button)
                continue
            button.visible = wanted[classTypeNames[n]] === true
            if (button.visible)
                button.y = (shown++) * categoryColumn.pitch
        }
        categoryColumn.shown = shown
    }

    function showProfileType() {
        for (var n = 0; n < classTypeNames.length; ++n) {
            var button = buttonMap[classTypeNames[n]]
            if (button && button.visible) {
                button.sigButtonClickedWithKey(classTypeNames[n])
                return
            }
        }
    }

    function onClassTypeButtonClicked(keystr) {
        for (var name in buttonMap) {
            var button = buttonMap[name]
            if (name === "0" || !button)
                continue
            if (name === keystr) {
                button.defaultBtnBgColor = "#1E9BE2"
                classTypeFilter = keystr
                filterProfileValueList()
            } else {
                button.defaultBtnBgColor = Qt.binding(function () { return Constants.dialogContentBgColor })
            }
        }
        settingsScroll.setVScrollBarPosition(0)
    }

    function applySearch(text) {
        nameFilter = text
        filterProfileValueList()
        filterprofileTypeList()
        showProfileType()
    }

    function chooseLevel(choice) {
        levelChoice = choice
        filterProfileValueList()
        filterprofileTypeList()
    }

    // ---- commit path --------------------------------------------------------

    function textFieldTextChanged(key, value) {
        valchangedAd(key, value)
    }

    function textFieldEditFinish(key, value) {
        var item = textBoxMap[key]
        if (!item)
            return
        var type = settingType(key)
        if (type === "bool") {
            editProfiledchanged(key, value)
        } else if (isChoiceType(type)) {
            if (!swappingChoices && value >= 0 && value < item.model.count)
                editProfiledchanged(key, item.model.get(value).key)
        } else if (editProfiledchanged(key, value)) {
            markRow(item, false)
        } else {
            markRow(item, true)
        }
    }

    function editProfiledchanged(key, value) {
        try {
            if (!SettingJson.checkSettingValue(key, value))
                return false
            valchangedAd(key, value)
            SettingJson.setSettingValue(key, value)
        } catch (error) {
            console.warn("EditProfileByFilter: setting \"" + key + "\" not changed: " + error.message)
            return false
        }
        if (!isReseting)
            updateComponent()
        return true
    }

    function markRow(item, invalid) {
        item.errorCode = invalid ? 1 : 0
        if (invalid)
            item.defaultBackgroundColor = "red"
        else
            item.defaultBackgroundColor = Qt.binding(function () { return Constants.dialogItemRectBgColor })
    }

    function checkErrorState() {
        for (var i = 0; i < rowKeys.length; ++i) {
            var item = textBoxMap[rowKeys[i]]
            if (item && item.errorCode === 1)
                return false
        }
        return true
    }

    // ---- refreshes ----------------------------------------------------------

    // Every row from the current values; rows whose last entry was refused
    // keep the user's text.
    function updateComponent() {
        loadRows(false)
        filterProfileValueList()
        filterprofileTypeList()
    }

    function initComponent() {
        loadRows(true)
    }

    function resetComponent() {
        isReseting = true
        initComponent()
        for (var i = 0; i < rowKeys.length; ++i) {
            var item = textBoxMap[rowKeys[i]]
            if (item && isTextType(settingType(rowKeys[i])))
                markRow(item, false)
        }
        isReseting = false
        filterProfileValueList()
        filterprofileTypeList()
    }

    function loadRows(fromStored) {
        // A nested refresh (a check box that changed commits and refreshes)
        // may run inside this walk; each walk reads the values afresh.
        var keys = rowKeys
        for (var i = 0; i < keys.length; ++i) {
            var key = keys[i]
            var item = textBoxMap[key]
            if (!item)
                continue
            try {
                var type = settingType(key)
                if (type === "bool") {
                    item.checked = (fromStored ? SettingJson.initSettingValue(key) : SettingJson.getSettingValue(key)) === true
                } else if (isChoiceType(type)) {
                    var value = fromStored ? SettingJson.initSettingValue(key) : SettingJson.getSettingValue(key)
                    item.currentIndex = optionIndex(SettingJson.getSettingOptions(key), value)
                } else if (fromStored || item.errorCode !== 1) {
                    item.text = String(fromStored ? SettingJson.initSettingValue(key) : SettingJson.getSettingValue(key))
                } else {
                    continue
                }
                item.enabled = isEnabledValue(SettingJson.getSettingEnable(key))
            } catch (error) {
                console.warn("EditProfileByFilter: setting \"" + key + "\" not refreshed: " + error.message)
            }
        }
    }

    function updateLanguage() {
        isReseting = true
        for (var i = 0; i < rowKeys.length; ++i) {
            var key = rowKeys[i]
            var label = labelMap[key], item = textBoxMap[key]
            if (!label || !item)
                continue
            try {
                var tip = qsTranslate("HostSettings", SettingJson.getDescription(key))
                label.text = qsTranslate("HostSettings", SettingJson.getLabel(key))
                label.strToolTip = tip
                item.strToolTip = tip
                if (isChoiceType(SettingJson.getSettingType(key))) {
                    // The value is read before the model is replaced, and the
                    // swap commits nothing: it only shows the same value anew.
                    var value = SettingJson.getSettingValue(key)
                    var options = SettingJson.getSettingOptions(key)
                    var old = item.model
                    swappingChoices = true
                    item.model = optionModel(options)
                    item.currentIndex = optionIndex(options, value)
                    swappingChoices = false
                    if (old && old.destroy)
                        old.destroy()
                }
            } catch (error) {
                console.warn("EditProfileByFilter: setting \"" + key + "\" not translated: " + error.message)
            }
        }
        for (var n = 0; n < classTypeNames.length; ++n) {
            var button = buttonMap[classTypeNames[n]]
            if (button)
                button.text = qsTranslate("HostSettings", classTypeNames[n])
        }
        isReseting = false
    }

    // ---- creation -----------------------------------------------------------

    // Creates one item of the file at url into parent without blocking: the
    // component loads once (asynchronously unless async is false), then the
    // creation waits in a queue that is worked off in short slices, one per
    // turn of the event loop, in the order of the requests. A slice creates
    // rows until its time is used, so the number of rows per slice follows
    // the measured cost of a row and no frame waits long for the editor.
    function requestItem(url, async, parent, props, register) {
        var generation = buildGeneration
        var start = function (component) {
            creationQueue.push({ component: component, url: url, parent: parent, props: props,
                                 register: register, generation: generation })
            if (!buildTimer.running)
                buildTimer.start()
        }
        var component = componentFor(url, async)
        if (component.status === Component.Ready)
            start(component)
        else if (component.status === Component.Loading)
            waitingCreations[url].push(start)
    }

    // One turn of a build. A collection that is due takes a turn of its own.
    function buildTurn() {
        if (collectionDue()) {
            collectGarbage()
        } else {
            var started = Date.now()
            if (pendingKeys.length > 0)
                requestPendingRows()
            createQueuedItems(started)
        }
        if (pendingKeys.length > 0 || creationHead < creationQueue.length)
            buildTimer.start()
    }

    function createQueuedItems(started) {
        // Requests made meanwhile are appended to the same queue; the jobs
        // that ran are let go at once and the queue is dropped when empty.
        var queue = creationQueue
        while (creationHead < queue.length && Date.now() - started < buildSliceMs) {
            var job = queue[creationHead]
            queue[creationHead++] = null
            if (job.generation !== buildGeneration)
                continue
            var item = job.component.createObject(job.parent, job.props)
            ++createdSinceCollect
            if (item)
                job.register(item)
            else
                console.warn("EditProfileByFilter: an item of " + job.url + " could not be created")
        }
        if (creationHead >= queue.length) {
            creationQueue = []
            creationHead = 0
        }
    }

    Timer {
        id: buildTimer
        interval: 1
        onTriggered: control.buildTurn()
    }

    function componentFor(url, async) {
        var component = loadedComponents[url]
        if (component)
            return component
        component = Qt.createComponent(Qt.resolvedUrl(url), async ? Component.Asynchronous : Component.PreferSynchronous)
        loadedComponents[url] = component
        if (component.status === Component.Loading) {
            waitingCreations[url] = []
            component.statusChanged.connect(function () { startWaiting(url) })
        } else if (component.status === Component.Error) {
            console.warn("EditProfileByFilter: " + component.errorString())
        }
        return component
    }

    function startWaiting(url) {
        var component = loadedComponents[url]
        if (component.status === Component.Loading)
            return
        var waiting = waitingCreations[url] || []
        waitingCreations[url] = []
        if (component.status !== Component.Ready) {
            console.warn("EditProfileByFilter: " + component.errorString())
            return
        }
        for (var i = 0; i < waiting.length; ++i)
            waiting[i](component)
    }

    // ---- helpers ------------------------------------------------------------

    function isEnabledValue(value) {
        return typeof value === "string" ? value === "true" : !!value
    }

    function isChoiceType(type) {
        return type === "enum" || type === "optional_extruder" || type === "extruder"
    }

    function isTextType(type) {
        return type !== "bool" && !isChoiceType(type)
    }

    function settingType(key) {
        var info = rowInfo[key]
        return info ? info.type : ""
    }

    // The option models made so far (no parent object: one makes the engine
    // warn about a graphical object not placed in the scene).
    property var _optionModels: []
    function optionModel(options) {
        var model = optionModelComponent.createObject(null)
        _optionModels.push(model)
        for (var name in options)
            model.append({ key: name, modelData: qsTranslate("HostSettings", String(options[name])) })
        return model
    }

    // -1 (nothing shown) for a value that is not among the options.
    function optionIndex(options, value) {
        var index = SettingJson.findIndexByType(options, value)
        return index < Object.keys(options || {}).length ? index : -1
    }

    Component {
        id: optionModelComponent
        ListModel {}
    }

    // A section separator: 2 px, its top row darker.
    component SplitLine: Rectangle {
        height: 2
        color: Constants.splitLineColor
        Rectangle {
            width: parent.width
            height: 1
            color: Constants.splitLineColorDark
        }
    }

    component FooterButton: BasicButton {
        width: 125
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    Column {
        x: 20
        y: 5 + control.titleHeight + 10
        width: control.width - 40
        spacing: 10

        Row {
            id: header
            height: 30
            spacing: 10

            StyledLabel {
                id: profileLabel
                height: 30
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Profile:")
            }
            StyledLabel {
                id: profileNameLabel
                height: 30
                verticalAlignment: Text.AlignVCenter
                text: control.findTranslate(control.profileName)
            }
            BasicSeparator {
                width: 2
                height: 30
            }
            BasicLoginTextEdit {
                id: searchField
                objectName: "searchField"
                width: 200
                height: 30
                radius: 14
                font.pixelSize: 12
                hoverEnabled: true
                placeholderText: qsTr("Search")
                headImageSrc: hovered ? "qrc:/UI/photo/search_d.png" : "qrc:/UI/photo/search.png"
                tailImageSrc: hovered && text !== "" ? "qrc:/UI/photo/clearBtn.png" : ""
                hoveredTailImageSrc: "qrc:/UI/photo/clearBtn_d.png"
                onEditingFinished: control.applySearch(text)
                onTailBtnClicked: {
                    clear()
                    control.applySearch(text)
                }
            }
            BasicButton {
                id: searchButton
                objectName: "searchButton"
                width: 60
                height: 30
                btnRadius: 13
                btnBorderW: 0
                enabled: searchField.text !== ""
                text: qsTr("Search")
                defaultBtnBgColor: enabled ? "#1EB6E2" : "#999999"
                hoveredBtnBgColor: "#1E9BE2"
                onSigButtonClicked: control.applySearch(searchField.text)
            }
            Item {
                width: Math.max(0, 175 - profileLabel.width - profileNameLabel.width)
                height: 30
            }
            BasicRadioButton {
                id: advancedRadio
                objectName: "advancedRadio"
                height: 30
                checked: true
                text: qsTr("Advanced")
                ButtonGroup.group: levelGroup
                onToggled: if (checked) control.chooseLevel(1)
            }
            BasicRadioButton {
                id: expertRadio
                objectName: "expertRadio"
                height: 30
                text: qsTr("Expert")
                ButtonGroup.group: levelGroup
                onToggled: if (checked) control.chooseLevel(2)
            }
            ButtonGroup {
                id: levelGroup
                exclusive: true
            }
        }

        SplitLine {
            width: parent.width
        }

        Row {
            height: 450
            spacing: 10

            BasicScrollView {
                id: categoryScroll
                width: 125
                height: 450
                clip: true
                hpolicy: ScrollBar.AlwaysOff
                contentWidth: 120
                contentHeight: categoryColumn.height

                Item {
                    id: categoryColumn
                    // Buttons placed by filterprofileTypeList(), in class-type order.
                    property int shown: 0
                    readonly property int pitch: 30 + 2
                    width: 120
                    height: Math.max(0, shown * pitch - 2)
                }
            }
            BasicSeparator {
                width: 2
                height: 450
            }
            BasicScrollView {
                id: settingsScroll
                width: 500
                height: 450
                clip: true
                hpolicy: ScrollBar.AlwaysOff
                contentWidth: settingsGrid.width
                contentHeight: settingsGrid.height

                // Two columns, label left of its control; rows placed by
                // filterProfileValueList() in key-list order.
                Item {
                    id: settingsGrid
                    property int rows: 1
                    readonly property int rowSpacing: 5
                    readonly property int columnSpacing: 10
                    readonly property int rowPitch: 30 + rowSpacing
                    readonly property int controlX: 260 + columnSpacing
                    width: controlX + 180
                    height: Math.max(0, (rows - 1) * rowPitch - rowSpacing)
                }
            }
        }

        SplitLine {
            width: parent.width
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            FooterButton {
                objectName: "resetButton"
                text: qsTr("Reset")
                onSigButtonClicked: {
                    control.resetedAd()
                    control.resetComponent()
                }
            }
            FooterButton {
                objectName: "saveButton"
                text: qsTr("Save")
                onSigButtonClicked: {
                    if (control.checkErrorState()) {
                        control.saveProfileAd()
                        control.close()
                    } else {
                        messageWindow.show()
                    }
                }
            }
            FooterButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onSigButtonClicked: {
                    control.resetedAd()
                    control.resetComponent()
                    control.close()
                }
            }
        }
    }

    BasicDialog {
        id: messageWindow
        objectName: "invalidParameterMessage"
        width: 400
        height: 200
        titleHeight: 30
        title: qsTr("Message")

        Text {
            anchors.centerIn: parent
            text: qsTr("Invalid parameter!!")
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
            color: Constants.textColor
        }
    }
}
