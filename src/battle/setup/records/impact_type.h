#pragma once

#include "engine/base/enum_names.h"

namespace Ostrevan::Ingame::Setting {

// What a hit or a buff does.
enum class ImpactType {
    TrueDamage,
    PhysicalDamage,
    MagicDamage,
    Stun,
    Airborne,
    Knockback,
    Shock,
    AtkSuccessSpUp,
    Hp,
    Atk,
    Def,
    Res,
    Cri,
    CriDmg,
    ImmuneChance,
    MoveSpeed,
    Pressure,
    Shield,
    FireElemental,
    ColdElemental,
    LightningElemental,
    DamageReduction,
    AttackSpeed,
    Panic,
    Immortal,
    ImmuneCC,
    AbsorbHp,
    RecoverSp,
    Heal,
    NoMove,
    DealOnHit,
    Levitation,
    FxSound,
    ShieldCount,
    CriResist,
    HealUp,
};

// An impact type as authored. Enumerations are stored by name, so it needs no wrapper.
using EnumInpactType = ImpactType;

// The kind of damage a unit deals; `UnitData::damagePower` is indexed by it.
enum class DamageType { Normal, Slash, Piercing, Strike, Magic, Switchable = 999 };

}  // namespace Ostrevan::Ingame::Setting

template <>
struct Ostrevan::ExtraEnumValues<Ostrevan::Ingame::Setting::DamageType>
    : EnumValues<Ingame::Setting::DamageType::Switchable> {};
