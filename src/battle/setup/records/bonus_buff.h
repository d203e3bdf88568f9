/*
 * Answers the buff interface from the record's own fields, except that type, tick and summing are
 * fixed.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Setting {

// A bonus buff offered in battle.
struct BonusBuff final : IBuffData {
    std::string getImage;  // sprite shown on pick-up
    std::string icon;
    float value = 0;
    float duration = 0;
    // Not reachable through IBuffData, so only code that knows this record can read it; the same
    // goes for the two sprite names.
    float speed = 0;
    int maxStack = 0;
    bool percent = false;
    int id = 0;
    std::vector<FxParam> fxParams;
    SoundParam soundParam;

    OSV_FIELDS(getImage, icon, value, duration, speed, maxStack, percent, id, fxParams, soundParam)

    ImpactType GetBuffType() const override { return ImpactType::Hp; }
    float GetBuffVal() const override { return value; }
    bool IsMulBuff() const override { return percent; }
    float GetDuration() const override { return duration; }
    // The record has no field for a tick, so this is 0 for every bonus buff.
    float GetTick() const override { return 0; }
    int GetMaxStack() const override { return maxStack; }
    int GetId() const override { return id; }
    bool IsBuffSum() const override { return false; }
    const std::vector<FxParam>& GetFxParams() const override { return fxParams; }
    // Never null, but it points into the record and must not be used after the record is gone.
    const SoundParam* GetSoundParam() const override { return &soundParam; }
};

}  // namespace Ostrevan::Ingame::Setting
