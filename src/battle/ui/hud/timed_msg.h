#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// One message of a column. It slides to its slot, moves up when older ones leave, and hides when its time is over. It
// fades in as it comes, where it has a fade, so that it need not slide far.
class TimedMsg : public Component {
public:
    // The geometry that the messages of a column share. Distances ignore depth.
    class MoveCalc {
    public:
        MoveCalc(Vec3 from, Vec3 to, float duration, Vec3 spacing);

        Vec3 GetStartPos() const { return _from; }
        Vec3 GetSpacing() const { return _spacing; }
        float GetMoveDistSqr() const { return _sqrDistFromTo; }
        Vec3 GetEndPos(int index) const { return _to + _spacing * static_cast<float>(index); }
        // At the speed of the template's own slide.
        float GetDuration(Vec3 from, Vec3 to) const;

    private:
        Vec3 _from, _to;
        float _sqrDistFromTo;
        float _durationPerUnitDist;
        Vec3 _spacing;
    };

    void SetText(std::string_view text);
    // `moveCalc` may be none, and must outlive the showing.
    void Show(float duration, Vec3 from, const MoveCalc* moveCalc, Node* pool);
    void Hide();
    // Moves to its slot at once where its index among the shown ones has changed, as older messages left, as it does
    // on its own step, and tells by how many slots. A column that calls it `byColumn`, so as to make up for the move in
    // the same frame, does so from then on in place of its own step.
    int FollowSlot(bool byColumn = false);
    // Shown with this text: it stays for `duration` from now, where that is longer than it had left.
    bool Renew(std::string_view text, float duration);
    // Called each frame that it shows, with whether the fight stands under its band: it fades out of the way of the
    // fight and back in a little after the fight has left. With `waits`, as for the newest of a column, its time to be
    // read waits meanwhile, for so long; an older one that a later has followed is not held back past it. `moving` is
    // how much of it shows as its column moves from one row to another; `placed`, that the column has just come into
    // a row that it found clear, where it shows again at once. Its time waits only until it has been read for as long
    // as it was shown for.
    void GiveWay(bool fightUnder, bool waits, float moving = 1, bool placed = false);
    // Keeps the band in its own shape no wider than `room`, the text wrapping closer and the band's ends nearer it,
    // as where the stick and the buttons stand close beside its row on a narrow screen; 0 lifts the limit.
    void FitWithin(float room);
    // Takes the narrow shape, or the band's own; none where it has no narrow shape. With `across`, the text wraps into
    // that width in place of the narrow shape's own, as where the edge has room for the text in two lines.
    void SetNarrow(bool narrow, float across = 0);
    // When it was shown, on the clock that its time is measured on.
    float ShownAt() const { return _shownAt; }
    // Whether its words have been read: it has shown whole for as long as they take to read, or for its whole time
    // where that is shorter.
    bool WordsRead() const { return _readFor >= _wordsToRead; }
    // How long a message takes to read, by its length: a moment to find it, then its signs.
    static float ReadingSeconds(std::string_view text);
    // How much of it shows, from 0 as it has given way to the fight, or faded out as its column moves, to 1.
    float Shown() const { return _shown * _moving; }
    // The band's width in its own shape, whichever it has now.
    float WideWidth() const { return _wideWidth; }
    // The band's width in the narrow shape, where it has one, or 0; with `across`, where its text wraps into that.
    float NarrowWidth(float across = 0) const {
        return narrowSize.x > 0 ? (across > 0 ? across : narrowSize.x) + 2 * narrowMargin.x : 0;
    }
    // How wide the text wraps into two lines, about, in the narrow shape's height: wider than the narrow shape's own,
    // and narrower than its own shape's. 0 where it has no such width, as a text that one or two narrow lines hold.
    float TwoLineWidth() const;
    // How much higher the narrow band's middle stands than its own, so that both have their foot on one line.
    float NarrowRise() const;

    Handle<Label> label;
    Handle<TweenPosition> tp;
    Handle<TweenAlpha> fade;
    // The band behind the text. It is as wide as the text and `stripMargin` at each end, and never wider than it was
    // made: a short message covers no more of the ground beside it than it needs.
    Handle<Sprite> strip;
    float stripMargin = 0;
    // A narrower, taller shape for the sides of a narrow screen: the text wraps into `narrowSize`, and the band stands
    // `narrowMargin` beyond it at each side and at the top and bottom.
    Vec2 narrowSize{0};
    Vec2 narrowMargin{0};
    OSV_FIELDS(Optional(label), Optional(tp), Optional(fade), Optional(strip), stripMargin, Optional(narrowSize),
               Optional(narrowMargin))

private:
    void OnUpdate() override;
    void Slide(Vec3 from, Vec3 to, float duration);
    void FitStrip();
    void MeasureTwoLines();
    // The width, no more than `across`, that the text wraps into in as few lines as there, each about as long as the
    // others: its last line is no word alone where the lines could share the words out.
    float Balanced(float across);

    void ShowFaded(float shown);

    float _stripWidest = 0;  // the band's width as made
    Vec2 _stripSize{0};      // and its size and the text's, as made
    Vec2 _labelSize{0};
    float _labelWidest = 0;  // the text's width as made
    static constexpr size_t kBalancedKept = 4;
    std::vector<std::pair<Vec2, float>> _balanced;  // the widths found for the text, by the box that it may take
    float _twoLineWidth = 0;  // the least that the text wraps into in two lines, in the narrow shape's height
    float _room = 0;          // the most that the band may take across, or none
    float _wideWidth = 0;
    bool _narrow = false;
    float _narrowAcross = 0;  // the width that the text wraps into in the narrow shape, where not the shape's own
    float _labelAlpha = -1;   // and the text's and the band's own alphas, once known
    float _stripAlpha = -1;
    float _shown = 1;        // how much of it shows, as it gives way
    float _moving = 1;       // and as its column moves
    float _readFor = 0;      // how long it has shown whole, to be read
    float _toRead = 0;       // and how long it was shown for
    float _wordsToRead = 0;  // and how long its words take to read, no longer than that
    float _awayFor = 0;      // how long its time has waited for a fight under it
    float _clearFor = 0;     // and how long the fight has been clear of it since
    bool _fresh = false;     // shown, and not yet asked to give way
    // Its column moves it to its slot.
    bool _columnFollows = false;
    float _endTime = 0;
    float _shownAt = 0;
    int _siblingIndex = 0;
    const MoveCalc* _moveCalc = nullptr;
    Handle<Node> _pool;
};

}  // namespace Ostrevan::Ingame::UI
