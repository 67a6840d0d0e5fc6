#version 120

// A beam is one straight tube. Its muzzle ring has v = 1 and radial normals; its far ring has v = 0 and normals that
// point along the beam. So each ring tells the fragments one of the two directions they need.

uniform mat4 worldViewProj;
uniform vec3 eyePosition;
// How much wider than the tube the layer is at the muzzle.
uniform float swell;

varying vec3 outward;
varying vec3 along;
varying vec3 toEye;

void main()
{
    float atMuzzle = gl_MultiTexCoord0.y;
    outward = gl_Normal * atMuzzle;
    along = gl_Normal * (1.0 - atMuzzle);

    vec3 position = gl_Vertex.xyz + outward * swell;
    toEye = eyePosition - position;
    gl_Position = worldViewProj * vec4(position, 1.0);
}
