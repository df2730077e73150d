// SPDX-License-Identifier: MIT
// Triangles of one view-cube piece from interleaved rows of position,
// normal and texture coordinate (8 floats a vertex).
import QtQuick 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15

GeometryRenderer {
    id: mesh
    property var vertices: []
    readonly property int vertexCount: vertices.length / 8

    primitiveType: GeometryRenderer.Triangles
    geometry: Geometry {
        Attribute {
            name: "vertexPosition"
            attributeType: Attribute.VertexAttribute
            vertexBaseType: Attribute.Float
            vertexSize: 3
            byteOffset: 0
            byteStride: 32
            count: mesh.vertexCount
            buffer: vertexBuffer
        }
        Attribute {
            name: "vertexNormal"
            attributeType: Attribute.VertexAttribute
            vertexBaseType: Attribute.Float
            vertexSize: 3
            byteOffset: 12
            byteStride: 32
            count: mesh.vertexCount
            buffer: vertexBuffer
        }
        Attribute {
            name: "vertexTexCoord"
            attributeType: Attribute.VertexAttribute
            vertexBaseType: Attribute.Float
            vertexSize: 2
            byteOffset: 24
            byteStride: 32
            count: mesh.vertexCount
            buffer: vertexBuffer
        }
    }
    Buffer {
        id: vertexBuffer
        data: new Float32Array(mesh.vertices).buffer
    }
}
