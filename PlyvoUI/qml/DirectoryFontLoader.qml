// SPDX-License-Identifier: MIT
import QtQuick 2.15
import Qt.labs.folderlistmodel 2.15

// Loads every font file ("*.ttf", "*.otf") found directly in fontDirectory
// into the application's font database, once the folder has been read.
QtObject {
    id: loader

    property url fontDirectory: "qrc:/UI/fonts/"

    // Creates a font loader for the file at url, kept by this object, and
    // logs the family it loaded (a file that is no font gets the font
    // loader's own warning).
    function loadFont(url) {
        // No parent object (one makes the engine warn about a graphical
        // object not placed in the scene): _fonts keeps it.
        var font = fontLoaderComponent.createObject(null, { source: url })
        if (!font)
            return null
        var fonts = _fonts
        fonts.push(font)
        _fonts = fonts
        var report = function () {
            if (font.status === FontLoader.Ready)
                console.log("loadFont:", font.name, "from", url)
        }
        if (font.status === FontLoader.Loading)
            font.statusChanged.connect(report)
        else
            report()
        return font
    }

    // The file URLs loaded so far.
    property var _loaded: ({})
    // The font loaders made so far; they go with this object.
    property var _fonts: []
    Component.onDestruction: {
        for (var i = 0; i < _fonts.length; ++i)
            _fonts[i].destroy()
    }

    readonly property Component _fontLoaderComponent: Component {
        id: fontLoaderComponent
        FontLoader {}
    }

    readonly property FolderListModel _folderModel: FolderListModel {
        id: folderModel
        folder: loader.fontDirectory
        nameFilters: ["*.ttf", "*.otf"]
        showDirs: false
        onStatusChanged: {
            if (status !== FolderListModel.Ready)
                return
            // The model reads the folder again when it changes on disk: load
            // only the files that are new.
            var folderUrl = String(folder)
            if (folderUrl.charAt(folderUrl.length - 1) !== "/")
                folderUrl += "/"
            for (var i = 0; i < count; ++i) {
                var url = folderUrl + encodeURIComponent(get(i, "fileName"))
                if (loader._loaded[url])
                    continue
                loader._loaded[url] = true
                loader.loadFont(url)
            }
            console.log("fontDirectory:", loader.fontDirectory)
        }
    }
}
