#pragma once
// The renderer's shaders, in GLSL ES 1.00: the same text builds in WebGL 1 and 2 and in OpenGL ES.
namespace eng::gl_shaders {

// A mesh lit at its vertices as the software renderer lights them, its colours interpolated
// straight across the screen as that renderer does (colour times w over w undoes the
// perspective correction).
inline constexpr const char* kMeshVertex = R"(#version 100
attribute vec3 a_position;
attribute vec3 a_normal;
uniform mat4 u_view_proj;
uniform mat3 u_linear;
uniform vec3 u_origin;
uniform mat3 u_normal_matrix;
uniform mat3 u_rotation;
uniform vec4 u_colour;
uniform float u_metallic;
uniform float u_lit;
uniform float u_two_sided;
uniform float u_orthographic;
uniform vec3 u_eye;
uniform vec3 u_forward;
uniform vec3 u_to_light;
uniform vec4 u_light;
varying vec4 v_colour_w;
varying float v_w;

vec3 unit_or(vec3 v, vec3 fallback) {
    float len = length(v);
    return len > 0.0 ? v / len : fallback;
}

void main() {
    vec3 world = u_linear * a_position + u_origin;
    vec4 clip = u_view_proj * vec4(world, 1.0);
    gl_Position = clip;
    vec3 c = u_colour.rgb;
    if (u_lit > 0.5) {
        vec3 n = unit_or(u_normal_matrix * a_normal, u_rotation * a_normal);
        vec3 to_eye = vec3(0.0, 1.0, 0.0);
        if (u_two_sided > 0.5 || u_metallic > 0.0) {
            to_eye = u_orthographic > 0.5 ? -u_forward : unit_or(u_eye - world, -u_forward);
            if (u_two_sided > 0.5 && dot(n, to_eye) < 0.0) n = -n;
        }
        c *= u_light.x + u_light.y * max(0.0, dot(n, u_to_light));
        if (u_metallic > 0.0) {
            float shine = max(0.0, dot(n, normalize(u_to_light + to_eye)));
            shine *= shine;
            shine *= shine;
            shine *= shine;
            shine *= shine;
            c = c * (1.0 - u_light.z * u_metallic) + vec3(u_light.w * u_metallic * shine);
        }
    }
    v_colour_w = vec4(c, u_colour.a) * clip.w;
    v_w = clip.w;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_colour_w;
varying float v_w;

void main() { gl_FragColor = clamp(v_colour_w / v_w, 0.0, 1.0); }
)";

// A ground: its picture repeats every `u_tile` world units along world x and z, tinted by its
// lit colour.
inline constexpr const char* kGroundVertex = R"(#version 100
attribute vec3 a_position;
uniform mat4 u_view_proj;
uniform mat3 u_linear;
uniform vec3 u_origin;
uniform float u_tile;
varying vec2 v_uv;

void main() {
    vec3 world = u_linear * a_position + u_origin;
    gl_Position = u_view_proj * vec4(world, 1.0);
    v_uv = world.xz / u_tile;
}
)";

inline constexpr const char* kGroundFragment = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec3 u_tint;
uniform float u_wrap;
varying vec2 v_uv;

void main() {
    vec2 uv = u_wrap > 0.5 ? fract(v_uv) : v_uv;
    gl_FragColor = vec4(clamp(texture2D(u_texture, uv).rgb * u_tint, 0.0, 1.0), 1.0);
}
)";

// A picture over the frame: `u_place` is its box in clip space (left, top, right, bottom).
inline constexpr const char* kPictureVertex = R"(#version 100
attribute vec2 a_corner;
uniform vec4 u_place;
varying vec2 v_uv;

void main() {
    v_uv = a_corner;
    gl_Position = vec4(mix(u_place.x, u_place.z, a_corner.x), mix(u_place.y, u_place.w, a_corner.y), 0.0, 1.0);
}
)";

inline constexpr const char* kPictureFragment = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;

void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)";

}  // namespace eng::gl_shaders
