// What stands over units, and loot.
#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/ingame_bag.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/timer_bar.h"
#include "battle/ui/input/attack_button.h"
#include "battle/ui/input/joystick.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/view/hud/hud_space.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "outgame/shell/widgets/change_digit.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UI {

namespace {

// Measures where the battle's counters, buttons, cards and captions stand, and puts up the texts,
// bars, timers and markers over units, along with the count of stolen loot. The measuring methods
// take world bounds from RelativeBounds and divide them by the size of UiSpace::ScreenRect(), so
// that their callers get shares of the screen. The making methods draw from _pools and do nothing,
// or give null, while it is unset. The widgets they make are given _pools->items, the list that
// SquadCounts later walks to find the timers. Stolen gold and keys gather in _stealGolds and
// _stealKeys, which UpdateSteal brings to the digits.
constexpr float kKillingHitScale = 1.7f;
// Up to this much gold flies coin by coin, and more as one coin for so many.
constexpr int kGoldPerCoin = 10;

// The pool of the unit's own template, where it has one.
template <class T>
MonoPool<T>* PoolOf(const Node* prefab, MonoPoolSet<T>& poolSet, MonoPool<T>* usual) {
    // A prefab without a T of its own falls back to the usual pool, so units with and without
    // their own template can be made by one call.
    T* own = HudPools::PartOf<T>(prefab);
    return own ? poolSet.GetPool(own) : usual;
}

}  // namespace

Camera* UIMngr::GetHudCamera() {
    return UiRoot::camera();
}

// Measures from the screen's top right corner to the far edges of what stands there. Both sides
// are divided by the height, so x is in screen heights too: on a 1600 by 900 screen, a block
// reaching 450 in from the right and 180 down gives (0.5, 0.2).
std::optional<Vec2> UIMngr::HudCornerSize() {
    // Hidden ones count too, so that the corner does not shrink and grow as the log's lines come and go.
    std::optional<Rect> corner;
    // The first bounds found start the union and later ones widen it. A node that cannot be
    // measured leaves it as it was.
    const auto include = [&corner](const std::optional<Rect>& bounds) {
        if (bounds)
            corner = corner ? Rect{glm::min(corner->min, bounds->min), glm::max(corner->max, bounds->max)} : *bounds;
    };
    for (const Node* node :
         {settingButton ? settingButton->node() : nullptr, clock ? clock->node() : nullptr, starTimeRoot.get(),
          goalCount ? goalCount->node() : nullptr, killLog ? killLog->node() : nullptr}) {
        if (node) include(RelativeBounds(nullptr, *node, true));
    }
    // The log's last line stands as many spacings below its first as it shows lines.
    if (const Node* line = killLog && killLog->_timedMsg ? killLog->_timedMsg->node() : nullptr) {
        if (std::optional<Rect> bounds = RelativeBounds(nullptr, *line, true)) {
            // The spacing is turned into world space, as the bounds are. With a _maxCount of 4 and
            // an unscaled spacing of -30 in y, the last line lies 90 below the first, and the
            // corner grows to hold it.
            const Vec3 step =
                killLog->node()->TransformDirection(killLog->_spacing) * static_cast<float>(killLog->_maxCount - 1);
            include(Rect{bounds->min + Vec2(step), bounds->max + Vec2(step)});
        }
    }
    const Rect screen = UiSpace::ScreenRect();
    const float height = screen.Size().y;
    if (!corner || height <= 0) return std::nullopt;
    return Vec2(screen.max.x - corner->min.x, screen.max.y - corner->min.y) / height;
}

// The result comes from _keptSquadCounts, which outlives the call. A timer that shows its label
// now renews the entry of its barracks, and one that does not leaves the last known rectangle in
// use. A barracks is therefore missing here until its label has shown during some call.
void UIMngr::SquadCounts(std::vector<View::SquadCount>& counts) {
    counts.clear();
    const Vec2 size = UiSpace::ScreenRect().Size();
    if (!_pools || size.x <= 0 || size.y <= 0) return;
    // The timers over the units that show a count: the barracks' own.
    for (const IHudItem* item = _pools->items.GetNextHudItem(); item; item = item->GetNextHudItem()) {
        // The list also holds the texts, bars and markers made below, so the cast picks out the
        // timers.
        const auto* timer = FastCast<const TimerBar>(item);
        if (!timer || !timer->label || !timer->label->IsEnabled() || !timer->node()->IsActiveInTree() ||
            !timer->anchor())
            continue;
        const std::optional<Rect> bounds = RelativeBounds(nullptr, *timer->node());
        if (!bounds) continue;
        const Vec2 at(timer->anchor()->Get2dPos());
        // Kept relative to the anchor, so that it still fits once the view has moved. On a 1000 by
        // 500 screen, with the anchor at (400, 200), bounds from (380, 230) to (420, 250) become
        // (-0.02, 0.06) to (0.02, 0.1).
        const Rect around{(bounds->min - at) / size, (bounds->max - at) / size};
        // One entry for each anchor: a second sighting replaces the rectangle instead of adding
        // another.
        const auto kept = std::ranges::find_if(
            _keptSquadCounts, [&](const KeptSquadCount& count) { return count.anchor.get() == timer->anchor(); });
        if (kept == _keptSquadCounts.end())
            _keptSquadCounts.push_back({timer->anchor(), around});
        else
            kept->around = around;
    }
    // Those of the barracks standing whose squads are whole now count too, where theirs will show again.
    std::erase_if(_keptSquadCounts,
                  [](const KeptSquadCount& count) { return !count.anchor || !count.anchor->node()->IsActiveInTree(); });
    // This loop uses the anchors unchecked, so it has to come after the erasing of those that are
    // gone or inactive. The position is the node's own in the world, while the rectangle is a
    // screen share around it.
    for (const KeptSquadCount& count : _keptSquadCounts)
        counts.push_back({count.anchor->node()->Position(), count.around});
}

// Covers the same widgets as HudCornerSize, but as separate rectangles and only while they show,
// so the gaps between them stay free. Shares run from the screen's lower left: on a 1000 by 500
// screen starting at zero, (800, 400) becomes (0.8, 0.8). The list is cleared before any return,
// so old rectangles do not linger.
void UIMngr::HudCounterRects(std::vector<Rect>& rects) {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (size.x <= 0 || size.y <= 0) return;
    for (const Node* node :
         {settingButton ? settingButton->node() : nullptr, clock ? clock->node() : nullptr, starTimeRoot.get(),
          goalCount ? goalCount->node() : nullptr, killLog ? killLog->node() : nullptr}) {
        if (!node || !node->IsActiveInTree()) continue;
        if (const std::optional<Rect> bounds = RelativeBounds(nullptr, *node))
            rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    }
}

// The same measure as HudCornerSize, for the pause button alone. While the button is hidden there
// is no corner to give, whereas HudCornerSize would still count it.
std::optional<Vec2> UIMngr::HudPauseCornerSize() {
    const Node* pause = settingButton ? settingButton->node() : nullptr;
    if (!pause || !pause->IsActiveInTree()) return std::nullopt;
    const std::optional<Rect> bounds = RelativeBounds(nullptr, *pause);
    const Rect screen = UiSpace::ScreenRect();
    const float height = screen.Size().y;
    if (!bounds || height <= 0) return std::nullopt;
    return Vec2(screen.max.x - bounds->min.x, screen.max.y - bounds->min.y) / height;
}

// Takes the panel's direct children one by one, so that the empty ground between them is not
// reported as covered.
void UIMngr::HudLeaderPanelRects(std::vector<Rect>& rects) {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    const Node* panel = leaderTopRoot.get();
    if (!panel || !panel->IsActiveInTree() || size.x <= 0 || size.y <= 0) return;
    const Node* alarm = leaderHpWarning ? leaderHpWarning->node() : nullptr;
    for (int index = 0; index < panel->ChildCount(); ++index) {
        const Node* part = panel->Child(index);
        if (!part || part == alarm || !part->IsActiveInTree()) continue;
        if (const std::optional<Rect> bounds = RelativeBounds(nullptr, *part))
            rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    }
}

std::optional<Vec2> UIMngr::HudLeaderCornerSize() {
    // Without the panel's root, the health bar alone stands for the panel.
    const Node* panel = leaderTopRoot ? leaderTopRoot.get() : leaderHpBar ? leaderHpBar->node() : nullptr;
    if (!panel) return std::nullopt;
    // The alarm of low health glows around the whole screen's edge and hides nothing: the corner is the panel's own.
    const Node* alarm = leaderHpWarning ? leaderHpWarning->node() : nullptr;
    std::optional<Rect> bounds;
    const auto include = [&bounds](const Node& node) {
        if (const std::optional<Rect> part = RelativeBounds(nullptr, node, false))
            bounds = bounds ? Rect{glm::min(bounds->min, part->min), glm::max(bounds->max, part->max)} : *part;
    };
    // The alarm can be left out only by going through the panel's children, which works when it is
    // one of them. Otherwise the panel is measured in one piece.
    if (alarm && alarm->Parent() == panel) {
        for (int index = 0; index < panel->ChildCount(); ++index)
            if (const Node* part = panel->Child(index); part && part != alarm) include(*part);
    } else {
        include(*panel);
    }
    const Rect screen = UiSpace::ScreenRect();
    const float height = screen.Size().y;
    if (!bounds || height <= 0) return std::nullopt;
    // Here the corner is the top left: x runs from the left edge to the panel's right side, y from
    // the top down to its lowest point, both in screen heights.
    return Vec2(bounds->max.x - screen.min.x, screen.max.y - bounds->min.y) / height;
}

void UIMngr::HudControlRects(std::vector<Rect>& rects) {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // Takes a null node and skips what has no bounds, but does not ask whether the node is active.
    // Both uses below check that first.
    const auto add = [&](const Node* node) {
        const std::optional<Rect> bounds = node ? RelativeBounds(nullptr, *node) : std::nullopt;
        if (bounds) rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    };
    // The stick's own widget is the area that takes the touch, most of the screen's left: what it draws is its parts.
    if (const Node* stick = moveJoystick && moveJoystick->node()->IsActiveInTree() ? moveJoystick->node() : nullptr) {
        for (int index = 0; index < stick->ChildCount(); ++index)
            if (const Node* part = stick->Child(index); part && part->IsActiveInTree()) add(part);
    }
    // The widgets are of different types, so they are listed as plain components, of which only
    // the node is needed.
    const std::initializer_list<const Component*> buttons = {attack.get(),     follow.get(),   followOn.get(),
                                                             pullSwitch.get(), cameraIn.get(), wyvelSkill.get()};
    for (const Component* control : buttons)
        if (control && control->node()->IsActiveInTree()) add(control->node());
}

// Unlike HudControlRects, this gives the switch's place even while it is hidden.
std::optional<Rect> UIMngr::HudSwitchRect() {
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (!pullSwitch || size.x <= 0 || size.y <= 0) return std::nullopt;
    // Hidden, it is laid out only as it is shown: its place is taken from its anchor meanwhile.
    Node& node = *pullSwitch->node();
    // This has to come before the measuring, which would otherwise read the place from an earlier
    // layout. It does move the hidden node.
    if (!node.IsActiveInTree()) UpdateAnchorsInTree(node);
    const std::optional<Rect> bounds = RelativeBounds(nullptr, node, true);
    if (!bounds) return std::nullopt;
    return Rect{(bounds->min - screen.min) / size, (bounds->max - screen.min) / size};
}

void UIMngr::HudDeckRects(std::vector<Rect>& rects) {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // This one checks for activity itself, so the bar and the skills can be passed on as they are,
    // null or hidden.
    const auto add = [&](const Node* node) {
        const std::optional<Rect> bounds =
            node && node->IsActiveInTree() ? RelativeBounds(nullptr, *node) : std::nullopt;
        if (bounds) rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    };
    add(leaderSpBar ? leaderSpBar->node() : nullptr);
    // The first of the skills is the Wyvel's, which stands with the buttons.
    for (size_t index = 1; index < _skills.size(); ++index) add(_skills[index] ? _skills[index]->node() : nullptr);
}

// The caption line's top edge as a share of the height from the bottom, known even before a
// message shows. With a screen from 0 to 900 and the line's top at 720, it is 0.8.
std::optional<float> UIMngr::HudCaptionTop() {
    const Node* line = msgMngr && msgMngr->_timedMsg ? msgMngr->_timedMsg->node() : nullptr;
    const Rect screen = UiSpace::ScreenRect();
    const std::optional<Rect> bounds = line ? RelativeBounds(nullptr, *line, true) : std::nullopt;
    if (!bounds || screen.Size().y <= 0) return std::nullopt;
    return (bounds->max.y - screen.min.y) / screen.Size().y;
}

void UIMngr::HudCaptionRects(std::vector<Rect>& rects) {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (!msgMngr || size.x <= 0 || size.y <= 0) return;
    // The bands are gathered in a member, so that repeated calls can reuse its storage.
    msgMngr->ShownBands(_captionBands);
    for (const Node* band : _captionBands) {
        const std::optional<Rect> bounds = band->IsActiveInTree() ? RelativeBounds(nullptr, *band) : std::nullopt;
        if (bounds) rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    }
}

// The side picks the set of pools, then the amount and the critical and lasting flags pick the
// text within it. A killing hit is drawn 1.7 times as large.
void UIMngr::ShowDamageText(Anchor* anchor, float hpChange, bool isPlayerUnit, float randomPower, bool isCri,
                            bool isDot, bool isKilled) {
    if (!_pools) return;
    const HudPools::Side& side = isPlayerUnit ? _pools->player : _pools->enemy;
    DamageText* text = DamageText::Make(anchor, side.TextPool(hpChange, isCri, isDot), &_pools->items);
    // The pool is picked by the unrounded change, and only the number shown is made whole.
    if (text) text->ShowDamage(ToInt(hpChange), randomPower, isKilled ? kKillingHitScale : 1, isKilled);
}

void UIMngr::ShowSpText(Anchor* anchor, int value) {
    if (!_pools) return;
    // Fixed values stand in for the random power and the size, as these texts have neither spread
    // nor a killing blow.
    if (DamageText* text = DamageText::Make(anchor, _pools->spText.get(), &_pools->items))
        text->ShowDamage(value, 1, 1, false);
}

void UIMngr::ShowImmuneText(Anchor* anchor, float randomPower) {
    if (!_pools) return;
    if (DamageText* text = DamageText::Make(anchor, _pools->immuneText.get(), &_pools->items)) text->Show(randomPower);
}

// The caller gets null when there are no pools, so the result has to be checked before use. The
// unit's own bar goes before the usual one of its side.
View::IHeadHpBar* UIMngr::MakeHeadHpBar(Node* prefab, bool isPlayerUnit, Anchor* anchor,
                                        Container<View::IHeadHpBar>* container) {
    if (!_pools) return nullptr;
    const HudPools::Side& side = isPlayerUnit ? _pools->player : _pools->enemy;
    return HeadHpBar::Make(anchor, container, PoolOf(prefab, _pools->hpBars, side.hpBar), &_pools->items);
}

// Differs from MakeBuildTimer only in the usual pool. Prefabs with a timer of their own share
// _pools->timers in both.
View::ITimerBar* UIMngr::MakeSummonTimer(Node* prefab, Anchor* anchor, Container<View::ITimerBar>* container) {
    if (!_pools) return nullptr;
    return TimerBar::Make(anchor, container, PoolOf(prefab, _pools->timers, _pools->summonTimer), &_pools->items);
}

View::ITimerBar* UIMngr::MakeBuildTimer(Node* prefab, Anchor* anchor, Container<View::ITimerBar>* container) {
    if (!_pools) return nullptr;
    return TimerBar::Make(anchor, container, PoolOf(prefab, _pools->timers, _pools->buildTimer), &_pools->items);
}

// This marker and the three kinds after it take no prefab: each has a single pool for both sides.
View::IFollow* UIMngr::MakeFollow(Anchor* anchor, Container<View::IFollow>* container) {
    return _pools ? Follow::Make(anchor, container, _pools->follow.get(), &_pools->items) : nullptr;
}

View::IAttack* UIMngr::MakeAttack(Anchor* anchor, Container<View::IAttack>* container) {
    return _pools ? Attack::Make(anchor, container, _pools->attack.get(), &_pools->items) : nullptr;
}

View::ICombat* UIMngr::MakeCombat(Anchor* anchor, Container<View::ICombat>* container) {
    return _pools ? Combat::Make(anchor, container, _pools->combat.get(), &_pools->items) : nullptr;
}

View::IIcon2dIn3d* UIMngr::MakeExplorerBox(Anchor* anchor, Container<View::IIcon2dIn3d>* container) {
    return _pools ? Icon2dIn3d::Make(anchor, container, _pools->explorerBox.get(), &_pools->items) : nullptr;
}

// The range is read from the prefab itself, so no marker has to be made first. Without a marker on
// it, both ends are 0.
void UIMngr::GetFollowingRandomCount(int& min, int& max) {
    const Follow* marker = HudPools::PartOf<Follow>(followPrefab);
    min = marker ? marker->countMin : 0;
    max = marker ? marker->countMax : 0;
}

void UIMngr::ShowMimicGem(Vec3 pos, int amount, const Asset<Atlas>& atlas, const std::string& spriteName) {
    MonoPool<MimicGem>* pool = _pools ? _pools->mimicGem.get() : nullptr;
    // The gem is handed its pool because nothing here keeps hold of it afterwards.
    if (MimicGem* gem = pool ? pool->GetItem() : nullptr) gem->Show(pos, amount, atlas, spriteName, pool);
}

// Sets the digits straight to zero, where UpdateSteal has them count to the new total.
void UIMngr::ResetSteal() {
    _stealGolds = _stealKeys = 0;
    if (_goldStealDigit) _goldStealDigit->SetValue(0);
    if (_keyStealDigit) _keyStealDigit->SetValue(0);
}

void UIMngr::UpdateSteal() {
    if (_goldStealDigit) _goldStealDigit->CountTo(_stealGolds);
    if (_keyStealDigit) _keyStealDigit->CountTo(_stealKeys);
}

void UIMngr::ShowStealUp(int goldUp, int keyUp) {
    _stealGolds += goldUp;
    // The amount of keys serves only as a yes or no: any but 0 adds one key, up to the user's
    // limit. With a limit of 5, a count of 4 becomes 5 and then stays there. Without a user the
    // keys do not change.
    if (const User* user = keyUp ? CurrentUser() : nullptr)
        _stealKeys = std::min(_stealKeys + 1, user->GetBoxKeyLimit());
    UpdateSteal();
}

// The box's gold shows at once, but the totals wait for the particles' callback. Where there is no
// gold, or nothing to fly it with, they are raised directly, so a key alone still counts.
void UIMngr::ShowStealUp(Vec3 pos, int goldUp, int keyUp) {
    ShowBoxGold(pos, goldUp);
    if (goldUp < 1 || !_particle || !_stealParticleParam) return ShowStealUp(goldUp, keyUp);

    // Turning a world place into a HUD place takes both cameras. Without them the coins set out
    // from where the start node already is.
    if (_stealParticleStartTr && Camera::main() && GetHudCamera()) {
        _stealParticleStartTr->SetPosition(View::WorldToHudPos(pos));
    }
    // The handle lets the callback pass quietly if the manager is gone by the time it runs.
    const auto countUp = [self = Handle(this), goldUp, keyUp] {
        if (self) self->ShowStealUp(goldUp, keyUp);
    };
    // 10 gold flies as 10 coins, 11 as 1 and 25 as 2, since the division drops the rest. Only the
    // coins are fewer: countUp still adds the full amount.
    _particle->SpreadParticles(goldUp <= kGoldPerCoin ? goldUp : goldUp / kGoldPerCoin, "", _stealParticleStartTr,
                               &*_stealParticleParam, {}, countUp);
}

void UIMngr::ClearIngameBag() {
    if (_ingameBag) _ingameBag->Clear();
}

// Without a bag the reward is simply not shown here.
void UIMngr::AddToBag(Vec3 pos, const RewardFigure* reward, std::optional<Vec3> taker) {
    if (_ingameBag) _ingameBag->AddToBag(pos, reward, taker);
}

}  // namespace Ostrevan::Ingame::UI
