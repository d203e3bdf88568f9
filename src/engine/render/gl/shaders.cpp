/*
 * These texts are the shaders of all the programs, in pairs of vertex and fragment part. One
 * vertex part serves toon, shadow, silhouette and outline, which differ in their fragments and
 * constants. The names nearer, grow, figure, softShadows and lastSlot are declared in none of the
 * texts: GlPainter::BuildPrograms supplies them as constants, so both sides must change together.
 * Colours leave the blended fragments multiplied by their alpha, as the painter's blend function
 * expects.
 */
#include "engine/render/gl/shaders.h"

#include "engine/render/body_plan.h"

namespace Ostrevan::inline Engine::Shaders {

// The version line must be the very first of a shader, so nothing may go before this text. The
// block holds two matrices and ten vectors without gaps, 288 bytes, and Shaders::View must keep
// the same order. An eye.w of 1 takes directions from the eye's position, and 0 takes them all as
// parallel to `forward`.
const char* const kCommon = R"(#version 300 es
precision highp float;
layout(std140) uniform View {
    mat4 worldToClip, worldToShadow;
    vec4 eye, forward, toSun, sun, shade, rim, sky, abyss, fog, screen;
};
)";

// A saturation of 0 gives the grey of the same brightness and 1 leaves the colour alone. SkyColor
// depends on the pixel's row only, so fog that fades to it meets the painted sky without a seam.
const char* const kCommonFragment = R"(
out vec4 result;
vec3 Saturated(vec3 color, float saturation) { return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, saturation); }
vec3 SkyColor() { return mix(abyss.rgb, sky.rgb, gl_FragCoord.y * screen.x + screen.y); }
)";

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole picture. With
// z and w both 1 it lies at the far end of the depth range.
const Source kSky{R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0); }
)",
                  R"(
void main() { result = vec4(Saturated(SkyColor(), forward.w), 1.0); }
)"};

// The shader text cannot see the constant, so this ties its array of 60 rows to 20 bones of three
// rows each. If the limit changes, the array must too.
static_assert(3 * BodyPlan::kMaxBones == 60);
// Bone numbers arrive as bytes scaled to 0 to 1: bone 7 becomes 7.5 after the added half, is cut
// to 7 and starts at row 21. The normal goes through the cross products of the rows, which keep it
// upright on its face under uneven scaling without a division. The shadow place is shifted along
// the normal and toward the sun, so that a surface does not shade itself. It is not divided by w,
// so worldToShadow must be a parallel projection.
const char* const kSolidVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inFinish;  // bone, glow, shine, grain
uniform vec4 bones[60];
out vec3 position, normal, albedo, finish, inShadowMap;
void main() {
    int row = 3 * int(inFinish.x * 255.0 + 0.5);
    vec4 x = bones[row], y = bones[row + 1], z = bones[row + 2];
    position = vec4(inPosition, 1.0) * mat3x4(x, y, z);
    normal = normalize(inNormal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz)));
    albedo = inColor.rgb;
    finish = inFinish.yzw;
    inShadowMap = (worldToShadow * vec4(position + (normal + toSun.xyz) * toSun.w, 1.0)).xyz * 0.5 + 0.5;
    // Brought `nearer` metres towards the eye, which only a silhouette is, and swollen by `grow` of its distance, which
    // only an outline is: away from its bone rather than along its normal, so that the faces of a hard edge, which meet
    // there with normals apart, stay joined.
    vec3 toEye = normalize(mix(-forward.xyz, eye.xyz - position, eye.w));
    vec3 fromBone = position - vec3(x.w, y.w, z.w);
    vec3 swell = dot(fromBone, fromBone) > 1e-8 ? normalize(fromBone) : normal;
    float far = mix(1.0, length(eye.xyz - position), eye.w);
    gl_Position = worldToClip * vec4(position + toEye * nearer + swell * grow * far, 1.0);
}
)";

const Source kToon{kSolidVertex, R"(
in vec3 position, normal, albedo, finish, inShadowMap;
uniform vec4 tint, flash;
uniform highp sampler2DShadow shadows;
uniform sampler2D grain;

float Sunlight() {
    if (toSun.w == 0.0) return 1.0;
    float light = textureLod(shadows, inShadowMap, 0.0);
    if (softShadows) {
        vec3 a = vec3(1.4, 0.6, 0.0) * screen.z, b = vec3(-0.6, 1.4, 0.0) * screen.z;
        light = 0.2 * (light + textureLod(shadows, inShadowMap + a, 0.0) + textureLod(shadows, inShadowMap - a, 0.0) +
                       textureLod(shadows, inShadowMap + b, 0.0) + textureLod(shadows, inShadowMap - b, 0.0));
    }
    vec2 fromMiddle = abs(inShadowMap.xy - 0.5);
    return mix(light, 1.0, smoothstep(0.45, 0.5, max(fromMiddle.x, fromMiddle.y)));
}

// Broad warm and cool patches, as if dabbed on with a brush. On steep faces they stretch into strata.
vec3 Mottle(vec3 n) {
    vec2 place = abs(n.y) > 0.6 ? position.xz : vec2((position.x + position.z) * 0.6, position.y * 3.5);
    vec2 noise = textureLod(grain, place / 44.0, 0.0).ra;
    float patches = smoothstep(0.53, 0.55, noise.x) - (1.0 - smoothstep(0.40, 0.42, noise.x)) + 3.0 * (noise.y - 0.5);
    return 1.0 + vec3(0.075, 0.048, 0.01) * patches * finish.z;
}

void main() {
    vec3 n = normalize(normal);
    vec3 toEye = normalize(mix(-forward.xyz, eye.xyz - position, eye.w));
    vec3 paint = albedo * tint.rgb * (figure > 0.0 ? vec3(1.0) : Mottle(n));

    // A figure's light leans toward the eye, so that its face is never lost in shade.
    float facing = dot(n, normalize(toSun.xyz + 0.55 * figure * toEye));
    float lit = smoothstep(0.08, 0.26, facing - 0.14 * figure) * mix(Sunlight(), 1.0, 0.35 * figure);
    vec3 inShade = shade.rgb * (0.98 + 0.14 * n.y + 0.06 * figure) + 0.13 * paint;
    vec3 color = paint * mix(inShade, sun.rgb * (0.84 + 0.05 * figure + 0.18 * facing), lit);

    float gleam = dot(n, normalize(toSun.xyz + toEye));
    color += sun.rgb * finish.y * lit * (0.38 * smoothstep(0.955, 0.975, gleam) + 0.14 * smoothstep(0.7, 1.0, gleam));
    float edge = smoothstep(0.55, 0.8, 1.0 - dot(n, toEye)) * smoothstep(-0.5, 0.5, n.y);
    color += rim.rgb * (0.35 + 0.65 * paint) * rim.a * edge * figure;
    color *= 1.0 - 0.3 * figure * smoothstep(0.6, 0.9, 1.0 - dot(n, toEye)) * smoothstep(-0.3, 0.4, -n.y);
    color = mix(color, paint * (1.0 + 0.25 * dot(n, toEye)), finish.x);
    color = mix(color, flash.rgb, flash.a);

    vec2 hidden = clamp(vec2((dot(position - eye.xyz, forward.xyz) - fog.x) * fog.y, (position.y - fog.z) * fog.w), 0.0, 1.0);
    color = mix(SkyColor(), color, (1.0 - hidden.x) * (1.0 - hidden.y));
    result = vec4(Saturated(color, forward.w), 1.0) * tint.a;
}
)"};

// Only the depth matters here, and that comes from the vertex part.
const Source kShadow{kSolidVertex, "void main() { result = vec4(1.0); }"};

// A figure where something nearer hides it: its tint, stronger towards its outline, so that its shape reads.
const Source kSilhouette{kSolidVertex, R"(
in vec3 position, normal;
uniform vec4 tint;
void main() {
    vec3 toEye = normalize(mix(-forward.xyz, eye.xyz - position, eye.w));
    float edge = 1.0 - abs(dot(normalize(normal), toEye));
    result = vec4(Saturated(tint.rgb, forward.w), 1.0) * tint.a * mix(0.6, 1.0, edge * edge);
}
)"};

// A figure's outline: the back of its swollen shape, in its tint alone, drawn before the figure covers the middle.
const Source kOutline{kSolidVertex, R"(
uniform vec4 tint;
void main() { result = vec4(Saturated(tint.rgb, forward.w), 1.0) * tint.a; }
)"};

const Source kEffect{R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inStyle;
out vec2 uv;
out vec4 color;
flat out float hasSprite;
void main() {
    uv = inUv;
    // Light that only added would bleach to white over bright ground, so a glow also covers a little.
    color = vec4(inColor.rgb, 1.0 - 0.55 * inStyle.x) * inColor.a;
    hasSprite = inStyle.y;
    gl_Position = worldToClip * vec4(inPosition, 1.0);
}
)",
                     R"(
in vec2 uv;
in vec4 color;
flat in float hasSprite;
uniform sampler2D texture0;
void main() {
    result = color * mix(vec4(1.0), texture(texture0, uv), hasSprite);
    result.rgb = Saturated(result.rgb, forward.w);
}
)"};

// Each slot has its own test because samplers cannot be picked by a varying number; a constant
// lastSlot of 0 rules out the other three. An edge above 0 reads alpha as a distance and redraws
// it about one pixel wide: alpha 0.53 with edge 0.5 and slope 0.1 gives 0.8. The slope's lower
// bound prevents a division by zero in even areas. Additive at 1 sends alpha 0, so the colour is
// added and nothing beneath is dimmed.
const Source kFlat{R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inStyle;
uniform mat4 toWorld;
out vec2 position, uv;
out vec4 color;
flat out vec4 style;  // texture, edge, grey, additive
void main() {
    position = inPosition;
    uv = inUv;
    color = vec4(inColor.rgb, 1.0) * inColor.a;
    style = inStyle * vec4(255.0, 1.0, 1.0, 1.0);
    gl_Position = worldToClip * toWorld * vec4(inPosition, 0.0, 1.0);
    gl_Position.z = 0.0;
}
)",
                   R"(
in vec2 position, uv;
in vec4 color;
flat in vec4 style;
uniform sampler2D texture0, texture1, texture2, texture3;
uniform vec4 clip;
uniform vec3 fade;  // one over the clip's softness; alpha
void main() {
    // Leaning toward the larger of two sizes of a texture keeps shrunk sprites crisp.
    const float sharper = -0.4;
    vec4 texel = vec4(1.0);
    if (style.x < 0.5) texel = texture(texture0, uv, sharper);
    if (lastSlot >= 1 && abs(style.x - 1.0) < 0.5) texel = texture(texture1, uv, sharper);
    if (lastSlot >= 2 && abs(style.x - 2.0) < 0.5) texel = texture(texture2, uv, sharper);
    if (lastSlot >= 3 && abs(style.x - 3.0) < 0.5) texel = texture(texture3, uv, sharper);
    float slope = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    if (style.y > 0.0) texel = vec4(clamp((texel.a - style.y) / slope + 0.5, 0.0, 1.0));
    vec2 inside = clamp(min(position - clip.xy, clip.zw - position) * fade.xy, 0.0, 1.0);
    result = texel * color * (inside.x * inside.y * fade.z);
    result = vec4(Saturated(result.rgb, forward.w * (1.0 - style.z)), result.a * (1.0 - style.w));
}
)"};

}  // namespace Ostrevan::inline Engine::Shaders
