#include "bake/models/bake_models.h"

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/models/model_builder.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kPalette = "models/palette.yaml";

}  // namespace

void BakeModels(Bake& bake) {
    ModelLibrary library;
    std::vector<std::string> names;
    const std::vector<std::string> files = bake.List("models", ".yaml");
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
                if (!library.models.emplace(name, model).second) bake.Problem(model, fmt::format("there is another model {}", name));
                if (!file.starts_with("models/parts/")) names.push_back(name);
            }
        }
    }
    bake.ForEachParallel(names, [&](const std::string& name) {
        ModelBuilder builder(bake, library);
        const Mesh mesh = builder.Build(library.models.at(name));
        bake.Write(Mesh::FileOf(name), mesh.Serialize(builder.planName()));
    });
}

}  // namespace Ostrevan::Baking
