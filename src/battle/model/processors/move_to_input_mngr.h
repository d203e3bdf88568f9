#pragma once

#include <functional>
#include <memory>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::Model {

class TouchReader;

// Turns taps on a defence battle's field into commands: a building offers its demolition, a squad is selected,
// and open ground sends the selected squad there.
class MoveToInputMngr {
public:
    // `onSelected` runs before every new selection or command.
    void SetTouchReader(TouchReader* touchReader, std::function<void()> onSelected);
    void SetInputMngr(View::IDefenseInputMngr* inputMngr) { _inputMngr = inputMngr; }
    void ResetMngr();
    // Orders go to squads, so no unit gets a controller of its own.
    void MakeCtrl(Unit*) {}

    // True when the tap was handled.
    bool OnTouchPadClicked(float touchPixel_x, float touchPixel_y);
    bool OnTouchPadReleased(float, float) { return false; }
    void SetIgnoreEnemy() { _ignoreEnemy = true; }
    void ToggleIgnoreEnemy() { _ignoreEnemy = !_ignoreEnemy; }

    bool TryGetRay(float touchPixel_x, float touchPixel_y, Ray& ray) const;
    Unit* GetTouchedPlayerUnit(const Ray& ray) const;
    Unit* GetTouchedPlayerUnit(float touchPixel_x, float touchPixel_y) const;
    Unit* GetTouchedUnit(const Ray& ray) const;
    Unit* GetTouchedUnit(float touchPixel_x, float touchPixel_y) const;
    static View::DefenseButtonInfo* GetUnitInfo(const Unit* unit);

    void SelectUnit(Unit* unit);
    void SelectUnit(float touchPixel_x, float touchPixel_y) {
        SelectUnit(GetTouchedPlayerUnit(touchPixel_x, touchPixel_y));
    }
    bool ChangeSelection(Unit* unit);
    bool ChangeSelection(const Ray& ray) { return ChangeSelection(GetTouchedPlayerUnit(ray)); }
    bool ChangeSelection(float touchPixel_x, float touchPixel_y);
    void ClearSelection();

    bool SelectBldg(Unit* unit, bool showPopup);
    // Demolishes the selected building.
    void DestroyTrap();
    void DestroyTrap(Unit* unit) { SelectBldg(unit, false); }

    static bool TryReadPosToMove(const Ray& ray, Vec3& pos);
    bool TryReadPosToMove(float touchPixel_x, float touchPixel_y, Vec3& pos) const;
    void ShowMovePos(const Vec3& pos);
    void MoveSquadTo(float touchPixel_x, float touchPixel_y);
    void MoveUnitTo(float touchPixel_x, float touchPixel_y);

private:
    void NotifySelected() const;

    UnitCache _selectedUnitCache;  // Stands for its squad.
    bool _hasSelection = false;
    bool _ignoreEnemy = false;
    UnitCache _selectedBldgCache;
    TouchReader* _touchReader = nullptr;
    std::function<void()> _onSelected;
    View::IDefenseInputMngr* _inputMngr = nullptr;
    View::DefenseButtonInfo* _selectedUnitInfo = nullptr;
    // The demolition dialog can outlive the battle; its answers hold this weakly.
    std::shared_ptr<MoveToInputMngr*> _self = std::make_shared<MoveToInputMngr*>(this);
};

}  // namespace Ostrevan::Ingame::Model
