#include "drive/bot/fight.h"

#include <bit>
#include <memory>
#include <utility>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "drive/bot/defense_bot.h"
#include "drive/bot/leader_bot.h"
#include "drive/bot/orders.h"
#include "drive/driver.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;

namespace {

constexpr int kMostLoadingFrames = 1200;
constexpr uint64_t kHashPrime = 1099511628211;

}  // namespace

void AddToHash(uint64_t& hash, const IModelHandler& model) {
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            const Vec3& pos = unit->GetPhy()->GetRootPos();
            for (float value : {pos.x, pos.y, pos.z, unit->GetStat()->GetHp()})
                hash = (hash ^ std::bit_cast<uint32_t>(value)) * kHashPrime;
        }
    }
}

uint64_t HashOf(const IModelHandler& model) {
    uint64_t hash = kHashStart;
    AddToHash(hash, model);
    return hash;
}

namespace {

// The battle's model from the moment that it is made, while the battle is still being built.
ModelHandlerImpl* FindModel(bool built) {
    const SceneMngr* scenes = SceneMngr::instance();
    const Node* stage = scenes && !scenes->IsLoading() ? scenes->GetIngameRoot() : nullptr;
    const auto* maker = stage ? stage->GetComponentInChildren<Ingame::Control::IngameMaker>() : nullptr;
    return maker && !(built && maker->IsBuilding()) ? maker->GetModel() : nullptr;
}

// The explorer is closed at the end of a step, as the bot gives all its commands.
void CloseExplorer() {
    auto* explorer = World::Current().FindComponent<Ingame::UI::IngameSceneExplorer>();
    if (explorer && explorer->IsRunning()) explorer->OnClickStart();
}

}  // namespace

ModelHandlerImpl* FindBattle() {
    return FindModel(/*built=*/true);
}

ModelHandlerImpl& AwaitBattle(Driver& driver) {
    Handle<ModelHandlerImpl> watched;
    for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
        ModelHandlerImpl* model = FindBattle();
        if (model && !model->IsOnExplore()) {
            model->SetOnStepEnd(nullptr);
            return *model;
        }
        if (ModelHandlerImpl* made = FindModel(/*built=*/false); made && made != watched.get()) {
            if (watched) watched->SetOnStepEnd(nullptr);
            watched = made;
            made->SetOnStepEnd(CloseExplorer);
        }
        driver.RunFrames();
    }
    if (watched) watched->SetOnStepEnd(nullptr);
    throw DriveError(FindBattle() ? "the explorer does not close" : "there is no battle");
}

// Everything that a fight looks at and does happens on the model's steps, however many of them a frame holds, and
// from the battle's first step on when the fight begins before it: so the fight is the same at every frame rate.
class Fighter {
public:
    Fighter(const FightOptions& options, ModelHandlerImpl& model) : _options(options), _model(&model) {
        _report = {.win = model.GetWin(), .steps = model.GetStepCount(), .hash = kHashStart};
        model.SetOnStepEnd([this] { OnStep(); });
    }
    ~Fighter() {
        if (_model) _model->SetOnStepEnd(nullptr);
        // What the bot lets go of once the fight is over is no part of it.
        if (_orders) _orders->onOrder = nullptr;
        if (_leaderBot && _model) _leaderBot->LetGo();
    }
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    bool IsOver() const { return _report.win || !_model; }
    const FightReport& Report() const { return _report; }
    ModelHandlerImpl* Model() const { return _model; }

private:
    void OnStep() {
        if (_report.win) return;
        ModelHandlerImpl& model = *_model;
        _report.win = model.GetWin();
        _report.steps = model.GetStepCount();
        AddToHash(_report.hash, model);
        if (_options.afterStep) _options.afterStep(model);
        if (_report.win) return;
        if (model.IsOnExplore()) return CloseExplorer();
        if (_options.player) return _options.player(model, GetOrders());
        // The controls open when the clock starts.
        if (model.GetPlayTime() <= 0 && !model.IsCardSummonTutorialOn()) return;
        if (!_options.withBot) return;
        if (!_leaderBot && !_defenseBot) {
            Node& stage = *SceneMngr::instance()->GetIngameRoot();
            model.IsDefenseMode() ? (void)_defenseBot.emplace(model, stage, GetOrders())
                                  : (void)_leaderBot.emplace(model, stage, GetOrders());
        }
        if (_leaderBot) _leaderBot->Play();
        if (_defenseBot) _defenseBot->Play();
    }

    Orders& GetOrders() {
        if (!_orders) {
            _orders.emplace(*_model);
            if (_options.onOrder) {
                _orders->onOrder = [this](std::string_view order) { _options.onOrder(_model->GetStepCount(), order); };
            }
        }
        return *_orders;
    }

    const FightOptions& _options;
    Handle<ModelHandlerImpl> _model;
    std::optional<Orders> _orders;
    FightReport _report;
    std::optional<LeaderBot> _leaderBot;
    std::optional<DefenseBot> _defenseBot;
};

namespace {

// The bot that plays on between commands. It is never destroyed at exit, when the battle it holds may be gone.
std::unique_ptr<Fighter>& PlayingOn() {
    static auto* playing = new std::unique_ptr<Fighter>;
    return *playing;
}

ModelHandlerImpl& AwaitModel(Driver& driver) {
    // A fight of its own takes the battle's steps from the bot that played on.
    PlayingOn().reset();
    ModelHandlerImpl* model = nullptr;
    for (int frame = 0; !(model = FindModel(/*built=*/false)); ++frame) {
        if (frame >= kMostLoadingFrames) throw DriveError("there is no battle");
        driver.RunFrames();
    }
    return *model;
}

}  // namespace

void PlayOn(Driver& driver) {
    static const FightOptions kOptions;
    static bool watching = false;
    ModelHandlerImpl& model = AwaitModel(driver);
    PlayingOn() = std::make_unique<Fighter>(kOptions, model);
    if (std::exchange(watching, true)) return;
    driver.WatchFrames([] {
        if (PlayingOn() && PlayingOn()->IsOver()) PlayingOn().reset();
    });
}

FightReport Fight(Driver& driver, const FightOptions& options) {
    Fighter fighter(options, AwaitModel(driver));
    for (float passed = 0; passed < options.seconds && !fighter.IsOver();) {
        passed += driver.RunFrames();
        if (options.afterFrame && fighter.Model()) options.afterFrame(*fighter.Model());
        if (options.until && options.until()) break;
    }
    return fighter.Report();
}

}  // namespace Ostrevan::Driving
