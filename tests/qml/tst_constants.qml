// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

TestCase {
    name: "Constants"
    when: windowShown

    function test_loads() {
        compare(Constants.currentTheme, plyvoTheme)
        compare(GlobalCache.meshImportFolder, "file:///")
        verify(Constants.themes.count === 2)
    }
}
