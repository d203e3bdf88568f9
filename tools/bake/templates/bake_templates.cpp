/*
 * Turns YAML sources into baked templates in two stages. First all sources are loaded, their
 * includes expanded and their shorthands applied; then each is loaded through the engine's own
 * template loader, checked, finished and written. The second stage starts only if the first added
 * no problem, because templates refer to each other and are looked up in the full map of sources.
 */
#include "bake/templates/bake_templates.h"

#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Baking {
namespace {

using Sources = std::map<std::string, Json, std::less<>>;

// Shorthands run on a node before its children are fetched, so children that a shorthand adds are
// visited too, and keys that it hands down are expanded further below.
void ApplyShorthands(Bake& bake, const TemplateRules& rules, Json& node, const Json* parent) {
    for (const Shorthand shorthand : rules.shorthands) shorthand(bake, node, parent);
    Json* children = node.Find("children");
    if (!children || children->IsNull()) return;
    if (!children->IsArray()) bake.Fail(*children, "children must be a list");
    for (Json& child : children->EditElements()) ApplyShorthands(bake, rules, child, &node);
}

Sources ReadSources(Bake& bake, const TemplateRules& rules) {
    std::vector<std::string> files;
    for (const std::string_view folder : rules.folders)
        std::ranges::move(bake.List(folder, ".yaml"), std::back_inserter(files));
    // The match is on the whole path, so a folder whose name begins with an underscore is left out
    // as well.
    std::erase_if(files, [](const std::string& file) { return file.find("/_") != std::string::npos; });

    // Templates added by earlier bake steps go in first; a file with the same path replaces such
    // an entry.
    Sources sources(bake.AddedTemplates().begin(), bake.AddedTemplates().end());
    std::mutex mutex;
    bake.ForEachParallel(files, [&](const std::string& file) {
        if (bake.LoadYaml(file)["partial"].AsBool()) return;
        Json source = bake.LoadExpanded(file);
        // Loading and expanding happen outside the lock, which guards only the shared map.
        const std::lock_guard lock(mutex);
        sources[WithoutExtension(file)] = std::move(source);
    });
    for (auto& entry : sources) bake.Attempt([&] { ApplyShorthands(bake, rules, entry.second, nullptr); });
    return sources;
}

void CheckTree(Bake& bake, const Node& node, const Json& source, const Json& nearestWritten) {
    // An origin of 0 marks a node that no author wrote, such as one made by a shorthand. Its
    // problems are reported at the nearest written ancestor, or at the component's own mapping
    // where that has an origin.
    const Json& here = source.origin != 0 ? source : nearestWritten;
    for (const Component* component : node.Components()) {
        const std::string& name = component->Type()->name;
        const Json& where = source[name].origin != 0 ? source[name] : here;
        std::vector<std::string> found;
        // The cast yields the address of the complete object, which can differ from the Component
        // pointer when a class has several bases.
        component->Type()->fields().FindUnbound(dynamic_cast<const void*>(component), name, found);
        for (const std::string& field : found)
            bake.Problem(where, fmt::format("{} of {} is not bound", field, node.Path()));
        found.clear();
        component->Check(found);
        for (const std::string& problem : found)
            bake.Problem(where, fmt::format("{} of {}: {}", name, node.Path(), problem));
    }
    // Nodes and their sources are paired by position alone, so the loaded tree must keep the order
    // of `children`.
    for (int index = 0; index < node.ChildCount(); ++index)
        CheckTree(bake, *node.Child(index), source["children"].At(index), here);
}

}  // namespace

void BakeTemplates(Bake& bake, const TemplateRules& rules) {
    // Only problems added from here on count, so those of earlier steps do not stop the templates.
    const size_t problemsBefore = bake.Problems().size();
    const Sources sources = ReadSources(bake, rules);
    if (bake.Problems().size() > problemsBefore) return;

    FieldReader reader;
    // The loader now holds references to two locals, the sources and the reader. The reset at the
    // end must therefore stay before the return.
    Templates::SetSource(
        [&sources](std::string_view path) {
            const auto entry = sources.find(path);
            return entry == sources.end() ? std::nullopt : std::optional(entry->second);
        },
        &reader);
    for (const auto& entry : sources) {
        const auto& [path, source] = entry;
        // The sink lives for one turn of the loop, so a warning or error logged while this
        // template is loaded, checked, finished or written becomes a problem of its source.
        const LogSink complaints([&bake, &entry](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info) bake.Problem(entry.second, message);
        });
        const Node& root = *Templates::Load(path);
        CheckTree(bake, root, source, source);
        // Finishers work on a copy, which leaves the loaded template as it was for others that
        // refer to it.
        Node* copy = Templates::CopyOf(root);
        for (const Finisher finisher : rules.finishers)
            bake.Attempt([&] { finisher(bake, entry.first, entry.second, *copy); });
        bake.Write(Templates::BakedPath(path), Templates::Describe(*copy).Dump());
        Destroy(copy);
    }
    bake.Report(reader);
    Templates::SetSource(nullptr, nullptr);
}

}  // namespace Ostrevan::Baking
