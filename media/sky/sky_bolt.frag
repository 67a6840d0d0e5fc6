#version 120
// A channel of lightning: a white-hot thread in a violet glow, which comes out of the cloud and ends in the haze.

uniform vec3 flash;

varying vec3 sight;
varying vec3 first; // The side of the ribbon from -1 to 1, the channel's strength, and how far along it is.

void main()
{
    float inside = 1.0 - abs(first.x);
    float thread = smoothstep(0.93 - 0.07 * first.y, 1.0, inside);
    vec3 glow = vec3(0.2, 0.2, 0.34) * inside * inside * inside;
    float seen = smoothstep(0.0, 0.12, first.z + 1.0 - first.y) * smoothstep(-0.02, 0.03, normalize(sight).y);
    gl_FragColor = vec4(flash * (2.0 * thread + glow) * first.y * seen, 1.0);
}
