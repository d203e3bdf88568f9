#include "drive/bot/fight.h"

#include <bit>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "drive/bot/defense_bot.h"
#include "drive/bot/leader_bot.h"
#include "drive/driver.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;

namespace {

constexpr int kMostLoadingFrames = 1200;
constexpr uint64_t kHashStart = 14695981039346656037u;
constexpr uint64_t kHashPrime = 1099511628211;

void AddToHash(uint64_t& hash, const IModelHandler& model) {
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            const Vec3& pos = unit->GetPhy()->GetRootPos();
            for (float value : {pos.x, pos.y, pos.z, unit->GetStat()->GetHp()})
                hash = (hash ^ std::bit_cast<uint32_t>(value)) * kHashPrime;
        }
    }
}

}  // namespace

ModelHandlerImpl* FindBattle() {
    const SceneMngr* scenes = SceneMngr::instance();
    const Node* stage = scenes && !scenes->IsLoading() ? scenes->GetIngameRoot() : nullptr;
    const auto* maker = stage ? stage->GetComponentInChildren<Ingame::Control::IngameMaker>() : nullptr;
    return maker && !maker->IsBuilding() ? maker->GetModel() : nullptr;
}

ModelHandlerImpl& AwaitBattle(Driver& driver) {
    for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
        ModelHandlerImpl* model = FindBattle();
        if (model && !model->IsOnExplore()) return *model;
        auto* explorer = model ? World::Current().FindComponent<Ingame::UI::IngameSceneExplorer>() : nullptr;
        if (explorer && explorer->IsRunning()) explorer->OnClickStart();
        driver.RunFrames();
    }
    throw DriveError(FindBattle() ? "the explorer does not close" : "there is no battle");
}

FightReport Fight(Driver& driver, const FightOptions& options) {
    const Handle<ModelHandlerImpl> model = &AwaitBattle(driver);
    Node& stage = *SceneMngr::instance()->GetIngameRoot();
    std::optional<LeaderBot> leaderBot;
    std::optional<DefenseBot> defenseBot;
    if (options.withBot && model->IsDefenseMode()) defenseBot.emplace(*model, stage);
    if (options.withBot && !model->IsDefenseMode()) leaderBot.emplace(*model, stage);

    FightReport report{.win = model->GetWin(), .steps = model->GetStepCount(), .hash = kHashStart};
    for (int frames = RoundToInt(options.seconds / Driver::kFrameTime); frames > 0 && !report.win; --frames) {
        driver.RunFrames();
        if (!model) return report;
        report.win = model->GetWin();
        if (options.until && options.until()) break;
        if (report.steps == model->GetStepCount()) continue;
        report.steps = model->GetStepCount();
        AddToHash(report.hash, *model);
        if (options.afterStep) options.afterStep(*model);
        // The controls open when the clock starts.
        if (model->GetPlayTime() <= 0 && !model->IsCardSummonTutorialOn()) continue;
        if (leaderBot) leaderBot->Play();
        if (defenseBot) defenseBot->Play();
    }
    if (leaderBot) leaderBot->LetGo();
    return report;
}

}  // namespace Ostrevan::Driving
