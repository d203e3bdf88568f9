#include "battle/ui/hud/timed_msg_mngr.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr float kHoldRow = 2;         // seconds that the column holds a place before it moves again
constexpr float kHoldUnder = 0.4f;    // and a place that the fight has come under, before it looks for a clear one
constexpr float kHoldUnderRead = 2;   // and where every message shown has been read there
constexpr float kMoveSeconds = 0.3f;  // to fade out of one place and into the other
constexpr float kDropIn = 24;         // how far it drops into the new row as it fades in
// The rows between its own and the high one, by how far up to the high row they stand.
constexpr std::array kMiddleRows{2.0f / 3, 1.0f / 3};
// How much of the screen's width a band at its very edge may take: a wider one reaches in over the fight about the
// leader, and gives way to it as often as one in the rows between.
constexpr float kEdgeShare = 0.3f;

}  // namespace

void TimedMsgMngr::Init() {
    if (!_timedMsg || _moveCalc) return;
    const TweenPosition* tp = _timedMsg->tp;
    _moveCalc.emplace(tp ? tp->from : kZero3, tp ? tp->to : kZero3, tp ? tp->duration : 0, _spacing);
    _timedMsg->node()->SetActive(false);
    _pool = Node::Create("_pool_", node());
    _pool->SetActive(false);
    _aliveMsgsRoot = Node::Create("_alive_", node());
}

void TimedMsgMngr::ResetMngr() {
    _waiting.clear();
    if (!_aliveMsgsRoot) return;
    _place = 0;
    _moved = 1;
    _heldFor = _underFor = 0;
    _lift = _placeWas = Vec2(0);
    MoveTo(Vec2(0));
    _shaped = 0;
    ShapeFor(0);
    for (int index = _aliveMsgsRoot->ChildCount() - 1; index >= 0; --index) {
        _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()->Hide();
    }
    _newest = nullptr;
    _newestAt = 0;
}

void TimedMsgMngr::ShowMessage(std::string_view text, float duration, bool settles) {
    if (duration < 0 || !_timedMsg || text.empty()) return;
    Init();
    // Only a message that comes to a column that stood empty looks for a place of its own; one that joins others, or
    // follows on at once from one that has just left, keeps the column's place and shows at once.
    const bool empty = !_newest && (!_aliveMsgsRoot || _aliveMsgsRoot->ChildCount() == 0);
    if (settles && _settle > 0 && (empty || !_waiting.empty())) {
        _waiting.push_back({std::string(text), duration, Time::SinceSceneLoad()});
        return;
    }
    ShowNow(text, duration);
}

void TimedMsgMngr::ShowSettled() {
    const float now = Time::SinceSceneLoad();
    size_t settled = 0;
    while (settled < _waiting.size() && now - _waiting[settled].since >= _settle) ++settled;
    if (settled == 0) return;
    // Moved out first: showing one may end in a call that asks for another.
    std::vector<Waiting> shown(std::make_move_iterator(_waiting.begin()),
                               std::make_move_iterator(_waiting.begin() + static_cast<std::ptrdiff_t>(settled)));
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(settled));
    for (const Waiting& message : shown) ShowNow(message.text, message.duration);
}

void TimedMsgMngr::ShowNow(std::string_view text, float duration) {
    Init();

    const Node* free = _pool->Child(_pool->ChildCount() - 1);
    TimedMsg* msg = free ? free->GetComponent<TimedMsg>() : Instantiate(_timedMsg, _pool);
    msg->SetText(text);
    const Vec3 from = GetNextStartPos();
    msg->node()->SetParent(_aliveMsgsRoot, false);
    msg->Show(duration, from, &*_moveCalc, _pool);

    // The oldest leaves first, which is the first in the column unless a later one has taken a row beneath it.
    while (_aliveMsgsRoot->ChildCount() > std::max(_maxCount, 0)) {
        TimedMsg* oldest = nullptr;
        for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
            TimedMsg* shown = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
            if (!oldest || shown->ShownAt() < oldest->ShownAt()) oldest = shown;
        }
        oldest->Hide();
    }
}

void TimedMsgMngr::ShowOnce(std::string_view text, float duration, bool settles) {
    if (!Renew(text, duration)) ShowMessage(text, duration, settles);
}

void TimedMsgMngr::ShowAfresh(std::string_view text, float duration) {
    if (duration < 0 || !_timedMsg || text.empty()) return;
    std::erase_if(_waiting, [&](const Waiting& message) { return message.text == text; });
    if (_aliveMsgsRoot) {
        for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
            TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
            // Its band, where it has one, keeps its size with the row.
            if (msg && msg->label && msg->label->text() == text) msg->label->SetText({});
        }
    }
    ShowMessage(text, duration);
}

bool TimedMsgMngr::Renew(std::string_view text, float duration) {
    if (duration < 0) return false;
    // One still waiting has all its time ahead of it.
    for (Waiting& message : _waiting) {
        if (message.text != text) continue;
        message.duration = std::max(message.duration, duration);
        return true;
    }
    if (!_aliveMsgsRoot) return false;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        if (_aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()->Renew(text, duration)) return true;
    }
    return false;
}

bool TimedMsgMngr::Shows(std::string_view text) const {
    if (text.empty()) return false;
    if (std::ranges::any_of(_waiting, [&](const Waiting& message) { return message.text == text; })) return true;
    if (!_aliveMsgsRoot) return false;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        const TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
        if (msg && msg->label && msg->label->text() == text) return true;
    }
    return false;
}

void TimedMsgMngr::TakeAway(std::string_view text) {
    if (text.empty()) return;
    std::erase_if(_waiting, [&](const Waiting& message) { return message.text == text; });
    if (!_aliveMsgsRoot) return;
    for (int index = _aliveMsgsRoot->ChildCount() - 1; index >= 0; --index) {
        TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
        if (msg && msg->label && msg->label->text() == text) msg->Hide();
    }
}

void TimedMsgMngr::ShownBands(std::vector<const Node*>& bands) const {
    bands.clear();
    if (!_aliveMsgsRoot) return;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        const Node* shown = _aliveMsgsRoot->Child(index);
        const TimedMsg* msg = shown ? shown->GetComponent<TimedMsg>() : nullptr;
        if (msg && msg->Shown() > 0) bands.push_back(msg->strip ? msg->strip->node() : shown);
    }
}

void TimedMsgMngr::FitRow(float halfWidth) {
    if (!_aliveMsgsRoot || (_rowMargins.x <= 0 && _rowMargins.y <= 0)) return;
    // The band stands about its own middle, off the screen's by the column's place.
    const float middle = node()->LocalPosition().x;
    const float room = 2 * std::min(halfWidth - _rowMargins.x + middle, halfWidth - _rowMargins.y - middle);
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index)
        if (TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>())
            msg->FitWithin(std::max(room, msg->NarrowWidth()));
}

const std::vector<Vec2>& TimedMsgMngr::Places(float halfWidth) {
    const int count = _aliveMsgsRoot ? _aliveMsgsRoot->ChildCount() : 0;
    float widest = 0;
    for (int index = 0; index < count; ++index) {
        const TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
        if (msg && msg->strip) widest = std::max(widest, msg->WideWidth());
    }
    const float middle = node()->LocalPosition().x;
    const float left = std::min(-halfWidth + _sideMargins.x + widest / 2 - middle, 0.0f);
    const float right = std::max(halfWidth - _sideMargins.y - widest / 2 - middle, 0.0f);
    _places.assign(1, Vec2(0));
    if (_highLift <= 0) return _places;
    // At the sides of the high row stand the leader's panel, the counters and the hints.
    for (const float across : {left, right})
        if (std::abs(across) > 1) _places.emplace_back(across, 0);
    const float stacked = _spacing.y * static_cast<float>(std::max(count - 1, 0));
    _places.emplace_back(0, _highLift - stacked);
    // Where the fight fills the rows, the middle of the screen at either side, off the leader, is often clear: over
    // the ground beside the fight, below the hints and the counters, and above the stick and the buttons.
    const float middleLeft = std::min(-halfWidth + _middleMargins.x + widest / 2 - middle, 0.0f);
    const float middleRight = std::max(halfWidth - _middleMargins.y - widest / 2 - middle, 0.0f);
    _firstMiddle = _places.size();
    for (const float share : kMiddleRows)
        for (const float across : {middleLeft, middleRight})
            if (std::abs(across) > 1) _places.emplace_back(across, _highLift * share - stacked);
    _firstNarrow = _firstNarrowest = _places.size();
    _twoLine = 0;
    // A band at the side of the middle reaches in towards the leader, over the fight about him, and on a narrow
    // screen over the middle itself; a lone message wraps into a narrow, tall band at the very edge instead, where
    // the fight comes seldom.
    const TimedMsg* lone = count == 1 ? _aliveMsgsRoot->Child(0)->GetComponent<TimedMsg>() : nullptr;
    const float narrow = lone ? lone->NarrowWidth() : 0;
    if (narrow <= 0 || narrow >= widest) return _places;
    const float rise = lone->NarrowRise();
    const auto atEdges = [&](float band) {
        const float narrowLeft = std::min(-halfWidth + _middleMargins.x + band / 2 - middle, 0.0f);
        const float narrowRight = std::max(halfWidth - _middleMargins.y - band / 2 - middle, 0.0f);
        for (const float share : kMiddleRows)
            for (const float across : {narrowLeft, narrowRight}) _places.emplace_back(across, _highLift * share + rise);
    };
    // Where the edge has the room, the text first wraps into two lines there, which read more easily than a column
    // of short ones; on a narrow screen the leader stands too near the edge for them.
    _twoLine = lone->TwoLineWidth();
    const float twoLineBand = lone->NarrowWidth(_twoLine);
    if (_twoLine > 0 && twoLineBand < widest && twoLineBand <= 2 * halfWidth * kEdgeShare)
        atEdges(twoLineBand);
    else
        _twoLine = 0;
    _firstNarrowest = _places.size();
    atEdges(narrow);
    return _places;
}

void TimedMsgMngr::ShapeFor(size_t place) {
    const bool narrow = place >= _firstNarrow;
    const float across = narrow && place < _firstNarrowest ? _twoLine : 0;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index)
        if (TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()) msg->SetNarrow(narrow, across);
}

void TimedMsgMngr::MoveTo(Vec2 at) {
    _at = at;
    if (_aliveMsgsRoot) _aliveMsgsRoot->SetLocalPosition(Vec3(at, 0));
}

// A message is there to be read: rather than fade in and out as the fight comes and goes under it, the column moves
// to a place that the fight stands clear of, its own row first, and holds it for a while. A new message alone takes
// the first clear place at once. The move fades out of the old place and drops into the new, so that the column never
// crosses the fight. Between moves a line is never seen to step: when an older message leaves, the rest keep where
// they stand rather than close up, and the column stands that much higher until a move or a new message brings it down.
void TimedMsgMngr::GiveWay(const std::function<bool(const Node& band, Vec2 shift, bool placing)>& fightUnder,
                           float halfWidth, float leaderSide) {
    if (!_aliveMsgsRoot) return;
    ShowSettled();
    const int count = _aliveMsgsRoot->ChildCount();
    // The newest message is the last in the column unless it has taken a row beneath the others. A band handed out
    // again from the pool is a new message, though it is the same node.
    Node* newest = nullptr;
    float newestAt = 0;
    for (int index = 0; index < count; ++index) {
        Node* shown = _aliveMsgsRoot->Child(index);
        const TimedMsg* msg = shown->GetComponent<TimedMsg>();
        const float at = msg ? msg->ShownAt() : 0;
        if (!newest || at >= newestAt) {
            newest = shown;
            newestAt = at;
        }
    }
    // A band handed out again from the pool in the frame that it left is a new message too, but the column keeps its
    // place for it, as for one that follows on at once; it stands in its own row there.
    // One that was the newest and has left makes the one shown before it the newest, which is not a new message.
    const bool fresh = newest && newest != _newest && newestAt >= _newestAt;
    const bool followsOn = !fresh && newest && newestAt > _newestAt && count == 1;
    _newest = newest;
    _newestAt = newestAt;
    // The rows that the messages shown before have closed up by, as older ones left.
    int closedUp = 0;
    for (int index = 0; index < count; ++index) {
        Node* shown = _aliveMsgsRoot->Child(index);
        TimedMsg* msg = shown->GetComponent<TimedMsg>();
        const int slots = msg ? msg->FollowSlot(true) : 0;
        if (!fresh || shown != newest) closedUp = std::max(closedUp, -slots);
    }
    if (!newest) {
        _place = 0;
        _moved = 1;
        _underFor = 0;
        _shaped = 0;
        _lift = Vec2(0);
        MoveTo(Vec2(0));
        return;
    }
    const auto bandOf = [](const Node& shown) -> const Node& {
        const TimedMsg* msg = shown.GetComponent<TimedMsg>();
        return msg && msg->strip ? *msg->strip->node() : shown;
    };
    const float delta = Time::DeltaTime();
    _heldFor += delta;
    FitRow(halfWidth);
    const std::vector<Vec2>& places = Places(halfWidth);
    // A place is tried in its own shape; the column shows in the one it stands in.
    // A place is tried in its own shape, where the column would stand in it, risen by `lift`; the column shows in the
    // one that it stands in.
    const auto underAt = [&](size_t place, Vec2 lift) {
        ShapeFor(place);
        for (int index = 0; index < count; ++index)
            if (fightUnder(bandOf(*_aliveMsgsRoot->Child(index)), places[place] + lift - _at, true)) return true;
        return false;
    };
    const bool alone = fresh && count == 1;
    // The place that the column stood in may be gone, as a lone message's narrow one when another joins it.
    const bool lost = _place >= places.size();
    if (lost) _place = 0;
    bool moves = alone || lost;
    // A place is held a while, that the column does not wander; one that the fight has come under is left as soon as
    // it stays there, since the message waits unread meanwhile. Once every message shown has had its words read, a
    // fight passing under the column makes its lines give way where they stand, and come back there: only one that
    // stays under it a good while sends it to another place, rather than have a line already read wander about the
    // screen after the fight.
    bool unread = false;
    for (int index = 0; index < count && !unread; ++index) {
        const TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>();
        unread = msg && !msg->WordsRead();
    }
    const bool leaves = unread ? _heldFor >= kHoldRow || _underFor >= kHoldUnder : _underFor >= kHoldUnderRead;
    if (_moved >= 1 && (fresh || leaves)) {
        _underFor = 0;
        if (alone || underAt(_place, _lift)) {
            // The rows of its own first, then the very edges, which the fight comes to seldom as the leader walks,
            // then the rest of the rows between; of the two sides of a row, the one across the screen from him first.
            _order.clear();
            for (size_t step = 0; step < places.size(); ++step) {
                const size_t narrowOnes = places.size() - _firstNarrow;
                _order.push_back(step < _firstMiddle                ? step
                                 : step < _firstMiddle + narrowOnes ? _firstNarrow + (step - _firstMiddle)
                                                                    : step - narrowOnes);
            }
            for (size_t index = 0; index + 1 < _order.size(); ++index) {
                const Vec2 first = places[_order[index]];
                const Vec2 second = places[_order[index + 1]];
                if (first.y == second.y && first.x * second.x < 0 && first.x * leaderSide > 0) {
                    std::swap(_order[index], _order[index + 1]);
                    ++index;
                }
            }
            size_t next = _place;
            for (const size_t tried : _order) {
                if (!underAt(tried, Vec2(0))) {
                    next = tried;
                    break;
                }
            }
            if (next != _place) {
                _place = next;
                _heldFor = 0;
                _moved = alone ? 1 : 0;
                moves = true;
            }
        }
    }
    if (moves) {
        _lift = Vec2(0);
    } else {
        // Between its moves the column stands still on the screen: it rises by the rows that the messages close up
        // by, less what its place has moved by itself, as the high row does, which stands the newest at its height, or
        // a side whose widest band has changed.
        _lift += Vec2(_spacing) * static_cast<float>(std::max(closedUp, 0)) - (places[_place] - _placeWas);
        if (followsOn) _lift = Vec2(0);
        // A place that rises by itself, as the high row does when a message above the others leaves, would leave the
        // column standing below it, nearer the fight that it rose clear of: the column fades up into it instead, as
        // in a move, so that no line is seen to step. One still fading out of its old place simply goes on into it.
        if (_lift.y < -FloatToler) {
            _lift = Vec2(0);
            if (_moved >= 0.5f) {
                _moved = 1 - _moved;
                _heldFor = 0;
            }
        }
        // A message that joins a column risen over its own row, as one that an older has left, or one that the new
        // one pushed out, takes the row free beneath the others: it goes first in the column, whose rows all rise by
        // one, and the column stands one row lower.
        if (fresh && count > 1 && newest == _aliveMsgsRoot->Child(count - 1) && _spacing.y > 0 &&
            _lift.y >= _spacing.y - FloatToler) {
            newest->SetSiblingIndex(0);
            for (int index = 0; index < count; ++index)
                if (TimedMsg* msg = _aliveMsgsRoot->Child(index)->GetComponent<TimedMsg>()) msg->FollowSlot(true);
            _lift -= Vec2(_spacing);
        }
    }
    _placeWas = places[_place];
    const Vec2 into = places[_place] + _lift;
    float shown = 1;
    bool placed = false;
    if (_moved < 1) {
        placed = _moved < 0.5f;
        _moved = std::min(_moved + delta / kMoveSeconds, 1.0f);
        placed = placed && _moved >= 0.5f;
        if (_moved >= 0.5f) {
            _shaped = _place;
            MoveTo(into + Vec2(0, kDropIn * 2 * (1 - _moved)));
        }
        shown = std::abs(1 - 2 * _moved);
    } else {
        _shaped = _place;
        MoveTo(into);
    }
    if (_shaped >= places.size()) _shaped = 0;
    ShapeFor(_shaped);
    bool under = false;
    for (int index = 0; index < count; ++index) {
        Node* at = _aliveMsgsRoot->Child(index);
        TimedMsg* msg = at->GetComponent<TimedMsg>();
        const bool bandUnder = fightUnder(bandOf(*at), Vec2(0), false);
        under = under || bandUnder;
        if (msg) msg->GiveWay(bandUnder, at == _newest, shown, placed);
    }
    _underFor = under && _moved >= 1 ? _underFor + delta : 0;
}

void TimedMsgMngr::GiveWayWhere(const std::function<bool(const Node& shown)>& covered) {
    if (!_aliveMsgsRoot) return;
    for (int index = 0; index < _aliveMsgsRoot->ChildCount(); ++index) {
        Node* shown = _aliveMsgsRoot->Child(index);
        if (TimedMsg* msg = shown->GetComponent<TimedMsg>()) msg->GiveWay(covered(*shown), true);
    }
}

// A message slides in along the row it takes, or from behind a long column, so that it crosses no other.
Vec3 TimedMsgMngr::GetNextStartPos() const {
    const int count = _aliveMsgsRoot->ChildCount();
    const int row = std::min(count, std::max(_maxCount, 1) - 1);
    const Vec3 ownRow = _moveCalc->GetStartPos() + _moveCalc->GetSpacing() * static_cast<float>(row);
    const Node* last = _aliveMsgsRoot->Child(count - 1);
    if (!last) return ownRow;
    const Vec3 behind = last->LocalPosition() + _spacing;
    const bool isLong = _moveCalc->GetMoveDistSqr() < SqrLength(Vec2(behind - _moveCalc->GetEndPos(0)));
    return isLong ? behind : ownRow;
}

}  // namespace Ostrevan::Ingame::UI
