// SPDX-License-Identifier: MIT
// A rectangle of the canvas: normal, selected (handles), warning, both.
CanvasObjectStates { kind: "DragRect" }
