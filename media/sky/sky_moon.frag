#version 120
// The moon: a mottled ball lit from the side, in the middle of its halo.

uniform sampler2D pattern;
uniform float brightness;
uniform vec3 light;

varying vec3 first; // The place on the billboard.

const float HaloRadius = 4.6; // In moon radii.

void main()
{
    vec2 place = (first.xy - 0.5) * vec2(2.0, -2.0) * HaloRadius;
    float radius = length(place);
    vec3 normal = vec3(place, sqrt(max(1.0 - radius * radius, 0.0)));

    vec4 ground = texture2D(pattern, place / (1.6 + 0.6 * normal.z) * 0.3 + 0.3);
    float albedo = 0.5 + 0.34 * smoothstep(0.42, 0.62, ground.a) + 0.16 * ground.r;
    float lit = smoothstep(-0.06, 0.3, dot(normal, light) + 0.25 * (ground.g - 0.5));
    float inside = 1.0 - smoothstep(0.94, 1.0, radius);
    vec3 ball = albedo * inside * mix(vec3(0.02, 0.022, 0.03), vec3(1.0, 0.96, 0.84), lit);

    float nearness = max(1.0 - length(place - 0.4 * light.xy) / (HaloRadius - 0.4), 0.0);
    vec3 halo = vec3(0.6, 0.72, 1.0) * nearness * nearness * nearness * (0.2 + 0.1 * light.z);
    gl_FragColor = vec4((ball + halo * (1.0 - ball)) * brightness, 1.0);
}
