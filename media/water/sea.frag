#version 120

uniform sampler2D reflection;
uniform vec3 eye;
uniform mat4 view;
uniform float flipping; // -1 while drawing into a texture, which is upside down

uniform vec3 up;
uniform vec3 toSun;
uniform vec3 waterColor;
uniform vec3 glintColor;
uniform float glintSharpness;
uniform float reflectivity;
uniform float distortion;

varying vec3 position;
varying vec3 normal;
varying vec4 screenPosition;

void main() {
    vec3 n = normalize(normal);
    vec3 toEye = normalize(eye - position);

    // The mirror image lines up with the screen; the tilt of the wave shifts it.
    vec3 tilt = mat3(view) * (n - up);
    vec2 onScreen = screenPosition.xy / screenPosition.w * vec2(0.5, -0.5 * flipping) + 0.5;
    vec3 mirrored = texture2D(reflection, onScreen + distortion * vec2(tilt.x, tilt.z - tilt.y)).rgb;

    // Water mirrors the more, the flatter one looks across it; a rough sea never fully, which keeps the horizon.
    float grazing = 1.0 - min(abs(dot(n, toEye)), 1.0);
    float fresnel = mix(reflectivity, max(reflectivity, 0.7), pow(grazing, 5.0));

    vec3 body = waterColor * (1.0 + dot(n - up, toSun));
    float glint = pow(max(dot(reflect(-toSun, n), toEye), 0.0), glintSharpness);
    gl_FragColor = vec4(mix(body, mirrored, fresnel) + glintColor * glint, 1.0);
}
