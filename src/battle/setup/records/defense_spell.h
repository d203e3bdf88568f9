#pragma once

#include <string>

#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/zone_param.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Ingame::Setting {

// A spell that the castle casts on a block.
class DefenseSpell : public Component {
public:
    enum class SpellType { Missile, Zone };

    bool locked = false;
    float globalCool = 0;  // Every spell waits this long after this one.
    float cool = 0;
    Asset<Atlas> atlas;
    SpriteName spriteName;
    Handle<DefenseCursor> cursorPrefab;

    virtual SpellType GetSpellType() const = 0;
    virtual MissileParam* GetMissileParam() = 0;
    virtual ZoneParam* GetZoneParam() = 0;
};

// A spell that throws a missile.
class DefenseSpell_Missile : public DefenseSpell {
public:
    MissileParam missileParam;

    OSV_FIELDS(locked, globalCool, cool, Optional(atlas), spriteName, Optional(cursorPrefab), missileParam)

    SpellType GetSpellType() const override { return SpellType::Missile; }
    MissileParam* GetMissileParam() override { return &missileParam; }
    ZoneParam* GetZoneParam() override { return nullptr; }
};

// A spell that opens a zone.
class DefenseSpell_Zone : public DefenseSpell {
public:
    ZoneParam zoneParam;

    OSV_FIELDS(locked, globalCool, cool, Optional(atlas), spriteName, Optional(cursorPrefab), zoneParam)

    SpellType GetSpellType() const override { return SpellType::Zone; }
    MissileParam* GetMissileParam() override { return nullptr; }
    ZoneParam* GetZoneParam() override { return &zoneParam; }
};

}  // namespace Ostrevan::Ingame::Setting
