#version 120

uniform sampler2D pattern;

varying vec3 litColour;
varying vec2 patternPoint;

void main() {
    gl_FragColor = vec4(litColour * texture2D(pattern, patternPoint).rgb, 1.0);
}
