#include "drive/battle_commands.h"

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/json.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;

namespace {

void RunFight(Driver& driver, const Arguments& arguments) {
    FightOptions options;
    options.seconds = arguments.FloatOr(0, options.seconds);
    const FightReport report = Fight(driver, options);
    const char* result = !report.win ? "running" : *report.win ? "win" : "loss";
    driver.Print(
        Json::Object({{"result", result}, {"steps", report.steps}, {"hash", fmt::format("{:016x}", report.hash)}})
            .Dump());
}

void ListUnits(Driver& driver, const Arguments&) {
    const ModelHandlerImpl* model = FindBattle();
    if (!model) throw DriveError("there is no battle");
    for (const Team* team : model->GetTeams()) {
        if (!team) continue;
        for (const Unit* unit : team->GetUnits()) {
            if (!unit) continue;
            const Vec3& pos = unit->GetPhy()->GetRootPos();
            driver.Print(Json::Object({{"team", team->GetTeamId()},
                                       {"unit", unit->GetUnitData()->id},
                                       {"hp", unit->GetStat()->GetHp()},
                                       {"maxHp", unit->GetStat()->GetMaxHp()},
                                       {"pos", Json::List({pos.x, pos.y, pos.z})}})
                             .Dump());
        }
    }
}

}  // namespace

void AddBattleCommands(Driver& driver) {
    driver.AddCommand("fight", RunFight);
    driver.AddCommand("units", ListUnits);
}

}  // namespace Ostrevan::Driving
