/*
 * Bakes body plans and models into files and paints their portraits and posters into atlases. A
 * first pass, in file order, fills a library with the palette, the plans and every named model or
 * part. Only then are the models built in parallel, since any of them may use any other and the
 * threads merely read the library. The pictures are gathered by index and packed once all threads
 * are done.
 */
#include "bake/models/bake_models.h"

#include <fmt/format.h>

#include "bake/atlas/bake_atlases.h"
#include "bake/atlas/sprite_painter.h"
#include "bake/bake.h"
#include "bake/models/model_builder.h"
#include "bake/models/portrait.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kPalette = "models/palette.yaml";
constexpr float kPortraitUnits = 240;

PaintedSprite SitForPortrait(Bake& bake, const Json& json, const std::string& name, const Mesh& mesh,
                             const BodyPlan* plan) {
    const auto portrait = bake.Read<Portrait>(json);
    // A model without a plan has no clips to look in, so its clip is not checked.
    if (plan && !plan->FindClip(portrait.clip)) bake.Fail(json, fmt::format("there is no clip {}", portrait.clip));
    // The second name marks a piece of gear as worn by that card.
    return {{"portrait_" + name, "item_edgeicon_portrait_" + name},
            PaintPortrait(mesh, plan, portrait),
            Vec2(kPortraitUnits)};
}

// For a card that is not owned, or cannot be played yet. The map editor names the grey icon of a trap by its own
// icon with a G after it.
PaintedSprite GreyCopyOf(PaintedSprite portrait) {
    // Both new names are made from the first old one before the list is replaced; "portrait_x"
    // gives "portrait_x_off" and "portrait_xG".
    portrait.names = {portrait.names.front() + "_off", portrait.names.front() + "G"};
    DrainColor(portrait.image);
    return portrait;
}

}  // namespace

void BakeModels(Bake& bake) {
    ModelLibrary library;
    std::vector<std::string> names;
    const std::vector<std::string> files = bake.List("models", ".yaml");
    // Fills the cache on all cores, so that the loop below need not parse. A file that fails is
    // noted here and throws again in the loop, which ends the step before any model is built.
    bake.ForEachParallel(files, [&](const std::string& file) { bake.LoadYaml(file); });
    for (const std::string& file : files) {
        const Json source = bake.LoadYaml(file);
        if (file == kPalette) {
            library.palette = source;
        } else if (file.starts_with("models/plans/")) {
            const std::string name = Path(file).stem();
            bake.Write(BodyPlan::FileOf(name), (library.plans[name] = BuildPlan(bake, source)).plan.Serialize());
        } else {
            for (const auto& [name, model] : source.Items()) {
                // The first model of a name stays. A second is a problem and is not added to the
                // names, which keeps them unique, as the search for an index below needs.
                if (!library.models.emplace(name, model).second) {
                    // Parts can be used by models but get no mesh file of their own.
                    bake.Problem(model, fmt::format("there is another model {}", name));
                } else if (!file.starts_with("models/parts/")) {
                    names.push_back(name);
                }
            }
        }
    }
    // Every model has its slot from the start, so threads write to different elements without a
    // lock, and the atlas order follows the names and not the timing.
    std::vector<PaintedSprite> portraits(names.size()), posters(names.size());
    bake.ForEachParallel(names, [&](const std::string& name) {
        ModelBuilder builder(bake, library);
        const Json& model = library.models.at(name);
        const Mesh mesh = builder.Build(model);
        bake.Write(Mesh::FileOf(name), mesh.Serialize(builder.planName()));
        const auto index = std::ranges::find(names, name) - names.begin();
        if (model.Has("portrait"))
            portraits[index] = SitForPortrait(bake, model["portrait"], name, mesh, builder.plan());
        if (model.Has("poster")) {
            posters[index] = SitForPortrait(bake, model["poster"], name, mesh, builder.plan());
            posters[index].names = {"poster_" + name};
        }
    });
    // A slot stays without names if its model asks for no such picture or failed before it was
    // painted.
    const auto isUnpainted = [](const PaintedSprite& sprite) { return sprite.names.empty(); };
    std::erase_if(posters, isUnpainted);
    if (!posters.empty()) WriteAtlas(bake, "posters", std::move(posters));
    std::erase_if(portraits, isUnpainted);
    // The count is taken first because the loop makes the list longer: 3 portraits become 6, the
    // grey ones behind the coloured.
    for (size_t index = 0, count = portraits.size(); index < count; ++index)
        portraits.push_back(GreyCopyOf(portraits[index]));
    WriteAtlas(bake, "portraits", std::move(portraits));
}

}  // namespace Ostrevan::Baking
