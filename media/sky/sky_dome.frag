#version 120
// The atmosphere and the sun. The vertices bring the light of the air and of the haze.
#include "sky_screen.glsl"

uniform vec3 sunDirection;
uniform vec3 sunColour;
uniform float focus;
uniform float overcast;

varying vec3 sight;
varying vec3 first;
varying vec3 second;

const float SunRadius = 0.02;

// How much of the light that haze scatters goes off at this angle; g is 0 for all ways alike and 1 for straight on.
float lobe(float g, float cosine)
{
    float nearness = inversesqrt(1.0 + g * g - 2.0 * g * cosine);
    return (1.0 - g * g) * nearness * nearness * nearness;
}

void main()
{
    vec3 direction = normalize(sight);
    float cosine = dot(direction, sunDirection);
    float disc = smoothstep(1.0 - 0.6 * SunRadius * SunRadius, 1.0 - 0.3 * SunRadius * SunRadius, cosine);
    float risen = smoothstep(-0.05, 0.02, sunDirection.y);

    vec3 glow = second * (0.14 * risen * lobe(focus * 0.98, cosine) + 0.6 * lobe(0.62, cosine));
    vec3 clear = first + glow + sunColour * disc * smoothstep(-0.01, 0.02, direction.y);
    vec3 murk = vec3(0.3, 0.33, 0.38) * first.g * (0.4 + 1.8 * first.g);
    gl_FragColor = vec4(onScreen(mix(clear, murk, overcast)), 1.0);
}
