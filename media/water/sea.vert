#version 120

uniform mat4 viewProjection;

varying vec3 position;
varying vec3 normal;
varying vec4 screenPosition;

// The grid is built in world space.
void main() {
    position = gl_Vertex.xyz;
    normal = gl_Normal;
    gl_Position = viewProjection * gl_Vertex;
    screenPosition = gl_Position;
}
