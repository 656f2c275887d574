// Instanced meshes: one of VERTEX_LIT, PIXEL_LIT, UNLIT, PLANET and OUTLINE, optionally TEXTURED and FRESNEL. MATT, with
// PIXEL_LIT, leaves out the highlight and the rim light of a mesh without gloss, whose share of them is nothing.
// Light is summed in display colours, which keeps the palette as it was picked.

uniform mat4 viewProjection;
uniform vec4 eye; // a place (w = 1), or the direction to an orthographic camera (w = 0)
uniform float time;
uniform vec3 toLight;
uniform vec4 key, sky, equator, ground, rim, fogColor, fogPlane;
uniform vec3 mapping; // tiling, scroll speed
uniform vec4 surface; // fresnel, additive, an outline's width in clip space
uniform float leastAlpha;

VARYING vec4 albedo;
#if defined(PIXEL_LIT) || defined(PLANET) || defined(FRESNEL)
VARYING vec3 normal;
#endif
#if (defined(PIXEL_LIT) && !defined(MATT)) || defined(PLANET) || defined(FRESNEL)
#define SEES_EYE
VARYING vec3 toEye;
#endif
#ifdef PIXEL_LIT
VARYING vec4 finish; // glow, heat, gloss, fog
#endif
#ifdef VERTEX_LIT
VARYING vec4 sheen; // light that the albedo does not colour; how much the fog leaves
#endif
#if defined(PIXEL_LIT) || (defined(VERTEX_LIT) && defined(TEXTURED))
flat VARYING vec3 emission;
#endif
#ifdef TEXTURED
VARYING vec2 uv;
#endif
#ifdef PLANET
VARYING vec3 onGlobe;
#endif

vec3 lit(vec3 color, vec3 n, float glow)
{
    vec3 ambient = mix(equator.rgb, n.y > 0.0 ? sky.rgb : ground.rgb, abs(n.y));
    float facing = max(dot(n, toLight) * 0.9 + 0.1, 0.0);
    vec3 light = ambient + key.rgb * facing * 0.52;
    // A strong colour's leading channel darkens less, so that orange in the shade turns red rather than brown.
    vec3 lead = max(color - max(color.gbr, color.brg), 0.0);
    light += max(1.0 - light, 0.0) * min(lead, 0.5) * 0.8;
    return color * mix(light, vec3(1.06), glow);
}

// The highlight and the rim light.
vec3 reflectedLight(vec3 n, vec3 v, float gloss)
{
    float highlight = max(dot(n, normalize(toLight + v)), 0.0);
    highlight = highlight / (48.0 - 47.0 * highlight);
    float edge = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    float rimShare = edge * edge * edge * rim.a * min(gloss * 4.0, 1.0) * (0.75 + 0.25 * n.y);
    return key.rgb * highlight * highlight * gloss * 0.8 + rim.rgb * rimShare;
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 vertexFinish;
layout(location = 5) in vec4 outward;
layout(location = 6) in mat3x4 world;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 instanceEmission;

vec3 normalToWorld(vec3 n)
{
    vec3 squaredScale = world[0].xyz * world[0].xyz + world[1].xyz * world[1].xyz + world[2].xyz * world[2].xyz;
    return normalize(vec4(n / max(squaredScale, 1e-12), 0.0) * world);
}

void main()
{
    vec4 place = vec4(vec4(position, 1.0) * world, 1.0);
    gl_Position = viewProjection * place;
    vec3 n = normalToWorld(vertexNormal);
    vec3 v = eye.xyz - place.xyz * eye.w;
    float fog = clamp(dot(fogPlane, place), 0.0, 1.0);
    albedo = vertexColor * tint;

#if defined(PIXEL_LIT) || defined(PLANET) || defined(FRESNEL)
    normal = n;
#endif
#ifdef SEES_EYE
    toEye = v;
#endif
#ifdef PIXEL_LIT
    finish = vec4(vertexFinish.xyz, fog);
#endif
#ifdef VERTEX_LIT
    albedo.rgb = lit(albedo.rgb, n, vertexFinish.x) * (1.0 - fog);
    vec3 added = reflectedLight(n, normalize(v), vertexFinish.z) + instanceEmission.rgb * vertexFinish.y;
    sheen = vec4(mix(added, fogColor.rgb, fog), 1.0 - fog);
#endif
#if defined(PIXEL_LIT) || (defined(VERTEX_LIT) && defined(TEXTURED))
    emission = instanceEmission.rgb;
#endif
#ifdef TEXTURED
    uv = vertexUv * mapping.x + fract(mapping.yz * time);
#endif
#ifdef PLANET
    onGlobe = vertexNormal;
    albedo = tint;
#endif
#ifdef OUTLINE
    vec2 push = (viewProjection * vec4(normalToWorld(outward.xyz), 0.0)).xy / surface.zw;
    gl_Position.xy += push / max(length(push), 1e-6) * surface.zw * gl_Position.w;
    albedo = tint;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 result;

#ifdef PLANET
uniform vec4 sea, land, peak, cloud, atmosphere, waste, scar;
uniform vec3 geography; // seed, sea level, cloud cover
uniform float healing;

// Turns the noise's lattice away from the planet's axes, where its rows would show.
const mat3 askew = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64);

vec4 hashes(vec4 n)
{
    // In whole numbers, so that neighbouring cells agree exactly on the corners that they share.
    highp uvec4 bits = uvec4(ivec4(n)) * 0x8da6b343u;
    bits = (bits ^ (bits >> 15u)) * 0x846ca68bu;
    return vec4(bits >> 16u) / 65535.0;
}

float noise(vec3 p)
{
    vec3 t = smoothstep(0.0, 1.0, fract(p));
    vec4 corners = dot(floor(p), vec3(1.0, 57.0, 113.0)) + vec4(0.0, 57.0, 113.0, 170.0);
    vec4 alongX = mix(hashes(corners), hashes(corners + 1.0), t.x);
    vec2 alongY = mix(alongX.xz, alongX.yw, t.y);
    return mix(alongY.x, alongY.y, t.z);
}

float above(float edge, float value)
{
    return clamp((value - edge) / max(fwidth(value), 1e-4) + 0.5, 0.0, 1.0);
}

vec3 planet(vec3 n, vec3 v)
{
    vec3 globe = normalize(onGlobe);
    vec3 p = askew * globe + geography.x * vec3(1.7, 0.9, 2.3) + 9.0;
    float fine = noise(p * 10.1), middling = noise(askew * p * 4.3);
    float height = noise(p * 1.9) * 0.62 + middling * 0.27 + fine * 0.11 - geography.y;
    float isLand = above(0.0, height);

    vec3 water = mix(sea.rgb * 0.72, sea.rgb, smoothstep(-0.22, -0.04, height));
    water = mix(water, mix(sea.rgb, atmosphere.rgb, 0.55), above(-0.03, height));
    vec3 soil = mix(peak.rgb, land.rgb, above(0.012, height));
    soil = mix(soil, land.rgb * 0.76, above(0.085, height));
    soil = mix(soil, peak.rgb, above(0.2, height));
    vec3 living = mix(mix(water, soil, isLand), vec3(0.93, 0.97, 1.0), above(0.93, abs(globe.y) + height * 0.35));

    // Health spreads in patches, behind a bright front.
    float front = healing * 0.62 + 0.2 - (noise(p * 1.5 + 31.0) * 0.8 + middling * 0.2);
    front += smoothstep(0.95, 1.0, healing) - (1.0 - smoothstep(0.0, 0.05, healing));
    float isHealed = above(0.0, front);
    vec3 dead = waste.rgb * (0.55 + 0.3 * isLand + 0.2 * above(0.085, height) + 0.1 * fine);
    float crack = (1.0 - smoothstep(0.0, 0.03, abs(middling * 0.7 + fine * 0.3 - 0.5))) * (1.0 - isLand * 0.7);
    vec3 shine = scar.rgb * scar.a * crack * (1.0 - isHealed) * (0.8 + 0.2 * sin(time * 1.7 + height * 20.0));
    shine += atmosphere.rgb * (1.0 - smoothstep(0.0, 0.014, abs(front))) * 0.7;
    vec3 color = mix(dead, living, isHealed);

    float drift = time * 0.0349;
    vec3 air = vec3(mat2(cos(drift), sin(drift), -sin(drift), cos(drift)) * globe.xz, globe.y * 1.9);
    air = askew * air + geography.x + 17.0;
    float vapour = noise(air * 2.1) * 0.6 + noise(askew * air * 5.3) * 0.28 + noise(air * 12.0) * 0.12;
    vapour -= 0.8 - geography.z * 0.55;
    float clouded = (smoothstep(-0.07, 0.03, vapour) * 0.45 + above(0.015, vapour) * 0.55) * cloud.a;
    clouded *= mix(0.4, 1.0, isHealed);
    color = mix(color, mix(waste.rgb * 1.2, cloud.rgb, isHealed), clouded);

    float day = smoothstep(-0.35, 0.7, dot(n, toLight));
    color *= mix(vec3(0.2, 0.22, 0.5), vec3(1.06, 1.04, 1.0), day) * mix(vec3(0.75), vec3(1.0), albedo.rgb);
    color += pow(max(dot(n, normalize(toLight + v)), 0.0), 40.0) * 0.3 * (1.0 - isLand) * (1.0 - clouded) * isHealed;
    float limb = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 2.4);
    vec3 haze = mix(waste.rgb * 1.5, atmosphere.rgb, healing);
    return mix(color + shine * (1.0 - clouded), haze * (0.7 + 0.4 * day), atmosphere.a * limb * 0.95);
}
#endif

void main()
{
    vec4 color = albedo;
    float veins = 0.0;
#ifdef TEXTURED
    // Where a lit surface's texture is see-through, its emission shows.
    vec4 texel = texture(picture, uv, -0.3);
    color.rgb *= texel.rgb;
    veins = 1.0 - texel.a;
#endif

#ifdef PIXEL_LIT
    vec3 n = normalize(normal);
    color.rgb = lit(color.rgb, n, finish.x);
#ifndef MATT
    color.rgb += reflectedLight(n, normalize(toEye), finish.z);
#endif
    color.rgb = mix(color.rgb + emission * max(finish.y, veins), fogColor.rgb, finish.w);
#endif
#ifdef VERTEX_LIT
    color.rgb += sheen.rgb;
#ifdef TEXTURED
    color.rgb += emission * veins * sheen.a;
#endif
#endif
#ifdef PLANET
    color.rgb = planet(normalize(normal), normalize(toEye));
#endif
#ifdef FRESNEL
    float facing = abs(dot(normalize(normal), normalize(toEye)));
    float share = surface.x > 0.0 ? 1.0 - facing : facing;
    color.a *= mix(1.0, share * share, abs(surface.x));
#endif

    result = vec4(color.rgb, 1.0) * max(color.a, leastAlpha);
#ifdef UNLIT
    result.a *= max(1.0 - veins, leastAlpha);
#endif
    result.a *= 1.0 - surface.y;
}
#endif
