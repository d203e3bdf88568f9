#pragma once

#include "engine/math/math.h"

namespace Ostrevan::inline Engine::Shaders {

// What all programs know of the camera that is drawing. Mirrors the block View in kCommon.
struct View {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;      // w: 1 with perspective
    Vec4 forward;  // w: saturation
    Vec4 toSun;    // w: how far a surface is lifted against shadowing itself; 0 without shadows
    Color sun, shade, rim, sky, abyss;
    Vec4 fog;     // the distance at which it starts and one over its depth; the same for the mist's height
    Vec4 screen;  // xy: turns a pixel's row into its height in the picture; z: a shadow texel
};

struct Source {
    const char* vertex;
    const char* fragment;
};

// Every fragment shader answers a colour that is multiplied by its alpha, so that one blend mode covers and adds.
extern const char* const kCommon;
extern const char* const kCommonFragment;
extern const Source kSky, kToon, kShadow, kSilhouette, kOutline, kEffect, kFlat;

}  // namespace Ostrevan::inline Engine::Shaders
