#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/quad.h"
#include "engine/ui/ui_order.h"

namespace Ostrevan::inline Engine {

// Turns the widgets into as few draw calls as their order allows. A draw call holds a run of widgets of one panel
// that need no more than four textures; its vertices are written again only when one of those widgets has changed.
class Canvas {
public:
    // Runs before each drawing. Whoever reads a draw call asks for it in frames that are not drawn, too.
    void Update();
    static void RequestUpdate() { _updateRequested = true; }
    static bool TakeUpdateRequest() { return std::exchange(_updateRequested, false); }

    // How often any draw call's vertices were written since the program started.
    static int rebuildCount();

private:
    // A widget's quads that share a texture, with all that decides their vertices.
    struct Run {
        bool operator==(const Run&) const = default;

        Widget* widget;
        std::uint64_t geometryVersion;
        size_t begin, end;
        Placement2D placement;
        float alpha;
        bool grey;
        std::uint8_t slot;
    };

    struct DrawCall {
        std::shared_ptr<Batch2D> batch = std::make_shared<Batch2D>();
        std::vector<Run> runs;
        std::vector<Run> writtenRuns;
    };

    void Add(const UiOrder::Item& item);
    void Open(const UiOrder::Item& item);
    // The open draw call's slot for the texture; none when all are taken.
    std::optional<std::uint8_t> SlotFor(const std::shared_ptr<Texture>& texture);
    static void Write(DrawCall& call);

    static inline bool _updateRequested = false;

    UiOrder _order;
    std::vector<DrawCall> _calls;
    size_t _callCount = 0;
    int _openPanel = -1;
    int _usedSlots = 0;
};

}  // namespace Ostrevan::inline Engine
