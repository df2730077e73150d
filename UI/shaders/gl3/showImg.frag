#version 150 core

in vec3 position;
in vec2 texCoord;

out vec4 fragColor;

uniform sampler2D diffuseTexture;

void main()
{
    // Face pictures are stored top row first: flip vertically.
    vec4 texel = texture(diffuseTexture, vec2(texCoord.x, 1.0 - texCoord.y));
    fragColor = vec4(texel.rgb, 1.0);
}
