/*
 * Bakes in a fixed list of named steps that share one Bake, which takes their output and gathers
 * their problems. RunSteps points Content at the output folder and takes the stamp away, runs the
 * chosen steps in the order of kSteps, and puts the stamp back only when no problem was recorded.
 */
#include "bake/steps.h"

#include "app/components.h"
#include "bake/atlas/bake_atlases.h"
#include "bake/battle/impact_names.h"
#include "bake/models/bake_models.h"
#include "bake/sound/bake_sound.h"
#include "bake/stages/bake_stages.h"
#include "bake/tables/bake_tables.h"
#include "bake/tables/table_sprites.h"
#include "bake/templates/bake_templates.h"
#include "bake/ui/widget_shorthands.h"
#include "bake/units/ability_targets.h"
#include "bake/units/bake_units.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "server/server_rules.h"

namespace Ostrevan::Baking {
namespace {

const std::vector<std::string_view> kTemplateFolders = {"scenes", "ui", "effects", "units"};

const std::vector<Shorthand> kShorthands = {ExpandUnit, ListUnitsInStore, ExpandImpactNames, ExpandWidgetShorthands,
                                            ListStagesInStore};

const std::vector<Finisher> kFinishers = {EncodeStage};

void BakeSettings(Bake& bake) {
    bake.Write("settings.json", bake.LoadYaml("settings.yaml").Dump(2) + '\n');
    const Json server = bake.LoadYaml("server.yaml");
    // The value read is dropped: the call only tries the settings against the server's own type
    // before they are written.
    bake.Read<Server::ServerSettings>(server);
    bake.Write("server.json", server.Dump(2) + '\n');
}

struct BakeStep {
    std::string name;
    void (*run)(Bake&);
};

// A step may read what those before it wrote, through Content. Templates come last, since they refer to all else.
const std::vector<BakeStep> kSteps = {
    {"settings", BakeSettings},
    {"art", BakeAtlases},
    {"models", BakeModels},
    {"tables", BakeTables},
    {"icons", CheckTableSprites},
    {"sprites", BakeEffectSprites},
    {"sound", BakeSound},
    {"stages", BakeStages},
    {"templates",
     [](Bake& bake) {
         PrepareUnits(bake);
         BakeTemplates(bake, {kTemplateFolders, kShorthands, kFinishers});
         CheckAbilityTargets(bake);
     }},
};

}  // namespace

std::vector<std::string> StepNames() {
    std::vector<std::string> names;
    for (const BakeStep& step : kSteps) names.push_back(step.name);
    return names;
}

bool RunSteps(Bake& bake, const std::vector<std::string>& only) {
    Content::SetFolder(bake.Output());
    // Removed before the first step writes, so a bake that breaks off or meets a problem leaves no
    // stamp behind.
    Files::Remove(bake.Output() / Content::kBakedStamp);
    RegisterAllComponents();
    World world;
    for (const BakeStep& step : kSteps) {
        // `only` selects and does not sort: {"tables", "art"} still runs art first. A name that
        // matches no step selects nothing.
        if (!only.empty() && std::ranges::find(only, step.name) == only.end()) continue;
        const double start = Time::Stopwatch();
        bake.Attempt([&] { step.run(bake); });
        Log::Info("{}: {:.2f} s", step.name, Time::Stopwatch() - start);
    }
    if (!bake.Problems().empty()) return false;
    // A partial run writes only some of the files, so what it did not write is no sign of stale
    // output.
    if (only.empty()) bake.RemoveStaleOutput();
    bake.Write(Content::kBakedStamp, "");
    return true;
}

}  // namespace Ostrevan::Baking
