#version 120
// A high sheet of cloud: long streaks that break up into ripples.
#include "sky_screen.glsl"

uniform sampler2D pattern;
uniform float scale;
uniform vec2 drift;
uniform float fade;
uniform float ripples;
uniform float shading;
uniform float shadowLength;
uniform vec3 lightDirection;
uniform vec3 direct;
uniform vec3 ambient;

varying vec3 sight;

void main()
{
    vec3 direction = normalize(sight);
    vec2 place = direction.xz / (direction.y + 0.1) * scale - drift;
    float streaks = texture2D(pattern, mat2(1, 1, 0, 2) * place).a;
    vec4 fine = texture2D(pattern, mat2(5, 3, -3, 5) * place + 0.12 * streaks);

    float thickness = streaks - 0.42 + 0.24 * ripples * (fine.r - 0.5);
    float cover = smoothstep(0.0, 0.36, thickness) * smoothstep(0.0, 3.0 * fade, direction.y);

    float flank = dot(fine.gb - 0.5, lightDirection.xz) * shadowLength * -80.0;
    float lit = clamp(0.75 + flank - 4.0 * shading * thickness, 0.3, 1.5);
    float towardsLight = 0.5 + 0.5 * dot(direction, lightDirection);
    vec3 light = ambient * 0.7 + direct * lit * (1.8 + 3.0 * pow(towardsLight, 12.0));
    gl_FragColor = vec4(onScreen(light), 0.9 * cover);
}
