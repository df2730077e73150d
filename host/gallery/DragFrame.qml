// SPDX-License-Identifier: MIT
// The shared frame of the canvas objects alone: its handles and nothing else.
CanvasObjectStates { kind: "DragFrame" }
