/*
 * Paints the sprites of all art sheets and packs them into atlas pages with an index by sprite
 * name. BakeAtlases reads the sheets, paints in parallel, groups the images by atlas and hands
 * each group to WriteAtlas. That sorts and packs them, then writes the pages as PNG files and the
 * index as JSON. Pages refer to their sprites by pointer, so the sorted list must stay in place
 * until its pages are composed.
 */
#include "bake/atlas/bake_atlases.h"

#include <fmt/format.h>

#include <cstring>

#include "bake/atlas/sprite_painter.h"
#include "engine/ui/atlas.h"

namespace Ostrevan::Baking {
namespace {

// The fixed width of a page and the limit of its height; a page is only as high as its shelves
// need.
constexpr int kPageSize = 2048;
// Each sprite's edge is repeated this far, so that the smaller copies of a page do not mix neighbours.
constexpr int kGutter = 4;

struct Page {
    struct Place {
        const PaintedSprite* sprite;
        // The corner of the image itself, inside the gutter, so the first sprite of a page is at
        // 4, 4.
        int x, y;
    };

    std::vector<Place> places;
    int height = 0;
};

int Padded(int length) {
    // Adds a gutter on both sides and rounds up to a multiple of it: 10 becomes 18, then 20. Cells
    // thus start on multiples of 4.
    return (length + 3 * kGutter - 1) / kGutter * kGutter;
}

// On shelves, which wastes little when the sprites come tallest first.
std::vector<Page> Pack(const std::vector<PaintedSprite>& sprites) {
    std::vector<Page> pages(1);
    int x = 0, shelf = 0;
    for (const PaintedSprite& sprite : sprites) {
        const int width = Padded(sprite.image.width), height = Padded(sprite.image.height);
        // With its gutters, a side of 2040 pixels just fits. The check also guarantees that a
        // sprite moved to a new page fits there.
        if (std::max(width, height) > kPageSize)
            throw BakeError(fmt::format("the sprite {} is larger than a page", sprite.names[0]));
        if (x + width > kPageSize) {
            x = 0;
            // The page's height is the lowest edge so far, so the new shelf clears the tallest
            // sprite above it.
            shelf = pages.back().height;
        }
        if (shelf + height > kPageSize) {
            pages.emplace_back();
            x = shelf = 0;
        }
        pages.back().places.push_back({&sprite, x + kGutter, shelf + kGutter});
        pages.back().height = std::max(pages.back().height, shelf + height);
        x += width;
    }
    return pages;
}

Image Compose(const Page& page) {
    Image image{kPageSize, page.height, std::vector<std::uint8_t>(size_t{4} * kPageSize * page.height)};
    for (const auto& [sprite, left, top] : page.places) {
        const Image& source = sprite->image;
        // Starts above the image and ends below it; the clamp repeats the first and last rows
        // there. With top at 4, row -4 lands on row 0 of the page. The image must have at least
        // one pixel.
        for (int y = -kGutter; y < source.height + kGutter; ++y) {
            const std::uint8_t* from = &source.pixels[4 * Clamp(y, 0, source.height - 1) * source.width];
            std::uint8_t* to = &image.pixels[4 * ((top + y) * kPageSize + left)];
            std::memcpy(to, from, 4 * source.width);
            // Runs for the repeated rows too, which fills the corners of the gutter.
            for (int step = 1; step <= kGutter; ++step) {
                std::memcpy(to - 4 * step, from, 4);
                std::memcpy(to + 4 * (source.width - 1 + step), from + 4 * (source.width - 1), 4);
            }
        }
    }
    return image;
}

void AddToIndex(Json& index, const Page& page, const std::string& path) {
    // Needs the final height, so the page must be fully packed. A sprite 50 high alone on a page
    // makes it 60 high, and its vertical range is 4/60 to 54/60.
    const Vec2 pageSize(kPageSize, page.height);
    for (const auto& [sprite, x, y] : page.places) {
        const Vec2 corner(x, y), pixels(sprite->image.width, sprite->image.height);
        const Json entry = Json::Object({{"page", path},
                                         {"uvTopLeft", ToJson(corner / pageSize)},
                                         {"uvBottomRight", ToJson((corner + pixels) / pageSize)},
                                         {"size", ToJson(sprite->size)},
                                         {"border", ToJson(sprite->border)}});
        for (const std::string& name : sprite->names) index.Set(name, entry);
    }
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

std::vector<SpriteArt> ReadArt(const Bake& bake) {
    ArtLibrary library;
    for (const std::string& file : bake.List(Atlas::kFolder, ".svg")) {
        // A file directly in the folder holds shared definitions. Any other is a sheet, and the
        // first folder below names its atlas, however deep the file lies.
        const Path folder = Path(file).parent_path().lexically_relative(Atlas::kFolder);
        if (folder == ".") {
            library.AddDefinitions(bake.ReadText(file));
        } else {
            library.AddSheet(folder.begin()->string(), file, bake.ReadText(file));
        }
    }
    return library.Sprites();
}

}  // namespace

void BakeAtlases(Bake& bake) {
    const std::vector<SpriteArt> arts = ReadArt(bake);
    std::map<std::string, size_t> placeOfName;
    // Sprites refuses repeated names, so each sprite has its own key here.
    for (size_t place = 0; place < arts.size(); ++place) placeOfName[arts[place].names[0]] = place;
    std::vector<Image> images(arts.size());
    bake.ForEachParallel(KeysOf(placeOfName), [&](const std::string& name) {
        // The list already has its full size and each task writes only its own slot, so no lock is
        // needed.
        images[placeOfName.at(name)] = PaintSprite(arts[placeOfName.at(name)]);
    });

    std::map<std::string, std::vector<PaintedSprite>> atlases;
    for (size_t place = 0; place < arts.size(); ++place) {
        const SpriteArt& art = arts[place];
        // Compose cannot handle an image without pixels, so it is left out here.
        if (images[place].pixels.empty()) continue;
        atlases[art.atlas].push_back({art.names, std::move(images[place]), art.size, art.border});
    }
    bake.ForEachParallel(KeysOf(atlases),
                         [&](const std::string& atlas) { WriteAtlas(bake, atlas, std::move(atlases.at(atlas))); });
}

void WriteAtlas(Bake& bake, const std::string& atlas, std::vector<PaintedSprite> sprites) {
    if (sprites.empty()) return;
    // Equal heights keep their order, so the same art packs the same way each time.
    std::ranges::stable_sort(sprites, std::greater(), [](const PaintedSprite& sprite) { return sprite.image.height; });
    Json index = Json::Object();
    std::map<std::string, Page> pages;
    for (Page& page : Pack(sprites)) {
        // The count is taken before the page is stored, so numbering starts at 0.
        const std::string path = fmt::format("{}/{}-{}", Atlas::kFolder, atlas, pages.size());
        AddToIndex(index, page, path);
        pages[path] = std::move(page);
    }
    bake.ForEachParallel(KeysOf(pages), [&](const std::string& path) {
        // Composing inside the task keeps a page's pixels, up to 16 MiB, only while it is written.
        bake.Write(path + ".png", Compose(pages.at(path)).EncodePng());
    });

    static std::mutex indexMutex;
    // Atlases are written in parallel, so the lock lets one at a time write its index and rescan.
    // The pages go out first, so that the index does not name files still to be written.
    const std::lock_guard lock(indexMutex);
    bake.Write(fmt::format("{}/{}.json", Atlas::kFolder, atlas), index.Dump());
    Atlas::Rescan();
}

}  // namespace Ostrevan::Baking
