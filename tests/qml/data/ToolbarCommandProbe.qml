// SPDX-License-Identifier: MIT
// A component a tool bar command loads: runs with the command handed in.
import QtQml 2.15

QtObject {
    property var com
    function execute() { com.probeRuns++ }
}
