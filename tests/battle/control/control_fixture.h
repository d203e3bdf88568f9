/*
 * Gives the battle tests a stage they can furnish, a HUD they can read and short forms for common
 * steps. StageTest installs its NotingHud as the battle's UI, so messages raised by the model end
 * up in one list, in the order of the calls, and NotesAfter hands that list to the test. Records
 * such as mobs and triggers are placed on the map before the battle starts, and the run helpers
 * then advance it in fixed steps.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Testing {

// A HUD that notes what it was told.
class NotingHud : public RecordingBattleUi {
public:
    // The text alone is kept. The calls below with no text of their own note a fixed phrase that
    // tests compare literally.
    void ShowMessage(int, const std::string& text, float) override { notes.push_back(text); }
    void ShowWave(const std::string& sprite) override { notes.push_back(sprite); }
    void ShowMessage_CannotSummonCard() override { notes.push_back("cannot summon"); }
    void ShowMessage_CannotWyvelSkill() override { notes.push_back("no wyvel"); }
    void ShowMessage_BldgCountMax() override { notes.push_back("count max"); }
    void ShowMessage_SpellCool() override { notes.push_back("spell cool"); }
    Ingame::View::IDefenseInputMngr* GetDefenseInputMngr() override { return panel; }

    std::vector<std::string> notes;
    // Not owned. It stays null unless a test sets it, which has to happen before Start.
    Ingame::View::IDefenseInputMngr* panel = nullptr;
};

// A battle with the means to lay out a stage.
class StageTest : public BattleTest {
protected:
    StageTest() { Ingame::View::IBattleUi::SetInstance(&hud); }
    // Closes the battle while hud still exists, as members are destroyed after this body. A
    // derived fixture or a test may have closed it already, so Close gets called repeatedly.
    ~StageTest() override { Close(); }

    // Without a parent the mob stands by itself under the monster root. Under another mob's node
    // it joins that one's camp.
    Ingame::Setting::FieldMob* PlaceMob(const UnitKit& kit, const Vec3& pos, Node* parent = nullptr) {
        auto* mob =
            Marker(pos, parent ? parent : mapData->monsterRoot.get())->AddComponent<Ingame::Setting::FieldMob>();
        mob->unitPrefab.prefabs = {kit.node()};
        mob->inField = true;
        return mob;
    }

    // It notes its name when it fires.
    Ingame::Setting::TriggerData* PlaceTrigger(const std::string& name, const Vec3& pos = kZero3) {
        auto* trigger = Marker(pos, mapData->triggerRoot)->AddComponent<Ingame::Setting::TriggerData>();
        trigger->hasMessage = true;
        trigger->message = name;
        return trigger;
    }

    // Compares the whole name of the view's node and skips the dead, so a killed unit drops out of
    // the result.
    std::vector<Unit*> Named(const std::string& name, int teamId = kMonsters) const {
        std::vector<Unit*> units = Living(teamId);
        std::erase_if(units, [&](const Unit* unit) { return unit->GetView()->GetTr()->Name() != name; });
        return units;
    }

    void Kill(Unit* unit) { model->StartDie(unit, kPlayers, false, false, false, false); }
    void Teleport(Unit* unit, const Vec3& pos) { model->ResvWarp(unit, pos, kForward, false); }
    // Rounds because a quotient such as 0.3 / kStep can fall just short of a whole number, and
    // cutting it off would lose a step. 0 runs no step.
    void RunFor(float seconds) { RunSteps(RoundToInt(seconds / kStep)); }
    void Restart() { RunToEnd(updater->ResetUpdaterAsync(nullptr)); }

    // What the HUD was told since the last call, after that long.
    std::vector<std::string> NotesAfter(float seconds) {
        RunFor(seconds);
        // Empties the list as it returns it, so no note is reported twice.
        return std::exchange(hud.notes, {});
    }

    NotingHud hud;
};

}  // namespace Ostrevan::Testing
