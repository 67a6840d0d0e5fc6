// From linear light to the screen: highlights roll off softly, and a fine grain hides the steps of eight bits.
vec3 onScreen(vec3 light)
{
    float grain = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715))));
    return sqrt(1.0 - exp(-max(light, 0.0))) + (grain - 0.5) / 255.0;
}
