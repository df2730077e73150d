// SPDX-License-Identifier: MIT
// A text of the canvas: normal, selected (box and handles), warning, both.
CanvasObjectStates { kind: "DragText"; extra: ({ fontsize: 22 }) }
