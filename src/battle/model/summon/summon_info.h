#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/view/hud/defense_hud.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

// A defence battle has one world.
inline constexpr int kDefenseWorld = 1;

// The kinds of thing that the player places in a defence battle.
enum class SummonCategory { None, Castle, Hero, Tower, ShortRangeUnitFactory, LongRangeUnitFactory, Spell, Size };

// What lies behind one summon button of a defence battle.
class ISummonInfo {
public:
    using OnClicked = std::function<void(ISummonInfo*)>;

    virtual ~ISummonInfo() = default;

    virtual View::DefenseButtonInfo* GetButtonInfo() = 0;
    virtual Setting::DefenseCursor* GetCursor() = 0;
    virtual SummonCategory GetCategoryType() const = 0;
    virtual bool IsCountMax() const = 0;
    virtual bool IsOnCool() const = 0;
    virtual void StartCool(float cool) = 0;
    virtual void StartGlobalCool(float cool) = 0;
    virtual void ClearCool() = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    // At a touched block.
    virtual void Summon(int playerTeamId, const Vec3& pos, int blockIdX, int blockIdZ,
                        Setting::DefenseSetting* defenseSetting, Setting::MapSetting* mapSetting) = 0;
    // At a marker of the stage.
    virtual void Summon(int playerTeamId, Node* posTr, Setting::DefenseSetting* defenseSetting,
                        Setting::MapSetting* mapSetting) = 0;
};

// Entries may be null.
using SummonInfos = std::vector<std::unique_ptr<ISummonInfo>>;

// What all entries share: a button, and no cursor, limit or cool-down unless they say so.
class SummonInfo : public ISummonInfo {
public:
    SummonInfo(SummonCategory categoryType, OnClicked onButtonClicked, bool isLocked);
    SummonInfo(const SummonInfo&) = delete;
    SummonInfo& operator=(const SummonInfo&) = delete;

    View::DefenseButtonInfo* GetButtonInfo() override { return &_buttonInfo; }
    Setting::DefenseCursor* GetCursor() override;
    SummonCategory GetCategoryType() const override { return _categoryType; }
    bool IsCountMax() const override { return false; }
    bool IsOnCool() const override { return false; }
    void StartCool(float) override {}
    void StartGlobalCool(float) override {}
    void ClearCool() override {}
    void CountTimer(float) override {}

protected:
    // None for a card without a unit.
    static Setting::UnitModelId* RegisterCardUnit(int playerTeamId, const Setting::DefenseCard* card);
    void MakeCursor(Setting::DefenseCursor* cursorPrefab);

    View::DefenseButtonInfo _buttonInfo;

private:
    SummonCategory _categoryType;
    Handle<Setting::DefenseCursor> _cursor;
};

}  // namespace Ostrevan::Ingame::Model
