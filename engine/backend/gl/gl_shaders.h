#pragma once
// The renderer's shaders, in GLSL ES 1.00: the same text builds in WebGL 1 and 2 and in OpenGL ES.
namespace eng::gl_shaders {

// Meshes batched into one vertex list a frame: world positions and the colours the software
// renderer lights them with, interpolated straight across the screen as that renderer does
// (colour times w over w undoes the perspective correction).
inline constexpr const char* kMeshVertex = R"(#version 100
attribute vec3 a_position;
attribute vec4 a_colour;
uniform mat4 u_view_proj;
varying vec4 v_colour_w;
varying float v_w;

void main() {
    vec4 clip = u_view_proj * vec4(a_position, 1.0);
    gl_Position = clip;
    v_colour_w = a_colour * clip.w;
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

// A picture over the frame: `u_place` is its box in clip space (left, top, right, bottom), `u_part`
// the part of the picture shown there (left, top, right, bottom, in texture coordinates).
inline constexpr const char* kPictureVertex = R"(#version 100
attribute vec2 a_corner;
uniform vec4 u_place;
uniform vec4 u_part;
varying vec2 v_uv;

void main() {
    v_uv = mix(u_part.xy, u_part.zw, a_corner);
    gl_Position = vec4(mix(u_place.x, u_place.z, a_corner.x), mix(u_place.y, u_place.w, a_corner.y), 0.0, 1.0);
}
)";

inline constexpr const char* kPictureFragment = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;

void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)";

// Rectangles given by their clip-space corners, at the far depth, each showing the same part of
// a frame-sized texture; `u_flip` for a texture whose first row is the frame's top.
inline constexpr const char* kRectsVertex = R"(#version 100
attribute vec2 a_corner;
uniform float u_flip;
varying vec2 v_uv;

void main() {
    vec2 uv = a_corner * 0.5 + 0.5;
    v_uv = vec2(uv.x, mix(uv.y, 1.0 - uv.y, u_flip));
    gl_Position = vec4(a_corner, 1.0, 1.0);
}
)";

inline constexpr const char* kRectsFragment = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;

void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)";

}  // namespace eng::gl_shaders
