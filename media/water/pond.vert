#version 120

uniform mat4 worldViewProjection;
uniform vec3 eye; // in the pond's own space

varying vec3 toEye;
varying vec3 normal;

void main() {
    toEye = eye - gl_Vertex.xyz;
    normal = gl_Normal;
    gl_Position = worldViewProjection * gl_Vertex;
}
