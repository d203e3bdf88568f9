/*
 * Sorts widgets into a pool of draw calls that outlives the frame, so that unchanged ones keep
 * their vertices. Update walks the ordered items; Add cuts each widget's quads into runs by
 * texture, and Open starts a new call when the panel changes, the texture slots run out or a
 * widget wants one to itself. Write then runs for the visible calls whose runs differ from those
 * last written. Add, Open and SlotFor share the count of calls in use, the open panel and the used
 * slots, and SlotFor needs a call to be open.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr int kFirstQueue = 3000;
constexpr int kQueueStep = 3;    // Leaves room for an effect behind and one in front of every draw call.
constexpr float kOverhang = 32;  // How far outlines and accents may reach beyond a widget's rectangle.

int rebuilds = 0;

bool IsClippedAway(const Widget& widget, const Rect& clip) {
    const Rect rect = WorldRect(*widget.node(), widget.rect());
    // The comparison is strict and widened: with a clip starting at x = 100, a widget ending at 70
    // stays (70 + 32 = 102), while one ending at 60 is left out.
    return glm::any(glm::lessThan(rect.max + kOverhang, clip.min)) ||
           glm::any(glm::greaterThan(rect.min - kOverhang, clip.max));
}

Clip2D LocalClip(const UiOrder::PanelEntry& entry) {
    const Node& node = *entry.panel->node();
    const Vec2 a(node.InverseTransformPoint({entry.clip->min, 0}));
    const Vec2 b(node.InverseTransformPoint({entry.clip->max, 0}));
    // A mirrored or turned panel can swap the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b), entry.softness};
}

}  // namespace

int Canvas::rebuildCount() {
    return rebuilds;
}

void Canvas::Update() {
    _order.Collect();
    _callCount = 0;
    _openPanel = -1;
    for (const UiOrder::Item& item : _order.items()) {
        if (item.widget) Add(item);
    }
    for (size_t i = 0; i < _calls.size(); ++i) {
        DrawCall& call = _calls[i];
        // Calls left over from a fuller frame are hidden, not freed, and their writtenRuns stay
        // valid for reuse.
        call.batch->visible = i < _callCount;
        if (call.batch->visible && call.runs != call.writtenRuns) Write(call);
    }
}

void Canvas::Add(const UiOrder::Item& item) {
    Widget& widget = *item.widget;
    const std::optional<Rect>& clip = _order.PanelOf(item).clip;
    if (clip && IsClippedAway(widget, *clip)) return;

    const Quads& quads = widget.quads();
    // A widget with its own draw call opens one even without quads, because its batch is handed
    // out below.
    if (widget._ownsDrawCall || (!quads.empty() && item.panel != _openPanel)) Open(item);
    for (size_t begin = 0, end = 0; begin < quads.size(); begin = end) {
        while (end < quads.size() && quads[end].texture == quads[begin].texture) ++end;
        // SlotFor also claims the slot. If none is left, the new call starts empty, so asking
        // again below succeeds.
        if (!SlotFor(quads[begin].texture)) Open(item);
        _calls[_callCount - 1].runs.push_back({&widget, widget.geometryVersion(), begin, end, item.placement,
                                               item.alpha, item.grey, *SlotFor(quads[begin].texture)});
    }
    if (!widget._ownsDrawCall) return;
    widget._drawCall = _calls[_callCount - 1].batch;
    // No panel counts as open now, so the next widget with quads cannot join this call.
    _openPanel = -1;
}

void Canvas::Open(const UiOrder::Item& item) {
    if (_callCount == _calls.size()) _calls.emplace_back();
    DrawCall& call = _calls[_callCount];
    call.runs.clear();

    const UiOrder::PanelEntry& entry = _order.PanelOf(item);
    Batch2D& batch = *call.batch;
    batch.textures = {};
    // Matrix, clip and textures are set at each opening and are no part of a run, so changing them
    // alone rewrites no vertices.
    batch.localToWorld = entry.panel->node()->WorldMatrix();
    batch.clip = entry.clip ? std::optional(LocalClip(entry)) : std::nullopt;
    batch.layer = kUiLayer;
    // The third call has index 2 and gets 3006, which leaves 3005 and 3007 free.
    batch.renderQueue = kFirstQueue + kQueueStep * static_cast<int>(_callCount);
    ++_callCount;
    _openPanel = item.panel;
    _usedSlots = 0;
}

std::optional<std::uint8_t> Canvas::SlotFor(const std::shared_ptr<Texture>& texture) {
    auto& textures = _calls[_callCount - 1].batch->textures;
    const auto slot = std::find(textures.begin(), textures.begin() + _usedSlots, texture) - textures.begin();
    // This must precede the next test: with all slots used, an unknown texture also yields
    // _usedSlots, and storing it would run past the array.
    if (slot == Batch2D::kTextureSlots) return std::nullopt;
    if (slot == _usedSlots) textures[_usedSlots++] = texture;
    return static_cast<std::uint8_t>(slot);
}

void Canvas::Write(DrawCall& call) {
    Batch2D& batch = *call.batch;
    batch.vertices.clear();
    batch.indices.clear();
    for (const Run& run : call.runs) {
        const int alpha = RoundToInt(Clamp01(run.alpha) * 255);
        for (const Quad& quad : std::span(run.widget->_quads).subspan(run.begin, run.end - run.begin)) {
            const auto first = static_cast<std::uint32_t>(batch.vertices.size());
            // Two triangles share the diagonal 0-2; the second quad uses 4, 5, 6 and 4, 6, 7.
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
            for (Vertex2D vertex : quad.corners) {
                vertex.position = run.placement(vertex.position);
                // In whole numbers: a vertex alpha of 200 under a run alpha of 0.2 (51) becomes
                // 200 * 51 / 255 = 40.
                vertex.color[3] = static_cast<std::uint8_t>(vertex.color[3] * alpha / 255);
                vertex.texture = run.slot;
                vertex.grey = run.grey ? 255 : 0;
                batch.vertices.push_back(vertex);
            }
        }
    }
    batch.MarkChanged();
    call.writtenRuns = call.runs;
    ++rebuilds;
}

}  // namespace Ostrevan::inline Engine
