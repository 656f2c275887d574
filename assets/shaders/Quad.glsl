// Sprites, particles and text. The result has premultiplied alpha, so an additive quad just gives up its alpha.

VARYING vec2 uv;
VARYING vec4 color;
flat VARYING vec4 outlineColor;
flat VARYING vec4 style; // grey, additive, twice the dilation, twice the outline's width

#ifdef VERTEX
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexOutlineColor;
layout(location = 4) in vec4 vertexStyle;

void main()
{
    gl_Position = clipPosition;
    uv = vertexUv;
    color = vertexColor;
    outlineColor = vertexOutlineColor;
    style = vertexStyle;
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 result;

void main()
{
#ifdef DISTANCE_FIELD
    float field = texture(picture, uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    float inside = field - 0.5 + style.z * 0.5;
    float fill = clamp(inside / perPixel + 0.5, 0.0, 1.0);
    float outline = style.w > 0.0 ? clamp((inside + style.w * 0.5) / perPixel + 0.5, 0.0, 1.0) * outlineColor.a : 0.0;
    vec4 shown = mix(vec4(outlineColor.rgb, 1.0) * outline, vec4(color.rgb, 1.0), fill) * color.a;
#else
    // The bias keeps a shrunken sprite sharp.
    vec4 shown = texture(picture, uv, -0.45) * vec4(color.rgb, 1.0) * color.a;
#endif
    vec3 grey = vec3(dot(shown.rgb, vec3(0.3, 0.59, 0.11)));
    result = vec4(mix(shown.rgb, grey, style.x), shown.a * (1.0 - style.y));
}
#endif
