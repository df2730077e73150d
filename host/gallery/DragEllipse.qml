// SPDX-License-Identifier: MIT
// An ellipse of the canvas: normal, selected (box and handles), warning, both.
CanvasObjectStates { kind: "DragEllipse" }
