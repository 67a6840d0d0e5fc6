#version 120

// Daylight on a flat face. The scene's ambient light is too dim to show anything that faces away from the sun, so
// the light of the sky and of the ground is added here. tools/Impostors.cpp paints with the same light.

uniform mat4 worldViewProjection;
uniform mat4 world;
uniform vec3 sunDirection;
uniform vec3 sunColour;

attribute vec4 vertex;
attribute vec3 normal;
attribute vec4 colour;
attribute vec2 uv0;

varying vec3 litColour;
varying vec2 patternPoint;

const vec3 skyLight = vec3(0.66, 0.72, 0.86);
const vec3 groundLight = vec3(0.58, 0.58, 0.52);
const float sunShare = 0.6;

void main() {
    vec3 facing = normalize(mat3(world) * normal);
    vec3 light = mix(groundLight, skyLight, 0.5 + 0.5 * facing.y);
    light += sunShare * sunColour * max(0.0, -dot(facing, sunDirection));

    litColour = colour.rgb * light;
    patternPoint = uv0;
    gl_Position = worldViewProjection * vertex;
}
