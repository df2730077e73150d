// SPDX-License-Identifier: MIT
pragma Singleton
import QtQml 2.15

// State shared by the whole application that belongs to no component.
QtObject {
    // The folder that mesh-import file dialogs start in.
    property url meshImportFolder: "file:///"
}
