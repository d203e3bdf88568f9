/*
 * Packs a unit's passing states and lasting traits into one 64-bit word, so that a single AND
 * tests any group of them. The one-bit constants are joined into masks for common questions; IsOn
 * asks whether any bit of a mask is set and IsAllOn whether all are. ClearState drops the states
 * and leaves the traits as they are.
 */
#pragma once

#include <cstdint>

namespace Ostrevan::Ingame::Model {

// What a unit is doing now (the state bits, 0 to 23) and what it is for this life (the inborn bits, 24 to 55).
class UnitFlag {
public:
    static constexpr uint64_t State_Die = 1ull << 0;
    static constexpr uint64_t State_Airborne = 1ull << 1;
    static constexpr uint64_t State_Knockback = 1ull << 2;
    static constexpr uint64_t State_Stun = 1ull << 3;
    static constexpr uint64_t State_Panic = 1ull << 4;
    static constexpr uint64_t State_Shock = 1ull << 5;
    static constexpr uint64_t State_NoMove = 1ull << 6;
    // Bit 7 has no name here, nor have 15 and 39. Each constant spells out its own position, so a
    // gap shifts nothing.
    static constexpr uint64_t State_LeapAttack = 1ull << 8;
    static constexpr uint64_t State_Rush = 1ull << 9;
    static constexpr uint64_t State_Freefall = 1ull << 10;
    static constexpr uint64_t State_MoveFrontRear = 1ull << 11;
    static constexpr uint64_t State_Summoning = 1ull << 12;
    static constexpr uint64_t State_SummoningUndetected = 1ull << 13;
    static constexpr uint64_t State_Vegetable = 1ull << 14;
    // This bit and the next two follow the unit's controller slots: Unit's setters turn each on
    // with a controller and off with null.
    static constexpr uint64_t State_Levitation = 1ull << 16;
    static constexpr uint64_t State_Immortal = 1ull << 17;
    static constexpr uint64_t State_ImmuneCC = 1ull << 18;

    static constexpr uint64_t Inborn_Monster = 1ull << 24;
    static constexpr uint64_t Inborn_Customer = 1ull << 25;
    static constexpr uint64_t Inborn_MyTeam = 1ull << 26;
    static constexpr uint64_t Inborn_MyMainEnemyTeam = 1ull << 27;
    static constexpr uint64_t Inborn_Leader = 1ull << 28;
    static constexpr uint64_t Inborn_Boss = 1ull << 29;
    static constexpr uint64_t Inborn_Wyvel = 1ull << 30;
    static constexpr uint64_t Inborn_Minion = 1ull << 31;
    // From here on the bits lie beyond 32, so the flags must stay 64 bits wide wherever they are
    // passed or stored.
    static constexpr uint64_t Inborn_AirUnit = 1ull << 32;
    static constexpr uint64_t Inborn_GroundUnit = 1ull << 33;
    static constexpr uint64_t Inborn_MapObject = 1ull << 34;
    static constexpr uint64_t Inborn_Obstacle = 1ull << 35;
    static constexpr uint64_t Inborn_Switch = 1ull << 36;
    static constexpr uint64_t Inborn_Pusher = 1ull << 37;
    static constexpr uint64_t Inborn_MoveStep = 1ull << 38;
    static constexpr uint64_t Inborn_Primary = 1ull << 40;
    static constexpr uint64_t Inborn_PrimaryTarget = 1ull << 41;
    static constexpr uint64_t Inborn_PrimaryTargeting = 1ull << 42;
    static constexpr uint64_t Inborn_MoveOnlyToLeaderBoss = 1ull << 43;
    static constexpr uint64_t Inborn_AttackOnlyLeaderBoss = 1ull << 44;
    static constexpr uint64_t Inborn_AvoidTargeter = 1ull << 45;
    static constexpr uint64_t Inborn_AvoidDealer = 1ull << 46;
    // Apart from State_ImmuneCC, which ClearState wipes while this bit stays; a test for either
    // source needs both bits in its mask.
    static constexpr uint64_t Inborn_ImmuneCC = 1ull << 47;
    static constexpr uint64_t Inborn_MultiWaveBase = 1ull << 48;
    static constexpr uint64_t Inborn_SingleWaveBase = 1ull << 49;
    static constexpr uint64_t Inborn_CanTargetAfterAd = 1ull << 50;

    // The low 24 bits. A state placed at bit 24 or above would survive ClearState and count as
    // inborn.
    static constexpr uint64_t StateMask_All = 0xFFFFFF;
    // Meant for IsOn, where one of these is enough. State_Shock, State_LeapAttack and State_Rush
    // are not among them.
    static constexpr uint64_t State_OutOfControl =
        State_Die | State_Airborne | State_Knockback | State_Stun | State_Panic | State_NoMove;
    static constexpr uint64_t State_UnmovableAir = State_Airborne | State_Knockback | State_LeapAttack | State_Freefall;
    // Takes in the four air states through State_UnmovableAir. Plain State_Summoning is not
    // included, only the undetected kind.
    static constexpr uint64_t State_NoDirectHit = State_Die | State_UnmovableAir | State_SummoningUndetected;
    static constexpr uint64_t State_NonAlive = State_Die | State_Summoning;
    static constexpr uint64_t State_NonAliveOrVegetable = State_NonAlive | State_Vegetable;
    static constexpr uint64_t State_DieOrVegetable = State_Die | State_Vegetable;
    // The 32 bits from 24 to 55, which share none with StateMask_All.
    static constexpr uint64_t InbornMask_All = 0xFFFFFFFF000000;
    static constexpr uint64_t Inborn_LeaderOrBoss = Inborn_Leader | Inborn_Boss;
    static constexpr uint64_t Inborn_NoMove = Inborn_MapObject | Inborn_Obstacle | Inborn_Switch;
    static constexpr uint64_t Inborn_NoHit = Inborn_Switch | Inborn_AvoidDealer;
    static constexpr uint64_t Inborn_WaveBase = Inborn_MultiWaveBase | Inborn_SingleWaveBase;
    // Mixes a state with a trait: after ClearState only Inborn_AirUnit can still match it.
    static constexpr uint64_t Mask_AirMover = State_Levitation | Inborn_AirUnit;

    // These three name a unit only when all of their bits are set.
    static constexpr uint64_t InbornMask_MyLeader = Inborn_MyTeam | Inborn_Leader;
    // Pairs the boss with the main enemy team, not with Inborn_MyTeam as the other two do.
    static constexpr uint64_t InbornMask_MyBoss = Inborn_MyMainEnemyTeam | Inborn_Boss;
    static constexpr uint64_t InbornMask_MyWyvel = Inborn_MyTeam | Inborn_Wyvel;

    // With a mask of several bits one match suffices: IsOn(InbornMask_MyLeader) holds for every
    // unit of Inborn_MyTeam, leader or not. A mask of zero is never on.
    bool IsOn(uint64_t mask) const { return (_value & mask) != 0; }
    // A mask of zero counts as all on, the opposite of IsOn.
    bool IsAllOn(uint64_t mask) const { return (_value & mask) == mask; }
    // Takes a mask of several bits as well, and leaves the bits outside it alone.
    void Set(uint64_t flag, bool onOff) { _value = onOff ? _value | flag : _value & ~flag; }
    void Clear() { _value = 0; }
    // For example, a dead leader's 0x10000001 becomes 0x10000000.
    void ClearState() { _value &= ~StateMask_All; }

    bool IsMyLeader() const { return IsAllOn(InbornMask_MyLeader); }
    bool IsMyBoss() const { return IsAllOn(InbornMask_MyBoss); }
    bool IsMyWyvel() const { return IsAllOn(InbornMask_MyWyvel); }

private:
    uint64_t _value = 0;
};

}  // namespace Ostrevan::Ingame::Model
