#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/hud/timed_msg.h"

namespace Ostrevan::Ingame::UI {

// A column of short messages, the oldest first. The shown ones are the children of one node and the free ones of
// another.
class TimedMsgMngr : public Component {
public:
    static constexpr float FloatToler = 1e-4f;

    virtual void ResetMngr();
    virtual void Init();
    // With `settles`, a message to an empty column waits `_settle` first, unseen.
    void ShowMessage(std::string_view text, float duration, bool settles = false);
    // A notice that may come again while it is shown, such as a refusal: a shown message with the same text stays
    // longer instead of a copy joining the column.
    void ShowOnce(std::string_view text, float duration, bool settles = false);
    // A report that may come again while it is shown, as a fall in a fight: it joins the column as a new message,
    // and a shown copy gives its words up to it, keeping its row empty until its time is over. The same words never
    // stand twice, and the column keeps the rows, and the times, that it would have with both.
    void ShowAfresh(std::string_view text, float duration);
    // Keeps a shown message with this text for at least `duration` more; false when none is shown.
    bool Renew(std::string_view text, float duration);
    // Whether a message with this text is shown.
    bool Shows(std::string_view text) const;
    // Hides a shown message with this text, such as one that a later message has made untrue.
    void TakeAway(std::string_view text);
    // The shown messages' bands, where they have one, or the messages themselves. `bands` is cleared first. A message
    // that has given way to the fight, faded out, hides nothing, and is left out.
    void ShownBands(std::vector<const Node*>& bands) const;
    // Where `fightUnder(band, shift)` tells that the fight stands under a shown message's band, were the column shifted
    // by `shift` more, the column moves to another place that the fight leaves clear: its own row at either side, the
    // high row in the middle, or the rows between at either side. It holds a place a while. A message whose band the
    // fight stands under in every place gives way to it; the time of the newest waits. A lone message may also stand
    // at the very edge of the rows between, in its narrow shape.
    // A place that the fight stays under is left sooner than one held clear. Between its moves, the column stands
    // still on the screen: when older messages leave, the others keep their rows, and a new one that joins takes the
    // free row beneath them, where there is one. It never stands below its place: where that rises, as the high row's
    // when the message above leaves, the column fades up into it.
    // `halfWidth` is half the screen's width in the column's own units.
    // `placing` tells that a place is being tried, rather than the band's own judged where it stands.
    // `leaderSide` is below 0 where the leader stands left of the column's own row on the screen, above 0 right of it:
    // of the places at the two sides of a row, the one across the screen from him, and from the fight about him, is
    // tried first.
    void GiveWay(const std::function<bool(const Node& band, Vec2 shift, bool placing)>& fightUnder, float halfWidth,
                 float leaderSide = 0);
    // Each shown message that `covered` tells is covered where it stands fades out of the way, and its time waits, as
    // under a fight; the column keeps its place.
    void GiveWayWhere(const std::function<bool(const Node& shown)>& covered);
    // Where the column stands now, from its own row.
    Vec2 At() const { return _at; }
    Handle<TimedMsg> _timedMsg;
    Vec3 _spacing{0};
    int _maxCount = 5;
    // How far above its own row the high row stands, for the newest message; none where it has no high row.
    float _highLift = 0;
    // How far a band at the left or the right side of its row keeps from that edge of the screen, clear of the
    // controls there.
    Vec2 _sideMargins{0};
    // The same for the rows between its own and the high one, which stand above the stick and the buttons.
    Vec2 _middleMargins{0};
    // How far the bands of its own row keep from the left and the right edge of the screen, where the stick and the
    // buttons stand beside it: on a narrow screen a band that would reach under them wraps into less width.
    Vec2 _rowMargins{0};
    // Seconds that a message that settles waits unseen before it comes to an empty column, where the column gives way
    // to the fight: what raised it, as the boss's growing stronger as he falls, often moves the fight in the same
    // moment, and a message placed at once would be glimpsed where it came in, then give way and go to another place.
    // Shown a moment later, it comes in whole where the fight has left it room. Its time to be read begins only then.
    // A stage's own message shows at once, together with the call-out that it comes with.
    float _settle = 0;
    OSV_FIELDS(Optional(_timedMsg), _spacing, _maxCount, _highLift, _sideMargins, Optional(_middleMargins),
               Optional(_rowMargins), Optional(_settle))

private:
    void OnCreate() override { Init(); }
    // Shows the messages that have waited out `_settle`, in the order that they came.
    void ShowSettled();
    void ShowNow(std::string_view text, float duration);
    Vec3 GetNextStartPos() const;
    // Where the column stands in each place, from its own: the first is its own row. Those from `_firstNarrow` on
    // take the narrow shape, those before `_firstNarrowest` wrapping into two lines.
    const std::vector<Vec2>& Places(float halfWidth);
    void MoveTo(Vec2 at);
    // Each shown message takes the shape of `place`: its own, or the narrow one, or for a lone message at the edge
    // where it has room, two lines.
    void ShapeFor(size_t place);
    // Each shown band fits between the stick and the buttons, where it stands in its own row.
    void FitRow(float halfWidth);

    struct Waiting {
        std::string text;
        float duration = 0;
        float since = 0;  // when it was asked for, on the clock that the messages' times are measured on
    };
    std::vector<Waiting> _waiting;  // asked for, and not yet shown
    Handle<Node> _pool;
    Handle<Node> _aliveMsgsRoot;
    std::optional<TimedMsg::MoveCalc> _moveCalc;
    const Node* _newest = nullptr;  // the newest shown message, as last seen
    float _newestAt = 0;            // and when it was shown
    size_t _place = 0;              // the place that the column stands in, or is on its way to
    Vec2 _at{0};                    // where it stands now, from its own row
    float _heldFor = 0;             // seconds since it took its place
    float _underFor = 0;            // seconds that the fight has stood under it there, without a break
    Vec2 _lift{0};                  // how far the column stands above its place, that older messages have left
    Vec2 _placeWas{0};              // where its place stood, as last seen
    float _moved = 1;               // how far through its move to the place, from 0 to 1
    std::vector<Vec2> _places;      // kept from frame to frame, so that finding them allocates nothing
    std::vector<size_t> _order;     // the order that the places are tried in, kept likewise
    size_t _firstMiddle = 0;        // the first of the rows between its own and the high one
    size_t _firstNarrow = 0;
    size_t _firstNarrowest = 0;  // and from this on, the narrow shape's own width; before it, two lines
    float _twoLine = 0;          // the width of those two lines
    size_t _shaped = 0;          // the place whose shape the column shows in
};

}  // namespace Ostrevan::Ingame::UI
