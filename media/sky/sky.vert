#version 120
// Puts a part of the sky on the far plane, behind everything else.

uniform mat4 world;
uniform mat4 worldViewProjection;

attribute vec4 vertex;
attribute vec3 uv0;
attribute vec3 uv1;

varying vec3 sight; // From the eye, in world space; not of unit length.
varying vec3 first;
varying vec3 second;

void main()
{
    gl_Position = worldViewProjection * vertex;
    gl_Position.z = gl_Position.w * 0.999999;
    sight = mat3(world) * vertex.xyz;
    first = uv0;
    second = uv1;
}
