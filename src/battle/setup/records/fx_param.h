#pragma once

#include "battle/setup/records/has_prefab.h"
#include "engine/base/fields.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {

enum class FxAnchor { Camera, Center, Top, Bottom, Foot, Move };

// A visual effect: which template, where it attaches and how long it lasts (0: until it is stopped).
struct FxParam final : IHasPrefab {
    Handle<Node> prefab;
    FxAnchor anchor = FxAnchor::Camera;
    bool fixedAnchor = false;  // follows the anchor without turning with it
    bool onUi = false;
    bool onWorld = false;    // stays where it started
    bool worldSize = false;  // ignores the anchor's scale
    Vec3 offset{0};
    mutable float duration = 0;  // a lasting effect that shows the record zeroes it
    Handle<Node> customAnchor;
    bool withHitDir = false;
    bool alwaysPlay = false;  // never hidden by the duplicate limiter
    Handle<GoPool> objPool;   // bound at run time

    OSV_FIELDS(Optional(prefab), anchor, fixedAnchor, onUi, onWorld, worldSize, offset, duration,
               Optional(customAnchor), withHitDir, alwaysPlay)

    Node* GetPrefab() const override { return prefab; }
    void SetObjPool(GoPool* pool) override { objPool = pool; }

    // Copies every field but the pool.
    void CopyTo(FxParam& to) const;
    void CopyFrom(const FxParam& src);
};

// A sound effect: which template and for how long (0: until its clip ends).
struct SoundParam final : IHasPrefab {
    Handle<Node> prefab;
    mutable float duration = 0;  // a lasting effect that plays the sound sets this to 0: until stopped
    bool onlyOne = false;        // starting it again restarts the running copy's time
    Handle<GoPool> objPool;      // bound at run time

    OSV_FIELDS(Optional(prefab), duration, onlyOne)

    Node* GetPrefab() const override { return prefab; }
    void SetObjPool(GoPool* pool) override { objPool = pool; }

    void CopyFrom(const SoundParam& src);
};

}  // namespace Ostrevan::Ingame::Setting
