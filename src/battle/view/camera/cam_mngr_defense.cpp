// How the camera of a defence battle keeps the castle's army clear of the defence's buttons and lists.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "battle/view/camera/cam_mngr.h"
#include "battle/view/common/battle_ui.h"
#include "battle/view/hud/defense_hud.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::View {

namespace {

// The camera of a defence battle stands where the player panned it. The hero walks off on his own, as to a gold box
// down a ramp, and the squads of the barracks stand guard where they were placed: either may come to stand under the
// buttons in the bottom corners, where the player no longer sees him. The camera steps towards them, and draws back
// where the step alone does not clear them, no further than this from where the player left it, so that the castle
// stays in sight. The step is measured at the middles of those on the screen, by a margin.
constexpr float kDefenseLeadMax = 9;  // metres
constexpr float kDefensePullMax = 8;
constexpr int kDefensePullSteps = 4;
constexpr int kDefenseSearchSteps = 12;
// With the gold boxes, the way is tried in parts, and the camera may draw back a little further, to this many steps.
constexpr int kDefenseBoxParts = 8;
constexpr int kDefenseBoxPullSteps = 8;
constexpr float kDefenseMiddle = 0.5f;
constexpr float kDefenseMargin = 0.03f;  // in screen heights
// One of the army who walks out past a side of the screen is stepped for as far past it as this, in screen widths.
constexpr float kArmyLostReach = 0.2f;
// A barracks' count that reaches below the bottom edge is cut by it, up to where its top stands this far below it, in
// screen heights: further off, the barracks stands out of sight, where the player left it.
constexpr float kCountCutReach = 0.06f;
// The waves come in at the field's edges, and one edge stands under the clocks in the top right corner: the enemies
// there count as those under the buttons do, judged at about their middles, by a margin. On a screen narrower than
// this the army that fights them there, each of it within the reach below of one, counts too; and there, where no
// step clears them without taking the hero under the buttons at the bottom left, they are let be.
constexpr float kWaveCornerAspect = 2.2f;
constexpr float kWaveFoeMiddle = 1;       // metres
constexpr float kCornerFightReach = 4;    // metres
constexpr float kCastleHalfWidth = 2.2f;  // metres, to the outer side of a tower
constexpr std::array kCastleHeights{0.0f, 1.5f, 3.0f};
constexpr Vec2 kDefenseCornerSize{0.47f, 0.22f};
constexpr float kDefenseCornerMargin = 0.05f;

// A gold box at the screen's edge, half drawn beside the buttons there, is brought wholly in by drawing back, which
// brings it nearer the middle, by as little as does it and no further than this beyond the framing's own pull.
constexpr float kEdgeBoxPullMax = 8;  // metres
constexpr int kEdgeBoxPullSteps = 16;
constexpr float kEdgeBoxHalfWidth = 0.65f;  // metres, as the camera sees it: the box turns
constexpr float kEdgeBoxHalfDepth = 0.5f;
constexpr float kEdgeBoxTop = 0.95f;

// The waves come in at the field's edges, and on a narrow screen, as a 4:3 one, the place where one comes in may stand
// beyond the screen's side, so that its enemies walk in cut by it. The camera draws back, which brings them nearer the
// middle, and steps across towards that side, by as little as takes each enemy at the side, or this far beyond it in
// screen widths on his way in, wholly onto the screen, and keeps those wholly on it so, no further than this beyond
// the framing's own pull and step, and no further than keeps the castle, its army and the gold boxes as clear of the
// defence's buttons as they stood, and the boxes whole on the screen or out of it as the enemies are. An enemy is
// judged across the box about his figure, at his feet and his top. So is each corner of the place where a wave comes
// in, before any of it has: a framing that waits for the first of them to stand cut would come too late for him.
// The pull may go far: on a 4:3 screen the place at the right stands well beyond the side while the barracks' squads
// stand by the buttons at the bottom left, and a step across that brings the enemies in takes the squads under them,
// so that drawing back alone, which brings both nearer the middle, is what leaves either whole and clear.
constexpr float kEdgeFoeReach = 0.15f;
constexpr float kEdgeFoePullMax = 14;  // metres
constexpr int kEdgeFoePullSteps = 14;
constexpr float kEdgeFoeLeadMax = 6;  // metres
constexpr int kEdgeFoeLeadSteps = 6;
constexpr float kEdgeFoeHalfWidth = 0.6f;  // metres
constexpr float kEdgeFoeTop = 1.2f;

}  // namespace

std::optional<CamMngr::FightFraming> CamMngr::FrameDefenseWavesAtEdge(const Vec3& base,
                                                                      const std::optional<FightFraming>& framing) {
    IBattleUi* ui = IBattleUi::instance();
    const IDefenseInputMngr* panel = ui ? ui->GetDefenseInputMngr() : nullptr;
    // Under a finger, and where the player's own pan left the view, the map holds still as he left it.
    if (!framing || (_watched.waveFoes.empty() && _watched.waveGates.empty()) || !panel || panel->Handled() ||
        _defenseLetBe >= 0)
        return framing;
    std::vector<Vec3>& judged = _edgeFoes;
    judged = _watched.waveFoes;
    judged.insert(judged.end(), _watched.waveGates.begin(), _watched.waveGates.end());
    judged.insert(judged.end(), _watched.fieldBoxes.begin(), _watched.fieldBoxes.end());
    const MovedView moved = ViewMoved(_fightPull);
    const float margin = kDefenseMargin / std::max(_cam->aspect(), 1.0f);
    const Vec3 side = Normalized(FlatXZ(_cam->node()->Right())) * kEdgeFoeHalfWidth;
    // How an enemy stands across the screen: wholly in by the margin, out of sight, cut by a side, or out of sight
    // on his way in, near a side. One above or below the screen is the top's or the bottom's to judge.
    enum class Drawn { whole, out, cut, nearing };
    const auto drawnAt = [&](const Vec3& foe, const Vec3& root, float pull) {
        bool in = false, whole = true, near = false, upright = true;
        for (const float across : {-1.0f, 1.0f}) {
            for (const float up : {0.0f, kEdgeFoeTop}) {
                const Vec3 seen = moved.Of(foe + side * across + Vec3(0, up, 0), root, pull);
                upright = upright && seen.z > 0 && seen.y >= 0 && seen.y <= 1;
                in = in || (seen.z > 0 && seen.x >= 0 && seen.x <= 1);
                whole = whole && seen.z > 0 && seen.x >= margin && seen.x <= 1 - margin;
                near = near || (seen.z > 0 && seen.x >= -kEdgeFoeReach && seen.x <= 1 + kEdgeFoeReach);
            }
        }
        if (!upright) return Drawn::out;
        return whole ? Drawn::whole : in ? Drawn::cut : near ? Drawn::nearing : Drawn::out;
    };
    const Vec3 now = base + _fightLead;
    std::vector<Drawn> drawnNow;
    for (const Vec3& foe : judged) drawnNow.push_back(drawnAt(foe, now, _fightPull));
    // One wholly in now stays so, one cut or near a side comes wholly in, and one out of sight stays out or comes in.
    const auto cutCount = [&](const Vec3& lead, float pull) {
        int count = 0;
        for (size_t index = 0; index < drawnNow.size(); ++index) {
            const Drawn drawn = drawnAt(judged[index], base + lead, pull);
            count += drawn == Drawn::cut || (drawnNow[index] != Drawn::out && drawn != Drawn::whole);
        }
        return count;
    };
    // The castle, at its middle and its sides, its army, the gold boxes and the counts over the barracks stand no more
    // under the defence's buttons than they did.
    const Vec2 rectMargin(margin, kDefenseMargin);
    const Vec3 castle = _watched.castle.value_or(_defaultTarget ? _defaultTarget->Position() : base);
    const Vec3 castleSide = Normalized(FlatXZ(_cam->node()->Right())) * kCastleHalfWidth;
    const auto underAt = [&](const Vec3& point, const Vec3& lead, float pull, float marginShare = 1) {
        const Vec3 seen = moved.Of(point, base + lead, pull);
        const Vec2 by = rectMargin * marginShare;
        return seen.z > 0 && std::ranges::any_of(_defenseRects, [&](const Rect& rect) {
                   return seen.x >= rect.min.x - by.x && seen.x <= rect.max.x + by.x && seen.y >= rect.min.y - by.y &&
                          seen.y <= rect.max.y + by.y;
               });
    };
    const auto eachKeptClear = [&](const auto& visit) {
        for (const float across : {-1.0f, 0.0f, 1.0f})
            for (const float up : kCastleHeights) visit(castle + castleSide * across + Vec3(0, up, 0));
        for (const std::vector<Vec3>* units : {&_watched.army, &_watched.posts})
            for (const Vec3& unit : *units) visit(unit + Vec3(0, kDefenseMiddle, 0));
        for (const Vec3& box : _watched.fieldBoxes)
            for (const Vec3& spot : BoxSpots(box)) visit(spot);
        for (const SquadCount& count : _squadCounts) visit(count.spot);
    };
    // One of the army on the screen now whom a framing takes off it is lost to the player as surely as one under a
    // button: the framing that clears the hero of the button at the side by carrying him out past the edge clears
    // nothing.
    const auto onScreenAt = [&](const Vec3& point, const Vec3& lead, float pull) {
        const Vec3 seen = moved.Of(point, base + lead, pull);
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    };
    const auto underCount = [&](const Vec3& lead, float pull) {
        int count = 0;
        eachKeptClear([&](const Vec3& point) { count += underAt(point, lead, pull); });
        for (const Vec3& unit : _watched.army) {
            const Vec3 middle = unit + Vec3(0, kDefenseMiddle, 0);
            count += onScreenAt(middle, _fightLead, _fightPull) && !onScreenAt(middle, lead, pull);
        }
        return count;
    };
    // The picture glides to the framing, and each of them that stands clear of the buttons now stays so on the way,
    // judged without the margin: one within it now, as the hero walking up to a button at the side, is not taken on
    // under the button by the glide. The army on the screen now stays on it, to the framing's end: a glide across
    // for the waves carried the hero at the side under the button there and out past the edge, where he was lost.
    const auto glideClear = [&](const FightFraming& to) {
        bool clear = true;
        eachKeptClear([&](const Vec3& point) {
            if (!clear || underAt(point, _fightLead, _fightPull, 0)) return;
            for (const float share : {0.25f, 0.5f, 0.75f}) {
                const Vec3 lead = glm::mix(_fightLead, to.lead, share);
                clear = clear && !underAt(point, lead, std::lerp(_fightPull, to.pull, share), 0);
            }
        });
        for (const Vec3& unit : _watched.army) {
            const Vec3 middle = unit + Vec3(0, kDefenseMiddle, 0);
            if (!clear || !onScreenAt(middle, _fightLead, _fightPull)) continue;
            for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
                const Vec3 lead = glm::mix(_fightLead, to.lead, share);
                clear = clear && onScreenAt(middle, lead, std::lerp(_fightPull, to.pull, share));
            }
        }
        return clear;
    };
    // Across towards the side that the most of those to be taken in stand at.
    float sides = 0;
    for (size_t index = 0; index < drawnNow.size(); ++index) {
        if (drawnNow[index] != Drawn::cut && drawnNow[index] != Drawn::nearing) continue;
        sides += moved.Of(judged[index], now, _fightPull).x > 0.5f ? 1.0f : -1.0f;
    }
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * (sides >= 0 ? kEdgeFoeLeadMax : -kEdgeFoeLeadMax);
    const int underAtFraming = underCount(framing->lead, framing->pull);
    int fewest = cutCount(framing->lead, framing->pull);
    FightFraming found = *framing;
    // The least pull, and at it the least step across, that leaves none cut. Where every framing leaves some cut, the
    // one of those that leave the fewest nearest the picture as it stands: the least pull of them may lie far from it
    // and change from one frame to the next, and the picture would swing between such framings, or glide across the
    // screen and take the hero under a button at the side, while the enemies stood as cut as before.
    const auto wayFromNow = [&](const FightFraming& to) {
        return Length(to.lead - _fightLead) + std::abs(to.pull - _fightPull);
    };
    // Where the glide to the framing itself would take one under them, the picture stands as it is until one is found,
    // so long as it keeps them as clear as the framing does.
    if (!glideClear(found) && underCount(_fightLead, _fightPull) <= underAtFraming) {
        found = {_fightLead, _fightPull};
        fewest = cutCount(found.lead, found.pull);
    }
    float nearest = wayFromNow(found);
    for (int pullStep = 0; pullStep <= kEdgeFoePullSteps && fewest > 0; ++pullStep) {
        const float pull = framing->pull + kEdgeFoePullMax * static_cast<float>(pullStep) / kEdgeFoePullSteps;
        // The steps towards that side come first, then those towards the other: the side that the most stand at may
        // turn from one frame to the next as a wave comes in, while the picture still stands stepped the other way.
        for (int index = pullStep == 0 ? 1 : 0; index <= 2 * kEdgeFoeLeadSteps && fewest > 0; ++index) {
            const int leadStep = index <= kEdgeFoeLeadSteps ? index : kEdgeFoeLeadSteps - index;
            const FightFraming tried{framing->lead + across * (static_cast<float>(leadStep) / kEdgeFoeLeadSteps), pull};
            const int count = cutCount(tried.lead, tried.pull);
            if (count > fewest || underCount(tried.lead, tried.pull) > underAtFraming) continue;
            if (!glideClear(tried)) continue;
            const float way = wayFromNow(tried);
            if (count == fewest && way >= nearest) continue;
            fewest = count;
            nearest = way;
            found = tried;
        }
    }
    return found;
}

std::optional<CamMngr::FightFraming> CamMngr::FrameDefenseBoxesAtEdge(const Vec3& base,
                                                                      const std::optional<FightFraming>& framing) {
    IBattleUi* ui = IBattleUi::instance();
    const IDefenseInputMngr* panel = ui ? ui->GetDefenseInputMngr() : nullptr;
    // Under a finger, and where the player's own pan left the view, the map holds still as he left it.
    if (!framing || _watched.fieldBoxes.empty() || !panel || panel->Handled() || _defenseLetBe >= 0) return framing;
    const MovedView moved = ViewMoved(_fightPull);
    const Vec3 at = base + framing->lead;
    const float margin = kDefenseMargin / std::max(_cam->aspect(), 1.0f);
    // How a box stands, judged at the corners of the box about it as the camera sees it: wholly in by the margin, out
    // of sight, or cut by the edge.
    enum class Drawn { whole, out, cut };
    const Vec3 side = Normalized(FlatXZ(_cam->node()->Right())) * kEdgeBoxHalfWidth;
    const Vec3 back = Normalized(FlatXZ(_cam->node()->Forward())) * kEdgeBoxHalfDepth;
    const auto drawnAt = [&](const Vec3& box, const Vec3& root, float pull) {
        bool drawn = false, whole = true;
        for (const float across : {-1.0f, 1.0f}) {
            for (const float along : {-1.0f, 1.0f}) {
                for (const float up : {0.0f, kEdgeBoxTop}) {
                    const Vec3 seen = moved.Of(box + side * across + back * along + Vec3(0, up, 0), root, pull);
                    drawn = drawn || (seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1);
                    whole = whole && seen.z > 0 && seen.x >= margin && seen.x <= 1 - margin &&
                            seen.y >= kDefenseMargin && seen.y <= 1 - kDefenseMargin;
                }
            }
        }
        return whole ? Drawn::whole : drawn ? Drawn::cut : Drawn::out;
    };
    // The camera glides to the framing, and a box that it takes from wholly in to out of sight, or back, is cut on
    // the way: one wholly in now stays so, one out of sight stays out or comes wholly in, and one cut is not left so.
    const Vec3 now = base + _fightLead;
    std::vector<Drawn> drawnNow;
    for (const Vec3& box : _watched.fieldBoxes) drawnNow.push_back(drawnAt(box, now, _fightPull));
    const auto cutCount = [&](float pull) {
        int count = 0;
        for (size_t index = 0; index < drawnNow.size(); ++index) {
            const Drawn drawn = drawnAt(_watched.fieldBoxes[index], at, pull);
            count += drawn == Drawn::cut || (drawnNow[index] == Drawn::whole && drawn != Drawn::whole);
        }
        return count;
    };
    // The least pull that leaves the fewest cut: one box far below the edge may need more than the most.
    int fewest = cutCount(framing->pull);
    FightFraming found = *framing;
    for (int step = 1; step <= kEdgeBoxPullSteps && fewest > 0; ++step) {
        const float pull = framing->pull + kEdgeBoxPullMax * static_cast<float>(step) / kEdgeBoxPullSteps;
        if (const int count = cutCount(pull); count < fewest) {
            fewest = count;
            found.pull = pull;
        }
    }
    return found;
}

std::optional<CamMngr::FightFraming> CamMngr::FrameDefense(const Vec3& base) {
    IBattleUi* ui = IBattleUi::instance();
    const IDefenseInputMngr* panel = ui ? ui->GetDefenseInputMngr() : nullptr;
    if (!panel || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return FightFraming{};
    const FightFraming kept{_fightLead, _fightPull};
    const Vec3 home = _defaultTarget->Position();
    const bool panned = _defenseHome && Length(home - *_defenseHome) > PosToler;
    _defenseHome = home;
    panel->DrawnRects(_defenseRects);
    if (_defenseRects.empty()) return FightFraming{};
    // The camera stands drawn back by the pull that it has already: a pull is weighed against that one.
    const MovedView moved = ViewMoved(_fightPull);
    const Vec2 margin(kDefenseMargin / std::max(_cam->aspect(), 1.0f), kDefenseMargin);
    const auto under = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kDefenseMiddle, 0), at, pull);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
        return std::ranges::any_of(_defenseRects, [&](const Rect& rect) {
            return seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x &&
                   seen.y >= rect.min.y - margin.y && seen.y <= rect.max.y + margin.y;
        });
    };
    // One of the army who has walked out past a side of the screen, as the hero up the right side of the field past
    // the Rotate button, is as lost to the player as one under a button, and the camera steps for him as for those,
    // so long as he stands no further past it than this, in screen widths: one far off has gone about his own work.
    const auto lost = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kDefenseMiddle, 0), at, pull);
        return seen.z > 0 && seen.y >= 0 && seen.y <= 1 &&
               ((seen.x < 0 && seen.x >= -kArmyLostReach) || (seen.x > 1 && seen.x <= 1 + kArmyLostReach));
    };
    const auto armyUnder = [&](const Vec3& point, const Vec3& at, float pull) {
        return under(point, at, pull) || lost(point, at, pull);
    };
    const Vec2 corner = ui->HudCornerSize().value_or(kDefenseCornerSize) + kDefenseCornerMargin;
    const float aspect = _cam->aspect();
    const bool wideCorner = aspect >= kWaveCornerAspect;
    // On a narrower screen the corner, which reaches across most of the top where the kill log stands, is judged by
    // each of the counters in it as drawn.
    if (!wideCorner) ui->HudCounterRects(_counterRects);
    const auto inCorner = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kWaveFoeMiddle, 0), at, pull);
        if (seen.z <= 0 || seen.x > 1 || seen.y > 1) return false;
        if (wideCorner) return (1 - seen.x) * aspect < corner.x && seen.y > 1 - corner.y;
        return std::ranges::any_of(_counterRects, [&](const Rect& rect) {
            return seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x &&
                   seen.y >= rect.min.y - margin.y && seen.y <= rect.max.y + margin.y;
        });
    };
    // Those judged against the corner: every enemy, and on a narrower screen the army in a fight with one.
    std::vector<Vec3>& cornerJudged = _cornerJudged;
    cornerJudged = _watched.waveFoes;
    if (!wideCorner) {
        for (const Vec3& side : _watched.army) {
            if (std::ranges::any_of(_watched.waveFoes,
                                    [&](const Vec3& foe) { return Length(FlatXZ(foe - side)) <= kCornerFightReach; }))
                cornerJudged.push_back(side);
        }
    }
    // A gold box is broad and low: it counts where any of its middle, its sides and its front edge is under them.
    const auto boxUnder = [&](const Vec3& box, const Vec3& at, float pull) {
        return std::ranges::any_of(
            BoxSpots(box), [&](const Vec3& spot) { return under(spot - Vec3(0, kDefenseMiddle, 0), at, pull); });
    };
    // The count over a barracks of the squad it has out is read by the player, to know when to send more: it is hidden
    // where it stands under the buttons, and where it stands cut by the bottom edge below them.
    ui->SquadCounts(_squadCounts);
    const auto countUnder = [&](const SquadCount& count, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(count.spot, at, pull);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1) return false;
        const Rect drawn{Vec2(seen) + count.around.min, Vec2(seen) + count.around.max};
        if (drawn.min.y < 0 && drawn.max.y >= -kCountCutReach) return true;
        return std::ranges::any_of(_defenseRects, [&](const Rect& rect) {
            return drawn.max.x >= rect.min.x - margin.x && drawn.min.x <= rect.max.x + margin.x &&
                   drawn.max.y >= rect.min.y - margin.y && drawn.min.y <= rect.max.y + margin.y;
        });
    };
    // While the camera steps for the enemies in the corner, the gold boxes not yet opened count as the army does, so
    // long as a step clears them with the rest.
    bool withBoxes = false;
    // The places where the barracks send their squads out count as the squads do, so that those who come out there
    // are not drawn under the buttons before the camera has stepped for them.
    const auto underCount = [&](const Vec3& at, float pull) {
        const auto seenUnder = [&](const Vec3& point) { return under(point, at, pull); };
        const auto armySeenUnder = [&](const Vec3& point) { return armyUnder(point, at, pull); };
        const auto seenInCorner = [&](const Vec3& point) { return inCorner(point, at, pull); };
        const auto boxSeenUnder = [&](const Vec3& box) { return withBoxes && boxUnder(box, at, pull); };
        return static_cast<int>(std::ranges::count_if(_watched.army, armySeenUnder) +
                                std::ranges::count_if(_watched.posts, seenUnder) +
                                std::ranges::count_if(cornerJudged, seenInCorner) +
                                std::ranges::count_if(_watched.fieldBoxes, boxSeenUnder));
    };
    // A step for the enemies in the corner keeps the castle clear of the buttons as far as it stood clear of them: it
    // is broad, and its middle may stand clear while the towers at its side are behind a button. It is judged at its
    // foot, half way up and near its top, at its middle and at either side as the camera sees it, where it stands: the
    // camera looks at a place ahead of it, which the player pans.
    const Vec3 castle = _watched.castle.value_or(home);
    const Vec3 castleSide = Normalized(FlatXZ(_cam->node()->Right())) * kCastleHalfWidth;
    const auto castleUnder = [&](const Vec3& at, float pull) {
        int count = 0;
        for (const float across : {-1.0f, 0.0f, 1.0f})
            for (const float up : kCastleHeights)
                count += under(castle + castleSide * across + Vec3(0, up - kDefenseMiddle, 0), at, pull);
        return count;
    };
    const int castleUnderAtBase = castleUnder(base, 0);
    // So does it keep the counts over the barracks as clear as they stood: a step for the enemies in the far corner
    // carries those by the castle down towards the buttons in the near one.
    const auto countsUnder = [&](const Vec3& at, float pull) {
        return std::ranges::count_if(_squadCounts, [&](const auto& count) { return countUnder(count, at, pull); });
    };
    const auto countsUnderAtBase = countsUnder(base, 0);
    const auto keptClear = [&](const Vec3& at, float pull) {
        return castleUnder(at, pull) <= castleUnderAtBase && countsUnder(at, pull) <= countsUnderAtBase;
    };
    const auto stepClear = [&](const Vec3& at, float pull) { return underCount(at, pull) == 0 && keptClear(at, pull); };
    // Under a finger that pans the map or places something on it the map holds still, as it was framed. Those whom
    // the player's own pan left under the buttons are let be, and the picture stays where he left it, until one more
    // walks under them.
    if (panel->Handled() || panned) {
        _defenseLetBe = underCount(base + kept.lead, kept.pull);
        return kept;
    }
    if (_defenseLetBe >= 0) {
        const int count = underCount(base + kept.lead, kept.pull);
        if (count <= _defenseLetBe) {
            _defenseLetBe = count;
            return kept;
        }
        _defenseLetBe = -1;
    }
    // Towards the middle of those under them, from the place that the player looks at.
    Vec3 toward{0};
    int count = 0, ownCount = 0;
    const auto aim = [&](bool towardBoxes) {
        Vec3 sum{0};
        count = 0;
        for (const std::vector<Vec3>* points : {&_watched.army, &_watched.posts}) {
            for (const Vec3& point : *points) {
                if (!(points == &_watched.army ? armyUnder(point, base, 0) : under(point, base, 0))) continue;
                sum += point;
                ++count;
            }
        }
        if (towardBoxes) {
            for (const Vec3& box : _watched.fieldBoxes) {
                if (!boxUnder(box, base, 0)) continue;
                sum += box;
                ++count;
            }
        }
        ownCount = count;
        for (const Vec3& foe : cornerJudged) {
            if (!inCorner(foe, base, 0)) continue;
            sum += foe;
            ++count;
        }
        if (count == 0) return false;
        toward = FlatXZ(sum / static_cast<float>(count) - home);
        if (Length(toward) > kDefenseLeadMax) toward = Normalized(toward) * kDefenseLeadMax;
        return true;
    };
    const auto search = [&]() -> std::optional<FightFraming> {
        const bool boxes = withBoxes && !_watched.fieldBoxes.empty();
        const int pullSteps = boxes ? kDefenseBoxPullSteps : kDefensePullSteps;
        for (int pullStep = 0; pullStep <= pullSteps; ++pullStep) {
            const float pull = kDefensePullMax * static_cast<float>(pullStep) / kDefensePullSteps;
            // Drawing back alone brings the enemies in the corner and the buildings about the castle nearer the
            // middle together.
            if (count > ownCount && stepClear(base, pull)) return FightFraming{kZero3, pull};
            // A gold box at one side may go under the buttons on the way to a step that clears the rest, so that
            // with the boxes the way is tried in parts.
            float near = 0, far = 1;
            if (boxes || !wideCorner) {
                int part = 1;
                while (part <= kDefenseBoxParts &&
                       !stepClear(base + toward * (static_cast<float>(part) / kDefenseBoxParts), pull))
                    ++part;
                if (part > kDefenseBoxParts) continue;
                near = static_cast<float>(part - 1) / kDefenseBoxParts;
                far = static_cast<float>(part) / kDefenseBoxParts;
            } else if (!stepClear(base + toward, pull)) {
                continue;
            }
            // The least step that clears them.
            for (int step = 0; step < kDefenseSearchSteps; ++step) {
                const float mid = (near + far) / 2;
                (stepClear(base + toward * mid, pull) ? far : near) = mid;
            }
            return FightFraming{toward * far, pull};
        }
        return std::nullopt;
    };
    // A step for the enemies in the corner keeps the gold boxes clear of the buttons as well: it goes towards the
    // rest while it keeps the boxes clear, and else towards the boxes under them as well. Without such a step the
    // boxes are let be, as the player left them.
    bool cornered = std::ranges::any_of(cornerJudged, [&](const Vec3& foe) { return inCorner(foe, base, 0); });
    if (cornered) {
        withBoxes = true;
        for (const bool towardBoxes : {false, true}) {
            if (!aim(towardBoxes)) continue;
            if (const std::optional<FightFraming> found = search()) return found;
        }
        withBoxes = false;
        // On a narrower screen a fight in the corner that no step clears with the rest is let be there: going as far
        // as the camera may for it would take the hero under the buttons at the bottom.
        if (!wideCorner) {
            cornerJudged.clear();
            cornered = false;
        }
    }
    // Where no step clears the gold boxes with the rest, the camera frames the rest alone.
    if (underCount(base, 0) == 0) return FightFraming{};
    aim(false);
    if (const std::optional<FightFraming> found = search()) return found;
    // Nothing clears them all: the camera goes as far as it may, which brings them nearest the middle, but not so far
    // for the enemies in the corner that the castle goes under the buttons, nor, drawn back as far as it may for the
    // gold boxes, so far that a box goes under them.
    if (cornered && count > ownCount && !_watched.fieldBoxes.empty()) {
        const float pull = kDefensePullMax * static_cast<float>(kDefenseBoxPullSteps) / kDefensePullSteps;
        const auto boxesUnder = [&](const Vec3& at) {
            return std::ranges::count_if(_watched.fieldBoxes, [&](const Vec3& box) { return boxUnder(box, at, pull); });
        };
        if (boxesUnder(base) == 0) {
            for (int part = kDefenseBoxParts; part > 0; --part) {
                const Vec3 lead = toward * (static_cast<float>(part) / kDefenseBoxParts);
                if (boxesUnder(base + lead) == 0 && keptClear(base + lead, pull)) return FightFraming{lead, pull};
            }
            if (countsUnder(base, pull) <= countsUnderAtBase) return FightFraming{kZero3, pull};
        }
    }
    if (count > ownCount && castleUnder(base + toward, kDefensePullMax) > castleUnderAtBase) return FightFraming{};
    // Where the whole step would take a barracks' count under the buttons, it goes as far towards them as keeps it
    // clear.
    if (countsUnder(base + toward, kDefensePullMax) <= countsUnderAtBase) return FightFraming{toward, kDefensePullMax};
    for (int part = kDefenseBoxParts - 1; part > 0; --part) {
        const Vec3 lead = toward * (static_cast<float>(part) / kDefenseBoxParts);
        if (countsUnder(base + lead, kDefensePullMax) <= countsUnderAtBase) return FightFraming{lead, kDefensePullMax};
    }
    return countsUnder(base, kDefensePullMax) <= countsUnderAtBase ? FightFraming{kZero3, kDefensePullMax}
                                                                   : FightFraming{};
}

}  // namespace Ostrevan::Ingame::View
