// Signs that tell the player why: a card refused for its price or its recharge, a leader who stands blocked under a
// held stick, and the battle's first caption, which waits for the player to have read it and begun to move.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/ingame_bag.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/hud/timer_bar.h"
#include "battle/ui/input/joystick.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/input/touch_pad.h"
#include "battle/ui/manager/clear_of_switches.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/manager/way_on_mark.h"

#include <algorithm>
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/hud_space.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"

namespace Ostrevan::Ingame::UI {

namespace {

// Where a line's words are drawn, in the space of the screen's HUD: its box is as wide as the longest line may be.
std::optional<Rect> WordsOf(const Node& line) {
    const Label* label = line.GetComponent<Label>();
    if (!label || label->printedText().empty()) return std::nullopt;
    const Vec2 origin = label->textOrigin();
    const Vec2 printed = label->printedSize();
    const Mat4 world = line.WorldMatrix();
    std::optional<Rect> words;
    for (const Vec2& corner : {Vec2(origin.x, origin.y - printed.y), Vec2(origin.x + printed.x, origin.y),
                               Vec2(origin.x, origin.y), Vec2(origin.x + printed.x, origin.y - printed.y)}) {
        const Vec2 at(world * Vec4(corner, 0, 1));
        words = words ? Rect{glm::min(words->min, at), glm::max(words->max, at)} : Rect{at, at};
    }
    return words;
}

constexpr float kLeastPush = 0.05f;        // of the stick's reach, below which it walks no one
constexpr float kAfterFirstMove = 3;       // seconds that the first caption stays once the player moves
constexpr float kLongestOpeningHold = 30;  // seconds at most that it waits for him
constexpr float kNamedHeight = 1.5f;       // metres, how tall a crystal or a gate stands
constexpr float kBoxHeight = 1;            // and a gold box
constexpr float kNamedMargin = 20;         // kept around them, in the messages' units
constexpr float kBossTall = 4;             // metres, the top of a tall boss's head
constexpr float kBossWide = 0.6f;          // of his height on the screen, his weapon and his ring with him

// Where each part that `root` shows stands, by `pad` about it, as each counter of a row of them with its caption, and
// the log's lines.
void AddShownParts(const Node* root, Vec2 pad, std::vector<Rect>& rects) {
    if (!root || !root->IsActiveInTree()) return;
    for (int index = 0; index < root->ChildCount(); ++index)
        if (const Node* part = root->Child(index); part && part->IsActiveInTree())
            if (const std::optional<Rect> own = RelativeBounds(nullptr, *part))
                rects.push_back({own->min - pad, own->max + pad});
}

}  // namespace

// The order that the model refuses is the one tapped last, as a rule; a refusal that neither the price nor the
// recharge explains, such as a leader busy with a skill, keeps the general notice.
void UIMngr::ShowMessage_CannotSummonCard() {
    const UI::SkillButton* card = GetSkill(_lastCard);
    if (card && card->IsShortOfSp()) return ShowNotice(cardCostMsg);
    if (card && card->IsRecharging()) return ShowNotice(cardRechargeMsg);
    ShowNotice(cannotSummonCardMsg);
}

void UIMngr::ShowMessage(int localId, const std::string& defaultText, float duration) {
    if (!msgMngr) return;
    if (_allBoxesOpen && localId != 0 && std::ranges::find(boxLessonMsgs, localId) != boxLessonMsgs.end()) return;
    const std::string shown = MessageText(localId, defaultText);
    for (const SupersedingMsg& superseding : supersedingMsgs)
        if (superseding.localId == localId && localId != 0) msgMngr->TakeAway(MessageText(superseding.untrue, {}));
    if (localId != 0 && std::ranges::find(wayShutMsgs, localId) != wayShutMsgs.end()) {
        msgMngr->TakeAway(MessageText(blockedWayMsg.localId, blockedWayMsg.text));
        _wayShutSaid = localId;
    }
    if (!_openingDone && !shown.empty() && duration >= 0) {
        _openingDone = true;
        _openingCaption = shown;
        _openingShownAt = Time::SinceSceneLoad();
        duration = std::max(duration, TimedMsg::ReadingSeconds(shown));
    }
    msgMngr->ShowOnce(shown, duration);
}

void UIMngr::UpdateSigns() {
    PlaceStart();
    UpdateBlockedWay();
    HoldOpeningCaption();
    ShowCallOutsAfterStart();
    GiveWayToSigns();
    GiveWayToFight();
    GiveWayInCorner();
    PlaceWave();
}

// The big signs across the screen stand over the log of the fallen, under the counters, as they swoop in and while
// they settle: a line that one covers fades out of its way until it has gone, and its time waits for it. So does a
// line over the fight or any unit, as a band above the cards does: a line over a foe's head hides him.
void UIMngr::GiveWayToSigns() {
    const std::array<const Node*, 3> signs{start ? start->node() : nullptr, timeOver.get(), leaderFell.get()};
    for (size_t index = 0; index < signs.size(); ++index) {
        const Node* sign = signs[index];
        _signRects[index] = sign && sign->IsActiveInTree() ? RelativeBounds(nullptr, *sign) : std::nullopt;
    }
    if (!killLog) return;
    const Rect screenRect = UiSpace::ScreenRect();
    // Held together, so that the test below fits inside its std::function and a frame allocates nothing.
    const struct {
        const View::CamMngr* cam;
        Rect screen;
        Vec2 size;
    } seen{View::CamMngr::instance(), screenRect, screenRect.Size()};
    killLog->GiveWayWhere([this, &seen](const Node& line) {
        const auto& [cam, screen, size] = seen;
        const std::optional<Rect> own = line.IsActiveInTree() ? RelativeBounds(nullptr, line) : std::nullopt;
        if (!own) return false;
        if (std::ranges::any_of(_signRects, [&](const std::optional<Rect>& sign) {
                const Vec2 common = sign ? Intersection(*sign, *own).Size() : Vec2(0);
                return common.x > 0 && common.y > 0;
            }))
            return true;
        if (!cam || size.x <= 0 || size.y <= 0) return false;
        // The line's box is wider than its words, which are what it draws: a unit beside them is in plain sight.
        const std::optional<Rect> words = WordsOf(line);
        if (!words) return false;
        const Rect seenIn{(words->min - screen.min) / size, (words->max - screen.min) / size};
        return cam->FightUnder(seenIn) || cam->UnitsUnder(seenIn);
    });
}

void UIMngr::UpdateBlockedWay() {
    const View::CamMngr* cam = View::CamMngr::instance();
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    const bool pushed = _stickMoving && !_blockInput && moveJoystick && glm::length(moveJoystick->move()) >= kLeastPush;
    // A leader held by a foe's spell, under his timer, is not blocked by the ground.
    const bool walks = pushed && leader && leader->IsActiveInTree() && !_leaderDown && !IsShown(ccTimer.get());
    if (!_heldStick.Update(Time::SinceSceneLoad(), walks ? std::optional(leader->Position()) : std::nullopt)) return;
    if (WayShutTold(leader->Position())) return;
    ShowNotice(blockedWayMsg);
}

void UIMngr::AddPlacingWords(std::vector<Rect>& rects) {
    const TouchPad* pad = defenseInputMngr ? defenseInputMngr->GetTouchPad() : nullptr;
    const Node* placing = pad && pad->_summoner ? pad->_summoner->node() : nullptr;
    if (!placing || !placing->IsActiveInTree()) return;
    // What it places by covers the screen, to take the touch anywhere: the words are what it draws.
    for (int index = 0; index < placing->ChildCount(); ++index)
        if (const Node* part = placing->Child(index); part && part->IsActiveInTree())
            if (const std::optional<Rect> own = RelativeBounds(nullptr, *part)) rects.push_back(*own);
}

bool UIMngr::WayShutTold(Vec3 at) {
    constexpr float kAtGate = 6;  // metres from a gate or a crystal, about as far as the army stands about him there
    if (!msgMngr || wayShutMsgs.empty()) return false;
    _switchSpots.clear();
    CollectSwitchSpots(false, _switchSpots);
    const auto near = [&](const Vec3& spot) { return LengthXZ(spot - at) <= kAtGate; };
    if (std::ranges::none_of(_switchSpots, near)) return false;
    if (std::ranges::any_of(wayShutMsgs, [&](int localId) { return msgMngr->Shows(MessageText(localId, {})); }))
        return true;
    // A player still pushing at the gate once its word has gone needs it again: the blocked sign would bid him steer
    // around a gate that no way round opens, and say nothing of the crystal.
    if (_wayShutSaid == 0) return false;
    const std::string text = MessageText(_wayShutSaid, {});
    if (text.empty()) return false;
    msgMngr->ShowOnce(text, TimedMsg::ReadingSeconds(text));
    return true;
}

// Until the player first moves or acts, within reason, the first caption is renewed; it leaves a little after he
// does, or when its own time is up if that is later. Once pushed out by later notices it stays gone. A defence
// battle, which has no leader to steer, lets it go in its own time.
void UIMngr::HoldOpeningCaption() {
    if (_openingCaption.empty() || !msgMngr) return;
    const bool waiting =
        !_movedYet && !IsShown(defenseInputMngr) && Time::SinceSceneLoad() - _openingShownAt < kLongestOpeningHold;
    if (!waiting || !msgMngr->Renew(_openingCaption, kAfterFirstMove)) _openingCaption.clear();
}

std::optional<Rect> UIMngr::BossSeenAt(const View::CamMngr* cam, Vec2 pad) {
    const Node* boss = cam ? cam->Boss() : nullptr;
    if (!boss) return std::nullopt;
    const Vec3 feet = View::WorldToScreenPos(boss->Position());
    const Vec3 head = View::WorldToScreenPos(boss->Position() + Vec3(0, kBossTall, 0));
    if (feet.z <= 0 || head.z <= 0) return std::nullopt;
    const Vec2 low(View::ScreenToHudPos(feet));
    const Vec2 high(View::ScreenToHudPos(head));
    const Vec2 across(std::abs(high.y - low.y) * kBossWide / 2, 0);
    return Rect{glm::min(low, high) - across - pad, glm::max(low, high) + across + pad};
}

std::optional<Rect> UIMngr::BossDrawnAt(const View::CamMngr* cam) {
    const Node* boss = cam ? cam->Boss() : nullptr;
    if (!boss) return std::nullopt;
    const std::optional<Bounds> bounds = DrawnBounds(*boss, _bossFigure);
    if (!bounds) return std::nullopt;
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at((corner & 1) ? bounds->max.x : bounds->min.x, (corner & 2) ? bounds->max.y : bounds->min.y,
                      (corner & 4) ? bounds->max.z : bounds->min.z);
        const Vec3 seen = View::WorldToScreenPos(at);
        if (seen.z <= 0) return std::nullopt;
        const Vec2 hud(View::ScreenToHudPos(seen));
        drawn = drawn ? Rect{glm::min(drawn->min, hud), glm::max(drawn->max, hud)} : Rect{hud, hud};
    }
    return drawn;
}

void UIMngr::GiveWayInCorner() {
    constexpr float kCornerMargin = 48;  // kept about each part, in the messages' units, so that it has faded in time
    DamageText::FaintUnder({});
    const Node* corner = clock ? clock->node()->Parent() : nullptr;
    if (!corner || !msgMngr) return;
    if (!std::exchange(_cornerFound, true)) {
        // Each part that gives way is drawn through a panel of its own, which fades it as one with its caption.
        for (Node* part : corner->Children())
            if (Panel* panel = part ? part->GetComponent<Panel>() : nullptr; panel && GiveWayFade::MayFade(*part))
                _cornerParts.push_back({Handle<Node>(part), panel, {}});
    }
    const View::CamMngr* cam = View::CamMngr::instance();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    const Vec3 scale = msgMngr->node()->WorldScale();
    if (!cam || size.x <= 0 || size.y <= 0 || scale.x <= 0 || scale.y <= 0) return;
    const Vec2 pad = Vec2(kCornerMargin) * Vec2(scale);
    // What the player watches there: the boss from his feet to his head, and all that his figure draws, his crown and
    // his staff with it, and the gold boxes still shut. The leader,
    // his army and the foes are asked of the camera, which knows where each one's figure stands.
    std::vector<Rect>& watched = _cornerWatched;
    watched.clear();
    if (const std::optional<Rect> boss = BossSeenAt(cam, Vec2(0))) watched.push_back(*boss);
    if (const std::optional<Rect> boss = BossDrawnAt(cam)) watched.push_back(*boss);
    _switchSpots.clear();
    CollectSwitchSpots(true, _switchSpots);
    for (const Vec3& spot : _switchSpots)
        if (const std::optional<Rect> box = View::HudSpan(spot, kBoxHeight)) watched.push_back(*box);
    // And the numbers that rise from the fight below, all the way that they may go: a counter drawn whole over them
    // hides the blows, and they it, and one that rises fast or is pushed up by newer ones would be on it before it
    // had faded.
    WatchedNumbers(watched);
    const float seconds = Time::RealDeltaTime();
    std::vector<Rect>& drawnWhole = _cornerDrawnWhole;
    drawnWhole.clear();
    for (CornerPart& part : _cornerParts) {
        const Node* node = part.node.get();
        part.covered = false;
        part.drawn.reset();
        if (!node || !part.panel) continue;
        const std::optional<Rect>& own = part.drawn =
            node->IsActiveInTree() ? RelativeBounds(nullptr, *node) : std::nullopt;
        bool& covered = part.covered;
        if (own) {
            const Rect around{own->min - pad, own->max + pad};
            const auto over = [&](const Rect& rect) {
                const Vec2 common = Intersection(rect, around).Size();
                return common.x > 0 && common.y > 0;
            };
            const Rect seenIn{(around.min - screen.min) / size, (around.max - screen.min) / size};
            covered = std::ranges::any_of(watched, over) || cam->FightUnder(seenIn) || cam->UnitsUnder(seenIn);
        }
    }
    // The star time hangs under the clock and reads with it: the two give way together, or the pill would stand
    // alone at full over what the clock has faded for, the narrower of the two missing what reaches under its edge.
    const auto partOf = [&](const Node* node) -> CornerPart* {
        for (CornerPart& part : _cornerParts)
            if (node && part.node.get() == node) return &part;
        return nullptr;
    };
    CornerPart* clockPart = partOf(clock ? clock->node() : nullptr);
    CornerPart* starPart = partOf(starTimeRoot.get());
    if (clockPart && starPart) clockPart->covered = starPart->covered = clockPart->covered || starPart->covered;
    for (CornerPart& part : _cornerParts) {
        const Node* node = part.node.get();
        if (!node || !part.panel) continue;
        part.panel->SetAlpha(part.fade.Update(part.covered, seconds));
        // With a little about it, as its icon and caption print a little past their boxes.
        if (const std::optional<Rect>& own = part.drawn; own && !part.fade.givenWay())
            drawnWhole.push_back({own->min - pad / 4.0f, own->max + pad / 4.0f});
    }
    // The bag's counts at the top left never give way, but a number beside one reads as a part of it: one over a
    // count's row, the room that the count has to grow in, is drawn faint as over a counter.
    const Node* bag = _ingameBag ? _ingameBag->node() : nullptr;
    const Grid* rows = bag ? bag->GetComponent<Grid>() : nullptr;
    if (bag && bag->IsActiveInTree())
        for (const Handle<IngameBagSlot>& slot : _ingameBag->_slots) {
            const Node* node = slot ? slot->node() : nullptr;
            if (!node || !node->IsActiveInTree()) continue;
            std::optional<Rect> row = RelativeBounds(nullptr, *node);
            if (rows) {
                const Vec2 half(rows->cellWidth() / 2, rows->cellHeight() / 2);
                const Rect cell = WorldRect(*node, {-half, half});
                row = row ? Rect{glm::min(row->min, cell.min), glm::max(row->max, cell.max)} : cell;
            }
            if (row) drawnWhole.push_back({row->min - pad / 4.0f, row->max + pad / 4.0f});
        }
    DamageText::FaintUnder(drawnWhole);
}

void UIMngr::WatchedNumbers(std::vector<Rect>& watched) const {
    constexpr float kSeen = 0.25f;  // of its alpha: fainter, a number no longer hides what stands behind it
    if (!_pools) return;
    for (const IHudItem* item = _pools->items.GetNextHudItem(); item; item = item->GetNextHudItem())
        if (const auto* number = FastCast<const DamageText>(item))
            if (const std::optional<Rect> drawn = number->Path(kSeen)) watched.push_back(*drawn);
}

// Below 0 where the leader stands left of the messages' own row on the screen, above 0 where he stands right of it,
// 0 where he is not seen.
float UIMngr::LeaderSide(const View::CamMngr* cam, const Node& column) {
    const Node* leader = cam ? cam->DefaultTarget() : nullptr;
    if (!leader || !leader->IsActiveInTree()) return 0;
    const Vec3 at = View::WorldToScreenPos(leader->Position());
    if (at.z <= 0) return 0;
    return View::ScreenToHudPos(at).x - column.Position().x;
}

// A foe about to strike, or one of the army in a fight, behind a band is a fight that the player does not see: the
// band fades out of its way until it has passed, and its time to be read waits for it. So is any other unit under it,
// of either side: a band over the army or a foe hides the fight as well.
void UIMngr::GiveWayToFight() {
    const View::CamMngr* cam = View::CamMngr::instance();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (!msgMngr || size.x <= 0 || size.y <= 0) return;
    // The call-outs stand where they stand, the lessons' and the stages' alike: a band keeps clear of them too.
    std::vector<Rect>& callOuts = _callOutRects;
    callOuts.clear();
    const Node* hints = !eventUis.empty() && eventUis.front() ? eventUis.front()->node()->Parent() : nullptr;
    if (hints) {
        hints->GetComponentsInChildren(_callOutTweens);
        for (const EventTween* callOut : _callOutTweens)
            if (const std::optional<Rect> own = RelativeBounds(nullptr, *callOut->node())) callOuts.push_back(*own);
    }
    // So do the buttons at the right, the lever's among them, which comes up beside the fight while the leader stands
    // on a crystal: a band that steps aside to the middle of a side must not cover one.
    const std::array<const Node*, 5> buttons{pullSwitch ? pullSwitch->node() : nullptr,
                                             cameraIn ? cameraIn->node() : nullptr, follow ? follow->node() : nullptr,
                                             followOn ? followOn->node() : nullptr,
                                             wyvelSkill ? wyvelSkill->node() : nullptr};
    for (const Node* button : buttons)
        if (button && button->IsActiveInTree())
            if (const std::optional<Rect> own = RelativeBounds(nullptr, *button)) callOuts.push_back(*own);
    AddPlacingWords(callOuts);
    // And so do the big signs across the screen, the start's, the time over's and the fall's: a band that would stand
    // over one goes to another place, or gives way until the sign has gone.
    for (const std::optional<Rect>& sign : _signRects)
        if (sign) callOuts.push_back(*sign);
    // And so does the sign that points the way on through a gate just opened, which the message tells of.
    if (!_wayOn && hud) _wayOn = hud->node()->GetComponentInChildren<WayOnMark>();
    if (const Node* pointer = _wayOn ? _wayOn->Pointer() : nullptr)
        if (const std::optional<Rect> own = RelativeBounds(nullptr, *pointer)) callOuts.push_back(*own);
    const Vec3 scale = msgMngr->node()->WorldScale();
    if (scale.x <= 0 || scale.y <= 0) return;
    // And so do the counters with their captions and the leader's panel, along the top, which the high row reaches.
    AddShownParts(killLog ? killLog->node()->Parent() : nullptr, Vec2(kNamedMargin) * Vec2(scale), callOuts);
    AddShownParts(leaderTopRoot.get(), Vec2(kNamedMargin) * Vec2(scale), callOuts);
    // And so do the counters of what has been picked up, the gold and the army held back, down the left side.
    AddShownParts(_ingameBag ? _ingameBag->node() : nullptr, Vec2(kNamedMargin) * Vec2(scale), callOuts);
    AddShownParts(_stealRoot.get(), Vec2(kNamedMargin) * Vec2(scale), callOuts);
    // And so do the crystals still to be pulled and the gates that they open, which the messages tell of, and the
    // gold boxes still shut, which the leader goes to: a message must not hide what it points to, nor where he goes.
    const Vec2 pad = Vec2(kNamedMargin) * Vec2(scale);
    for (const bool goldBoxes : {false, true}) {
        _switchSpots.clear();
        CollectSwitchSpots(goldBoxes, _switchSpots);
        for (const Vec3& spot : _switchSpots) {
            const Vec3 foot = View::WorldToScreenPos(spot);
            const Vec3 top = View::WorldToScreenPos(spot + Vec3(0, goldBoxes ? kBoxHeight : kNamedHeight, 0));
            if (foot.z <= 0 || top.z <= 0) continue;
            const Vec2 a(View::ScreenToHudPos(foot));
            const Vec2 b(View::ScreenToHudPos(top));
            callOuts.push_back({glm::min(a, b) - pad, glm::max(a, b) + pad});
        }
    }
    // A band that steps aside from its row while the leader walks up to a boss keeps clear of the ground between the
    // two as well, which the fight crosses and the boss comes down the screen over: one that stood there would be met
    // by them a moment later, and drop back to its own row.
    constexpr float kWalksUp = 30;  // metres from the boss
    std::optional<Rect> bossAhead = BossSeenAt(cam, pad);
    const Node* bossNode = cam ? cam->Boss() : nullptr;
    const Node* leader = bossAhead && bossNode ? cam->DefaultTarget() : nullptr;
    if (leader && leader->IsActiveInTree() && LengthXZ(bossNode->Position() - leader->Position()) <= kWalksUp) {
        if (const Vec3 feet = View::WorldToScreenPos(leader->Position()); feet.z > 0) {
            const Vec2 at(View::ScreenToHudPos(feet));
            bossAhead = Rect{glm::min(bossAhead->min, at - pad), glm::max(bossAhead->max, at + pad)};
        }
    }
    // What the test reads, gathered so that the test itself is small enough to be held without an allocation.
    const struct {
        const View::CamMngr* cam;
        Rect screen;
        Vec2 size;
        Vec3 scale;
        bool defense;
        std::optional<Rect> boss;
    } seen{cam, screen, size, scale, IsShown(defenseInputMngr), bossAhead};
    msgMngr->GiveWay(
        [this, &seen](const Node& band, Vec2 shift, bool placing) {
            const auto& [cam, screen, size, scale, defense, boss] = seen;
            const std::vector<Rect>& callOuts = _callOutRects;
            std::optional<Rect> bounds = cam && band.IsActiveInTree() ? RelativeBounds(nullptr, band) : std::nullopt;
            if (!bounds) return false;
            const Vec2 by = shift * Vec2(scale);
            const Rect moved{bounds->min + by, bounds->max + by};
            const auto over = [&](const Rect& rect) {
                const Vec2 common = Intersection(rect, moved).Size();
                return common.x > 0 && common.y > 0;
            };
            // While a boss is in sight, the camera frames him and keeps him clear of the bands' own row, and keeps the
            // fight about the leader clear of that row alone. Away from it a band keeps clear of the boss itself, from
            // his feet to his head and, as the leader walks up to him, down to the leader, and takes a place only where
            // no unit stands under it, as in a defence battle.
            const bool bossAside = msgMngr->At() + shift != Vec2(0) && cam->BossInSight();
            if (bossAside && (!boss || over(*boss))) return true;
            const bool overCallOut = std::ranges::any_of(callOuts, over);
            const Rect seenIn{(moved.min - screen.min) / size, (moved.max - screen.min) / size};
            if (overCallOut || cam->FightUnder(seenIn)) return true;
            // Any other unit under a band makes it fade out of the way where it stands. Only in a defence battle, whose
            // camera the player pans, does the column move for them, and away from its own row by a boss: elsewhere
            // the camera keeps the fight about the leader clear of the bands, and a column that moved for every unit
            // would lead it about.
            return (defense || bossAside || !placing) && cam->UnitsUnder(seenIn);
        },
        size.x / 2 / scale.x, LeaderSide(cam, *msgMngr->node()));
}

bool UIMngr::SwitchTaught() {
    if (!_switchCallOut && ingameRoot) {
        std::vector<ClearOfSwitches*> callOuts;
        ingameRoot->node()->GetComponentsInChildren(callOuts, true);
        for (ClearOfSwitches* callOut : callOuts)
            if (callOut && callOut->mark) _switchCallOut = callOut;
    }
    return _switchCallOut && _switchCallOut->node()->IsActiveInTree();
}

}  // namespace Ostrevan::Ingame::UI
