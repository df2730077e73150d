#version 150 core

in vec2 v_texCoord;

out vec4 FragColor;

uniform sampler2D tex_y;
uniform sampler2D tex_u;
uniform sampler2D tex_v;
uniform int pixFmt;

void main()
{
    // Full-range Y; chroma centred on zero.
    float y = texture(tex_y, v_texCoord).r;
    float u = texture(tex_u, v_texCoord).r - 0.5;
    float v = texture(tex_v, v_texCoord).r - 0.5;
    vec3 rgb;
    if (pixFmt == 0) {
        // YUV 4:2:0 planar
        rgb.r = y + 1.4075 * v;
        rgb.g = y - 0.3455 * u - 0.7169 * v;
        rgb.b = y + 1.779 * u;
    } else {
        // YUV 4:4:4 planar, ITU-R BT.601 full range
        rgb.r = y + 1.402 * v;
        rgb.g = y - 0.34414 * u - 0.71414 * v;
        rgb.b = y + 1.772 * u;
        rgb = clamp(rgb, 0.0, 1.0);
    }
    FragColor = vec4(rgb, 1.0);
}
