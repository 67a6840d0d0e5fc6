#version 120
// Heaped clouds, from a pattern of heights laid on a deck that curves down to the horizon. They get their body from
// the shading alone: a place is dark where more cloud lies between it and the light, and each billow has a lit flank.
#include "sky_screen.glsl"

uniform sampler2D pattern;
uniform float scale;
uniform vec2 drift;
uniform float sink;
uniform float threshold;
uniform float overcast;
uniform vec3 lightDirection;
uniform vec3 direct;
uniform vec4 response;
uniform vec3 ambient;
uniform vec4 ambientFactors;
uniform vec3 flashDirection;
uniform vec3 flash;

varying vec3 sight;

void main()
{
    vec3 direction = normalize(sight);
    vec2 place = direction.xz / (direction.y + sink) * scale - drift;
    // The tops are lit, and seen from below they lie towards the zenith.
    vec2 towardsLit = 0.55 * lightDirection.xz - direction.xz;
    towardsLit *= inversesqrt(dot(towardsLit, towardsLit) + 0.15);

    // The fine pattern drifts at another pace, so the clouds change their shapes as they go.
    vec4 fine = texture2D(pattern, place * 5.0 - drift) - 0.5;
    vec4 heap = texture2D(pattern, place);
    float inTheWay = texture2D(pattern, place + towardsLit * 0.028).r;

    float cover = smoothstep(0.0, 0.065, heap.r + 0.2 * fine.r - threshold) * smoothstep(0.0, 0.12, direction.y);
    float base = max(threshold, 0.2); // An unbroken deck has thin places all the same.
    float thickness = heap.r + 0.16 * fine.r - base;
    float shade = max(mix(inTheWay - base, 0.22 + inTheWay - heap.r, 0.6 * overcast) + 0.08 * fine.r, 0.0);
    float flank = -dot(heap.gb - 0.5 + 0.3 * fine.gb, towardsLit);
    float lit = exp(-shade * (7.0 + 10.0 * response.w)) * (1.0 + flank);
    float open = clamp(1.0 - thickness - 1.2 * shade + 0.25 * flank, 0.0, 1.0);

    float lining = pow(0.5 + 0.5 * dot(direction, lightDirection), 24.0) * exp(-12.0 * max(thickness, 0.0));
    float fill = dot(ambientFactors, vec4(1.0, open, open * open, open * open * open));
    // Under a closed deck the light is slate grey, and the less of it there is, the less gets through.
    vec3 gloom = vec3(0.82, 0.94, 1.15) * ambient.g * (0.05 + 6.0 * ambient.g * ambient.g);
    vec3 light = mix(ambient, gloom, overcast) * fill;
    light += direct * response.z * (8.0 * response.x * lit + 30.0 * response.y * lining) * (1.0 - 0.3 * overcast);

    float near = max(dot(direction, flashDirection), 0.0);
    float glare = 0.03 + 0.5 * pow(near, 24.0) + 1.5 * pow(near, 200.0);
    light += flash * vec3(0.85, 0.88, 1.1) * glare * (0.1 + open * open);
    gl_FragColor = vec4(onScreen(light), cover);
}
