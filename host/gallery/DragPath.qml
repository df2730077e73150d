// SPDX-License-Identifier: MIT
// A path object of the canvas: normal, selected (handles), warning, both.
CanvasObjectStates { kind: "DragPath" }
