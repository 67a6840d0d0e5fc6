#version 120

uniform vec4 deepColor;
uniform vec4 fogColor;
uniform vec4 fog; // x is the density

varying vec3 toEye;
varying vec3 normal;

const vec3 horizonColor = vec3(0.62, 0.68, 0.72);
const vec3 cloudColor = vec3(0.22, 0.27, 0.33);
const vec3 brightPatch = vec3(0.36, 0.48, -0.8);

// An overcast sky, brighter where the sun is behind it.
vec3 sky(vec3 direction) {
    float glow = pow(max(dot(direction, brightPatch), 0.0), 12.0);
    return mix(horizonColor, cloudColor, clamp(direction.y, 0.0, 1.0)) + 0.5 * glow;
}

void main() {
    vec3 n = normalize(normal);
    vec3 view = normalize(toEye);
    float fresnel = mix(0.15, 1.0, pow(1.0 - clamp(dot(n, view), 0.0, 1.0), 3.0));
    vec3 color = mix(deepColor.rgb, sky(reflect(-view, n)), fresnel);
    gl_FragColor = vec4(mix(fogColor.rgb, color, exp(-fog.x * length(toEye))), 1.0);
}
