// SPDX-License-Identifier: MIT
// The unlit, textured material of a view-cube face.
import QtQuick 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15

Material {
    id: material
    property url source: ""
    // False while the picture is on its way to the 3D engine.
    readonly property bool ready: String(source) === "" || texture.status === Texture.Ready
                                  || texture.status === Texture.Error

    parameters: [
        Parameter {
            name: "diffuseTexture"
            value: Texture2D {
                id: texture
                generateMipMaps: true
                minificationFilter: Texture.Linear
                magnificationFilter: Texture.Linear
                wrapMode {
                    x: WrapMode.Repeat
                    y: WrapMode.Repeat
                }
                TextureImage {
                    mipLevel: 0
                    source: material.source
                }
            }
        }
    ]

    effect: Effect {
        techniques: [
            Technique {
                filterKeys: [ FilterKey { name: "renderingStyle"; value: "forward" } ]
                graphicsApiFilter {
                    api: GraphicsApiFilter.OpenGL
                    profile: GraphicsApiFilter.CoreProfile
                    majorVersion: 3
                    minorVersion: 1
                }
                renderPasses: [
                    RenderPass {
                        shaderProgram: ShaderProgram {
                            vertexShaderCode: loadSource("qrc:/UI/shaders/gl3/showImg.vert")
                            fragmentShaderCode: loadSource("qrc:/UI/shaders/gl3/showImg.frag")
                        }
                    }
                ]
            }
        ]
    }
}
