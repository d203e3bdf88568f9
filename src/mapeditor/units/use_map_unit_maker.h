#pragma once

#include <array>
#include <memory>

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::Setting {
struct UnitData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapRange;
class TrapButton;
class UseMapUnitCounter;

// Makes the units of one editor entry. It turns the entry's kind into a unit-type bit, carries its four turned
// no-more-trap ranges, links its rotated and changed variants, and charges and counts units through a counter that
// it shares with those variants. Makers whose entry turns by swapping templates form a ring through their rotated
// makers, so the links are plain back-pointers: the maker manager owns every maker.
class UseMapUnitMaker final : public IUseMapUnitMakerUI {
public:
    static constexpr int Type_None = 0;
    static constexpr int Type_Trap = 1;
    static constexpr int Type_DeathFall = 2;
    static constexpr int Type_Ground = 4;
    static constexpr int Type_WaveBase = 8;
    static constexpr int Type_WyvelSelector = 16;
    static constexpr int Type_Castle = 32;
    static constexpr int Type_Hero = 64;

    static constexpr int TypeMask_Terrain = Type_DeathFall | Type_Ground;
    static constexpr int TypeMask_CanNotBeReplaced = Type_WaveBase | Type_WyvelSelector | Type_Castle | Type_Hero;
    static constexpr int TypeMask_CanNotMove = Type_WaveBase | Type_WyvelSelector;
    static constexpr int TypeMask_IsPreset = Type_WaveBase | Type_WyvelSelector | Type_Castle | Type_Hero;
    static constexpr int TypeMask_OfTerrainCost = Type_Ground;
    static constexpr int TypeMask_OnTrapShop = Type_Trap | Type_DeathFall;
    static constexpr int TypeMask_NeedGroundViewOn = Type_WyvelSelector | Type_Hero;
    static constexpr int TypeMask_HideBlockFx = Type_WaveBase | Type_WyvelSelector | Type_Castle | Type_Hero;

    static constexpr int RotationCount = 4;

    UseMapUnitMaker(Setting::UseMapUnitData* data, UseMapUnitCounter* counter, int noMoreTrapCounterIndex);
    ~UseMapUnitMaker();
    UseMapUnitMaker(const UseMapUnitMaker&) = delete;
    UseMapUnitMaker& operator=(const UseMapUnitMaker&) = delete;

    static int ReadUnitType(const Setting::UseMapUnitData* data);
    static bool IsUnitType(int type, int mask) { return (type & mask) != 0; }

    Setting::UseMapUnitData* GetData() const override { return _data; }
    Setting::UnitData* GetIngameData() const { return _ingameData; }
    int GetUnitType() const { return _unitType; }
    UseMapUnitCounter* GetCounter() const { return _counter; }
    int GetNoMoreTrapCounterIndex() const { return _noMoreTrapCounterIndex; }
    UseMapUnitMaker* GetRotatedMaker() const { return _rotatedMaker; }
    UseMapUnitMaker* GetChangedMaker() const { return _changedMaker; }
    UseMapTrapCtrlInfo* GetTrapCtrlInfo() const override { return _ctrlInfo.get(); }
    int GetUnitDataId() const;
    bool IsUnitType(int mask) const { return (_unitType & mask) != 0; }
    bool NoDestroy() const;

    int GetLevel() const;
    int GetTrapId() const;
    bool HasTrap() const;
    TrapButton* GetButton() const;
    UseMapTrapName* GetTrapName() const override;
    void SetTrapId(int trapId);
    void SetLevel(int level, bool canLevelUp);
    void SetHasNextLevel(bool onOff);
    void SetHasTrap(bool onOff);
    void ShowButton(bool onOff, bool grey);

    int GetCost() const;
    int GetCost(bool isOfTerrainCost) const;
    // Null when the entry lists no range. The count is brought into 0..3, so that a negative one never reads before
    // the array.
    const NoMoreTrapRange* GetNoMoreTrapRange(int rotationCount) const;

    void AddCount(int add);
    void IncCount() { AddCount(1); }
    void DecCount() { AddCount(-1); }
    // Whether a unit of this maker may replace what a block holds now, within the budgets and the maximum count.
    bool CanPayCost(const UseMapUnitMaker* oldTerrainUnitMaker, const UseMapUnitMaker* oldAttachedUnitMaker,
                    bool& costOver, bool& maxCountOver) const;

    void SetRotatedMaker(UseMapUnitMaker* maker);
    void SetChangedMaker(UseMapUnitMaker* maker);

private:
    void MakeNoMoreTrapRanges(const Setting::UseMapUnitData* data);
    bool IsOfSameCost(const UseMapUnitMaker* other) const;

    Setting::UseMapUnitData* _data = nullptr;
    Setting::UnitData* _ingameData = nullptr;
    int _unitType = Type_None;
    std::unique_ptr<std::array<std::unique_ptr<NoMoreTrapRange>, RotationCount>> _noMoreTrapRanges;
    int _noMoreTrapCounterIndex = 0;
    UseMapUnitCounter* _counter = nullptr;
    UseMapUnitMaker* _rotatedMaker = nullptr;
    UseMapUnitMaker* _changedMaker = nullptr;
    std::unique_ptr<UseMapTrapCtrlInfo> _ctrlInfo;
};

}  // namespace Ostrevan::Ingame::UseMap
