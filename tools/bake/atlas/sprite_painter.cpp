/*
 * Turns the SVG of one sprite into pixels and works the finish into them. The filters change an
 * image of four bytes to a pixel in place; the outline and the blur first copy its alpha into a
 * mask of one byte to a pixel and do their work there. Each step takes the result of the one
 * before, so their order shows in the picture.
 */
#include "bake/atlas/sprite_painter.h"

#include <array>

#include "bake/bake.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::array<int, 3> kInk = {0x16, 0x13, 0x2b};
constexpr int kOutlineDirections = 20;
constexpr int kBlurPasses = 3;

using Mask = std::vector<std::uint8_t>;

Mask AlphaOf(const Image& image) {
    Mask mask(image.pixels.size() / 4);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = image.pixels[i * 4 + 3];
    return mask;
}

// Lays `source`, moved by (dx, dy), over `target`.
void Stamp(const Mask& source, Mask& target, const Image& image, int dx, int dy) {
    // The bounds cut off what would fall outside the image. With a width of 10 and a dx of 3,
    // columns 3 to 9 are taken from columns 0 to 6.
    const int left = std::max(0, dx), right = std::min(image.width, image.width + dx);
    for (int y = std::max(0, dy); y < std::min(image.height, image.height + dy); ++y) {
        std::uint8_t* to = target.data() + y * image.width;
        const std::uint8_t* from = source.data() + (y - dy) * image.width;
        for (int x = left; x < right; ++x) to[x] = std::max(to[x], from[x - dx]);
    }
}

// Ink under the picture, wider than it all round and deeper below, makes every icon stand out from any background.
void AddOutline(Image& image, float radius, float drop) {
    const Mask shape = AlphaOf(image);
    Mask ink = shape;
    for (int i = 0; i < kOutlineDirections; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kOutlineDirections;
        const float reach = radius * std::sin(angle);
        Stamp(shape, ink, image, RoundToInt(radius * std::cos(angle)), RoundToInt(reach));
        // A ring at half the reach, in every other direction, fills the gap that a thin line could
        // leave between itself and the outer ring.
        if (i % 2 == 0) Stamp(shape, ink, image, RoundToInt(radius * std::cos(angle) / 2), RoundToInt(reach / 2));
    }
    // The copy is needed because the source is read while the target is written; from one mask,
    // rows already moved would be moved again and smear downwards.
    Stamp(Mask(ink), ink, image, 0, RoundToInt(drop));

    for (size_t i = 0; i < ink.size(); ++i) {
        if (shape[i] == 255 || ink[i] == 0) continue;
        std::uint8_t* pixel = &image.pixels[i * 4];
        // Ink shows through as far as the picture lets it. A shape of 128 over an ink of 255 gives
        // an under of 127 and an alpha of 255, so the two colours mix about half and half. Pixels
        // without ink are skipped above, which keeps alpha from being zero in the division.
        const int under = ink[i] * (255 - shape[i]) / 255;
        const int alpha = shape[i] + under;
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>((pixel[c] * shape[i] + kInk[c] * under) / alpha);
        pixel[3] = static_cast<std::uint8_t>(alpha);
    }
}

// Softens the shape and leaves it white, to be tinted.
void Blur(Image& image, int radius) {
    Mask mask = AlphaOf(image);
    const auto smear = [&](int lines, int length, int lineStep, int step) {
        const Mask source = mask;
        for (int line = 0; line < lines; ++line) {
            const auto at = [&](int i) { return i >= 0 && i < length ? source[line * lineStep + i * step] : 0; };
            // The sum slides along the line: it gains the value that enters the window and loses
            // the one that leaves. Starting at -radius fills it before the first pixel is written,
            // and places outside the image count as clear, so the shape fades at the borders.
            for (int i = -radius, sum = 0; i < length; ++i) {
                sum += at(i + radius) - at(i - radius - 1);
                if (i >= 0) mask[line * lineStep + i * step] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
    };
    // Repeated box averages come close to a Gaussian blur, at a cost that does not grow with the
    // radius.
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        smear(image.height, image.width, image.width, 1);
        smear(image.width, image.height, 1, image.width);
    }
    std::ranges::fill(image.pixels, 255);
    for (size_t i = 0; i < mask.size(); ++i) image.pixels[i * 4 + 3] = mask[i];
}

}  // namespace

void DrainColor(Image& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint8_t* pixel = &image.pixels[i];
        // The weights add up to 80 and not 100, so white comes out as 204. Alpha stays as it was.
        const int dimmedLuminance = (pixel[0] * 24 + pixel[1] * 47 + pixel[2] * 9) / 100;
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(dimmedLuminance));
    }
}

Image PaintSprite(const SpriteArt& art) {
    std::optional<Image> image = Image::Decode(art.svg);
    if (!image) FailAt(art.file, art.line, "the symbol is not valid SVG");
    // Draining comes before the outline, so the ink keeps its tint. The blur comes last and takes
    // in the outline's alpha, but turns every colour white.
    if (art.grey) DrainColor(*image);
    if (art.outline > 0) AddOutline(*image, art.outline * art.scale, art.drop * art.scale);
    if (art.blur > 0) Blur(*image, RoundToInt(art.blur * art.scale));
    return std::move(*image);
}

}  // namespace Ostrevan::Baking
