// Smooths the stairs of a finished picture's edges. A pixel on an edge follows the edge both ways until its contrast
// ends, works out from the run's length where the true edge crosses the pixel, and takes that share of its neighbour
// across the edge. Where a detail is smaller than a pixel, the pixel leans towards the average of its neighbours.

VARYING vec2 uv;

#ifdef VERTEX
// One triangle that covers the screen.
void main()
{
    vec2 corner = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 result;

// Less contrast than this, absolute or against the brightest neighbour, is no edge.
const float leastContrast = 0.0312;
const float leastRelativeContrast = 0.125;
// How strongly sub-pixel details are blended away.
const float subpixelBlend = 0.75;
// Three steps reach as far along an edge as it shows; a software driver pays for the longest search among its
// neighbouring pixels at each of them.
const int searchSteps = 3;
const float stepLengths[searchSteps] = float[](1.5, 3.0, 12.0);

float luma(vec4 color)
{
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

float lumaAt(ivec2 pixel, ivec2 offset)
{
    return luma(texelFetch(picture, pixel + offset, 0));
}

void main()
{
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, pixel, 0);
    float m = luma(middle);
    float n = lumaAt(pixel, ivec2(0, 1)), s = lumaAt(pixel, ivec2(0, -1));
    float e = lumaAt(pixel, ivec2(1, 0)), w = lumaAt(pixel, ivec2(-1, 0));
    float brightest = max(max(max(n, s), max(e, w)), m);
    float range = brightest - min(min(min(n, s), min(e, w)), m);
    if (range < max(leastContrast, brightest * leastRelativeContrast)) {
        result = middle;
        return;
    }
    float ne = lumaAt(pixel, ivec2(1, 1)), nw = lumaAt(pixel, ivec2(-1, 1));
    float se = lumaAt(pixel, ivec2(1, -1)), sw = lumaAt(pixel, ivec2(-1, -1));

    // An edge that runs along x changes most along y.
    float acrossY = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float acrossX = abs(nw + ne - 2.0 * n) + 2.0 * abs(e + w - 2.0 * m) + abs(sw + se - 2.0 * s);
    bool isAlongX = acrossY >= acrossX;
    float before = isAlongX ? s : w, after = isAlongX ? n : e;
    float gradientBefore = before - m, gradientAfter = after - m;
    bool isEdgeBefore = abs(gradientBefore) >= abs(gradientAfter);
    vec2 across = (isAlongX ? vec2(0.0, texel.y) : vec2(texel.x, 0.0)) * (isEdgeBefore ? -1.0 : 1.0);
    vec2 along = isAlongX ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    float edgeLuma = 0.5 * (m + (isEdgeBefore ? before : after));
    float threshold = 0.25 * max(abs(gradientBefore), abs(gradientAfter));

    // Half a pixel across, each sample mixes both sides of the edge.
    vec2 onEdge = uv + across * 0.5;
    vec2 back = onEdge - along, ahead = onEdge + along;
    float lumaBack = 0.0, lumaAhead = 0.0;
    bool isBackDone = false, isAheadDone = false;
    for (int i = 0; i < searchSteps && !(isBackDone && isAheadDone); ++i) {
        if (!isBackDone) {
            lumaBack = luma(texture(picture, back)) - edgeLuma;
            isBackDone = abs(lumaBack) >= threshold;
            back -= isBackDone ? vec2(0.0) : along * stepLengths[i];
        }
        if (!isAheadDone) {
            lumaAhead = luma(texture(picture, ahead)) - edgeLuma;
            isAheadDone = abs(lumaAhead) >= threshold;
            ahead += isAheadDone ? vec2(0.0) : along * stepLengths[i];
        }
    }
    float distanceBack = isAlongX ? uv.x - back.x : uv.y - back.y;
    float distanceAhead = isAlongX ? ahead.x - uv.x : ahead.y - uv.y;
    bool isBackNearer = distanceBack < distanceAhead;
    float nearest = min(distanceBack, distanceAhead);
    // Only the end towards which the edge climbs to this pixel's side moves it.
    float endLuma = isBackNearer ? lumaBack : lumaAhead;
    bool isClimbing = (endLuma < 0.0) != (m < edgeLuma);
    float edgeShare = isClimbing ? 0.5 - nearest / (distanceBack + distanceAhead) : 0.0;

    float average = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float lonely = clamp(abs(average - m) / range, 0.0, 1.0);
    lonely = (3.0 - 2.0 * lonely) * lonely * lonely;
    float share = max(edgeShare, lonely * lonely * subpixelBlend);
    result = texture(picture, uv + across * share);
}
#endif
