#version 150 core

in vec3 qt_Vertex;
in vec2 texCoord;

out vec2 v_texCoord;

uniform mat4 u_modelMatrix;
uniform mat4 u_viewMatrix;
uniform mat4 u_projectMatrix;

void main()
{
    gl_Position = u_projectMatrix * u_viewMatrix * u_modelMatrix * vec4(qt_Vertex, 1.0);
    v_texCoord = texCoord;
}
