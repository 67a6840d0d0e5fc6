#version 120

// Shades a beam from its middle to its edges, as the eye sees them.

uniform vec4 middleColour;
uniform vec4 edgeColour;
// Higher values keep the middle colour closer to the axis.
uniform float falloff;

varying vec3 outward;
varying vec3 along;
varying vec3 toEye;

vec3 direction(vec3 v)
{
    return v / max(length(v), 1e-6);
}

void main()
{
    vec3 sideways = direction(cross(along, toEye));
    float fromAxis = min(abs(dot(direction(outward), sideways)), 1.0);
    gl_FragColor = mix(edgeColour, middleColour, pow(1.0 - fromAxis * fromAxis, falloff));
}
