#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/ui/hud/hud_item.h"
#include "engine/math/curve.h"
#include "engine/ui/label.h"

namespace Ostrevan::Ingame::UI {

// A number or a word that rises from a unit, swells and fades, by three of the battle's shared curves.
class DamageText : public HudItem<DamageText> {
public:
    static DamageText* Make(View::Anchor3dTo2d* anchor, MonoPool<DamageText>* pool, HudItemCtrl* hudItemCtrl);
    static const Curve* GetCurve(int curveIndex);
    // The parts of the counters at the top right drawn whole, on the HUD, as they stand this frame: a number on one
    // is drawn faint until it has given way to the numbers under it, so that neither hides the other.
    static void FaintUnder(std::span<const Rect> drawnWhole);

    // `randomPower` scales how far from the anchor it may start.
    void Show(float randomPower);
    // Without the sign. A killing blow is the one number that is never faint: rather than fade over a figure that the
    // HUD keeps clear, it is lifted above it.
    void ShowDamage(int value, float randomPower, float scale, bool killing);
    bool killing() const { return _killing; }
    // Where it is drawn on the HUD and as far up as it may yet rise or be pushed by newer numbers, while it shows at
    // `strength` of its alpha or more: none while fainter or hidden.
    std::optional<Rect> Path(float strength) const;
    void AddStackOffset() { _offset += stackOffset; }
    void Destroy() override;

    Handle<Label> text;
    float duration = 2;
    Vec3 offsetRandom{20, 20, 0};
    Vec3 offsetDefault{0, 10, 0};
    Vec3 movePower{0, 50, 0};
    int sizeDefault = 60;
    int sizePower = 20;
    int moveCurveIndex = -1;
    int sizeCurveIndex = -1;
    int alphaCurveIndex = -1;  // Without one the text is invisible.
    Vec3 stackOffset{0, 20, 0};
    OSV_FIELDS(Optional(text), duration, offsetRandom, offsetDefault, movePower, sizeDefault, sizePower, moveCurveIndex,
               sizeCurveIndex, alphaCurveIndex, stackOffset)

private:
    void Follow2dPos(Vec3 pos, bool inFront) override;
    // Lifts each number that stands on a newer one above it, or hides it once it has been pushed too far.
    void Arrange();
    // Bottom left and top right on the HUD; none while hidden.
    std::optional<std::pair<Vec2, Vec2>> Bounds() const;
    void Lift(float height);
    // Moves it across and up on the HUD, and keeps it there as it rises.
    void Shift(float across, float height);
    // The height on the HUD below the bars, the counters and their messages along the top of the screen.
    float BelowTheCounters() const;
    // The left and right edges of the screen on the HUD; none outside a HUD root.
    std::optional<std::pair<float, float>> ScreenSides() const;
    // 1 well below the bars along the top of the screen, falling to 0 at them.
    float BelowTheBars() const;
    // Its box and all that it prints, on the HUD; none while hidden.
    std::optional<Rect> Printed() const;
    // Faint on a counter at the top right that is still drawn whole, else 1.
    float OnCounters() const;
    struct Crossing {
        float faint = 1;           // 1 clear of the figures, and their faint alpha over one
        std::optional<float> top;  // the top of the highest figure crossed
        bool body = false;         // one of them a body without a bar, as a boss's
    };
    // The figures that the HUD keeps clear, as the leader's, that the number crosses.
    Crossing OverFigures() const;

    Vec3 _offset{0};
    bool _placed = false;
    bool _killing = false;
    bool _gain = false;      // the unit gained by it, as by a heal
    bool _givenWay = false;  // pushed too far up: hidden until it ends
    int _movedIn = -1;       // the last frame in which it followed its anchor
    float _risen = 0;        // How far on the HUD it was pushed up.
    float _across = 0;       // How far on the HUD it was stepped aside, to the right.
    int _sideSteps = 0;      // How often a blow that kills stepped aside from a column of them.
    float _faint = 1;        // What it keeps of its alpha, easing towards what the figures under it allow.
    float _drawnAlpha = 1;   // as last drawn, but for the counters that it stands on
    float _durationInv = 0;
    float _restTime = 0;
};

}  // namespace Ostrevan::Ingame::UI
