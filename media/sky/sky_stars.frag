#version 120
// A star: a soft dot that twinkles, and fades into the haze of the horizon and the glare of the moon.

uniform float brightness;
uniform float turn;
uniform vec3 moonDirection;

varying vec3 sight;
varying vec3 first;  // The place in the star's square, and the star's own number.
varying vec3 second; // Its colour.

void main()
{
    vec3 direction = normalize(sight);
    float spot = max(1.0 - dot(first.xy, first.xy), 0.0);
    float twinkle = 0.85 + 0.15 * sin(turn * 200.0 + first.z);
    float seen = smoothstep(0.0, 0.22, direction.y) * smoothstep(0.0008, 0.006, 1.0 - dot(direction, moonDirection));
    gl_FragColor = vec4(second * (spot * spot * twinkle * seen * brightness), 1.0);
}
