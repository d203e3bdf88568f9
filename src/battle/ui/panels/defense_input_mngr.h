#pragma once

#include <array>
#include <vector>

#include "battle/ui/panels/defense_summon_button.h"

namespace Ostrevan::Ingame::UI {

class DefenseSummonButtonList;
class Target;
class TouchPad;

// The input panel of a defence battle: the touch pad, the lists of what can be placed, the selection and its markers.
class DefenseInputMngr : public Component, public View::IDefenseInputMngr {
public:
    using Info = DefenseSummonButton::Info;
    using Infos = View::DefenseButtonInfos;

    void SetHandlers(View::DefenseInputHandlers handlers) override;
    void SetButtonInfos(const Infos& towerInfos, const Infos& shortRangeUnitFactoryInfos,
                        const Infos& longRangeUnitFactoryInfos, const Infos& spellInfos,
                        const Infos& heroInfos) override;
    // Only a defence battle calls this, and so it also shows the panel.
    void SetTouchPadMap(UseMap::UseMapCam* useMapCam, Setting::MapSetting* mapSetting) override;
    // Hides the panel and lets go of all that the battle lent it.
    void Close();
    void ResetUI() override;
    void UpdateView(float elapsedTime) override;

    void ShowUnitMode(Info* info, bool enableSummonPosSelector) override;
    void HideUnitMode(const Info* info) override;
    void HideUnitMode() override;
    void EnableSummonPosSelector(bool onOff);

    // Closes the lists that have a category button. The others are always open, and `forced` refills them.
    void HideButtons(bool forced);
    void ToggleButtons(DefenseSummonButtonList* buttons);
    void ToggleTowerButtons() { ToggleButtons(_towerButtons); }
    void ToggleUnitFactoryTypes() { ToggleButtons(_unitFactoryButtons); }
    void ToggleSpellButtons() { ToggleButtons(_spellButtons); }
    void ToggleHeroButtons() { ToggleButtons(_heroButtons); }

    void ShowSelectedFx(int memberIndex, Node* anchor) override;
    void HideSelectedFxs(const void* key) override;
    const void* GetSelectedSquadKey() const override { return _selectedSquadKey; }
    void SetSelectedSquadKey(const void* key) override { _selectedSquadKey = key; }
    void ShowMovePos(Vec3 pos, float duration) override;
    void HideMovePos();

    TouchPad* GetTouchPad() const { return _touchPad; }
    DefenseCounter* GetTowerCounter() override { return _towerCount; }
    DefenseCounter* GetBarracksCounter() override { return _barracksCount; }
    void DrawnRects(std::vector<Rect>& rects) const override;
    bool Handled() const override;

    OSV_FIELDS(Optional(_touchPad), Optional(_unitMode), Optional(_selectedFxs), Optional(_movePosFx),
               Optional(_showTowerButtons), Optional(_showUnitFactoryTypes), Optional(_showSpellButtons),
               Optional(_showHeroButtons), Optional(_towerButtons), Optional(_unitFactoryButtons),
               Optional(_spellButtons), Optional(_heroButtons), Optional(_towerCount), Optional(_barracksCount))

private:
    struct Category {
        Outgame::ButtonHandler* opener;
        DefenseSummonButtonList* list;
    };

    void OnCreate() override;
    void OnDisable() override { HideMovePos(); }

    std::array<Category, 4> Categories() const;
    Task ShowingMovePos(Vec3 pos, float duration);

    Handle<TouchPad> _touchPad;
    Handle<DefenseUnitMode> _unitMode;
    std::vector<Handle<Target>> _selectedFxs;  // By squad member.
    Handle<Target> _movePosFx;
    Handle<Outgame::ButtonHandler> _showTowerButtons, _showUnitFactoryTypes, _showSpellButtons, _showHeroButtons;
    Handle<DefenseSummonButtonList> _towerButtons, _unitFactoryButtons, _spellButtons, _heroButtons;
    Handle<DefenseCounter> _towerCount, _barracksCount;

    const void* _selectedSquadKey = nullptr;
    Handle<Node> _movePosTr;
    StepHandle _showingMovePos;
    Parts::Action _onSummonCategoryChanged;
};

}  // namespace Ostrevan::Ingame::UI
