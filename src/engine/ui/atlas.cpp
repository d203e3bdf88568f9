/*
 * Answers sprite look-ups from one sorted index, filled from every JSON file in the art folder on
 * first use and shared by all atlases. An Atlas object holds nothing itself. A found SpriteImage
 * loads its page on demand and remembers it only weakly, while a service of the current world
 * holds recently requested pages for a time. Rescan empties and refills the index, so pointers
 * obtained from Find must not be used after it.
 */
#include "engine/ui/atlas.h"

#include <map>

#include "engine/base/content.h"
#include "engine/base/field_types.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {
namespace {

using SpriteIndex = std::map<std::string, SpriteImage, std::less<>>;

void Scan(SpriteIndex& index) {
    for (const std::string& path : Content::List(Atlas::kFolder)) {
        if (!path.ends_with(".json")) continue;
        const Json sprites = Json::Parse(Content::Read(path).value_or("")).value_or(Json());
        for (const auto& [name, entry] : sprites.Items()) {
            // A name that occurs in two files shares one entry, whose page comes from the file
            // read last.
            SpriteImage& image = index[name];
            image.page = entry["page"].AsString();
            FromJson(entry["uvTopLeft"], image.uvTopLeft);
            FromJson(entry["uvBottomRight"], image.uvBottomRight);
            FromJson(entry["size"], image.size);
            FromJson(entry["border"], image.border);
        }
    }
}

SpriteIndex& Index() {
    static SpriteIndex index = [] {
        SpriteIndex scanned;
        Scan(scanned);
        return scanned;
    }();
    return index;
}

// A page that goes out of view is kept a while, so that a picture which comes and goes (a card that can be paid for
// again, a buff that returns) is not read from its file each time.
constexpr double kPageKeptFor = 30;

struct KeptPages {
    std::vector<std::pair<std::shared_ptr<Texture>, double>> pages;  // With the time each was last asked for.

    // Old pages are dropped only when some page is asked for; there is no timer. A page last
    // requested at second 0 goes when another is requested at second 31. That releases just this
    // reference: a page still held elsewhere stays loaded.
    void Keep(const std::shared_ptr<Texture>& page) {
        const double now = Time::clocks.realTime;
        // The requested page is exempt however old its entry, since its time is renewed just
        // below.
        std::erase_if(pages, [&](const auto& kept) { return kept.first != page && now - kept.second > kPageKeptFor; });
        const auto found = std::ranges::find(pages, page, &std::pair<std::shared_ptr<Texture>, double>::first);
        if (found != pages.end()) {
            found->second = now;
        } else {
            pages.emplace_back(page, now);
        }
    }
};

}  // namespace

std::shared_ptr<Texture> SpriteImage::texture() const {
    std::shared_ptr<Texture> texture = loaded.lock();
    // The local pointer owns the new page; the weak one alone would let it go at once. If loading
    // gives null, the next call tries again.
    if (!texture) loaded = texture = Texture::Load(page);
    if (texture && World::Exists()) World::Current().Service<KeptPages>().Keep(texture);
    return texture;
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view name) {
    // The name serves only to check that such an atlas exists.
    if (!Content::Exists(fmt::format("{}/{}.json", kFolder, name))) return nullptr;
    return std::make_shared<Atlas>();
}

const SpriteImage* Atlas::Find(std::string_view spriteName) {
    const auto found = Index().find(spriteName);
    return found == Index().end() ? nullptr : &found->second;
}

const SpriteImage* Atlas::Require(std::string_view spriteName) {
    const SpriteImage* image = Find(spriteName);
    // An empty name means no sprite was wanted. With an empty index every name would fail, so that
    // is not logged either.
    if (!image && !spriteName.empty() && !Index().empty()) Log::Warning("No sprite \"{}\"", spriteName);
    return image;
}

std::vector<std::string> Atlas::NamesStartingWith(std::string_view prefix) {
    std::vector<std::string> names;
    // Sorted order puts names with a common prefix side by side, so the walk starts at the first
    // candidate and stops at the first name without it.
    for (auto at = Index().lower_bound(prefix); at != Index().end() && at->first.starts_with(prefix); ++at) {
        names.push_back(at->first);
    }
    return names;
}

void Atlas::Rescan() {
    Index().clear();
    Scan(Index());
}

void ReadValue(SpriteName& name, const Json& json, FieldReader& reader) {
    if (!json.IsString() && !reader.Expected("a sprite's name", json)) return;
    name = json.AsString();
    // The name is already stored here, so an unknown one is reported but kept. An empty one is
    // accepted as no sprite.
    if (reader.strict && !name.empty() && !Atlas::HasSprite(name)) {
        reader.Complain(json, fmt::format("no sprite \"{}\"", json.AsString()));
    }
}

Json WriteValue(const SpriteName& name) {
    return std::string(name);
}

}  // namespace Ostrevan::inline Engine
