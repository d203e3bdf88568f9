#include "battle/view/camera/cam_mngr.h"

#include <limits>
#include <span>
#include <type_traits>

#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/battle_ui.h"
#include "battle/view/common/view_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/services/preferences.h"
#include "engine/ui/label.h"

namespace Ostrevan::Ingame::View {

using Setting::SharedSystemData;

namespace {

// The pitch that the rig's camera is authored with; the tuning label adds it to the root's.
constexpr float kLabelPitchOffset = 35;

// How far a boss on the right draws the camera to his side, by his distance: not at all in a fight or far out of
// sight, fully in between.
constexpr float kBossLeadNear = 10;
constexpr float kBossLeadFull = 14;
constexpr float kBossLeadFar = 30;
constexpr float kBossLeadOff = 38;
constexpr float kBossLeadMax = 6;
constexpr float kWideAspect = 16.0f / 9;
constexpr float kUltraWideAspect = 64.0f / 27;
constexpr float kNarrowAspect = 4.0f / 3;
constexpr float kNarrowNearer = 0.1f;   // of the camera's distance, on a 4:3 screen
constexpr float kBossPullBack = 6;      // and back by as much, at the fullest lead
constexpr float kBossLeadSpeed = 3;     // metres a second
constexpr float kBossFightLead = 0.5f;  // of how much nearer the camera a boss in the fight stands
constexpr float kBossFightLeadMax = 3;  // towards one beyond the leader
// And towards one nearer the camera: far enough to frame a boss whom the leader has walked past to the far edge of his
// ring, and the army's fight about him, above the cards.
constexpr float kBossFightLeadBack = 6;

// A boss who would still stand in the top right corner, where the counters, the clocks and the kill log are, turns
// the camera towards him, about the leader, who keeps his place. The corner is measured in screen heights from the
// top right, since the HUD scales with the height, and taken from the HUD's widgets; these are for a battle without a
// HUD. A boss a little out of it keeps the turn, so that it does not come and go as he walks along its edge.
constexpr Vec2 kHudCornerSize{0.47f, 0.22f};
constexpr float kHudCornerMargin = 0.05f;  // how far out of it he is framed
// A crystal still to be pulled, and the gate that it opens, are kept in sight within this many metres of the leader,
// judged at their feet and their middle, this far in from the screen's edges.
constexpr float kNamedReach = 18;
constexpr float kNamedMiddle = 0.75f;
constexpr float kNamedSide = 0.04f;
// How far either side of its middle, across the screen, the crystal's rock stands: it is kept whole on the screen.
constexpr float kNamedHalfWidth = 1;
// The height over the leader's feet of his bar and crown, which the step towards them keeps out of the counters too.
constexpr float kNamedLeaderCrown = 3;
// Where the sign over the crystal that a lesson points at is drawn, its tip and its top, in metres over the crystal's
// foot, and how near the leader stands on the crystal, with no sign.
constexpr float kTaughtSignTip = 1.8f;
constexpr float kTaughtSignTop = 3.5f;
constexpr float kTaughtOnIt = 2;
constexpr float kHudCornerHold = 0.1f;
constexpr float kHudCornerLead = 0.1f;  // and further, while he is still to come into sight
constexpr float kBossMiddle = 1.0f;     // the height on a boss that is framed, so that his head clears it too
constexpr float kCornerTurnMax = 30;    // degrees
constexpr float kCornerTurnSpeed = 12;  // degrees a second
constexpr int kPauseSweepSteps = 8;     // how finely a turn's way is judged against the pause button
constexpr float kPauseSweepAhead = 4;   // degrees, how much of that way
// And more, by so much of the way still to go a second, so that one who swings into the corner at once is soon out of
// it again, while a small change stays gentle. Easing back stays slow, and so does a turn about the boss, who comes in
// at the side, where a quick turn would swing him up into the corner; drawing back for him brings him nearer the middle
// and hurries as for any other, so that he is out of the corner soon after he comes in. The turn hurries only as a look
// at a place ends, when the picture is on its way back to the leader: at other times it would swing the way that a held
// stick or held keys walk him.
constexpr float kCornerCatchUp = 3;
constexpr float kLookEndCatchUp = 2;  // seconds after a look in which the turn hurries
constexpr float kCornerPullMax = 24;
constexpr float kCornerPullSpeed = 6;   // metres a second
constexpr float kCornerTiltMax = 6;     // degrees
constexpr float kCornerTiltSpeed = 6;   // degrees a second
constexpr float kFoeCornerPullMax = 6;  // metres, for a foe who is not the boss
// How many degrees short of its most the turn has gone as far as it goes.
constexpr float kTurnSpentSlack = 0.5f;
// A boss in his ring comes into sight over the top as the leader walks up to it, and would stand there with his head
// cut off by the top edge while the leader stands at the ring's edge: once he is this near, the camera looks up as far
// as brings his head under the top, which the leader, framed well above the captions, has room for. One farther off is
// still coming in over the top, as all that lies ahead does, and drawing back for him would shrink the leader.
constexpr float kBossHeadReach = 28;      // metres, a little beyond the ring's edge, so that the look is there in time
constexpr float kBossHead = 4;            // metres, the top of a tall boss's head
constexpr float kBossHeadMargin = 0.04f;  // in screen heights, under the top edge
constexpr float kBossHeadComing = 0.3f;   // and how far over it his feet may stand
// A boss who leaps rises faster than the camera turns or draws back: from the moment that he leaves the ground he is
// framed in the corner by his head as it will stand at the top of his leap, so that the camera is on its way out of
// the counters' corner as he comes up into it. The ground that he stands on is taken to be where he stood lowest,
// followed up no faster than he walks up a slope, while a leap carries him up far faster.
constexpr float kLeapLifted = 0.3f;   // metres over his ground
constexpr float kLeapTop = 4;         // metres, as high as a boss's leap carries him
constexpr float kBossClimbSpeed = 2;  // metres a second
constexpr float kLeapHighest = 8;     // metres over his ground, beyond which he has not leapt but been set down
// On a screen narrower than 16:9, where the corner takes a larger share of the width, a gold box far up the way that
// is drawn in it is turned for as a foe is, as far and as quickly, but never while the player steers, since the turn
// would bend his walk: looking up for him would take the leader down onto the captions. The turn holds until the
// leader comes up to the boss, who is framed then: eased back as the boss comes near, it would swing the box back into
// the corner as he walks up to it. For a box in the corner on the screen the camera draws back a little as well: two
// boxes on either side of the way come in at the two top corners together, and the turn that takes one out of the
// counters takes the other under the leader's bar, while drawing back brings both nearer the middle. It draws back no
// further, which would shrink the leader. On a wider screen the way ahead comes in left of the corner, and a turn there
// would only change the way that the keys walk.
constexpr float kBoxComing = 0.15f;  // how far above the top, in screen heights, a box is about to come in
constexpr float kBoxMiddle = 0.5f;
constexpr float kBoxPullMax = 4;  // metres, on a 4:3 screen
// And a foe coming in over the top at the left, by the leader's panel, from this far above it, in screen heights.
constexpr float kPanelComing = 0.3f;
constexpr float kPanelConflictHold = 1;  // seconds that a box held so is judged as coming in after
constexpr float kBoxPausePullMax = 8;    // metres, for a box under the pause button on a 16:9 one
constexpr float kBoxPauseLeast = 0.05f;  // in screen heights, the least that a box stands off the middle when judged
// A box beside the leader's panel at the top left keeps the turn from taking one out of the counters: the camera may
// draw back as far again then, which brings both nearer the middle.
constexpr float kBoxPullBesidePanel = 2;
// On a 4:3 screen the corner takes a larger share of the width: the camera turns as far again there for a foe in it,
// so that foes walking down the way at the top right swing clear of the clock before they stand under it.
constexpr float kNarrowFoeCornerTurn = 1.0f;
constexpr float kSideComing = 1.25f;  // how far right of the screen, in widths, a foe is about to come in

// How low and how high on the screen the leader may stand while the camera looks at a place, in screen heights from
// the bottom, at his feet.
constexpr float kLookLeaderLowest = 0.36f;
constexpr float kLookLeaderHighest = 0.8f;
// And how near either side, in screen heights, so that he is wholly seen, his bar and crown too.
constexpr float kLookLeaderSide = 0.12f;
// A look keeps him further in, at least this share of the screen's width from either side: turned to a place across
// the map, the camera would otherwise leave him at the edge, beside the counters on the left.
constexpr float kLookLeaderSideShare = 0.12f;
constexpr int kLookSearchSteps = 12;
// A look at a place draws the camera back, so that it shows what stands about the place, as the way that a gate opens
// onto and the foes on it, nearer the middle and clear of the counters in the corners, and has room for the leader.
constexpr float kLookPullBack = 8;
constexpr float kLookPullSpeed = 16;  // metres a second
// How long the camera takes to come to a look: its glide there and its drawing back.
constexpr float kLookSettle = 0.75f;

// Where the army's own fight may stand, in screen heights from the bottom, at the middles of those in it: above the
// cards and the captions, where they stand higher than this, below the counters at the top, and out of the controls,
// the stick as it is held included, by a margin.
constexpr float kFightLowest = 0.3f;
constexpr float kFightControlMargin = 0.03f;
// The leader, framed lower than in a look, leaves room above him for the foes who come at him and the hints at the
// top.
constexpr float kFightLeaderHighest = 0.62f;
// On a 4:3 screen the cards and the blue bar reach across most of the bottom, and the camera stands nearer: the leader
// may stand higher there for the army's fight behind him, as one that he walks away from up a belt, which would
// otherwise be left under the bar.
constexpr float kNarrowFightLeaderHighest = 0.68f;
constexpr float kFightHighest = 0.72f;
// For a fight of the army that would stand behind the cards, the leader may stand higher still, as high as keeps the
// top of his figure, so many metres above his feet, under the top edge and out of the HUD's corners.
constexpr float kArmyFightsLeaderHighest = 0.8f;
constexpr float kLeaderFigureTop = 2;
constexpr float kTopHighest = 0.9f;  // and how high that is, below the boss's bar
// How long, in seconds, the framing of the army's fight holds after it pauses, between one foe and the next.
constexpr float kArmyFightHold = 1;
constexpr float kFightMiddle = 0.5f;
constexpr float kFightLeadSpeed = 12;  // metres a second
constexpr float kFightPullMax = 8;
constexpr int kFightPullSteps = 4;
constexpr float kFightPullSpeed = 6;
// And more, by so much of the way still to go a second: one of the army who stops while the leader runs on drops down
// the screen onto the stick faster than the usual speed steps after him.
constexpr float kFightCatchUp = 6;
// A goal of the step that moves this far, in metres, from one frame to the next is a change of framing, which the step
// follows at this pace, in metres a second, until it is this near.
constexpr float kFramingLeap = 4;
constexpr float kFramingChangeSpeed = 20;
constexpr float kFramingSettled = 0.25f;
// A goal shorter than this, in metres, barely moves the picture: a step from it is one taken from none, which the
// catch-up takes, so that the foes who have just come up under the blue bar from below the screen's foot are lifted out
// at once, not at the pace of a change of framing.
constexpr float kFramingFromNone = 0.75f;
// A foe this near the leader is one who may come at him soon: the player watches him, and he is kept clear of the
// controls, the cards and the blue bar along the bottom, as the army and the gold box are. On a 16:9 screen so is one
// further off, as across the water on a ledge below, who would otherwise come in under the cards as he comes near: on
// a 4:3 screen the camera would have to draw back too far for him, and shrink the leader, and on a 21:9 one, which
// shows more of the ledge beside the cards, the step for him would swing the leader out to the side and leave the
// army that trails him under the stick.
constexpr float kNearFoeReach = 16;
constexpr float kWideFoeReach = 24;
// The leader may then stand a little higher than for the army, still under the hints at the top.
constexpr float kNearFoeLeaderHighest = 0.66f;
// And higher still for those nearest him, where the step cannot clear them all.
constexpr float kNearestFoeLeaderHighest = 0.7f;
// On a 4:3 or a 21:9 screen a foe up to this far off, as one waiting on a ledge below across the water, is kept clear
// of them too, by a step straight down the screen and, where the leader would stand too high, a little drawing back:
// the picture lifts without turning, so that the leader and the army that trails him rise with the foes, and none
// swings out to the side under the stick.
constexpr float kFarFoeReach = 24;
constexpr float kFarFoeStep = 10;    // metres, the most that the step may take
constexpr float kFarFoePullMax = 4;  // metres, the most that it may draw back besides, within the army's own most
constexpr int kFarFoePullSteps = 2;
// The glide back from a step is judged for the foes as far off as both ends of it keep clear, tried nearer by so much
// at a time, down to the near foes' reach.
constexpr float kFarFoeReachStep = 2;
// On a screen wider than 16:9 the full step may be too much: the ledge below shows beside the cards, and the foes
// waiting there stand in a line down the screen, so that a step that lifts one out from behind the cards brings the
// next up under them, and those on the lowest ledge under the stick. A share of it is taken there, or a step as short
// up the screen, which leaves the one behind the cards below the screen's edge, whence he comes up into sight as the
// leader walks towards him; and where neither clears them, a step across the screen, which takes them out past the
// cards' ends, since that screen has room beside them.
constexpr int kFarFoeShareSteps = 8;     // the shares of a step tried in turn
constexpr float kFarFoeOtherWay = 0.5f;  // and the most of it taken the other way
// On a 4:3 screen the buttons stand at the right above the cards, and the camera nearer: a camp that waits on a ledge
// across the water beside the way, which the leader walks past, drops down the screen under them as he goes on, and
// the step that would lift it out takes him too high. Those he has passed by are let out past the screen's right side
// by a step across the other way, no more than takes them wholly out, at their feet and this high, by a margin.
constexpr float kFoesOutStep = 8;  // metres across the screen, the most that it takes
constexpr float kFoesOutTop = 1.2f;
constexpr float kFoesOutMargin = 0.03f;  // in screen heights
constexpr int kFoesOutRounds = 4;
// A gold box is broad and low: its middle may stand just beside a button, or above the blue bar, while half the box is
// behind it. It is kept clear at its middle, at either end as the camera sees it, half way up, and at the foot of
// its front.
constexpr float kBoxHalfWidth = 0.6f;
constexpr float kBoxSideHeight = 0.45f;
constexpr float kBoxHalfDepth = 0.45f;  // to its front edge, nearest the camera
constexpr float kBoxButtonsStep = 8;    // metres across the screen, the most that the camera steps for a box
constexpr int kBoxGlideParts = 6;       // the places along the camera's glide at which a box is judged
constexpr int kAcrossShareSteps = 16;   // the shares of the step across tried in turn where the whole of it is too much
// A glide that would carry the foes behind the cards goes by a place up to this far across the screen, in metres, tried
// in so many steps, judged at so many places along each way.
constexpr float kGlideAroundMost = 16;
constexpr int kGlideAroundSteps = 16;
constexpr int kGlideAroundParts = 12;
constexpr float kGlideAroundSpeed = 30;  // metres a second
// A boss whom the army fights a little way off the leader is kept clear of the HUD at his feet, his head and either
// side, above the captions as the army's fight is, and this far in from the screen's sides.
constexpr float kBossFightHalfWidth = 1;  // metres
constexpr float kBossFightSide = 0.06f;   // in screen heights
// A foe this near the boss is taken to be him, as the model and the view tell where he stands a little apart.
constexpr float kByBossApart = 0.3f;  // metres
// How high on the screen, in its heights, the feet of one of the army stand once he has walked into the picture.
constexpr float kArmyWalksIn = 0.08f;
// And how high, a little short of that, the camera begins to make room for him: its glide takes a moment to get there.
constexpr float kArmyComingIn = kArmyWalksIn / 2;
// How many times the room for the army by a boss is found again for those that the step before it brought in.
constexpr int kArmyInRounds = 3;
// How far off the leader a boss in sight, whom no one fights yet, is kept whole on the screen or wholly out of it.
constexpr float kBossSightReach = 50;
constexpr float kWaitingBossPullMax = 8;  // metres, the most that the camera draws back for a boss who waits in sight
// On a 4:3 screen, which the camera stands nearer and where it does not look up for him further off, as far as this,
// where that keeps what stood clear of the controls so: from less, his crown would stand cut off by the top for a
// second or more while the leader walks up from 30 m or more.
constexpr float kNarrowWaitingBossPullMax = 16;
// While such a boss stands cut off by the top or a side, as he comes in over the top, the look up for him (and on a
// narrow screen the drawing back) hurries by so much of the way still to go a second: at its usual pace his crown would
// stand cut off for half a second or more.
constexpr float kBossCutCatchUp = 8;
// On a screen wider than 16:9, once he stands whole, the look up for him further off holds only while the camera draws
// back for him as far as it goes, within so many metres: short of that, drawing back holds him, and the look eases
// back, which lifts the leader again.
constexpr float kFarLookPullSlack = 0.05f;
constexpr float kAspectSlack = 0.01f;  // how far off 16:9 a screen is still taken as 16:9
// How far, in screen heights, the cheap tests that pass over points before they are projected reach beyond what they
// stand for: far more than the rounding of their products.
constexpr float kSideSlack = 0.02f;

// The army that trails the leader on his way stands clear of the stick and the buttons, but may still stand behind the
// drop of mana, the cards or the blue bar at the bottom left: a step down the screen of at most this far, in metres,
// lifts it above them, and so does one for the army's fights about him.
constexpr float kTrailStep = 8;
// How far below the bottom edge, in screen heights, one of that army who walks up into the picture beneath the cards is
// met already: the step takes a moment, and he stood behind them for it.
constexpr float kTrailComing = 0.1f;
// And how far past the screen's left side or below its foot one of it who walks in behind the stick is met.
constexpr float kTrailComingSide = 0.2f;
constexpr float kTrailPullLetGo = 3;            // metres a second
constexpr float kTrailFigureHalfWidth = 0.35f;  // metres either side of the middle of one of that army, as drawn
// How near a band of the captions, in screen heights, one in the fight comes before it gives way to him: a wider margin
// than the controls', so that it gives way as he comes up to it, not once he is behind it.
constexpr float kCaptionGivesWay = 0.05f;
constexpr float kCaptionFoeReach = 20;      // how near the leader a foe is one to whom a caption gives way
constexpr float kBelowDeck = 0.08f;         // the strip along the bottom edge, below the cards, in screen heights
constexpr float kFightAboveBottom = 0.03f;  // how far above the bottom edge the army's fight is lifted, likewise
// Where no least step within the fight's own pull clears the army's fights, the camera may draw back as far as this,
// in metres, tried in so many pulls, and step down the screen by up to so many of the usual steps, tried in so many.
constexpr float kArmyFightsPullMax = 14;
constexpr int kArmyFightsPullSteps = 7;
constexpr float kArmyFightsStepMost = 1.5f;
constexpr int kArmyFightsShareSteps = 12;

// A fight of the army about the leader stands whole between the screen's sides, this far in from them, in screen
// heights, at the feet and the top of each in it across his ring, a boss across his breadth up to his head. The camera
// steps across the screen for it by at most this many metres.
constexpr float kSidesMargin = 0.03f;
constexpr float kSidesFigureTop = 1.2f;        // metres, the top of one of the army or a foe
constexpr float kSidesFigureHalfWidth = 0.6f;  // metres, either side of his middle: his ring, and his figure above it
constexpr float kSidesStep = 10;
constexpr float kSidesEdgeBand = 0.1f;  // of the width, in from a side, where one stands at the edge
// An archer's fight drops out of those watched for a few frames as his foe steps back out of reach, and comes back: the
// step across for the fights holds this long, in seconds, once nothing asks for it, where nothing else changed.
constexpr float kSidesHold = 0.5f;

// How far a screen is from 16:9 towards 4:3, from 0 to 1.
float NarrowingOf(float aspect) {
    return aspect > 0 ? std::clamp((kWideAspect - aspect) / (kWideAspect - kNarrowAspect), 0.0f, 1.0f) : 0;
}

// How far from the leader a foe is kept clear of the HUD along the bottom: furthest on a 16:9 screen.
float NearFoeReachOf(float aspect) {
    const float widening =
        aspect > 0 ? std::clamp((aspect - kWideAspect) / (kUltraWideAspect - kWideAspect), 0.0f, 1.0f) : 0;
    return std::lerp(kWideFoeReach, kNearFoeReach, std::max(NarrowingOf(aspect), widening));
}

std::optional<float> StoredCamDist() {
    const float dist = Preferences::GetFloat(CamMngr::CamDistKey, 0);
    // The store reads an infinite number as the largest float.
    return dist > 0 && dist < kFloatMax ? std::optional(dist) : std::nullopt;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * kRadToDeg;
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// From a share at which `holds` is true towards one at which it is not, the last share at which it still is, to
// within `kLookSearchSteps` halvings.
template <typename Holds>
float LastHolding(float holding, float failing, const Holds& holds) {
    for (int step = 0; step < kLookSearchSteps; ++step) {
        const float mid = (holding + failing) / 2;
        (holds(mid) ? holding : failing) = mid;
    }
    return holding;
}

// The longest share of a step, none to all of it, along which `kept` still holds.
template <typename Kept>
float LongestKept(const Kept& kept) {
    return kept(1.0f) ? 1.0f : LastHolding(0.0f, 1.0f, kept);
}

// The least share of a step for the far foes with which `clear(share)` holds, none where none does. As a rule the full
// step is tried first and the least found between it and none. With `partial`, where the full step does not clear
// them, the shares short of it are tried in turn, nearest first, and so is a share as short the other way, as far as
// `kFarFoeOtherWay`.
template <typename Clear>
std::optional<float> LeastFarStep(const Clear& clear, bool partial) {
    float near = 0, far = 1;
    if (!clear(far)) {
        if (!partial) return std::nullopt;
        std::optional<float> found;
        for (int step = 1; step < kFarFoeShareSteps && !found; ++step) {
            const float share = static_cast<float>(step) / kFarFoeShareSteps;
            for (const float signedShare : {share, -share}) {
                if (-signedShare > kFarFoeOtherWay || !clear(signedShare)) continue;
                found = signedShare;
                near = signedShare - std::copysign(1.0f / kFarFoeShareSteps, signedShare);
                break;
            }
        }
        if (!found) return std::nullopt;
        far = *found;
    }
    return LastHolding(far, near, clear);
}

}  // namespace

void CamMngr::InitMngr() {
    // A camera that is created together with this manager is not enabled yet.
    _cam = Camera::main() ? Camera::main() : node()->GetComponentInChildren<Camera>();
    if (!_cam) return;
    Node& camTr = *_cam->node();
    if (!camTr.Parent()) camTr.SetParent(Node::Create("Camera Root"));
    _camRoot = camTr.Parent();
    _cam->SetSees(kWallLayer, true);
    _cam->SetSees(kHideWallLayer, false);

    _defaultCamLocalRot = camTr.LocalRotation();
    _defaultCamLocalPosNorm = Normalized(camTr.LocalPosition());
    _defaultCamLocalLength = Length(camTr.LocalPosition());
    _colorCurves = camTr.GetComponent<ColorCorrection>();
    if (_colorCurves) _saturation = _colorCurves->saturation;
    Reset();
}

void CamMngr::Reset() {
    ResetZoom();
    StopShake();
    _camShakeOffset = kZero3;
    ClearBlackOut();
    StopLongTapMove();
    _camRootDamping = false;
    _bossLead = kZero3;
    _bossGround.reset();
    _cornerTurn = 0;
    _cornerPull = 0;
    _sinceBoxHeldForFoes = kFloatMax;
    _cornerPullGoal = 0;
    _cornerTilt = 0;
    _lookPull = 0;
    _fightLead = kZero3;
    _fightPull = 0;
    _glideGoal = {};
    _glideAside = kZero3;
    _lookFightLead = kZero3;
    _sinceArmyFight = kFloatMax;
    _foesLetOut = _foesLetOutBefore = false;

    if (const std::optional<float> stored = StoredCamDist()) {
        _defaultCamLocalLength = *stored;
    } else if (const SharedSystemData* settings = SharedSystemData::instance()) {
        _defaultCamLocalLength = settings->GetCamDist(0.5f);
    }
    if (_cam) _cam->node()->SetLocalPosition(_defaultCamLocalPosNorm * _defaultCamLocalLength);
    _forceUpdateCam = true;
}

void CamMngr::OnLateUpdate() {
    UpdateBlackOut();
    const SharedSystemData* settings = SharedSystemData::instance();
    if (!settings || !_cam || !_camRoot) return;
    UpdateLongTapMove(*settings);
    UpdateShake();
    if (IBattleUi* ui = IBattleUi::instance(); ui && std::exchange(_badCamDistSlider, false))
        ui->ShowCamDist(_defaultCamLocalLength);
    UpdateCam(*settings);
}

void CamMngr::UpdateCam(const SharedSystemData& settings) {
    if (!std::exchange(_forceUpdateCam, false) && Time::DeltaTime() == 0) return;
    if (_hasTargetPos) {
        MoveRoot(settings);
        TurnRoot(settings);
    }
    PlaceCam(settings);
}

void CamMngr::MoveRoot(const SharedSystemData& settings) {
    if (IViewHandler* view = ViewHandler::instance()) {
        view->FindWatched(_watched);
    } else {
        _watched = {};
    }
    if (const Node* target = _tempTarget ? _tempTarget : _defaultTarget) _targetPos = target->Position();
    // The lead glides, so that a boss coming into sight or falling never jolts the picture.
    _bossLead = MoveTowards(_bossLead, _tempTarget ? kZero3 : BossLead(_targetPos), kBossLeadSpeed * Time::DeltaTime());
    if (_boss && _boss->IsActiveInTree()) {
        const float bossY = _boss->Position().y;
        // One set down far above where he stood, as from the place where he waited out of sight, stands there.
        if (!_bossGround || bossY - *_bossGround > kLeapHighest) _bossGround = bossY;
        _bossGround = std::min(bossY, MoveTowards(*_bossGround, bossY, kBossClimbSpeed * Time::DeltaTime()));
    } else {
        _bossGround.reset();
    }
    const float pullTo =
        _tempTarget ? 0 : std::max({CornerPull(_cornerPull), BoxPull(_cornerPull), WaitingBossPull(_cornerPull)});
    // On a screen narrower than 16:9 the look up for a boss who waits further off soon stands at its most, and drawing
    // back brings the rest of him in as he comes over the top: while he stands cut off so, the pull hurries as the look
    // does, or his crown stood cut off for most of a glance. So it does on a 16:9 one, where the look waits while the
    // army fights. On a wider one the look does it, and a pull hurried there brought the foes on a ledge below in under
    // the cards before the step for them was taken.
    const bool cutHurries = !_tempTarget && _cam->aspect() <= kWideAspect + kAspectSlack && WaitingBossCut();
    const float pullCatchUp = kCornerCatchUp + (cutHurries ? kBossCutCatchUp : 0);
    _cornerPullGoal = pullTo;
    _cornerPull =
        MoveTowards(_cornerPull, pullTo,
                    (kCornerPullSpeed + pullCatchUp * std::max(pullTo - _cornerPull, 0.0f)) * Time::DeltaTime());
    _lookPull = MoveTowards(_lookPull, _tempTarget ? kLookPullBack : 0, kLookPullSpeed * Time::DeltaTime());
    _lookAge = _tempTarget ? _lookAge + Time::DeltaTime() : 0;
    _sinceLook = _tempTarget ? 0 : _sinceLook + Time::DeltaTime();
    _foesLetOutBefore = std::exchange(_foesLetOut, false);
    const Vec3 base = _targetPos + _bossLead;
    const auto anyKept = [](const Vec3&, float) { return true; };
    IViewHandler* view = ViewHandler::instance();
    std::optional<FightFraming> fightFraming;
    if (_tempTarget)
        fightFraming = FightFraming{};
    else if (view && view->IsDefenseMode())
        fightFraming = FrameDefenseWavesAtEdge(base, FrameDefenseBoxesAtEdge(base, FrameDefense(base)));
    else if (!(fightFraming = FrameFarBossFight(base)) && !(fightFraming = FrameBossFight(base)))
        fightFraming = FrameFight(base);
    FightFraming framing =
        fightFraming ? *fightFraming : FrameTrailing(base, FrameWatched(base, anyKept, anyKept), anyKept);
    // On a screen wider than 16:9 the share of a step that the far foes waiting below were given is left as it is: the
    // least that clears them, it would bring the next of them up behind the cards.
    const bool farShare =
        !fightFraming && _cam->aspect() > kWideAspect + kAspectSlack && (framing.pull != 0 || framing.lead != kZero3);
    const bool followed = !_tempTarget && !(view && view->IsDefenseMode());
    if (followed) {
        framing = FrameFoesByBoss(base, framing, false);
        framing = FrameBoxesByButtons(base, framing);
        framing = FrameFarFoesByButtons(base, framing);
        framing = FrameNamedByHud(base, framing);
        framing = FrameNamedByHud(base, framing, true);
    }
    if (followed && !farShare) framing = KeepBossInSight(base, framing);
    if (followed) framing = FrameArmyFights(base, framing);
    if (followed) framing = DrawBackToFarBoss(base, framing);
    if (followed) {
        const FightFraming unstepped = framing;
        framing = HoldSidesStep(unstepped, FrameFightsBySides(base, unstepped));
    } else {
        _sinceSidesStep = kFloatMax;
    }
    if (followed) framing = FrameFoesByBoss(base, framing, true);
    framing = HoldArmyFight(framing, followed);
    if (followed) framing = KeepGlideClear(base, framing);
    _glideGoal = framing;
    StepFightFraming(framing, followed ? GlideAround(base, framing) : framing);
    // A look's goal is where the root stands, with the leader kept in sight from there: the leads that fade as it
    // begins would otherwise carry the leader off the place kept for him, down under the captions.
    const Vec3 goal = _tempTarget ? KeepLeaderInSight(_targetPos) : _targetPos;
    Vec3 pos = _tempTarget ? goal : goal + _bossLead + _fightLead;
    if (_camRootDamping) {
        const Vec3 from = _camRoot->Position();
        if (SqrLength(goal - from) <= settings.camDampingOffDelta) CameraDamping(false);
        pos = MoveTowards(from, goal, settings.camSpeed * Time::DeltaTime());
    }
    _camRoot->SetPosition(pos + _camShakeOffset);
    TrackLeaderOnScreen();
}

void CamMngr::TrackLeaderOnScreen() {
    constexpr float kSmoothing = 0.05f;  // seconds, so that a shake or one uneven frame does not count as a glide
    const float delta = Time::DeltaTime();
    _viewBefore = std::exchange(_viewNow, _cam ? std::optional(Camera::Viewport(*_cam)) : std::nullopt);
    _viewDelta = delta;
    const Vec3 seen = _cam && _defaultTarget && _defaultTarget->IsActiveInTree()
                          ? Camera::Viewport(*_cam).Of(_defaultTarget->Position())
                          : Vec3(0);
    if (seen.z <= 0) {
        _leaderSeen.reset();
        _leaderDrift = Vec2(0);
        return;
    }
    const Vec2 now(seen);
    if (_leaderSeen && delta > 0)
        _leaderDrift = glm::mix(_leaderDrift, (now - *_leaderSeen) / delta, std::min(delta / kSmoothing, 1.0f));
    _leaderSeen = now;
}

// The step and the pull go after the framing chosen: the further they have to go, the faster, so that one of the army
// who stops while the leader runs on is caught before he drops under the HUD. Where the framing's goal leaps, as from a
// step down the screen to one across it, the choice has changed rather than drifted: the picture then goes there at a
// pace the eye follows, whatever the frame rate, and takes first what the new framing adds, then gives up what the old
// one had, so that what either kept clear does not pass under the HUD on the way. A step taken from none, or given up
// for none, is the catch-up's as before: it lifts out from under the HUD what has just come under it.
void CamMngr::StepFightFraming(const FightFraming& goal, const FightFraming& framing) {
    const float dt = Time::DeltaTime();
    IViewHandler* view = ViewHandler::instance();
    const bool followed = !_tempTarget && !(view && view->IsDefenseMode());
    if (!followed || Length(goal.lead) <= kFramingSettled || Length(goal.lead - _fightLead) <= kFramingSettled)
        _framingChange = false;
    else if (Length(_fightGoal) > kFramingFromNone && Length(goal.lead - _fightGoal) > kFramingLeap)
        _framingChange = true;
    _fightGoal = goal.lead;
    const float leadWay = Length(framing.lead - _fightLead);
    // A glide that goes by a place aside has no one to catch up with: it keeps to a pace that the eye follows.
    const bool around = framing.lead != goal.lead;
    if (_framingChange) {
        const Vec3 right = Normalized(FlatXZ(_cam->node()->Right()));
        const Vec3 ahead = Vec3(-right.z, 0, right.x);
        // Along each of the screen's ways, a step that grows on the way it went comes first, and one that shrinks or
        // turns to the other way after it.
        Vec3 first{0}, after{0};
        for (const Vec3& axis : {right, ahead}) {
            const float from = Dot(_fightLead, axis), to = Dot(framing.lead, axis);
            (from * to >= 0 && std::abs(to) > std::abs(from) ? first : after) += axis * (to - from);
        }
        float pace = kFramingChangeSpeed * dt;
        const float firstWay = std::min(Length(first), pace);
        _fightLead += firstWay > 0 ? Normalized(first) * firstWay : kZero3;
        pace -= firstWay;
        const float afterWay = std::min(Length(after), pace);
        _fightLead += afterWay > 0 ? Normalized(after) * afterWay : kZero3;
    } else {
        const float speed = kFightLeadSpeed + kFightCatchUp * leadWay;
        _fightLead = MoveTowards(_fightLead, framing.lead, (around ? std::min(speed, kGlideAroundSpeed) : speed) * dt);
    }
    const float pullWay = std::abs(framing.pull - _fightPull);
    _fightPull = MoveTowards(_fightPull, framing.pull, (kFightPullSpeed + kFightCatchUp * pullWay) * dt);
}

// A fight of the army a little way off the leader, as the boss's with the knights who ran on ahead of him, or the
// goblins' on the slope with those who trail him, may stand beside him out at a side of the screen while the other
// framings keep him near its middle, and be cut by its edge there: the picture steps across towards that side, and
// draws back where a step alone cannot do it, until every fight about him stands whole between the sides. It goes no
// further than keeps the leader framed and clear of the HUD, what stood clear of the controls, the cards and the
// counters so, and a boss's head under the top where it was; where no framing within that shows the fights whole, the
// one that leaves least of them beyond the sides is taken.
CamMngr::FightFraming CamMngr::FrameFightsBySides(const Vec3& base, const FightFraming& framing) {
    if ((_watched.armyFights.empty() && _watched.shooters.empty() && _watched.trailingFights.empty()) ||
        !_defaultTarget || !_defaultTarget->IsActiveInTree())
        return framing;
    const Vec3 leader = _defaultTarget->Position();
    const MovedView moved = ViewMoved(_fightPull);
    const Vec3 from = base + framing.lead;
    CollectControls(moved.viewport);
    // An archer shooting from further off is of the fight too, where the foes further off that he may shoot at, as on a
    // ledge below, stand clear of the controls and the cards, and so long as they stay so.
    const auto farWatchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                            moved.root - at + moved.Ahead(pull), kFarFoeReach);
    };
    const bool withShots = !_watched.shooters.empty() && farWatchedClear(from, framing.pull);
    if (_watched.armyFights.empty() && !withShots && _watched.trailingFights.empty()) return framing;
    const auto eachFighter = [&](const auto& visit) {
        for (const Vec3& one : _watched.armyFights) visit(one);
        if (withShots)
            for (const Vec3& one : _watched.shooters) visit(one);
    };
    const float aspect = std::max(_cam->aspect(), 1.0f);
    const float side = kSidesMargin / aspect;
    const Vec3 right = Normalized(FlatXZ(_cam->node()->Right()));
    const bool bossThere = _boss && _boss->IsActiveInTree();
    std::vector<Vec3>& spots = _sidesSpots;
    spots.clear();
    // The army's fights further back are brought in too, but what stands clear of the HUD among them is not held so.
    const auto eachInSight = [&](const auto& visit) {
        eachFighter(visit);
        for (const Vec3& one : _watched.trailingFights) visit(one);
    };
    eachInSight([&](const Vec3& one) {
        if (bossThere && Length(FlatXZ(one - _boss->Position())) <= kByBossApart) {
            for (const float height : {0.0f, kBossHead / 2, kBossHead})
                for (const float across : {-kBossFightHalfWidth, kBossFightHalfWidth})
                    spots.push_back(one + right * across + Vec3(0, height, 0));
        } else {
            for (const float height : {0.0f, kSidesFigureTop})
                for (const float across : {-kSidesFigureHalfWidth, kSidesFigureHalfWidth})
                    spots.push_back(one + right * across + Vec3(0, height, 0));
        }
    });
    // How far the fights stand beyond the left side and beyond the right, in widths, at the furthest. The picture steps
    // across faster than it draws back: where the framing draws back further than it stands, the step comes first, and
    // is measured at the pull it stands at, so that the fights are not cut on the way back.
    const float sidesPull = std::min(framing.pull, _fightPull);
    const auto beyond = [&](const Vec3& at, float pull) {
        float left = 0, rightOver = 0;
        for (const Vec3& spot : spots) {
            const Vec3 seen = moved.Of(spot, at, sidesPull + pull);
            if (seen.z <= 0) return std::pair{kFloatMax, kFloatMax};
            left = std::max(left, side - seen.x);
            rightOver = std::max(rightOver, seen.x - (1 - side));
        }
        return std::pair{left, rightOver};
    };
    // One behind the camera is no fight on the screen.
    const auto [leftNow, rightNow] = beyond(from, 0);
    if ((leftNow <= 0 && rightNow <= 0) || leftNow == kFloatMax) return framing;
    const auto over = [&](const Vec3& at, float pull) {
        const auto [left, rightOver] = beyond(at, pull);
        return std::max(left, 0.0f) + std::max(rightOver, 0.0f);
    };
    // What stands clear of the HUD now stays so: the leader, and each in the fights, at their middles, of the stick,
    // the buttons, the cards and the blue bar and of the counters' corner and the leader's panel at the top; and the
    // army and the foes about him that the other framings keep clear of the controls.
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const Vec2 panel = ui ? ui->HudLeaderCornerSize().value_or(Vec2(0)) : Vec2(0);
    const auto clearOfHud = [&](const Vec3& seen) {
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
        const bool inCorner = (1 - seen.x) * _cam->aspect() < corner.x && seen.y > 1 - corner.y;
        const bool inPanel = seen.x * _cam->aspect() < panel.x && seen.y > 1 - panel.y;
        return !inCorner && !inPanel && !UnderControls(seen, true);
    };
    std::vector<Vec3>& kept = _sidesKept;
    kept.clear();
    // One at the edge, half cut by it, is of the fight to be brought in, not of what stands clear.
    eachFighter([&](const Vec3& one) {
        const Vec3 middle = one + Vec3(0, kFightMiddle, 0);
        const Vec3 seen = moved.Of(middle, from, framing.pull);
        if (seen.x >= kSidesEdgeBand && seen.x <= 1 - kSidesEdgeBand && clearOfHud(seen)) kept.push_back(middle);
    });
    const std::optional<Vec3> bossHead =
        bossThere ? std::optional(_boss->Position() + Vec3(0, kBossHead, 0)) : std::nullopt;
    const auto headIn = [&](const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(*bossHead, at, pull);
        return seen.z > 0 && seen.y <= 1 - kBossHeadMargin;
    };
    const bool keepHead = bossHead && headIn(from, framing.pull);
    const float foeReach = NearFoeReachOf(_cam->aspect());
    const auto watchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                            moved.root - at + moved.Ahead(pull), foeReach);
    };
    const bool keepWatched = watchedClear(from, framing.pull);
    // And each of the army and of the foes about him on his own, clear of the cards and the blue bar too: one who
    // stands clear of them, or out of the picture, is not brought in under them by the step, though another, or the
    // gold box, stands under the HUD already. The step across to a fight further back would bring one of the army who
    // walks after the leader, out past the screen's side below, in under the blue bar.
    std::vector<Vec3>& unhidden = _sidesUnhidden;
    unhidden.clear();
    const bool bossFought = bossThere && Length(FlatXZ(_boss->Position() - _targetPos)) <= kBossLeadFull;
    const auto addUnhidden = [&](const Vec3& unit) {
        const Vec3 middle = unit + Vec3(0, kFightMiddle, 0);
        if (!UnderControls(moved.Of(middle, from, framing.pull), true)) unhidden.push_back(middle);
    };
    if (!bossFought) {
        for (const Vec3& side : _watched.army) addUnhidden(side);
        for (const Vec3& foe : _watched.foes)
            if (Length(FlatXZ(foe - leader)) <= foeReach) addUnhidden(foe);
    }
    const auto unhiddenKept = [&](const Vec3& at, float pull) {
        return std::ranges::none_of(
            unhidden, [&](const Vec3& middle) { return UnderControls(moved.Of(middle, at, pull), true); });
    };
    // And the foes further off, as on a ledge below, whom the step by the buttons brought out from behind them: the
    // step across would take a bat there back in behind the follow button.
    const auto farFoesClear = [&](const Vec3& at, float pull) {
        return std::ranges::none_of(_watched.foes, [&](const Vec3& foe) {
            if (Length(FlatXZ(foe - leader)) > kFarFoeReach) return false;
            const Vec3 seen = moved.Of(foe + Vec3(0, kFightMiddle, 0), at, pull);
            return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && UnderControls(seen);
        });
    };
    const bool keepFarFoes = farFoesClear(from, framing.pull);
    const Vec3 leaderSeen = moved.Of(leader, from, framing.pull);
    const float leaderHighest =
        std::max(std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect())), leaderSeen.y);
    const auto leaderKept = [&](const Vec3& at, float pull) {
        const float pulled = framing.pull + pull;
        const Vec3 feet = moved.Of(leader, at, pulled);
        return LeaderFramed(feet, leaderHighest) && clearOfHud(feet) &&
               clearOfHud(moved.Of(leader + Vec3(0, kFightMiddle, 0), at, pulled)) &&
               std::ranges::all_of(kept,
                                   [&](const Vec3& middle) { return clearOfHud(moved.Of(middle, at, pulled)); }) &&
               (!keepHead || headIn(at, pulled)) && (!keepWatched || watchedClear(at, pulled)) &&
               (!keepFarFoes || farFoesClear(at, pulled)) && (!withShots || farWatchedClear(at, pulled)) &&
               unhiddenKept(at, pulled);
    };
    if (!leaderKept(from, 0)) return framing;
    // Across towards the side that cuts the fights the more; where both do, only drawing back shows them whole.
    const Vec3 toward = leftNow > 0 && rightNow > 0 ? kZero3 : right * (leftNow > rightNow ? -kSidesStep : kSidesStep);
    FightFraming best{};
    float bestOver = over(from, 0);
    for (int pullStep = 0; pullStep <= kFightPullSteps; ++pullStep) {
        const float pull = kFightPullMax * static_cast<float>(pullStep) / kFightPullSteps;
        if (pullStep > 0 && framing.pull + pull > kFightPullMax) break;
        if (!leaderKept(from, pull)) continue;
        // The most step that keeps the rest as it was.
        const float most = LongestKept([&](float part) { return leaderKept(from + toward * part, pull); });
        // And the least within it that shows them whole.
        if (over(from + toward * most, pull) <= 0) {
            const float least =
                LastHolding(most, 0.0f, [&](float part) { return over(from + toward * part, pull) <= 0; });
            return {framing.lead + toward * least, framing.pull + pull};
        }
        const float remaining = over(from + toward * most, pull);
        if (remaining < bestOver) {
            bestOver = remaining;
            best = {toward * most, pull};
        }
    }
    return {framing.lead + best.lead, framing.pull + best.pull};
}

CamMngr::FightFraming CamMngr::HoldSidesStep(const FightFraming& unstepped, const FightFraming& framing) {
    const bool stepped = Length(framing.lead - unstepped.lead) > kFramingSettled || framing.pull != unstepped.pull;
    const bool sameFrom =
        Length(unstepped.lead - _sidesFrom.lead) <= kFramingSettled && unstepped.pull == _sidesFrom.pull;
    if (stepped) {
        _sidesFrom = unstepped;
        _sidesHeld = framing;
        _sinceSidesStep = 0;
        return framing;
    }
    _sinceSidesStep += Time::DeltaTime();
    return _sinceSidesStep < kSidesHold && sameFrom ? _sidesHeld : framing;
}

// One of the army who has struck down his foe stands a moment before he takes on the next, who is as a rule beside
// him: were the camera to ease back to the leader then, the fight would drop down the screen as the leader walks on,
// and come back under the cards and the buttons, or below the screen, before the camera could step to it again. The
// framing that the fight had holds while the army waits so, where nothing else about the leader asks for one.
CamMngr::FightFraming CamMngr::HoldArmyFight(const FightFraming& framing, bool fightFramed) {
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    if (!fightFramed) {
        _sinceArmyFight = kFloatMax;
        return framing;
    }
    if (fight && fight->armyFights) {
        _heldFight = framing;
        _sinceArmyFight = 0;
        return framing;
    }
    _sinceArmyFight += Time::DeltaTime();
    const bool asked = framing.pull != 0 || framing.lead != kZero3;
    return _sinceArmyFight < kArmyFightHold && !asked ? _heldFight : framing;
}

float CamMngr::FightLowest() const {
    IBattleUi* ui = IBattleUi::instance();
    const std::optional<float> captions = ui ? ui->HudCaptionTop() : std::nullopt;
    return std::max(kFightLowest, captions ? *captions + kFightControlMargin : 0.0f);
}

bool CamMngr::LeaderFramed(const Vec3& seen, float highest, float leastSide) const {
    const float side = std::max(kLookLeaderSide / std::max(_cam->aspect(), 1.0f), leastSide);
    return seen.z > 0 && seen.y >= kLookLeaderLowest && seen.y <= highest && seen.x >= side && seen.x <= 1 - side;
}

// The army fights behind a leader who runs on, and would be left under the stick and the cards at the bottom, or
// under the counters at the top when he runs back: the camera steps from the leader towards the fight until both who
// fight stand clear of them, while the leader stays framed as in a look and his own fight, where it is clear without
// the step, stays so. Where the step alone cannot do it, the camera draws back as well, which brings them all nearer
// the middle. `base` is where the root would stand without it.
std::optional<CamMngr::FightFraming> CamMngr::FrameFight(const Vec3& base) {
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    if (!fight || !fight->armyFights || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return std::nullopt;
    const float lowest = FightLowest();
    const Vec3 leader = _defaultTarget->Position();
    const float side = kLookLeaderSide / std::max(_cam->aspect(), 1.0f);
    // Drawing the camera back along its sight is seeing each point as far ahead of where it stands. The camera stands
    // drawn back by the pull that it has already: a pull is weighed by how much further it goes than that.
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    const auto clearAt = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kFightMiddle, 0), at, pull);
        if (seen.z <= 0 || seen.y < lowest || seen.y > kFightHighest || seen.x < side || seen.x > 1 - side)
            return false;
        return !UnderControls(seen);
    };
    // The rest of the army, and the gold box that he goes to, stay clear of the controls as well.
    const auto fightClear = [&](const Vec3& at, float pull) {
        return clearAt(fight->side, at, pull) && clearAt(fight->foe, at, pull) &&
               WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                            moved.root - at + moved.Ahead(pull), 0);
    };
    // Where the fight stands clear, and only some of the army about the leader, the foes near him or the gold box do
    // not, the step is towards those, as without a fight, and keeps the fight clear: a step towards the fight would
    // take them further under the stick.
    const auto fightKept = [&](const Vec3& at, float pull) {
        return clearAt(fight->side, at, pull) && clearAt(fight->foe, at, pull);
    };
    // The step for the army that trails him may lift the fight as high as it lifts him, clear of the top edge and of
    // the HUD's corners there: the fight kept low would leave the army behind the cards.
    const auto fightLifted = [&](const Vec3& at, float pull) {
        const auto lifted = [&](const Vec3& point) {
            const Vec3 seen = moved.Of(point + Vec3(0, kFightMiddle, 0), at, pull);
            return seen.z > 0 && seen.y >= lowest && seen.y <= kArmyFightsLeaderHighest && seen.x >= side &&
                   seen.x <= 1 - side && !UnderControls(seen) && ClearOfTop(seen);
        };
        return lifted(fight->side) && lifted(fight->foe);
    };
    if (fightKept(base, 0)) return FrameTrailing(base, FrameWatched(base, fightKept, fightLifted), fightLifted);
    const bool ownFight = fight->leaderFoe && clearAt(*fight->leaderFoe, base, 0);
    const float fightLeaderHighest =
        std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect()));
    const auto leaderKept = [&](const Vec3& at, float pull) {
        return LeaderFramed(moved.Of(leader, at, pull), fightLeaderHighest) &&
               (!ownFight || clearAt(*fight->leaderFoe, at, pull));
    };
    const Vec3 toward = FlatXZ((fight->side + fight->foe) / 2.0f - leader);
    FightFraming step = StepTowards(base, toward, fightClear, leaderKept);
    if (!fightKept(base + step.lead, step.pull)) {
        // The leader may then stand higher, as for the foes nearest him, and his own foe, ahead of him, as high as the
        // HUD at the top leaves him clear: the fight behind would otherwise stay under the bar.
        const float shownHighest =
            std::lerp(kNearestFoeLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect()));
        IBattleUi* ui = IBattleUi::instance();
        const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
        const Vec2 panel = ui ? ui->HudLeaderCornerSize().value_or(Vec2(0)) : Vec2(0);
        const float aspect = _cam->aspect();
        const auto ownFoeShown = [&](const Vec3& at, float pull) {
            const Vec3 seen = moved.Of(*fight->leaderFoe + Vec3(0, kFightMiddle, 0), at, pull);
            if (seen.z <= 0 || seen.x < side || seen.x > 1 - side || seen.y < lowest ||
                seen.y > 1 - kBossHeadMargin - kBossFightSide)
                return false;
            const bool inCorner = (1 - seen.x) * aspect < corner.x && seen.y > 1 - corner.y - kHudCornerMargin;
            const bool inPanel = seen.x * aspect < panel.x && seen.y > 1 - panel.y - kHudCornerMargin;
            return !inCorner && !inPanel && !UnderControls(seen, true);
        };
        const auto leaderShown = [&](const Vec3& at, float pull) {
            return LeaderFramed(moved.Of(leader, at, pull), shownHighest) && (!ownFight || ownFoeShown(at, pull));
        };
        step = HighestFight(base, toward, step, clearAt, leaderShown, *fight);
    }
    if (step.pull == 0 && step.lead == kZero3) return std::nullopt;
    // Nor does the step for the fight glide a gold box still shut in under a caption that shows: the caption gives way
    // to the fight, and the box, where the leader goes, would be hidden meanwhile.
    if (BoxesComeUnderCaptions(moved, base, base + step.lead, step.pull)) return std::nullopt;
    // The army that trails him is kept out from behind the cards as well, where that keeps the fight and him so.
    if (!fightClear(base + step.lead, step.pull)) return step;
    return FrameTrailing(base, step,
                         [&](const Vec3& at, float pull) { return fightClear(at, pull) && leaderKept(at, pull); });
}

// Where no step and pull within reach clears the army's fight while the leader stays framed, as where his own fight
// stands ahead of him up the screen and the army's behind him down it on a 4:3 screen, the one with which it rises
// furthest out from behind the cards and the blue bar is taken: the step that the search ends on, at the furthest pull,
// may stop short of one that a nearer pull reaches.
template <typename ClearAt, typename Kept>
CamMngr::FightFraming CamMngr::HighestFight(const Vec3& base, const Vec3& toward, const FightFraming& found,
                                            const ClearAt& clearAt, const Kept& leaderKept,
                                            const ArmyFight& fight) const {
    const MovedView moved = ViewMoved(_fightPull);
    const float lowest = FightLowest();
    // How high the lower of the two stands, at their middles, as far as where they are clear: one who stands clear
    // counts as clear at any height.
    const auto height = [&](const Vec3& at, float pull) {
        float least = lowest;
        for (const Vec3& one : {fight.side, fight.foe}) {
            if (clearAt(one, at, pull)) continue;
            const Vec3 seen = moved.Of(one + Vec3(0, kFightMiddle, 0), at, pull);
            least = std::min(least, seen.z > 0 ? seen.y : -kFloatMax);
        }
        return least;
    };
    FightFraming best = found;
    float bestHeight = height(base + found.lead, found.pull);
    for (int pullStep = 0; pullStep <= kFightPullSteps; ++pullStep) {
        const float pull = kFightPullMax * static_cast<float>(pullStep) / kFightPullSteps;
        if (!leaderKept(base, pull)) continue;
        // The most step that keeps the leader framed.
        const float kept = LongestKept([&](float part) { return leaderKept(base + toward * part, pull); });
        const float reached = height(base + toward * kept, pull);
        if (reached <= bestHeight) continue;
        best = {toward * kept, pull};
        bestHeight = reached;
    }
    return best;
}

// A boss whom the army fights while the leader stands a little way off, as caught on the rim above the boss's ring,
// falls out of the framing for the leader's own fight with him, and would be left under the buttons or the cards, or
// below the screen, as the leader walks on: the camera steps towards him, and draws back, until he stands clear of
// them from his feet to his head and at either side, and so does the one who fights him, while the leader stays
// framed as for the army's fight.
std::optional<CamMngr::FightFraming> CamMngr::FrameBossFight(const Vec3& base) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return std::nullopt;
    const Vec3 leader = _defaultTarget->Position();
    // One who comes at the leader himself is framed so too, until the framing of their fight holds them.
    std::optional<Watched::BossFight> bossFight = _watched.bossFight;
    if (!bossFight && BossWithin(kBossLeadFull)) bossFight = Watched::BossFight{_boss->Position(), leader};
    if (!bossFight) return std::nullopt;
    // Nearer, the framing of the leader's fight with the boss holds them both.
    if (Length(FlatXZ(bossFight->boss - leader)) <= kBossLeadNear) return std::nullopt;
    return FrameBossFightOf(base, *bossFight);
}

// A boss whom none of the army near the leader fights, but one of it further off does, as an archer who stands back
// in the ring below the rim that the leader is caught on, is framed as one the army fights a little way off: the
// player would otherwise lose the fight that goes on below him.
std::optional<CamMngr::FightFraming> CamMngr::FrameFarBossFight(const Vec3& base) {
    if (!_watched.farBossFight || _watched.bossFight) return std::nullopt;
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return std::nullopt;
    const Vec3& boss = _watched.farBossFight->boss;
    if (Length(FlatXZ(boss - _defaultTarget->Position())) <= kBossLeadNear) return std::nullopt;
    // The one who fights him stands further back still, and is not held on the screen: the boss is what is watched.
    return FrameBossFightOf(base, Watched::BossFight{boss, boss});
}

// A boss in sight whom none of the army fights yet, as one who waits on his arena across the water, may stand under
// the buttons at the right, or be cut by the screen's side, as the leader walks by below him or along the far ledge:
// from the framing that the leader and the army's fight have, the camera steps on towards him until he stands whole on
// the screen and clear of the buttons, the cards and the counters, from his feet to his head, as far as keeps the
// leader framed as for the army's fight and that fight where it stood.
CamMngr::FightFraming CamMngr::KeepBossInSight(const Vec3& base, const FightFraming& framing) {
    if (!_boss || !_boss->IsActiveInTree() || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return framing;
    if (_watched.bossFight || _watched.farBossFight) return framing;
    const Vec3 boss = _boss->Position();
    const Vec3 leader = _defaultTarget->Position();
    const float dist = Length(FlatXZ(boss - leader));
    if (dist <= kBossLeadFull || dist > kBossSightReach) return framing;
    // On a screen narrower than 16:9 the counters' corner takes the most of the width: the corner's own framing keeps
    // him out of it.
    if (NarrowingOf(_cam->aspect()) > 0) return framing;
    // While he comes in cut off, the camera is already drawing back for him: he is framed from where that takes it,
    // so that the step in begins with it rather than once it is done, and his crown is not left over the top meanwhile.
    const float pullComing = WaitingBossCut() ? std::max(_cornerPullGoal - _cornerPull, 0.0f) : 0;
    const MovedView moved = ViewMoved(_fightPull - pullComing);
    const Vec3 from = base + framing.lead;
    const Vec3 middle(0, kBossHead / 2, 0);
    const Vec3 head(0, kBossHead, 0);
    CollectControls(moved.viewport);
    const float aspect = std::max(_cam->aspect(), 1.0f);
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const float side = kBossFightSide / aspect;
    // The lever button counts where it would come up, so that he is not under it the moment it does.
    const std::optional<Rect> lever = ui ? ui->HudSwitchRect() : std::nullopt;
    const Vec2 margin(kFightControlMargin / aspect, kFightControlMargin);
    const auto underLever = [&](const Vec3& seen) {
        return lever && seen.x >= lever->min.x - margin.x && seen.x <= lever->max.x + margin.x &&
               seen.y >= lever->min.y - margin.y && seen.y <= lever->max.y + margin.y;
    };
    const auto clearSeen = [&](const Vec3& seen) {
        if (seen.z <= 0 || seen.x < side || seen.x > 1 - side) return false;
        const bool inCorner = (1 - seen.x) * _cam->aspect() < corner.x && seen.y > 1 - corner.y;
        return !inCorner && !underLever(seen) && !UnderControls(seen, true);
    };
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const std::array feet{boss + across, boss - across, boss + middle + across, boss + middle - across};
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    // His head over the top is the look up's to mend, near enough for it; across, it is judged as the rest of him.
    // Further off, on a 16:9 screen, the step in brings it under the top: a wider one shows the ledges below beside
    // the cards, and the step would lift the foes waiting there in behind them. So it does nearer, while the army
    // fights: the look up waits for its fight to end, and his crown would stand cut off by the top all that while.
    const bool armyFights = fight && fight->armyFights;
    const bool headLooked = (dist <= kBossHeadReach && !armyFights) || _cam->aspect() > kWideAspect + kAspectSlack;
    const auto clear = [&](const Vec3& at, float pull) {
        const Vec3 top = moved.Of(boss + head, at, framing.pull + pull);
        const bool headClear = top.y > 1 ? headLooked : clearSeen(top) && (headLooked || top.y <= 1 - kBossHeadMargin);
        return headClear && std::ranges::all_of(feet, [&](const Vec3& spot) {
                   return clearSeen(moved.Of(spot, at, framing.pull + pull));
               });
    };
    const auto hidden = [&](const Vec3& at, float pull) {
        const auto off = [&](const Vec3& spot) {
            const Vec3 seen = moved.Of(spot, at, framing.pull + pull);
            return seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
        };
        return off(boss + head) && std::ranges::all_of(feet, off);
    };
    // Only one of whom some is drawn is framed: one still to come in over the top or at a side is left to the framing
    // about the leader.
    if (clear(from, 0) || hidden(from, 0)) return framing;
    // The army's fight, where it stands clear, stays so.
    const float lowest = FightLowest();
    const auto fightClearAt = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kFightMiddle, 0), at, pull);
        return seen.z > 0 && seen.y >= lowest && seen.y <= kFightHighest && seen.x >= side && seen.x <= 1 - side &&
               !UnderControls(seen);
    };
    const bool keepFight = fight && fight->armyFights && fightClearAt(fight->side, from, framing.pull) &&
                           fightClearAt(fight->foe, from, framing.pull);
    // The leader stays framed as for the army's fight, or no higher than the army's fight has him already.
    const float leaderHighest =
        std::max(std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect())),
                 moved.Of(leader, from, framing.pull).y);
    // So do the foes and the army about him that stand clear of the controls and the cards, and the foes in sight who
    // stand out of the counters' corner.
    const float foeReach = std::max(kFarFoeReach, NearFoeReachOf(_cam->aspect()));
    const auto watchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                            moved.root - at + moved.Ahead(pull), foeReach);
    };
    const auto cornered = [&](const Vec3& foe, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(foe + Vec3(0, kBossMiddle, 0), at, pull);
        return seen.z > 0 && seen.x <= 1 && seen.y <= 1 && (1 - seen.x) * _cam->aspect() < corner.x &&
               seen.y > 1 - corner.y;
    };
    const bool keepWatched = watchedClear(from, framing.pull);
    // And one near him who stands, or waits below the screen's edge, clear of the cards and the controls stays so: a
    // step up would lift him in behind them.
    const auto hiddenBelow = [&](const Vec3& foe, const Vec3& at, float pull) {
        const Vec3 feet = moved.Of(foe, at, pull);
        const Vec3 top = moved.Of(foe + Vec3(0, 1, 0), at, pull);
        const auto on = [](const Vec3& seen) { return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0; };
        return on(feet) && on(top) && UnderControls(moved.Of(foe + Vec3(0, kFightMiddle, 0), at, pull), true);
    };
    std::vector<Vec3> outOfCorner, clearOfDeck;
    for (const Vec3& foe : _watched.foes) {
        if (!cornered(foe, from, framing.pull)) outOfCorner.push_back(foe);
        if (Length(FlatXZ(foe - leader)) <= foeReach && !hiddenBelow(foe, from, framing.pull))
            clearOfDeck.push_back(foe);
    }
    const auto leaderKept = [&](const Vec3& at, float pull) {
        const float pulled = framing.pull + pull;
        return LeaderFramed(moved.Of(leader, at, pulled), leaderHighest) &&
               (!keepFight || (fightClearAt(fight->side, at, pulled) && fightClearAt(fight->foe, at, pulled))) &&
               (!keepWatched || watchedClear(at, pulled)) &&
               std::ranges::none_of(outOfCorner, [&](const Vec3& foe) { return cornered(foe, at, pulled); }) &&
               std::ranges::none_of(clearOfDeck, [&](const Vec3& foe) { return hiddenBelow(foe, at, pulled); });
    };
    if (!leaderKept(from, 0)) return framing;
    // The least step in that shows him whole and clear. Where none keeps the rest as it is, as where the army or a foe
    // by the leader would come in under the buttons on the way towards him, the same step is tried from further back,
    // as far again; where none does, the framing stays.
    FightFraming in = StepTowards(from, FlatXZ(boss - leader), clear, leaderKept);
    if (!clear(from + in.lead, in.pull) || !leaderKept(from + in.lead, in.pull)) {
        const auto back = [](const auto& test) {
            return [&test](const Vec3& at, float pull) { return test(at, pull + kFightPullMax); };
        };
        in = StepTowards(from, FlatXZ(boss - leader), back(clear), back(leaderKept));
        in.pull += kFightPullMax;
        if (!clear(from + in.lead, in.pull) || !leaderKept(from + in.lead, in.pull)) return framing;
    }
    // Nor does the picture glide there from another framing, as the step that lifts the foes on a ledge below out from
    // behind the cards, where that takes one of them in sight off the screen's foot behind the cards: he waits, and
    // the foes come at the leader.
    const FightFraming stepped{framing.lead + in.lead, framing.pull + in.pull};
    return GlideKeepsClear(base, stepped) ? stepped : framing;
}

std::optional<CamMngr::FightFraming> CamMngr::FrameBossFightOf(const Vec3& base, const Watched::BossFight& bossFight,
                                                               float pullFrom) {
    const Vec3 leader = _defaultTarget->Position();
    const MovedView moved = ViewMoved(0);
    CollectControls(moved.viewport);
    const float aspect = std::max(_cam->aspect(), 1.0f);
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const float side = kBossFightSide / aspect;
    const float lowest = FightLowest();
    const auto clearSeen = [&](const Vec3& seen) {
        if (seen.z <= 0 || seen.x < side || seen.x > 1 - side || seen.y < lowest || seen.y > 1 - kBossHeadMargin)
            return false;
        const bool inCorner = (1 - seen.x) * _cam->aspect() < corner.x && seen.y > 1 - corner.y;
        return !inCorner && !UnderControls(seen, true);
    };
    // His front foot, either side at his feet and half way up, his head, and the middle of the one who fights him.
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const Vec3 front = -Normalized(FlatXZ(_cam->node()->Forward())) * kBossFightHalfWidth;
    const Vec3 middle(0, kBossHead / 2, 0);
    const Vec3& boss = bossFight.boss;
    const std::array spots{boss + front,
                           boss + across,
                           boss - across,
                           boss + middle + across,
                           boss + middle - across,
                           boss + Vec3(0, kBossHead, 0),
                           bossFight.side + Vec3(0, kFightMiddle, 0)};
    const auto clear = [&](const Vec3& at, float pull) {
        return std::ranges::all_of(spots,
                                   [&](const Vec3& spot) { return clearSeen(moved.Of(spot, at, pullFrom + pull)); });
    };
    if (clear(base, 0)) return std::nullopt;
    const float fightLeaderHighest =
        std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect()));
    const auto leaderKept = [&](const Vec3& at, float pull) {
        return LeaderFramed(moved.Of(leader, at, pullFrom + pull), fightLeaderHighest);
    };
    const FightFraming step = StepTowards(base, FlatXZ(bossFight.boss - leader), clear, leaderKept);
    if (step.pull == 0 && step.lead == kZero3) return std::nullopt;
    return FightFraming{step.lead, pullFrom + step.pull};
}

// An archer who stands back in the ring below the rim fights the boss further off the leader than a 4:3 screen shows
// with the leader framed, at the furthest that a fight's framing draws back: the boss would stand cut off at the
// screen's foot, or under the cards. The camera draws back further, as far again, for as long as that lasts.
CamMngr::FightFraming CamMngr::DrawBackToFarBoss(const Vec3& base, const FightFraming& framing) {
    if (!_watched.farBossFight || _watched.bossFight || framing.pull < kFightPullMax) return framing;
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return framing;
    const Vec3& boss = _watched.farBossFight->boss;
    if (Length(FlatXZ(boss - _defaultTarget->Position())) <= kBossLeadNear) return framing;
    const std::optional<FightFraming> further = FrameBossFightOf(base, Watched::BossFight{boss, boss}, kFightPullMax);
    return further ? *further : framing;
}

// While the leader fights the boss, the framing for what is watched about him stands aside, so that the boss and he
// are framed first; but the foes who came with the boss, as the goblins shooting at an archer who stands back, or a
// slime that walks after the leader into the ring, would then stand behind the cards, the blue bar and the drop of mana
// at the bottom, where the fight with them goes on unseen. The camera steps on from the framing found towards those
// behind them, and draws back no less than it did, until they stand clear, while the leader stays framed as for the
// army's fight, and the boss and the army's own fight stay as clear of the HUD as they stood without the step.
CamMngr::FightFraming CamMngr::FrameFoesByBoss(const Vec3& base, const FightFraming& framing, bool army) {
    if (!BossWithin(kBossLeadFull) || !_defaultTarget || !_defaultTarget->IsActiveInTree() ||
        (_watched.foes.empty() && _watched.army.empty()))
        return framing;
    const Vec3 leader = _defaultTarget->Position();
    const Vec3 bossAt = _boss->Position();
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return framing;
    // The boss himself, who is among the foes watched, is framed by his own spots.
    std::vector<Vec3>& foes = _byBossFoes;
    foes.clear();
    for (const Vec3& foe : _watched.foes)
        if (Length(FlatXZ(foe - leader)) <= kNearFoeReach && Length(FlatXZ(foe - bossAt)) > kByBossApart)
            foes.push_back(foe + Vec3(0, kFightMiddle, 0));
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const float aspect = std::max(_cam->aspect(), 1.0f);
    const float side = kBossFightSide / aspect;
    const auto bossClear = [&](const Vec3& seen) {
        if (seen.z <= 0 || seen.x < side || seen.x > 1 - side || seen.y < 0 || seen.y > 1 - kBossHeadMargin)
            return false;
        const bool inCorner = (1 - seen.x) * _cam->aspect() < corner.x && seen.y > 1 - corner.y;
        return !inCorner && !UnderControls(seen, true);
    };
    const float fightLeaderHighest = std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(aspect));
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    // The step from `from` that brings `spots` out from under the controls and the cards, while the leader stays
    // framed, the boss and the army's own fight as clear as they stood at `from`, and `keptClear` clear.
    const auto stepFor = [&](const FightFraming& from, const std::vector<Vec3>& spots,
                             const std::vector<Vec3>& keptClear) -> FightFraming {
        const Vec3 at0 = base + from.lead;
        const auto pulled = [&](float pull) { return std::max(pull, from.pull); };
        const auto under = [&](const Vec3& point, const Vec3& at, float pull) {
            return UnderControls(moved.Of(point, at, pulled(pull)), true);
        };
        const auto clearOf = [&](const std::vector<Vec3>& points, const Vec3& at, float pull) {
            return std::ranges::none_of(points, [&](const Vec3& point) { return under(point, at, pull); });
        };
        const auto spotsClear = [&](const Vec3& at, float pull) { return clearOf(spots, at, pull); };
        if (spotsClear(at0, 0)) return from;
        // The boss at either side, his middle and his head, and the two in the army's own fight.
        const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
        std::array<std::optional<Vec3>, 6> kept{bossAt + across, bossAt - across, bossAt + Vec3(0, kBossHead / 2, 0),
                                                bossAt + Vec3(0, kBossHead, 0)};
        if (fight && fight->armyFights) {
            kept[4] = fight->side + Vec3(0, kFightMiddle, 0);
            kept[5] = fight->foe + Vec3(0, kFightMiddle, 0);
        }
        for (std::optional<Vec3>& spot : kept)
            if (spot && !bossClear(moved.Of(*spot, at0, from.pull))) spot.reset();
        const auto leaderKept = [&](const Vec3& at, float pull) {
            return LeaderFramed(moved.Of(leader, at, pulled(pull)), fightLeaderHighest) &&
                   std::ranges::all_of(kept,
                                       [&](const std::optional<Vec3>& spot) {
                                           return !spot || bossClear(moved.Of(*spot, at, pulled(pull)));
                                       }) &&
                   clearOf(keptClear, at, pull);
        };
        Vec3 sum{0};
        int count = 0;
        for (const Vec3& spot : spots) {
            if (!under(spot, at0, 0)) continue;
            sum += spot;
            ++count;
        }
        const Vec3 toward = FlatXZ(sum / static_cast<float>(count) - leader);
        FightFraming step = StepTowards(at0, toward, spotsClear, leaderKept);
        // Where the way towards them takes the boss or the leader out of his place, as towards archers who stand back
        // at the side, a step straight down the screen may still lift them out.
        if (!spotsClear(at0 + step.lead, step.pull))
            step = StepTowards(at0, -Normalized(FlatXZ(moved.forward)) * kTrailStep, spotsClear, leaderKept);
        if (!spotsClear(at0 + step.lead, step.pull)) return from;
        return {from.lead + step.lead, pulled(step.pull)};
    };
    const FightFraming byFoes = army || foes.empty() ? framing : stepFor(framing, foes, {});
    if (!army) return byFoes;
    // Then the army about him, as the squads summoned at the door of the boss's room who walk in after him: one left
    // behind the stick or the cards is an army that the player does not see. The foes that stood clear stay so. One
    // whose feet stand at the bottom edge is walking into the picture, and is left to come in; the room for him is
    // made as his feet come up to where he has walked in, so that he is not drawn under the stick while it is.
    std::vector<Vec3>& clearFoes = _byBossFoesClear;
    clearFoes.clear();
    for (const Vec3& foe : foes)
        if (!UnderControls(moved.Of(foe, base + byFoes.lead, byFoes.pull), true)) clearFoes.push_back(foe);
    // The step lifts the picture over those still below its foot, and brings the next of them in there, under the
    // cards: they are taken in with the rest, and the step is found again for them all, a few times at most. Where no
    // step clears them all, the one that cleared those before them stays.
    std::array<FightFraming, kArmyInRounds + 1> tried{byFoes};
    std::size_t triedCount = 1;
    const auto comesIn = [&](const Vec3& one) {
        return std::any_of(tried.begin(), tried.begin() + static_cast<std::ptrdiff_t>(triedCount),
                           [&](const FightFraming& at) {
                               const Vec3 feet = moved.Of(one, base + at.lead, at.pull);
                               return feet.z > 0 && feet.y >= kArmyComingIn;
                           });
    };
    std::vector<Vec3>& sides = _byBossArmy;
    FightFraming stepped = byFoes;
    for (int round = 0; round < kArmyInRounds; ++round) {
        const std::size_t had = sides.size();
        sides.clear();
        for (const Vec3& one : _watched.army)
            if (comesIn(one)) sides.push_back(one + Vec3(0, kFightMiddle, 0));
        if (sides.empty() || (round > 0 && sides.size() == had)) break;
        const FightFraming found = stepFor(byFoes, sides, clearFoes);
        if (round > 0 && found.lead == byFoes.lead && found.pull == byFoes.pull) break;
        stepped = found;
        tried[triedCount++] = stepped;
    }
    return stepped;
}

// The buttons stand along the right edge, over ground far up the way: a gold box there, farther off than the one
// that the leader goes to, is treasure that the player does not know of. The camera steps on from the framing found
// towards the boxes behind them until they stand clear, drawing back no less than it did, while the leader stays
// framed as for the army's fight and the army, the foes and the box that he goes to stay as clear as they stood.
CamMngr::FightFraming CamMngr::FrameBoxesByButtons(const Vec3& base, const FightFraming& framing) {
    // A boss in sight is framed first: a step across would take him in under the counters and the kill log.
    if (_watched.farBoxes.empty() || !_defaultTarget || !_defaultTarget->IsActiveInTree() || BossInSight())
        return framing;
    const Vec3 leader = _defaultTarget->Position();
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return framing;
    const Vec3 from = base + framing.lead;
    const auto pulled = [&](float pull) { return std::max(pull, framing.pull); };
    const auto drawn = [](const Vec3& seen) {
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    };
    // The stick and the buttons that a box stands behind, with the root at `at`, drawn back by `pull` itself, one bit
    // for each; its lid as well as its sides: a box whose sides peep out below a button is still behind it.
    const auto controlsOver = [&](const Vec3& box, const Vec3& at, float pull) {
        if (!drawn(moved.Of(box + Vec3(0, kBoxMiddle, 0), at, pull))) return uint64_t{0};
        uint64_t over = 0;
        for (const Vec3& spot : BoxSpots(box))
            over |= ControlsOver(moved.Of(spot, at, pull)) |
                    ControlsOver(moved.Of(spot + Vec3(0, kBoxSideHeight, 0), at, pull));
        return over;
    };
    // The camera glides to the framing found, and the picture passes through every place between where it stands and
    // where it goes: a box clear at both ends, as one that the framing leaves beyond the right edge, may slide behind a
    // button on the way. A box is judged all along the glide: it must not go behind a button that it was clear of, in
    // the picture now or on the way, and at the glide's end it stands behind none. One that brushes the edge of a
    // button now is free to stay by it until the glide takes it off, but not to go on behind the next.
    const Vec3 now = base + _fightLead;
    const auto boxUnder = [&](const Vec3& box, const Vec3& at, float pull) {
        if (controlsOver(box, at, pulled(pull)) != 0) return true;
        uint64_t behind = controlsOver(box, now, _fightPull);
        for (int part = 1; part < kBoxGlideParts; ++part) {
            const float share = static_cast<float>(part) / kBoxGlideParts;
            const uint64_t over =
                controlsOver(box, now + (at - now) * share, std::lerp(_fightPull, pulled(pull), share));
            if ((over & ~behind) != 0) return true;
            behind &= over;
        }
        return false;
    };
    Vec3 sum{0};
    int count = 0;
    for (const Vec3& box : _watched.farBoxes) {
        if (!boxUnder(box, from, 0)) continue;
        sum += box;
        ++count;
    }
    if (count == 0) return framing;
    const auto boxesClear = [&](const Vec3& at, float pull) {
        return std::ranges::none_of(_watched.farBoxes, [&](const Vec3& box) { return boxUnder(box, at, pull); });
    };
    const auto watchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pulled(pull)); },
                            moved.root - at + moved.Ahead(pulled(pull)), 0);
    };
    const bool wasClear = watchedClear(from, framing.pull);
    // The army's own fight, where it stood clear of the controls, stays so.
    const auto fightUnder = [&](const Vec3& point, const Vec3& at, float pull) {
        return UnderControls(moved.Of(point + Vec3(0, kFightMiddle, 0), at, pulled(pull)), true);
    };
    const FightSpots fight =
        OwnFightClear(false, [&](const Vec3& spot) { return !fightUnder(spot, from, framing.pull); });
    const float fightLeaderHighest =
        std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect()));
    // A leader whom the framing found leaves out of his place, as one walked off by the keys, is kept as near it.
    const bool wasFramed = LeaderFramed(moved.Of(leader, from, framing.pull), fightLeaderHighest);
    const auto leaderKept = [&](const Vec3& at, float pull) {
        return (!wasFramed || LeaderFramed(moved.Of(leader, at, pulled(pull)), fightLeaderHighest)) &&
               (!wasClear || watchedClear(at, pull)) &&
               std::ranges::none_of(
                   fight, [&](const std::optional<Vec3>& spot) { return spot && fightUnder(*spot, at, pull); });
    };
    const Vec3 middle = moved.Of(sum / static_cast<float>(count) + Vec3(0, kBoxMiddle, 0), from, framing.pull);
    return StepAcrossButtons(framing, from, middle.x, boxesClear, leaderKept);
}

// On a screen narrower than 16:9 the step down the screen for the foes waiting on a ledge below is taken whole or not
// at all, and where it would bring some of them in behind the cards, it is not taken: one of them may then stand
// behind a button as the leader comes down towards them, as the golem behind the attack button or a bat behind the
// follow button. The camera steps across the screen, away from the buttons' column, until the far foes stand clear of
// the stick and the buttons, as the step for a gold box does, while the leader stays framed, and what stood clear of
// the controls, the foes and the army's fight clear of the cards and the blue bar, and a boss on the screen, stay so.
CamMngr::FightFraming CamMngr::FrameFarFoesByButtons(const Vec3& base, const FightFraming& framing) {
    const std::optional<bool> lastLeft = std::exchange(_farFoesLeft, std::nullopt);
    // Those that the framing lets out past the side are not brought back in across the buttons.
    if (NarrowingOf(_cam->aspect()) <= 0 || _watched.foes.empty() || !_defaultTarget ||
        !_defaultTarget->IsActiveInTree() || _foesLetOut)
        return framing;
    const Vec3 leader = _defaultTarget->Position();
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return framing;
    const Vec3 from = base + framing.lead;
    const auto pulled = [&](float pull) { return std::max(pull, framing.pull); };
    const auto farFoe = [&](const Vec3& foe) { return Length(FlatXZ(foe - leader)) <= kFarFoeReach; };
    const auto foeUnder = [&](const Vec3& foe, const Vec3& at, float pull, bool deck = false) {
        const Vec3 seen = moved.Of(foe + Vec3(0, kFightMiddle, 0), at, pulled(pull));
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && UnderControls(seen, deck);
    };
    Vec3 sum{0};
    int count = 0;
    for (const Vec3& foe : _watched.foes) {
        if (!farFoe(foe) || !foeUnder(foe, from, 0)) continue;
        sum += foe;
        ++count;
    }
    if (count == 0) return framing;
    const auto foesClear = [&](const Vec3& at, float pull) {
        return std::ranges::none_of(_watched.foes,
                                    [&](const Vec3& foe) { return farFoe(foe) && foeUnder(foe, at, pull); });
    };
    const auto watchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pulled(pull)); },
                            moved.root - at + moved.Ahead(pulled(pull)), 0);
    };
    const bool wasClear = watchedClear(from, framing.pull);
    const float highest = std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(_cam->aspect()));
    const bool wasFramed = LeaderFramed(moved.Of(leader, from, framing.pull), highest);
    // Nor is a foe who stood clear of the cards and the blue bar taken in behind them.
    std::vector<Vec3>& deckClear = _byButtonsFoes;
    deckClear.clear();
    for (const Vec3& foe : _watched.foes)
        if (farFoe(foe) && !foeUnder(foe, from, 0, true)) deckClear.push_back(foe);
    // The framing given may still be on its way to lift one of these out from behind the cards or the blue bar, as a
    // foe who comes up at the leader from below: a step across for those further off would turn the picture from that
    // way and leave him there. It waits until he is out, and then keeps to the side it took.
    const auto underNow = [&](const Vec3& foe) {
        const Vec3 seen = moved.Of(foe + Vec3(0, kFightMiddle, 0), moved.root, _fightPull);
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && UnderControls(seen, true);
    };
    if (std::ranges::any_of(deckClear, underNow)) {
        _farFoesLeft = lastLeft;
        return framing;
    }
    // The army's own fight, where it stood on the screen clear of the HUD along the bottom, stays so.
    const auto fightSeen = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kFightMiddle, 0), at, pulled(pull));
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && !UnderControls(seen, true);
    };
    const FightSpots fight =
        OwnFightClear(false, [&](const Vec3& spot) { return fightSeen(spot, from, framing.pull); });
    // A boss who waits in sight, as the lich across the water, is not cut off by the screen's side: as much of him,
    // his feet, his head and either side, stays on it.
    const Vec3 bossSide = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const auto bossOnScreen = [&](const Vec3& at, float pull) {
        if (!_boss || !_boss->IsActiveInTree()) return 0;
        const Vec3 boss = _boss->Position();
        int onScreen = 0;
        for (const Vec3& point : {boss, boss + Vec3(0, kBossHead, 0), boss + Vec3(0, kBossMiddle, 0) + bossSide,
                                  boss + Vec3(0, kBossMiddle, 0) - bossSide}) {
            const Vec3 seen = moved.Of(point, at, pulled(pull));
            onScreen += seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        }
        return onScreen;
    };
    const int bossWasOnScreen = bossOnScreen(from, framing.pull);
    const auto leaderKept = [&](const Vec3& at, float pull) {
        return (!wasFramed || LeaderFramed(moved.Of(leader, at, pulled(pull)), highest)) &&
               (!wasClear || watchedClear(at, pull)) && bossOnScreen(at, pull) >= bossWasOnScreen &&
               std::ranges::none_of(deckClear, [&](const Vec3& foe) { return foeUnder(foe, at, pull, true); }) &&
               std::ranges::all_of(
                   fight, [&](const std::optional<Vec3>& spot) { return !spot || fightSeen(*spot, at, pull); });
    };
    const Vec3 middle = moved.Of(sum / static_cast<float>(count) + Vec3(0, kFightMiddle, 0), from, framing.pull);
    // Some may stand under the stick at the left and others under the buttons at the right: their middle then tells
    // no side, and as one of them walks in or out from under, it would turn the step from one side to the other, where
    // it clears nothing, and take one back in behind a button. The side that the step took last is tried first.
    const bool middleLeft = middle.x < 0.5f;
    const bool leftFirst = lastLeft.value_or(middleLeft);
    for (const bool left : {leftFirst, !leftFirst}) {
        if (left != leftFirst && left != middleLeft) break;
        const FightFraming step = StepAcrossButtons(framing, from, left ? 0.0f : 1.0f, foesClear, leaderKept, true);
        if (step.lead == framing.lead && step.pull == framing.pull) continue;
        _farFoesLeft = left;
        return step;
    }
    return framing;
}

// A player who comes up to a shut gate looks for its crystal, and one at the crystal for the gate: the one of them
// furthest from the leader, within reach, is kept on the screen, clear of the counters, the leader's panel and the
// controls, by a step towards it where it stands out of sight or under them, drawing back where the step alone does
// not do it. Those beside him are in sight with him as a rule.
CamMngr::FightFraming CamMngr::FrameNamedByHud(const Vec3& base, const FightFraming& framing, bool taught) {
    IBattleUi* ui = IBattleUi::instance();
    if (!ui || !_defaultTarget || !_defaultTarget->IsActiveInTree() || BossInSight()) return framing;
    if (taught && !ui->SwitchTaught()) return framing;
    const Vec3 leader = _defaultTarget->Position();
    _namedSpots.clear();
    const auto away = [&](const Vec3& spot) { return Length(FlatXZ(spot - leader)); };
    if (taught) {
        // The sign stands over the nearest of them, and over none that he stands on.
        ui->CollectPressSpots(_namedSpots);
        if (_namedSpots.empty()) return framing;
        const Vec3 nearest = *std::ranges::min_element(_namedSpots, {}, away);
        if (away(nearest) <= kTaughtOnIt) return framing;
        _namedSpots = {nearest};
    } else {
        ui->CollectSwitchSpots(false, _namedSpots);
        std::erase_if(_namedSpots, [&](const Vec3& spot) { return away(spot) > kNamedReach; });
    }
    if (_namedSpots.empty()) return framing;
    const Vec3 named = *std::ranges::max_element(_namedSpots, {}, away);
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    const Vec3 from = base + framing.lead;
    const auto pulled = [&](float pull) { return std::max(pull, framing.pull); };
    const float aspect = _cam->aspect();
    const Vec2 corner = ui->HudCornerSize().value_or(kHudCornerSize);
    const Vec2 panel = ui->HudLeaderCornerSize().value_or(Vec2(0));
    const float side = kNamedSide / std::max(aspect, 1.0f);
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kNamedHalfWidth;
    // The crystal that a lesson points at is judged where it is drawn, and its sign with it: one off the screen is the
    // player's to walk back to, and the picture does not swing round after it.
    const auto taughtClear = [&](const Vec3& at, float pull) {
        const std::array<Vec3, 8> points{named,
                                         named - across,
                                         named + across,
                                         named + Vec3(0, kNamedMiddle, 0),
                                         named - across + Vec3(0, kNamedMiddle, 0),
                                         named + across + Vec3(0, kNamedMiddle, 0),
                                         named + Vec3(0, kTaughtSignTip, 0),
                                         named + Vec3(0, kTaughtSignTop, 0)};
        for (const Vec3& point : points) {
            const Vec3 seen = moved.Of(point, at, pulled(pull));
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            const bool inCorner = (1 - seen.x) * aspect < corner.x && seen.y > 1 - corner.y - kHudCornerMargin;
            const bool inPanel = seen.x * aspect < panel.x && seen.y > 1 - panel.y - kHudCornerMargin;
            if (inCorner || inPanel || UnderControls(seen, true)) return false;
        }
        return true;
    };
    const auto namedClear = [&](const Vec3& at, float pull) {
        if (taught) return taughtClear(at, pull);
        for (const Vec3& point : {named, named - across, named + across}) {
            for (const float up : {0.0f, kNamedMiddle}) {
                const Vec3 seen = moved.Of(point + Vec3(0, up, 0), at, pulled(pull));
                if (seen.z <= 0 || seen.x < side || seen.x > 1 - side || seen.y < kNamedSide || seen.y > 1 - kNamedSide)
                    return false;
                const bool inCorner = (1 - seen.x) * aspect < corner.x && seen.y > 1 - corner.y - kHudCornerMargin;
                const bool inPanel = seen.x * aspect < panel.x && seen.y > 1 - panel.y - kHudCornerMargin;
                if (inCorner || inPanel || UnderControls(seen, true)) return false;
            }
        }
        return true;
    };
    if (namedClear(from, 0)) return framing;
    const auto watchedClear = [&](const Vec3& at, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pulled(pull)); },
                            moved.root - at + moved.Ahead(pulled(pull)), 0);
    };
    const bool wasClear = watchedClear(from, framing.pull);
    // The army that walks with him, where it stood clear of the cards and the blue bar as well, as the framing for the
    // army that trails him leaves it, stays so: a step towards the crystal would take the squads behind him down under
    // the bar.
    std::vector<Vec3>& armyClear = _namedArmyClear;
    armyClear.clear();
    const auto armyUnder = [&](const Vec3& side, const Vec3& at, float pull) {
        return UnderControls(moved.Of(side + Vec3(0, kFightMiddle, 0), at, pulled(pull)), true);
    };
    for (const Vec3& side : _watched.army)
        if (!armyUnder(side, from, framing.pull)) armyClear.push_back(side);
    // Nor is a gold box still shut, up the way at the screen's edge, taken in behind the stick or a button by it: a
    // step that draws back to lift the crystal brings what stands at the edge in towards the buttons' column.
    std::vector<Vec3>& boxesClear = _namedBoxesClear;
    boxesClear.clear();
    const auto boxUnder = [&](const Vec3& box, const Vec3& at, float pull) {
        const Vec3 middle = moved.Of(box + Vec3(0, kBoxMiddle, 0), at, pulled(pull));
        if (middle.z <= 0 || middle.x < 0 || middle.x > 1 || middle.y < 0 || middle.y > 1) return false;
        return std::ranges::any_of(BoxSpots(box), [&](const Vec3& spot) {
            return ControlsOver(moved.Of(spot, at, pulled(pull))) != 0 ||
                   ControlsOver(moved.Of(spot + Vec3(0, kBoxSideHeight, 0), at, pulled(pull))) != 0;
        });
    };
    for (const Vec3& box : _watched.farBoxes)
        if (!boxUnder(box, from, framing.pull)) boxesClear.push_back(box);
    // The army's own fight, and the foes who come at the leader, where they stood clear of the HUD at the bottom and of
    // the captions, stay so.
    const auto fightUnder = [&](const Vec3& point, const Vec3& at, float pull) {
        const Vec3 seen = moved.Of(point + Vec3(0, kFightMiddle, 0), at, pulled(pull));
        return seen.z <= 0 || seen.y < FightLowest() || UnderControls(seen, true) || UnderCaptions(seen);
    };
    const FightSpots fight =
        OwnFightClear(true, [&](const Vec3& spot) { return !fightUnder(spot, from, framing.pull); });
    const float leaderHighest = std::lerp(kFightLeaderHighest, kNarrowFightLeaderHighest, NarrowingOf(aspect));
    // The leader's place wins over the crystal's: a step that would bring him, up to his crown, under the counters or
    // his own panel is not taken, and the picture draws back instead.
    const auto leaderClear = [&](const Vec3& at, float pull) {
        for (const float up : {0.0f, kFightMiddle, kNamedLeaderCrown}) {
            const Vec3 seen = moved.Of(leader + Vec3(0, up, 0), at, pulled(pull));
            const bool inCorner = (1 - seen.x) * aspect < corner.x && seen.y > 1 - corner.y - kHudCornerMargin;
            const bool inPanel = seen.x * aspect < panel.x && seen.y > 1 - panel.y - kHudCornerMargin;
            if (inCorner || inPanel) return false;
        }
        return true;
    };
    const bool leaderWasClear = leaderClear(from, framing.pull);
    const auto leaderKept = [&](const Vec3& at, float pull) {
        return LeaderFramed(moved.Of(leader, at, pulled(pull)), leaderHighest) &&
               (!leaderWasClear || leaderClear(at, pull)) && (!wasClear || watchedClear(at, pull)) &&
               std::ranges::none_of(armyClear, [&](const Vec3& side) { return armyUnder(side, at, pull); }) &&
               std::ranges::none_of(boxesClear, [&](const Vec3& box) { return boxUnder(box, at, pull); }) &&
               std::ranges::none_of(
                   fight, [&](const std::optional<Vec3>& spot) { return spot && fightUnder(*spot, at, pull); });
    };
    const auto found = [&](const FightFraming& step) {
        return namedClear(from + step.lead, step.pull) && leaderKept(from + step.lead, step.pull);
    };
    const Vec3 toward = FlatXZ(named - leader);
    FightFraming step = StepTowards(from, toward, namedClear, leaderKept);
    // A crystal that no step within a fight's pull brings whole onto the screen, as one up a side path behind the
    // leader at its gate on a narrow screen, is sought by drawing back as far again; not in a fight, which so wide a
    // swing of the picture would lose.
    const FightSpots fights = OwnFightClear(true, [](const Vec3&) { return true; });
    const bool inFight = std::ranges::any_of(fights, [](const std::optional<Vec3>& spot) { return spot.has_value(); });
    if (!found(step) && !inFight && !taught) {
        const auto further = [](const auto& test) {
            return [&test](const Vec3& at, float pull) { return test(at, pull + kFightPullMax); };
        };
        step = StepTowards(from, toward, further(namedClear), further(leaderKept));
        step.pull += kFightPullMax;
    }
    if (!found(step)) return framing;
    return {framing.lead + step.lead, pulled(step.pull)};
}

template <typename Clear>
CamMngr::FightSpots CamMngr::OwnFightClear(bool leaderFoe, const Clear& clear) const {
    FightSpots spots;
    IViewHandler* view = ViewHandler::instance();
    if (const std::optional<ArmyFight> found = view ? view->FindMyArmyFight() : std::nullopt) {
        if (found->armyFights) spots = {found->side, found->foe, std::nullopt};
        if (leaderFoe && found->leaderFoe) spots[2] = found->leaderFoe;
    }
    for (std::optional<Vec3>& spot : spots)
        if (spot && !clear(*spot)) spot.reset();
    return spots;
}

// The buttons stand in a column along the edge: a step towards what stands under them would take it down the column,
// behind the next button. The step is across the screen, towards the side where it stands (`middleX`, of the width),
// and none where it does not clear it while the leader is kept; with `partial`, where the whole step does not, a
// shorter one may.
template <typename Clear, typename Kept>
CamMngr::FightFraming CamMngr::StepAcrossButtons(const FightFraming& framing, const Vec3& from, float middleX,
                                                 const Clear& clear, const Kept& leaderKept, bool partial) const {
    const Vec3 across =
        Normalized(FlatXZ(_cam->node()->Right())) * (middleX < 0.5f ? -kBoxButtonsStep : kBoxButtonsStep);
    const FightFraming step = StepTowards(from, across, clear, leaderKept);
    if (clear(from + step.lead, step.pull) && leaderKept(from + step.lead, step.pull))
        return {framing.lead + step.lead, std::max(step.pull, framing.pull)};
    if (!partial) return framing;
    // The whole step may carry the foes across past the cards' end, or the fight off them: a shorter one, the least
    // that clears them where the leader is kept, is sought along it, at the least pull that has one. Only once the
    // picture has come to the framing that it is added to, or stands on the way across from it: while it still
    // catches up with a step for foes nearer at hand, as those coming up under the blue bar, a step aside for these
    // would hold that back.
    const Vec3 way = _fightLead - framing.lead;
    const float along = std::clamp(Dot(way, across) / Dot(across, across), 0.0f, 1.0f);
    if (Length(way - across * along) > kFramingSettled || _fightPull < framing.pull - kFramingSettled) return framing;
    for (int pullStep = 0; pullStep <= kFightPullSteps; ++pullStep) {
        const float pull = kFightPullMax * static_cast<float>(pullStep) / kFightPullSteps;
        const auto found = [&](float part) {
            return clear(from + across * part, pull) && leaderKept(from + across * part, pull);
        };
        for (int part = 1; part < kAcrossShareSteps; ++part) {
            const float share = static_cast<float>(part) / kAcrossShareSteps;
            if (!found(share)) continue;
            const float least = LastHolding(share, share - 1.0f / kAcrossShareSteps, found);
            return {framing.lead + across * least, std::max(pull, framing.pull)};
        }
    }
    return framing;
}

template <typename Clear, typename Kept>
CamMngr::FightFraming CamMngr::StepTowards(const Vec3& base, const Vec3& toward, const Clear& clear,
                                           const Kept& leaderKept) const {
    FightFraming best;
    for (int pullStep = 0; pullStep <= kFightPullSteps; ++pullStep) {
        const float pull = kFightPullMax * static_cast<float>(pullStep) / kFightPullSteps;
        if (!clear(base + toward, pull)) continue;
        // The least step that clears them, and the most that keeps the leader framed.
        const float far = LastHolding(1.0f, 0.0f, [&](float part) { return clear(base + toward * part, pull); });
        if (leaderKept(base + toward * far, pull)) return {toward * far, pull};
        const float kept = LastHolding(0.0f, far, [&](float part) { return leaderKept(base + toward * part, pull); });
        best = {toward * kept, pull};
    }
    return best;
}

CamMngr::MovedView CamMngr::ViewMoved(float fromPull) const {
    return {_camRoot->Position(), _cam->node()->Forward(), fromPull, Camera::Viewport(*_cam)};
}

void CamMngr::CollectControls(const Camera::Viewport& viewport) {
    _controlRects.clear();
    _belowControls.reset();
    _deckRects.clear();
    _captionRects.clear();
    _belowCaptions.reset();
    if (IBattleUi* ui = IBattleUi::instance()) {
        ui->HudControlRects(_controlRects);
        ui->HudDeckRects(_deckRects);
        ui->HudCaptionRects(_captionRects);
    }
    if (_controlRects.empty()) return;
    float top = _controlRects.front().max.y;
    for (const Rect& rect : _controlRects) top = std::max(top, rect.max.y);
    for (const Rect& rect : _deckRects) top = std::max(top, rect.max.y);
    _belowControls = viewport.Below(top + kFightControlMargin + kSideSlack);
    if (_captionRects.empty()) return;
    for (const Rect& rect : _captionRects) top = std::max(top, rect.max.y);
    _belowCaptions = viewport.Below(top + kFightControlMargin + kSideSlack);
}

bool CamMngr::UnderCaptions(const Vec3& seen) const {
    const Vec2 margin(kFightControlMargin / std::max(_cam->aspect(), 1.0f), kFightControlMargin);
    return seen.z > 0 && std::ranges::any_of(_captionRects, [&](const Rect& rect) {
               return seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x &&
                      seen.y >= rect.min.y - margin.y && seen.y <= rect.max.y + margin.y;
           });
}

bool CamMngr::FightUnder(const Rect& rect) const {
    constexpr float kEngaged = 4;                  // metres between one of the army and the foe he fights
    constexpr float kFoeReach = kCaptionFoeReach;  // how near the leader a foe comes at him soon, as from a ledge below
    constexpr float kMargin = kCaptionGivesWay;
    IViewHandler* view = ViewHandler::instance();
    if (!_cam || !_defaultTarget || !_defaultTarget->IsActiveInTree() || (view && view->IsDefenseMode())) return false;
    const Camera::Viewport viewport(*_cam);
    const Vec2 margin(kMargin / std::max(_cam->aspect(), 1.0f), kMargin);
    // A band leaves the way in the frame a fight comes under it; it is met a little ahead of the leader and the
    // gold box all the same, so that one frame's walk or glide does not carry them under its words first.
    constexpr float kAhead = 0.08f;
    const auto seenUnder = [&](const Vec3& point, Vec2 shift = Vec2(0)) {
        const Vec3 seen = viewport.Of(point) + Vec3(shift, 0);
        return seen.z > 0 && seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x &&
               seen.y >= rect.min.y - margin.y && seen.y <= rect.max.y + margin.y;
    };
    const auto under = [&](const Vec3& point, Vec2 shift = Vec2(0)) {
        return seenUnder(point, shift) || seenUnder(point + Vec3(0, kFightMiddle, 0), shift);
    };
    const Vec3 leader = _defaultTarget->Position();
    if (under(leader) || under(leader, _leaderDrift * kAhead)) return true;
    // A gold box stands still: it crosses the screen as fast as the picture carries it.
    const auto boxUnder = [&](const Vec3& spot) {
        if (seenUnder(spot)) return true;
        if (!_viewBefore || _viewDelta <= 0) return false;
        const Vec3 before = _viewBefore->Of(spot);
        return before.z > 0 && seenUnder(spot, Vec2(viewport.Of(spot) - before) * (kAhead / _viewDelta));
    };
    if (_watched.goldBox && std::ranges::any_of(BoxSpots(*_watched.goldBox), boxUnder)) return true;
    const float reach = std::max(NearFoeReachOf(_cam->aspect()), kFoeReach);
    const auto near = [&](const Vec3& foe) { return Length(FlatXZ(foe - leader)) <= reach; };
    if (std::ranges::any_of(_watched.foes, [&](const Vec3& foe) { return near(foe) && under(foe); })) return true;
    return std::ranges::any_of(_watched.army, [&](const Vec3& side) {
        return under(side) && std::ranges::any_of(_watched.foes, [&](const Vec3& foe) {
                   return Length(FlatXZ(foe - side)) <= kEngaged;
               });
    });
}

bool CamMngr::UnitsUnder(const Rect& rect) const {
    constexpr float kFigureTall = 2.0f;  // metres, the top of a unit over its feet, its weapon held high
    constexpr float kFigureWide = 0.6f;  // of its height on the screen, its ring and its weapon with it
    constexpr float kRingReach = 0.8f;   // metres from its feet, its ring and its shield
    constexpr float kMargin = 0.01f;     // of the screen's height
    if (!_cam) return false;
    const Camera::Viewport viewport(*_cam);
    const float aspect = std::max(_cam->aspect(), 1e-3f);
    // The near edge of the ring stands lower on the screen than the feet, and the top of a long figure's far end, as a
    // beast's, higher than the top over them.
    const Vec3 near = -Normalized(FlatXZ(_cam->node()->Forward())) * kRingReach;
    // In a defence battle the column moves for them, and keeps clear of the whole box that each stands in, on the
    // ground about its feet and up to its weapon held high: a blade held out to its side reaches lower on the screen
    // than its ring, wherever the player pans the camera. Elsewhere a band fades where it stands for them, and a box
    // so broad would fade it for every unit that passes by.
    constexpr float kBoxReach = 1.25f;  // metres from its feet along the ground, its ring, its shield and its blade
    constexpr float kBoxTall = 2.2f;    // metres
    IViewHandler* view = ViewHandler::instance();
    const bool boxed = view && view->IsDefenseMode();
    const auto inBox = [&](const Vec3& feet) {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const float x : {-kBoxReach, kBoxReach})
            for (const float z : {-kBoxReach, kBoxReach})
                for (const float y : {0.0f, kBoxTall}) {
                    const Vec3 seen = viewport.Of(feet + Vec3(x, y, z));
                    if (seen.z <= 0) return false;
                    low = glm::min(low, Vec2(seen));
                    high = glm::max(high, Vec2(seen));
                }
        return high.x >= rect.min.x - kMargin / aspect && low.x <= rect.max.x + kMargin / aspect &&
               high.y >= rect.min.y - kMargin && low.y <= rect.max.y + kMargin;
    };
    const auto under = [&](const Vec3& feet) {
        if (boxed) return inBox(feet);
        Vec3 low = viewport.Of(feet + near);
        const Vec3 high = viewport.Of(feet - near + Vec3(0, kFigureTall, 0));
        if (low.z <= 0 || high.z <= 0) return false;
        low.x = viewport.Of(feet).x;
        const float halfWide = std::abs(high.y - low.y) * kFigureWide / 2 / aspect;
        return std::max(low.x, high.x) + halfWide >= rect.min.x - kMargin / aspect &&
               std::min(low.x, high.x) - halfWide <= rect.max.x + kMargin / aspect &&
               std::max(low.y, high.y) >= rect.min.y - kMargin && std::min(low.y, high.y) <= rect.max.y + kMargin;
    };
    if (_defaultTarget && _defaultTarget->IsActiveInTree() && under(_defaultTarget->Position())) return true;
    for (const std::vector<Vec3>* units : {&_watched.figures, &_watched.army, &_watched.waveFoes})
        if (std::ranges::any_of(*units, under)) return true;
    return false;
}

bool CamMngr::BossInSight() const {
    constexpr float kTall = 3;      // metres up a boss, about his head
    constexpr float kNear = 0.15f;  // of the screen beyond its edge, where he is about to come into sight
    if (!_cam || !_boss || !_boss->IsActiveInTree()) return false;
    const Camera::Viewport viewport(*_cam);
    const auto seen = [&](const Vec3& point) {
        const Vec3 at = viewport.Of(point);
        return at.z > 0 && at.x >= -kNear && at.x <= 1 + kNear && at.y >= -kNear && at.y <= 1 + kNear;
    };
    const Vec3 feet = _boss->Position();
    return seen(feet) || seen(feet + Vec3(0, kTall, 0));
}

uint64_t CamMngr::ControlsOver(const Vec3& seen) const {
    const Vec2 margin(kFightControlMargin / std::max(_cam->aspect(), 1.0f), kFightControlMargin);
    uint64_t over = 0;
    if (seen.z <= 0) return over;
    for (size_t index = 0; index < std::min<size_t>(_controlRects.size(), 64); ++index) {
        const Rect& rect = _controlRects[index];
        if (seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x && seen.y >= rect.min.y - margin.y &&
            seen.y <= rect.max.y + margin.y)
            over |= uint64_t{1} << index;
    }
    return over;
}

bool CamMngr::UnderControls(const Vec3& seen, bool deck, float marginShare) const {
    const float most = kFightControlMargin * marginShare;
    const Vec2 margin(most / std::max(_cam->aspect(), 1.0f), most);
    const auto under = [&](const Rect& rect) {
        return seen.x >= rect.min.x - margin.x && seen.x <= rect.max.x + margin.x && seen.y >= rect.min.y - margin.y &&
               seen.y <= rect.max.y + margin.y;
    };
    return seen.z > 0 &&
           (std::ranges::any_of(_controlRects, under) || (deck && std::ranges::any_of(_deckRects, under)));
}

template <typename Seen>
bool CamMngr::WatchedClear(const Seen& seenOf, const Vec3& shift, float foeReach) const {
    if (!_belowControls) return true;
    // In a fight with the boss, he and the leader are framed first: a step for the army behind would take the boss up
    // under his bar.
    if (_boss && _boss->IsActiveInTree() && Length(FlatXZ(_boss->Position() - _targetPos)) <= kBossLeadFull)
        return true;
    // Most of them stand higher on the screen than the stick and the buttons reach, and are passed over unprojected.
    // The army trails the leader, and one who passes behind a card for a moment is no loss; a foe or a box is what
    // the player has yet to reach, and is kept clear of the cards and the bar as well.
    const auto underAt = [&](const Vec3& spot, bool deck) {
        return _belowControls->Of(spot + shift) >= 0 && UnderControls(seenOf(spot), deck);
    };
    const auto under = [&](const Vec3& point, bool deck) { return underAt(point + Vec3(0, kFightMiddle, 0), deck); };
    // The box is kept clear of a caption that shows as well: one that hides the box hides where he is going.
    const auto boxUnder = [&](const Vec3& spot) {
        return underAt(spot, true) ||
               (_belowCaptions && _belowCaptions->Of(spot + shift) >= 0 && UnderCaptions(seenOf(spot)));
    };
    if (_watched.goldBox && std::ranges::any_of(BoxSpots(*_watched.goldBox), boxUnder)) return false;
    if (std::ranges::any_of(_watched.army, [&](const Vec3& side) { return under(side, false); })) return false;
    if (foeReach <= 0 || !_defaultTarget) return true;
    const Vec3 leader = _defaultTarget->Position();
    return std::ranges::none_of(
        _watched.foes, [&](const Vec3& foe) { return Length(FlatXZ(foe - leader)) <= foeReach && under(foe, true); });
}

std::array<Vec3, 4> CamMngr::BoxSpots(const Vec3& box) const {
    const Vec3 side = Normalized(FlatXZ(_cam->node()->Right())) * kBoxHalfWidth + Vec3(0, kBoxSideHeight, 0);
    const Vec3 front = -Normalized(FlatXZ(_cam->node()->Forward())) * kBoxHalfDepth;
    return {box + Vec3(0, kFightMiddle, 0), box + side, box + side - 2.0f * FlatXZ(side), box + front};
}

// The army trails the leader, and a gold box that he walks to comes at him from the bottom of the screen: either may
// stand under the stick, which the thumb holds over it, or the buttons. The camera steps towards those under them, as
// for the army's fight, until they are clear, while the leader stays framed.
template <typename Kept, typename Lifted>
CamMngr::FightFraming CamMngr::FrameWatched(const Vec3& base, const Kept& fightKept, const Lifted& fightLifted) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree() ||
        (_watched.army.empty() && _watched.foes.empty() && !_watched.goldBox))
        return {};
    const Vec3 leader = _defaultTarget->Position();
    // As in the fight's framing, a pull is weighed against the one that the camera has already.
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return {};
    const auto under = [&](const Vec3& point, const Vec3& at, float pull, bool deck) {
        return UnderControls(moved.Of(point + Vec3(0, kFightMiddle, 0), at, pull), deck);
    };
    const float aspect = _cam->aspect();
    const auto clearWithin = [&](float reach) {
        return [&, reach](const Vec3& at, float pull) {
            return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                                moved.root - at + moved.Ahead(pull), reach);
        };
    };
    const float reach = NearFoeReachOf(aspect);
    const auto clear = clearWithin(reach);
    // The boss on the way, whom the framing for the corner keeps out from under the counters, stays as far out of
    // them as he stands without the step: a step for the foes about him would otherwise take him back up under them.
    // On a 4:3 screen, where the corner takes a larger share of the width, so does one still far up the way, as on a
    // ledge at the top right: a step that draws the camera back for the army would bring him in under them.
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const std::optional<Vec3> boss = BossWithin(std::lerp(kBossLeadFar, kBossLeadOff, NarrowingOf(_cam->aspect())))
                                         ? std::optional(_boss->Position() + Vec3(0, kBossMiddle, 0))
                                         : std::nullopt;
    // One off the screen, past its side or top, stands under none of them: a step that keeps him there is not weighed
    // as one that takes him deeper into the corner.
    const auto outOfCorner = [&](const Vec3& at, float pull) {
        const std::optional<CornerSight> sight = SightInCorner(*boss, moved.Of(*boss, at, pull), corner, aspect, 0);
        return sight && sight->onScreen ? std::max(sight->left, sight->below) : kFloatMax;
    };
    const float bossOut = boss ? std::min(outOfCorner(base, 0), 0.0f) : 0;
    const auto keptBelow = [&](float highest) {
        return [&, highest](const Vec3& at, float pull) {
            return LeaderFramed(moved.Of(leader, at, pull), highest) && fightKept(at, pull) &&
                   (!boss || outOfCorner(at, pull) >= bossOut);
        };
    };
    bool lettingOut = false;
    const auto nearFraming = [&]() -> FightFraming {
        if (clear(base, 0)) return {};
        // Towards the middle of those under them.
        Vec3 sum{0};
        int count = 0;
        const auto add = [&](const Vec3& point, bool deck) {
            if (!under(point, base, 0, deck)) return;
            sum += point;
            ++count;
        };
        if (_watched.goldBox && std::ranges::any_of(BoxSpots(*_watched.goldBox), [&](const Vec3& spot) {
                return UnderControls(moved.Of(spot, base, 0), true);
            })) {
            sum += *_watched.goldBox;
            ++count;
        }
        for (const Vec3& side : _watched.army) add(side, false);
        const int ownCount = count;
        const Vec3 ownSum = sum;
        for (const Vec3& foe : _watched.foes)
            if (Length(FlatXZ(foe - leader)) <= reach) add(foe, true);
        if (count == 0) return {};
        const Vec3 toward = FlatXZ(sum / static_cast<float>(count) - leader);
        // For foes under them, as on a ledge below the one that he walks, the leader may stand higher, where that
        // clears them all: the foes who come at him from there come up the screen to him. Where it does not, the step
        // goes no further than for the army, which would otherwise be taken up under the stick as well. On a narrower
        // screen than 16:9 the army that trails him stands too near the stick for it.
        if (count > ownCount && NarrowingOf(aspect) == 0) {
            const FightFraming higher = StepTowards(base, toward, clear, keptBelow(kNearFoeLeaderHighest));
            if (clear(base + higher.lead, higher.pull)) return higher;
            // Where some further off are left under them whatever the step, those nearest him, who come at him first,
            // are cleared at least, unless the player steers him: the picture then keeps to where he walks, and the
            // fights that he passes by the buttons would be lifted under them.
            const auto nearest = clearWithin(kNearFoeReach);
            const FightFraming nearer = StepTowards(base, toward, nearest, keptBelow(kNearestFoeLeaderHighest));
            if (!(ui && ui->Steers()) && nearest(base + nearer.lead, nearer.pull)) return nearer;
        }
        // On a narrower screen than 16:9, where the step would take the leader too high, those he has passed by are
        // let out past the side instead; once they are, that holds while it can, or the picture would swing between
        // the two and take them back in across the buttons.
        const bool outTried = count > ownCount && NarrowingOf(aspect) > 0;
        const auto letOut = [&]() {
            std::optional<FightFraming> out =
                StepFoesOutPastSide(base, moved, reach, clear, keptBelow(kFightLeaderHighest));
            if (out) lettingOut = _foesLetOut = true;
            return out;
        };
        if (outTried && _foesLetOutBefore)
            if (const std::optional<FightFraming> out = letOut()) return *out;
        const FightFraming step = StepTowards(base, toward, clear, keptBelow(kFightLeaderHighest));
        if (outTried && !clear(base + step.lead, step.pull))
            if (const std::optional<FightFraming> out = letOut()) return *out;
        if (ownCount == 0 || NarrowingOf(aspect) == 0 || clear(base + step.lead, step.pull)) return step;
        // Where foes are left under them whatever the step, the army and the box are cleared at least on a narrower
        // screen than 16:9, by a step towards those of them under them: given up for the foes, it would leave the army
        // that trails him there, nearer the stick, under it as well.
        const auto own = clearWithin(0);
        const FightFraming ownStep = StepTowards(base, FlatXZ(ownSum / static_cast<float>(ownCount) - leader), own,
                                                 keptBelow(kFightLeaderHighest));
        return own(base + ownStep.lead, ownStep.pull) ? ownStep : step;
    };
    const FightFraming framing = nearFraming();
    const float farReach = std::max(kFarFoeReach, reach);
    // Those further off are not lifted in over the ones let out.
    if (farReach <= reach || lettingOut) return framing;
    const auto farClear = clearWithin(farReach);
    const Vec3 at = base + framing.lead;
    if (farClear(at, framing.pull)) return framing;
    // The far foes are cleared by a step straight down the screen, in full or not at all but on a screen wider than
    // 16:9, and where the step alone would take the leader too high, by a little drawing back as well: what was clear
    // stays so, and the leader stays framed, a little higher than for the army.
    const Vec3 down = -Normalized(FlatXZ(moved.forward)) * kFarFoeStep;
    const bool nearClear = clear(at, framing.pull);
    // Drawn back, the picture may show the boss's place far up the way, at the top right: a boss whom it would show
    // in the corner, under the counters and the kill log, is left as the framing without it shows him.
    const auto bossCornered = [&](const Vec3& to, float pull) {
        if (!_boss || !_boss->IsActiveInTree()) return false;
        const Vec3 bossAt = _boss->Position();
        return std::ranges::any_of(std::array{bossAt + Vec3(0, kBossMiddle, 0), bossAt + Vec3(0, kBossHead, 0)},
                                   [&](const Vec3& point) {
                                       const std::optional<CornerSight> sight =
                                           SightInCorner(point, moved.Of(point, to, pull), corner, aspect, 0);
                                       return sight && sight->onScreen && std::max(sight->left, sight->below) < 0;
                                   });
    };
    const bool bossWasCornered = bossCornered(at, framing.pull);
    // Where that takes him too high, he may stand higher still, as for the foes nearest him.
    const float narrowing = NarrowingOf(aspect);
    const bool wider = aspect > kWideAspect;
    const auto stepFor = [&](const Vec3& way, bool partial, bool lifted = false) -> std::optional<FightFraming> {
        for (const float highest : {std::lerp(kNearFoeLeaderHighest, kNarrowFightLeaderHighest, narrowing),
                                    std::lerp(kNearestFoeLeaderHighest, kNarrowFightLeaderHighest, narrowing)}) {
            for (int pullStep = 0; pullStep <= kFarFoePullSteps; ++pullStep) {
                const float pull = std::min(
                    framing.pull + kFarFoePullMax * static_cast<float>(pullStep) / kFarFoePullSteps, kFightPullMax);
                if (pullStep > 0 && pull <= framing.pull) continue;
                const std::optional<float> share =
                    LeastFarStep([&](float part) { return farClear(at + way * part, pull); }, partial);
                if (!share) continue;
                const Vec3 to = at + way * *share;
                const bool kept = lifted ? LeaderFramed(moved.Of(leader, to, pull), highest) && fightLifted(to, pull) &&
                                               (!boss || outOfCorner(to, pull) >= bossOut)
                                         : keptBelow(highest)(to, pull);
                if (kept && (!nearClear || clear(to, pull)) && (bossWasCornered || !bossCornered(to, pull)))
                    return FightFraming{framing.lead + way * *share, pull};
            }
        }
        return std::nullopt;
    };
    if (const std::optional<FightFraming> stepped = stepFor(down, wider)) return *stepped;
    if (wider) {
        const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kFarFoeStep;
        if (const std::optional<FightFraming> stepped = stepFor(across, true)) return *stepped;
    }
    // Where no step keeps the fight as low as the framing does, as one ahead of him up the screen that the least step
    // for them would lift a little past it, the step down the screen may lift it as high as the step for the army that
    // trails him does: given up, the picture would glide back and take the foes in behind the cards again. Without a
    // fight to keep, the one test stands for both, and the search is not made again.
    if constexpr (!std::is_same_v<Kept, Lifted>)
        if (const std::optional<FightFraming> stepped = stepFor(down, wider, true)) return *stepped;
    return framing;
}

template <typename Clear, typename Kept>
std::optional<CamMngr::FightFraming> CamMngr::StepFoesOutPastSide(const Vec3& base, const MovedView& moved, float reach,
                                                                  const Clear& clear, const Kept& leaderKept) const {
    const Vec3 leader = _defaultTarget->Position();
    const Vec3 leaderSeen = moved.Of(leader, base, 0);
    const auto near = [&](const Vec3& foe) { return Length(FlatXZ(foe - leader)) <= reach; };
    const auto foeUnder = [&](const Vec3& foe, const Vec3& at, float pull) {
        return UnderControls(moved.Of(foe + Vec3(0, kFightMiddle, 0), at, pull), true);
    };
    std::vector<Vec3> under;
    float middleX = 0;
    for (const Vec3& foe : _watched.foes) {
        if (!near(foe) || !foeUnder(foe, base, 0)) continue;
        // Only those that he has passed by, lower on the screen than he stands: one ahead of him is where he goes.
        const Vec3 seen = moved.Of(foe + Vec3(0, kFightMiddle, 0), base, 0);
        if (seen.y >= leaderSeen.y) return std::nullopt;
        under.push_back(foe);
        middleX += seen.x;
    }
    if (under.empty()) return std::nullopt;
    // They leave the picture past the right side, by the buttons, the camera stepping the other way; the army that
    // trails him stands at the left, by the stick, and is not taken off the screen there.
    if (middleX / static_cast<float>(under.size()) < 0.5f) return std::nullopt;
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * -kFoesOutStep;
    const float margin = kFoesOutMargin / std::max(_cam->aspect(), 1.0f);
    const auto out = [&](const Vec3& at, float pull) {
        return std::ranges::all_of(under, [&](const Vec3& foe) {
            return std::ranges::all_of(std::array{0.0f, kFoesOutTop}, [&](float height) {
                const Vec3 seen = moved.Of(foe + Vec3(0, height, 0), at, pull);
                return seen.z <= 0 || seen.x > 1 + margin;
            });
        });
    };
    // What stood clear stays so: the army, the gold box that he goes to and the rest of the foes.
    const auto ownClear = [&](const Vec3& at) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, at, 0); }, moved.root - at + moved.Ahead(0),
                            0);
    };
    const bool ownWasClear = ownClear(base);
    // And so does every gold box shut on the screen, there and on the glide from the picture as it stands: the step
    // across for the boxes by the buttons would otherwise take the camp back in.
    const Vec3 now = base + _fightLead;
    const auto boxBehind = [&](const Vec3& box, const Vec3& at, float pull) {
        const Vec3 middle = moved.Of(box + Vec3(0, kBoxMiddle, 0), at, pull);
        if (middle.z <= 0 || middle.x < 0 || middle.x > 1 || middle.y < 0 || middle.y > 1) return false;
        return std::ranges::any_of(BoxSpots(box), [&](const Vec3& spot) {
            return ControlsOver(moved.Of(spot, at, pull)) != 0 ||
                   ControlsOver(moved.Of(spot + Vec3(0, kBoxSideHeight, 0), at, pull)) != 0;
        });
    };
    const auto boxesKept = [&](const Vec3& at) {
        return std::ranges::none_of(_watched.farBoxes, [&](const Vec3& box) {
            if (boxBehind(box, now, _fightPull)) return false;
            for (int part = 1; part <= kBoxGlideParts; ++part) {
                const float share = static_cast<float>(part) / kBoxGlideParts;
                if (boxBehind(box, Lerp(now, at, share), std::lerp(_fightPull, 0.0f, share))) return true;
            }
            return false;
        });
    };
    // The foes are clear there, or, where the army or the box stood under them already, the foes are at least.
    const auto foesClear = [&](const Vec3& at) {
        return std::ranges::none_of(_watched.foes, [&](const Vec3& foe) { return near(foe) && foeUnder(foe, at, 0); });
    };
    const auto kept = [&](const Vec3& at) {
        return boxesKept(at) && (clear(at, 0) || (!ownWasClear && foesClear(at))) && (!ownWasClear || ownClear(at)) &&
               leaderKept(at, 0) && !UnderControls(moved.Of(leader, at, 0), true);
    };
    // A step that takes some out may bring others of the camp in under the buttons in their place: they are taken out
    // with them, as far as the step reaches.
    float least = 0;
    for (int round = 0; round < kFoesOutRounds; ++round) {
        if (!out(base + across, 0)) return std::nullopt;
        least = LastHolding(1.0f, 0.0f, [&](float part) { return out(base + across * part, 0); });
        const size_t had = under.size();
        for (const Vec3& foe : _watched.foes)
            if (near(foe) && std::ranges::find(under, foe) == under.end() && foeUnder(foe, base + across * least, 0) &&
                moved.Of(foe, base, 0).y < leaderSeen.y)
                under.push_back(foe);
        if (under.size() == had) break;
    }
    if (!kept(base + across * least)) return std::nullopt;
    return FightFraming{across * least, 0};
}

CamMngr::FightFraming CamMngr::KeepGlideClear(const Vec3& base, const FightFraming& framing) {
    const FightFraming held = _glideGoal;
    if (framing.lead != kZero3 || framing.pull != 0 || (held.lead == kZero3 && held.pull == 0)) return framing;
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return framing;
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return framing;
    const auto clearWithin = [&](float foeReach) {
        return [&, foeReach](const Vec3& at, float pull) {
            return std::ranges::none_of(_watched.army,
                                        [&](const Vec3& side) {
                                            return UnderControls(moved.Of(side + Vec3(0, kFightMiddle, 0), at, pull),
                                                                 true);
                                        }) &&
                   WatchedClear([&](const Vec3& point) { return moved.Of(point, at, pull); },
                                moved.root - at + moved.Ahead(pull), foeReach);
        };
    };
    // Judged for the foes as far off as the step and the picture without it both keep clear.
    const float nearReach = NearFoeReachOf(_cam->aspect());
    const Vec3 from = base + _fightLead;
    for (float foeReach = std::max(kFarFoeReach, nearReach); foeReach >= nearReach; foeReach -= kFarFoeReachStep) {
        const auto clear = clearWithin(foeReach);
        const bool heldClear = clear(base + held.lead, held.pull);
        const bool baseClear = clear(base, 0);
        // Where the step would leave some under them whom the picture without it shows clear, it is given up.
        if (baseClear && !heldClear) return framing;
        if (!baseClear || !heldClear) continue;
        for (int part = 1; part < kBoxGlideParts; ++part) {
            const float share = static_cast<float>(part) / kBoxGlideParts;
            if (!clear(Lerp(from, base, share), std::lerp(_fightPull, 0.0f, share))) return held;
        }
        return framing;
    }
    return framing;
}

bool CamMngr::GlideKeepsClear(const Vec3& base, const FightFraming& to) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree() || _watched.foes.empty()) return true;
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return true;
    const Vec3 leader = _defaultTarget->Position();
    const float reach = std::max(kFarFoeReach, NearFoeReachOf(_cam->aspect()));
    const Vec3 from = base + _fightLead;
    // Where the picture stands is judged without the margin: the step that lifted the foes out from behind the cards
    // leaves them at its edge.
    const auto under = [&](const Vec3& seen) { return UnderControls(seen, true, 0); };
    for (const Vec3& foe : _watched.foes) {
        if (Length(FlatXZ(foe - leader)) > reach) continue;
        const Vec3 middle = foe + Vec3(0, kFightMiddle, 0);
        const Vec3 now = moved.Of(middle, from, _fightPull);
        if (now.z <= 0 || now.x < 0 || now.x > 1 || now.y < 0 || now.y > 1 || under(now)) continue;
        if (moved.Of(middle, base + to.lead, to.pull).y >= 0) continue;
        for (int part = 1; part < kBoxGlideParts; ++part) {
            const float share = static_cast<float>(part) / kBoxGlideParts;
            if (under(moved.Of(middle, Lerp(from, base + to.lead, share), std::lerp(_fightPull, to.pull, share))))
                return false;
        }
    }
    return true;
}

// Where a step is given up, as one that lifted the foes waiting on a ledge below above the cards, the glide back may
// carry them down behind the cards on its way to the screen's foot, past which the picture without the step leaves
// them. The cards stand in a band along the bottom, short of the screen's sides, so the glide goes by a place across
// the screen from its end: the picture first steps across, at the height that it has, until they stand beside the
// cards, then glides on down, and steps back across once they are below the foot.
CamMngr::FightFraming CamMngr::GlideAround(const Vec3& base, const FightFraming& to) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree() || (_watched.foes.empty() && _watched.army.empty()) ||
        to.lead != kZero3 || to.pull != 0) {
        _glideAside = kZero3;
        return to;
    }
    const Vec3 from = base + _fightLead;
    const Vec3 end = base + to.lead;
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (Length(end - from) <= kFramingSettled || _controlRects.empty()) {
        _glideAside = kZero3;
        return to;
    }
    const Vec3 leader = _defaultTarget->Position();
    const float reach = std::max(kFarFoeReach, NearFoeReachOf(_cam->aspect()));
    _glideSpots.clear();
    for (const Vec3& foe : _watched.foes)
        if (Length(FlatXZ(foe - leader)) <= reach) _glideSpots.push_back(foe + Vec3(0, kFightMiddle, 0));
    for (const Vec3& side : _watched.army) _glideSpots.push_back(side + Vec3(0, kFightMiddle, 0));
    const auto under = [&](size_t index, const Vec3& at, float pull) {
        return UnderControls(moved.Of(_glideSpots[index], at, pull), true);
    };
    // Whether the way from one place to another takes one who stands clear at both its ends in under them.
    const auto wayClear = [&](const Vec3& a, float aPull, const Vec3& b, float bPull) {
        for (size_t index = 0; index < _glideSpots.size(); ++index) {
            if (under(index, a, aPull) || under(index, b, bPull)) continue;
            for (int part = 1; part < kGlideAroundParts; ++part) {
                const float share = static_cast<float>(part) / kGlideAroundParts;
                if (under(index, Lerp(a, b, share), std::lerp(aPull, bPull, share))) return false;
            }
        }
        return true;
    };
    if (wayClear(from, _fightPull, end, to.pull)) {
        _glideAside = kZero3;
        return to;
    }
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right()));
    // Across first, then up or down the screen beside the cards, then back across.
    const auto acrossOf = [&](const Vec3& at, const Vec3& aside) {
        return at + across * Dot(end + aside - at, across);
    };
    const auto wayAround = [&](const Vec3& aside) {
        const Vec3 by = end + aside;
        const Vec3 first = acrossOf(from, aside);
        return LeaderFramed(moved.Of(leader, by, to.pull), kArmyFightsLeaderHighest) &&
               LeaderFramed(moved.Of(leader, first, _fightPull), kArmyFightsLeaderHighest) &&
               wayClear(from, _fightPull, first, _fightPull) && wayClear(first, _fightPull, by, to.pull) &&
               wayClear(by, to.pull, end, to.pull);
    };
    if (_glideAside == kZero3 || !wayAround(_glideAside)) {
        _glideAside = kZero3;
        for (int step = 1; step <= kGlideAroundSteps && _glideAside == kZero3; ++step) {
            for (const float sign : {1.0f, -1.0f}) {
                const Vec3 aside = across * (sign * kGlideAroundMost * static_cast<float>(step) / kGlideAroundSteps);
                if (!wayAround(aside)) continue;
                _glideAside = aside;
                break;
            }
        }
    }
    if (_glideAside == kZero3) return to;
    const Vec3 by = end + _glideAside;
    const Vec3 first = acrossOf(from, _glideAside);
    if (Length(first - from) > kFramingSettled) return {first - base, _fightPull};
    return {by - base, to.pull};
}

// The army that walks after the leader is kept out from under the cards and the blue bar too, once the framing for the
// stick, the buttons and the fight is found, by the least step down the screen that lifts it out from behind them: the
// picture moves without turning, so the keys walk him as before, and without drawing back where the step alone does
// it, so that he keeps his size. Not on the way to the boss, whom the framing for the corner keeps in sight, but where
// the step keeps him as he is seen, nor where the step would take the leader too high, bring under the HUD what stood
// clear, or leave the fight unkept.
template <typename Kept>
CamMngr::FightFraming CamMngr::FrameTrailing(const Vec3& base, const FightFraming& framing, const Kept& fightKept) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree() || (_watched.army.empty() && _watched.armyComing.empty()))
        return framing;
    const float aspect = _cam->aspect();
    const float narrowing = NarrowingOf(aspect);
    const bool bossAhead = BossWithin(std::lerp(kBossLeadFar, kBossLeadOff, narrowing));
    const Vec3 leader = _defaultTarget->Position();
    const MovedView moved = ViewMoved(_fightPull);
    // On a screen narrower than 16:9 the way to the boss is long: while he waits further off than the look up for his
    // head reaches, no one fighting him, still out of sight beyond the top, the army that trails the leader is kept out
    // from under the cards as anywhere else.
    const bool bossWaits = !_watched.bossFight && !_watched.farBossFight && !BossWithin(kBossHeadReach);
    const auto bossDrawn = [&](const Vec3& to, float pull) {
        const Vec3 feet = moved.Of(_boss->Position(), to, pull);
        return !bossWaits || feet.z <= 0 || feet.y <= 1;
    };
    // On such a screen, where he is drawn whole already, as he waits on his arena at the top, the step is taken all the
    // same, so far as it keeps all of him on the screen and clear of its top and the counters there: the army left
    // standing behind the cards while he is in sight would be lost to the player. One coming in over the top is left
    // to the look up and the pull for him, which the step would undo.
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const std::array<Vec3, 5> bossSpots =
        bossAhead ? std::array<Vec3, 5>{_boss->Position() + across, _boss->Position() - across,
                                        _boss->Position() + Vec3(0, kBossHead / 2, 0),
                                        _boss->Position() + Vec3(0, kBossHead, 0) + across,
                                        _boss->Position() + Vec3(0, kBossHead, 0) - across}
                  : std::array<Vec3, 5>{};
    const auto bossSpotShown = [&](const Vec3& spot, const Vec3& to, float pull) {
        const Vec3 seen = moved.Of(spot, to, pull);
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && ClearOfTop(seen);
    };
    const Vec3 from = base + framing.lead;
    const auto bossKept = [&](const Vec3& to, float pull) {
        return std::ranges::all_of(bossSpots, [&](const Vec3& spot) { return bossSpotShown(spot, to, pull); });
    };
    const bool bossShown = bossAhead && narrowing > 0 && !bossWaits && bossKept(from, framing.pull);
    // So it is for one near enough for the look up who is still wholly beyond the top, and not about to come in over
    // it, so far as he stays beyond it: the look brings him in, and the army stood behind the cards meanwhile. The step
    // is given up before he comes in, so that he is not held cut off by the top while the picture glides back.
    const auto bossUnseen = [&](const Vec3& to, float pull) {
        return std::ranges::none_of(bossSpots, [&](const Vec3& spot) { return bossSpotShown(spot, to, pull); });
    };
    const bool bossBeyondTop =
        bossAhead && narrowing > 0 && !bossWaits && !BossInSight() && bossUnseen(from, framing.pull);
    // Otherwise, as where he is about to come in or comes in over the top, the camera may draw back for the army, so
    // far as no part of him then stands any higher on the screen than before: he comes in no later for it.
    const bool bossComing = bossAhead && narrowing > 0 && !bossWaits && !bossShown && !bossBeyondTop;
    const auto feetBeyondTop = [&](const Vec3& to, float pull) {
        const Vec3 feet = moved.Of(_boss->Position(), to, pull);
        return feet.z <= 0 || feet.y > 1;
    };
    const auto bossNoHigher = [&](const Vec3& to, float pull) {
        return std::ranges::all_of(bossSpots, [&](const Vec3& spot) {
            const Vec3 was = moved.Of(spot, from, framing.pull);
            const Vec3 seen = moved.Of(spot, to, pull);
            return seen.z > 0 && seen.y <= was.y && (was.x < 0 || was.x > 1 || (seen.x >= 0 && seen.x <= 1));
        });
    };
    if (bossAhead && !bossShown && !bossBeyondTop && !bossComing && (narrowing <= 0 || bossDrawn(from, framing.pull)))
        return framing;
    // A pull taken for the army while he stands drawn at the top is let go no faster than the pull for him in the
    // corner takes it up, or his crown is left cut off by the top as the picture glides forward again.
    const bool bossAtTop = (bossShown || bossComing) && !feetBeyondTop(from, framing.pull);
    const auto lettingGo = [&](const FightFraming& to) {
        if (!bossAtTop || to.pull >= _fightPull) return to;
        return FightFraming{to.lead, std::max(to.pull, _fightPull - kTrailPullLetGo * Time::DeltaTime())};
    };
    CollectControls(moved.viewport);
    if (_controlRects.empty() || _deckRects.empty()) return lettingGo(framing);
    // One who walks up into the picture from under its foot beneath the cards counts as behind them a little before he
    // comes in, so that the step is on its way by then.
    const float marginX = kFightControlMargin / std::max(aspect, 1.0f);
    const auto comingUnderDeck = [&](const Vec3& seen) {
        return seen.z > 0 && seen.y < 0 && seen.y >= -kTrailComing &&
               std::ranges::any_of(_deckRects, [&](const Rect& card) {
                   return seen.x >= card.min.x - marginX && seen.x <= card.max.x + marginX;
               });
    };
    // Where the army walks after him with no fight of its own and no boss ahead, each is judged across his figure as
    // well as at his middle: a swordsman whose middle stands just beside a button or the drop of mana still has half
    // of him behind it. A fight or a boss is framed first, and the step then goes no further for that.
    const Vec3 figureAcross = Normalized(FlatXZ(_cam->node()->Right())) * kTrailFigureHalfWidth;
    const bool wholeFigures = !bossAhead && _watched.armyFights.empty();
    // So does one who walks in past the screen's left side, or up from under its foot, beside the stick, where a few
    // strides more take him behind it; and so do those of the army a little further off than the rest about him, who
    // walk up behind him in a file and come in among them there: the step is on its way before they do. The buttons
    // stand on the right, where the army that trails him does not come in.
    const float comingX = kTrailComingSide / std::max(aspect, 1.0f);
    // Not while the player steers him: the stick is under his thumb then, not at rest, and the picture keeps to where
    // he walks him.
    IBattleUi* ui = IBattleUi::instance();
    const bool meetComing = !(ui && ui->Steers());
    const auto byStick = [&](const Vec3& seen) { return meetComing && seen.z > 0 && seen.x < 0.5f; };
    const auto comingUnderStick = [&](const Vec3& seen) {
        if (!byStick(seen) || seen.x < -comingX || seen.y < -kTrailComingSide || (seen.x >= 0 && seen.y >= 0))
            return false;
        // Where he stands a few strides further in.
        return UnderControls(
            Vec3(seen.x < 0 ? seen.x + comingX : seen.x, seen.y < 0 ? seen.y + kTrailComingSide : seen.y, seen.z));
    };
    const auto armyClear = [&](const Vec3& at, float pull) {
        return std::ranges::none_of(
                   _watched.army,
                   [&](const Vec3& side) {
                       const Vec3 middle = side + Vec3(0, kFightMiddle, 0);
                       const Vec3 seen = moved.Of(middle, at, pull);
                       if (UnderControls(seen, true) || comingUnderDeck(seen) || comingUnderStick(seen)) return true;
                       return wholeFigures &&
                              std::ranges::any_of(
                                  std::array{middle + figureAcross, middle - figureAcross},
                                  [&](const Vec3& spot) { return UnderControls(moved.Of(spot, at, pull), true); });
                   }) &&
               std::ranges::none_of(_watched.armyComing, [&](const Vec3& side) {
                   const Vec3 seen = moved.Of(side + Vec3(0, kFightMiddle, 0), at, pull);
                   return byStick(seen) && (UnderControls(seen) || comingUnderStick(seen));
               });
    };
    // And none of the army, or of the foes near him, who is on the screen is taken off it at its side: those far up
    // the way may pass out over the top as the picture rises.
    const auto onScreen = [&](const Vec3& at, float pull) {
        const auto seen = [&](const Vec3& unit, bool top) {
            const Vec3 point = moved.Of(unit + Vec3(0, kFightMiddle, 0), at, pull);
            return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && (!top || point.y <= 1);
        };
        return std::ranges::count_if(_watched.army, [&](const Vec3& side) { return seen(side, true); }) +
               std::ranges::count_if(_watched.foes, [&](const Vec3& foe) {
                   return Length(FlatXZ(foe - leader)) <= kNearFoeReach && seen(foe, false);
               });
    };
    const Vec3 at = base + framing.lead;
    if (armyClear(at, framing.pull)) return lettingGo(framing);
    const auto seenBefore = onScreen(at, framing.pull);
    const auto watchedClear = [&](const Vec3& to, float pull) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, to, pull); },
                            moved.root - to + moved.Ahead(pull), NearFoeReachOf(aspect));
    };
    // Where the framing leaves some of them under the stick or the buttons, or the foes and the box under the HUD, it
    // stands as it is: a step for the cards would only move the picture about those.
    if (!watchedClear(at, framing.pull)) return lettingGo(framing);
    // The least step down the screen that lifts them all out, at the framing's own pull; where that would take the
    // fight ahead of him too high, or him, the camera draws back as well, by the least that keeps both, which brings
    // them nearer the middle at some loss of his size.
    const Vec3 down = -Normalized(FlatXZ(moved.forward)) * kTrailStep;
    for (int pullStep = 0; pullStep <= kFightPullSteps; ++pullStep) {
        const float pull = std::max(framing.pull, kFightPullMax * static_cast<float>(pullStep) / kFightPullSteps);
        if (pullStep > 0 && pull == framing.pull) continue;
        const auto cleared = [&](float part) { return armyClear(at + down * part, pull); };
        if (!cleared(1)) continue;
        const float far = LastHolding(1.0f, 0.0f, cleared);
        const Vec3 to = at + down * far;
        // He may stand as high as for the army's fights, where the top of his figure stays clear of the top.
        const bool leaderFramed = LeaderFramed(moved.Of(leader, to, pull), kArmyFightsLeaderHighest) &&
                                  ClearOfTop(moved.Of(leader + Vec3(0, kLeaderFigureTop, 0), to, pull));
        const bool bossFramed = bossShown       ? bossKept(to, pull)
                                : bossBeyondTop ? bossUnseen(to, pull)
                                : bossComing    ? bossNoHigher(to, pull)
                                                : !(bossAhead && bossDrawn(to, pull));
        if (leaderFramed && onScreen(to, pull) >= seenBefore && fightKept(to, pull) && watchedClear(to, pull) &&
            bossFramed)
            return lettingGo({framing.lead + down * far, pull});
    }
    return lettingGo(framing);
}

bool CamMngr::BoxesComeUnderCaptions(const MovedView& moved, const Vec3& base, const Vec3& to, float pull) const {
    if (_captionRects.empty() || _watched.farBoxes.empty()) return false;
    const Vec3 now = base + _fightLead;
    const auto under = [&](const Vec3& box, float share) {
        const Vec3 at = now + (to - now) * share;
        const float pulled = std::lerp(_fightPull, pull, share);
        return std::ranges::any_of(BoxSpots(box),
                                   [&](const Vec3& spot) { return UnderCaptions(moved.Of(spot, at, pulled)); });
    };
    return std::ranges::any_of(_watched.farBoxes, [&](const Vec3& box) {
        if (under(box, 0)) return false;
        for (int part = 1; part <= kBoxGlideParts; ++part)
            if (under(box, static_cast<float>(part) / kBoxGlideParts)) return true;
        return false;
    });
}

bool CamMngr::ClearOfTop(const Vec3& seen) const {
    if (seen.z <= 0 || seen.y > kTopHighest) return false;
    IBattleUi* ui = IBattleUi::instance();
    const float aspect = std::max(_cam->aspect(), 1.0f);
    const std::optional<Vec2> corner = ui ? ui->HudCornerSize() : std::nullopt;
    const std::optional<Vec2> leaderCorner = ui ? ui->HudLeaderCornerSize() : std::nullopt;
    const bool inCorner = corner && seen.x >= 1 - corner->x / aspect && seen.y >= 1 - corner->y;
    const bool inLeaderCorner = leaderCorner && seen.x <= leaderCorner->x / aspect && seen.y >= 1 - leaderCorner->y;
    return !inCorner && !inLeaderCorner;
}

// The army's fights that the framing keeps clear: those begun, and one about to begin, whose foe is in his last strides
// at one of the army, where either of them stands behind the HUD in the picture from `at`, as one trailing the leader
// behind a card at the bottom edge: the camera is on its way as the blows begin to fall, not a moment after.
const std::vector<Vec3>& CamMngr::FightsToFrame(const Vec3& at, const MovedView& moved, float pull) {
    if (_watched.nearingFights.empty()) return _watched.armyFights;
    _fightsToFrame = _watched.armyFights;
    const auto hidden = [&](const Vec3& unit) {
        return UnderControls(moved.Of(unit + Vec3(0, kFightMiddle, 0), at, pull), true);
    };
    for (size_t pair = 0; pair + 1 < _watched.nearingFights.size(); pair += 2) {
        const Vec3& side = _watched.nearingFights[pair];
        const Vec3& foe = _watched.nearingFights[pair + 1];
        if (!hidden(side) && !hidden(foe)) continue;
        _fightsToFrame.push_back(side);
        _fightsToFrame.push_back(foe);
    }
    return _fightsToFrame;
}

// The framing keeps the army's fight nearest the leader clear, and another a little way back, as a knight's with a
// turret while the nearest fights an imp, or the boss charging an archer who stands back, may stand behind the cards
// and the drop of mana meanwhile. The least step down the screen that lifts them all out is taken, as for the army that
// trails him, where it keeps him framed, takes none of them, of the foes near him or of the army off the screen, and
// brings nothing that stood clear under the HUD.
CamMngr::FightFraming CamMngr::FrameArmyFights(const Vec3& base, const FightFraming& framing) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return framing;
    std::array<Vec3, 4> bossSides{};
    size_t bossCount = 0;
    for (const std::optional<Watched::BossFight>& fight : {_watched.bossFight, _watched.farBossFight}) {
        if (!fight) continue;
        bossSides[bossCount++] = fight->boss;
        bossSides[bossCount++] = fight->side;
    }
    const MovedView moved = ViewMoved(_fightPull);
    CollectControls(moved.viewport);
    if (_controlRects.empty()) return framing;
    const std::vector<Vec3>& armyFights = FightsToFrame(base + framing.lead, moved, framing.pull);
    if (armyFights.empty() && bossCount == 0) return framing;
    const std::span<const Vec3> bossFights(bossSides.data(), bossCount);
    // A boss is broad: his middle may clear the blue bar while his ring and legs, nearer the camera, stand under it. He
    // is judged at the front of his ring and either side of it as well, and half way up.
    std::array<Vec3, 8> bossRingSpots{};
    size_t ringCount = 0;
    const Vec3 ringAcross = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const Vec3 ringFront = -Normalized(FlatXZ(moved.forward)) * kBossFightHalfWidth;
    for (size_t index = 0; index < bossCount; index += 2) {
        const Vec3& boss = bossSides[index];
        for (const Vec3& spot :
             {boss + ringFront, boss + ringAcross, boss - ringAcross, boss + Vec3(0, kBossHead / 2, 0)})
            bossRingSpots[ringCount++] = spot;
    }
    const std::span<const Vec3> bossRings(bossRingSpots.data(), ringCount);
    // A pull is never less than the framing's own.
    const auto seenOf = [&](const Vec3& unit, const Vec3& at, float pull) {
        return moved.Of(unit + Vec3(0, kFightMiddle, 0), at, std::max(pull, framing.pull));
    };
    // The camera glides to its framing: one left in the strip along the bottom edge there, below the cards or beside
    // them, is behind them on the way.
    float deckRight = 0;
    for (const Rect& rect : _deckRects) deckRight = std::max(deckRight, rect.max.x);
    const auto hidden = [&](const Vec3& seen) {
        return UnderControls(seen, true) || (seen.z > 0 && seen.y >= 0 && seen.y < kBelowDeck && seen.x <= deckRight);
    };
    const Vec2 captionMargin(kCaptionGivesWay / std::max(_cam->aspect(), 1.0f), kCaptionGivesWay);
    const auto nearCaptions = [&](const Vec3& seen) {
        return seen.z > 0 && std::ranges::any_of(_captionRects, [&](const Rect& rect) {
                   return seen.x >= rect.min.x - captionMargin.x && seen.x <= rect.max.x + captionMargin.x &&
                          seen.y >= rect.min.y - captionMargin.y && seen.y <= rect.max.y + captionMargin.y;
               });
    };
    const Vec3 at = base + framing.lead;
    const Vec3 leader = _defaultTarget->Position();
    const auto seen = [&](const Vec3& unit, const Vec3& to, float pull, bool top) {
        const Vec3 point = seenOf(unit, to, pull);
        return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && (!top || point.y <= 1);
    };
    // Whoever the framing leaves on the screen stays on it, and whoever it leaves clear of the HUD's bottom stays so;
    // the foes far up the way may pass out over the top as the picture rises, and come back as he walks on.
    // Nor does any of them come under a caption that shows, which would give way to him.
    // A foe near him is judged by his feet, his middle and his top: one lifted under a caption that shows is hidden by
    // it until it gives way, wherever he stood before.
    const auto figureNearCaptions = [&](const Vec3& unit, const Vec3& to, float pull) {
        const float pulled = std::max(pull, framing.pull);
        return std::ranges::any_of(std::array{0.0f, kFightMiddle, kLeaderFigureTop},
                                   [&](float up) { return nearCaptions(moved.Of(unit + Vec3(0, up, 0), to, pulled)); });
    };
    const auto keeps = [&](const Vec3& unit, const Vec3& to, float pull, bool top = true) {
        const Vec3 from = seenOf(unit, at, framing.pull);
        const Vec3 seenTo = seenOf(unit, to, pull);
        if (!nearCaptions(from) && nearCaptions(seenTo)) return false;
        return !seen(unit, at, framing.pull, true) || (seen(unit, to, pull, top) && (hidden(from) || !hidden(seenTo)));
    };
    // He may stand higher than in the fight's own framing, where the top of his figure stays clear of the top.
    const auto leaderKept = [&](const Vec3& to, float pull) {
        const auto kept = [&](const Vec3& unit) { return keeps(unit, to, pull); };
        const auto nearFoe = [&](const Vec3& foe) {
            return Length(FlatXZ(foe - leader)) > kCaptionFoeReach ||
                   (keeps(foe, to, pull, false) && !figureNearCaptions(foe, to, pull));
        };
        const float pulled = std::max(pull, framing.pull);
        // A boss whose head stood clear of the top stays so.
        const auto bossKept = [&] {
            if (!_boss || !_boss->IsActiveInTree()) return true;
            const Vec3 head = _boss->Position() + Vec3(0, kBossHead, 0);
            return !ClearOfTop(moved.Of(head, at, framing.pull)) || ClearOfTop(moved.Of(head, to, pulled));
        };
        return LeaderFramed(moved.Of(leader, to, pulled), kArmyFightsLeaderHighest) &&
               ClearOfTop(moved.Of(leader + Vec3(0, kLeaderFigureTop, 0), to, pulled)) && bossKept() &&
               std::ranges::all_of(armyFights, kept) && std::ranges::all_of(bossFights, kept) &&
               std::ranges::all_of(_watched.army, kept) && std::ranges::all_of(_watched.foes, nearFoe) &&
               (!_watched.goldBox || kept(*_watched.goldBox));
    };
    const Vec3 down = -Normalized(FlatXZ(moved.forward)) * kTrailStep;
    const Vec3 now = base + _fightLead;
    const auto shownNow = [&](const Vec3& unit) {
        return std::ranges::all_of(std::array{0.0f, kSidesFigureTop}, [&](float up) {
            const Vec3 point = moved.Of(unit + Vec3(0, up, 0), now, _fightPull);
            return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
        });
    };
    // Away from the boss, the army that trails him is lifted with them where it can be, as the framing for the fight
    // passes over the step for it; where it cannot, the fights are lifted alone.
    const std::span<const Vec3> army(_watched.army);
    const auto fightsClearOf = [&](std::span<const Vec3> trailing) {
        return [&, trailing](const Vec3& to, float pull) {
            // A fight under a caption that shows is hidden too, and the caption would give way to it, by the margin
            // by which it does; and so is one below the bottom edge at his feet or his top, or just above it, as a
            // knight's with a turret in the wall under the ledge, with his bar under the cards. One wholly on the
            // screen as the camera stands now is not taken below it, past a corner as well: the glide there cuts him
            // by the bottom edge on the way.
            const auto clear = [&](const Vec3& unit) {
                const Vec3 seen = seenOf(unit, to, pull);
                const bool shown = shownNow(unit);
                for (const float up : {0.0f, kSidesFigureTop}) {
                    const Vec3 point = moved.Of(unit + Vec3(0, up, 0), to, std::max(pull, framing.pull));
                    if (point.z > 0 && point.y < kFightAboveBottom && (shown || (point.x >= 0 && point.x <= 1)))
                        return false;
                }
                return !UnderControls(seen, true) && !nearCaptions(seen);
            };
            const auto trailClear = [&](const Vec3& unit) { return !hidden(seenOf(unit, to, pull)); };
            return std::ranges::all_of(armyFights, clear) && std::ranges::all_of(bossFights, clear) &&
                   std::ranges::all_of(bossRings,
                                       [&](const Vec3& spot) {
                                           return !UnderControls(moved.Of(spot, to, std::max(pull, framing.pull)),
                                                                 true);
                                       }) &&
                   std::ranges::all_of(trailing, trailClear);
        };
    };
    for (const std::span<const Vec3> trailing :
         {bossCount == 0 ? army : std::span<const Vec3>(), std::span<const Vec3>()}) {
        const auto fightsClear = fightsClearOf(trailing);
        if (fightsClear(at, framing.pull)) return framing;
        // The least step down the screen, drawing back as well where the step alone would take him too high.
        const FightFraming step = StepTowards(at, down, fightsClear, leaderKept);
        const Vec3 to = at + step.lead;
        if (fightsClear(to, step.pull) && leaderKept(to, step.pull))
            return {framing.lead + step.lead, std::max(step.pull, framing.pull)};
    }
    return FurtherStepForArmyFights(framing, at, down, fightsClearOf({}), leaderKept);
}

// The least step that clears the fights may not keep the rest, where a foe off the screen below comes up with it into
// the captions' strip while a longer one would carry him past it, and no step within the fight's own pull may clear
// them at all, as where one is left fighting at the bottom of the screen while the leader walks on up the way. The
// camera then tries the steps down the screen in turn, up to a longer one than the usual, at each pull up to further
// back than the usual, the nearest first, and takes the least of the first that clears them while the leader stays
// framed and what stood clear stays so: the army is smaller then, but no fight of it is left behind the cards.
template <typename Clear, typename Kept>
CamMngr::FightFraming CamMngr::FurtherStepForArmyFights(const FightFraming& framing, const Vec3& at, const Vec3& down,
                                                        const Clear& clear, const Kept& leaderKept) const {
    const auto takes = [&](float share, float pull) {
        return clear(at + down * share, pull) && leaderKept(at + down * share, pull);
    };
    for (int pullStep = 0; pullStep <= kArmyFightsPullSteps; ++pullStep) {
        const float pull = kArmyFightsPullMax * static_cast<float>(pullStep) / kArmyFightsPullSteps;
        if (pull < framing.pull && pullStep < kArmyFightsPullSteps) continue;
        const float pulled = std::max(pull, framing.pull);
        for (int shareStep = 0; shareStep <= kArmyFightsShareSteps; ++shareStep) {
            const float share = kArmyFightsStepMost * static_cast<float>(shareStep) / kArmyFightsShareSteps;
            if (!takes(share, pulled)) continue;
            // The least share since the last one tried that still takes them.
            float near = shareStep == 0 ? share : share - kArmyFightsStepMost / kArmyFightsShareSteps, far = share;
            for (int step = 0; step < kLookSearchSteps && far > near; ++step) {
                const float mid = (near + far) / 2;
                (takes(mid, pulled) ? far : near) = mid;
            }
            return {framing.lead + down * far, pulled};
        }
    }
    return framing;
}

// While the camera looks at a place, the leader stays in sight above the captions, the gauge and the cards at the
// bottom, and within the sides: the look stops short of a place so far off that it would take him under them or out
// of the picture. So does the foe who fights him, at his middle, and the army's own fight, which would otherwise stand
// under the captions as the camera looks up the way.
Vec3 CamMngr::KeepLeaderInSight(const Vec3& sight) {
    if (!_defaultTarget || !_defaultTarget->IsActiveInTree()) return sight;
    const Vec3 leader = _defaultTarget->Position();
    const Vec3 root = _camRoot->Position();
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    const float lowest = FightLowest();
    // Where the leader and the fight would stand on the screen with the root at a point: the camera moves with its
    // root.
    const Camera::Viewport viewport(*_cam);
    const auto above = [&](const Vec3& point, const Vec3& at) {
        const Vec3 seen = viewport.Of(point + Vec3(0, kFightMiddle, 0) - (at - root));
        return seen.z > 0 && seen.y >= lowest;
    };
    // The army's fight is kept out from under the stick and the buttons as well: a look up the way at a gate that
    // opens beside the leader would swing it in under them at the bottom right.
    CollectControls(viewport);
    const auto fightAbove = [&](const Vec3& point, const Vec3& at) {
        return above(point, at) && !UnderControls(viewport.Of(point + Vec3(0, kFightMiddle, 0) - (at - root)));
    };
    const auto clear = [&](const Vec3& at) {
        if (!LeaderFramed(viewport.Of(leader - (at - root)), kLookLeaderHighest, kLookLeaderSideShare)) return false;
        if (!fight) return true;
        if (fight->leaderFoe && !above(*fight->leaderFoe, at)) return false;
        return !fight->armyFights || (fightAbove(fight->side, at) && fightAbove(fight->foe, at));
    };
    if (clear(sight)) return sight;
    // The look goes from the leader as far towards the place as keeps them so. Where the army's fight behind him
    // needed a step towards it as the look began, and still stands clear only with that step, the look goes from
    // there: from the leader himself it would drop the fight under the captions, the blue bar and the cards.
    const Vec3 fightFrom = leader + _lookFightLead;
    const Vec3 from = _lookFightLead != kZero3 && !clear(leader) && clear(fightFrom) ? fightFrom : leader;
    return Lerp(from, sight, LastHolding(0.0f, 1.0f, [&](float part) { return clear(Lerp(from, sight, part)); }));
}

// A boss who comes into sight on the right would enter under the counters and the log at the right edge. While the
// leader is on his way to him, the camera steps to his side and back, so that he comes in nearer the middle; once
// they fight, the usual framing holds them both.
Vec3 CamMngr::BossLead(const Vec3& targetPos) const {
    if (!_boss || !_boss->IsActiveInTree()) return kZero3;
    const Vec3 toBoss = FlatXZ(_boss->Position() - targetPos);
    const Vec3 right = Normalized(FlatXZ(_camRoot->Right()));
    const float dist = Length(toBoss);
    // One in the fight who stands nearer the camera than the leader would stand over the cards at the bottom, and
    // one beyond him, at the top, under the boss's bar: the camera steps towards him, to frame them both.
    const Vec3 back = -Normalized(FlatXZ(_camRoot->Forward()));
    const float nearer = glm::dot(toBoss, back);
    const Vec3 fight = back * (std::clamp(nearer * kBossFightLead, -kBossFightLeadMax, kBossFightLeadBack) *
                               (1 - InverseLerp(kBossLeadNear, kBossLeadFull, dist)));
    const float aside = glm::dot(toBoss, right);
    if (aside <= 0) return fight;
    // Like the corner's framing, the step holds for one in sight, however far: were it to fade as the leader walks
    // away from him, it would bring him up into the corner.
    const Vec3 seen = _cam->WorldToViewportPoint(_boss->Position() + Vec3(0, kBossMiddle, 0));
    const bool inSight = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    const float weight = InverseLerp(kBossLeadNear, kBossLeadFull, dist) *
                         (inSight ? 1 : 1 - InverseLerp(kBossLeadFar, kBossLeadOff, dist));
    return fight + right * (std::min(aside, kBossLeadMax) * weight);
}

std::optional<CamMngr::CornerSight> CamMngr::SightInCorner(const Vec3& pos, const Vec3& seen, const Vec2& corner,
                                                           float aspect, float reach) const {
    if (seen.z <= 0) return std::nullopt;
    CornerSight sight;
    sight.pos = pos;
    sight.reach = reach;
    sight.aboveTop = seen.y >= 1;
    sight.onScreen = seen.x <= 1 && seen.y <= 1;
    sight.left = (aspect / 2 - corner.x - kHudCornerMargin) - (seen.x - 0.5f) * aspect;
    // One still to come in from the side is framed further down, since he enters nearer than he is seen now.
    sight.below = 1 - corner.y - kHudCornerMargin - (sight.onScreen ? 0 : kHudCornerLead) - seen.y;
    sight.depth = seen.z;
    sight.aboveMiddle = seen.y - 0.5f;
    return sight;
}

std::optional<CamMngr::CornerSight> CamMngr::SeeInCorner(float maxLead, float foeReach, bool foesInSight,
                                                         bool bossComingIn) const {
    std::optional<CornerSight> deepest;
    const auto depth = [](const CornerSight& sight) { return std::max(sight.left, sight.below); };
    const auto take = [&](const std::optional<CornerSight>& sight) {
        if (sight && (!deepest || depth(*sight) < depth(*deepest))) deepest = sight;
    };
    // Called for every foe watched, twice a frame: the camera and the HUD's corner are read once.
    const Camera::Viewport viewport(*_cam);
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const float aspect = _cam->aspect();
    // What is needed of the deepest alone.
    const auto completed = [&]() {
        if (deepest) {
            deepest->dist = Length(FlatXZ(deepest->pos - _targetPos));
            deepest->metresPerHeight = 2 * deepest->depth * std::tan(_cam->fieldOfView * kDegToRad / 2);
        }
        return deepest;
    };
    bool bossFramed = false;
    if (_boss && _boss->IsActiveInTree()) {
        // Unlike the step aside, this holds through the fight, which would otherwise bring him back into the corner.
        // One far off is left alone until he is in sight, and then framed in full, however far.
        const float rise = _boss->Position().y - _bossGround.value_or(_boss->Position().y);
        const float framed = rise > kLeapLifted ? std::max(kLeapTop + kBossHead - rise, kBossMiddle) : kBossMiddle;
        const Vec3 seen = viewport.Of(_boss->Position() + Vec3(0, framed, 0));
        const bool inSight = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        const float dist = Length(FlatXZ(_boss->Position() - _targetPos));
        // With `bossComingIn`, on a screen narrower than 16:9, one about to come in at the side at the corner's
        // height, within sight's reach, is framed in full already.
        const bool comingIn = bossComingIn && NarrowingOf(aspect) > 0 && seen.z > 0 && seen.x > 1 &&
                              seen.x <= kSideComing && seen.y >= 0 && seen.y <= 1 && dist <= kBossSightReach;
        const float weight = inSight || comingIn ? 1 : 1 - InverseLerp(kBossLeadFar, kBossLeadOff, dist);
        if (weight > 0) take(SightInCorner(_boss->Position(), seen, corner, aspect, maxLead * weight));
        // A tall one near the leader, whose middle stands clear, may still reach up under the counters with his head,
        // where it is in sight: one above the top is left to the look up for his head.
        if (dist <= kBossLeadNear && rise <= kLeapLifted) {
            const Vec3 head = viewport.Of(_boss->Position() + Vec3(0, kBossHead, 0));
            if (head.x >= 0 && head.x <= 1 && head.y >= 0 && head.y < 1)
                take(SightInCorner(_boss->Position(), head, corner, aspect, maxLead * weight));
        }
        bossFramed = inSight || dist <= kBossLeadFar;
    }
    // The boss, near or in sight, is the one framed: the turn for a foe about him would bring him in under the buttons
    // at the right, or under his bar at the top. One still out of sight farther off, whose framing is fading in, leaves
    // the foes about the leader framed too: the bats that fly at him would otherwise hover under the clock.
    if (foeReach <= 0 || bossFramed) return completed();
    // Such a boss stays framed where no foe stands in the corner.
    const auto held = [](const std::optional<CornerSight>& sight) {
        return sight && sight->below <= kHudCornerHold && sight->left <= kHudCornerHold;
    };
    const std::optional<CornerSight> bossSight = std::exchange(deepest, std::nullopt);
    // A foe who comes at the leader is framed like the boss once he is in sight or about to come in over the top, but
    // the camera draws back less for him, since a crowd of them would otherwise keep it far out, and looks up for him
    // only on a screen narrower than 16:9, whose leader stands high enough over the captions for it.
    // Only one who falls right of and above these lines can stand deep enough in the corner to be framed, or to be
    // deeper than the boss: the rest would leave the camera as it is, and are passed over unprojected.
    const float reach = kHudCornerHold + kSideSlack;
    const Camera::Viewport::Side right = viewport.RightOf(1 - (corner.x + kHudCornerMargin + reach) / aspect);
    const Camera::Viewport::Side above = viewport.Above(1 - corner.y - kHudCornerMargin - kHudCornerLead - reach);
    for (const Vec3& foe : _watched.foes) {
        const Vec3 middle = foe + Vec3(0, kBossMiddle, 0);
        if (above.Of(middle) < 0 || right.Of(middle) < 0) continue;
        const Vec3 seen = viewport.Of(middle);
        // One about to come in beyond the corner counts as well: for the pull, from the side at the corner's height,
        // since drawing back brings him in nearer the middle, where turning would swing him up into it; for the turn,
        // over the top, since one walking in across the corner would otherwise be seen only once he is in it.
        const bool comingIn = seen.x > 1 && seen.x <= kSideComing && (foesInSight ? seen.y < 1 : seen.y >= 1);
        if (seen.x < 0 || (seen.x > 1 && !comingIn) || seen.y < 0 || (foesInSight && seen.y >= 1)) continue;
        take(SightInCorner(foe, seen, corner, aspect, foeReach));
    }
    if (!held(deepest) && bossSight) deepest = bossSight;
    return completed();
}

float CamMngr::CornerCatchUp() const {
    return BossWithin(kBossLeadOff) ? 0 : kCornerCatchUp;
}

bool CamMngr::BossWithin(float reach) const {
    return _boss && _boss->IsActiveInTree() && Length(FlatXZ(_boss->Position() - _targetPos)) <= reach;
}

// A boss or a foe who is to come into sight over the top, or who stands in the corner, is turned to, so that he stands
// left of it. One who is still to come in from the side is not: the turn would swing him round into the top of the
// corner.
float CamMngr::CornerTurn(float turned) const {
    const float foeReach = kCornerTurnMax * (1 + kNarrowFoeCornerTurn * NarrowingOf(_cam->aspect()));
    // So does a boss there once the pull has drawn back as far as it goes for him, as one who waits on his far arena
    // while the leader walks away from him along the ledges below: he sinks deeper into the corner still. That turn
    // beyond the usual takes none of the foes near the leader in under the controls or the cards.
    const bool pullSpent = _cornerPull >= kCornerPullMax - kTurnSpentSlack;
    const std::optional<CornerSight> sight = SeeInCorner(pullSpent ? foeReach : kCornerTurnMax, foeReach);
    if (!sight || (turned <= 0 && !sight->aboveTop && !sight->onScreen)) return 0;
    if (sight->below > kHudCornerHold || sight->left > kHudCornerHold) return 0;
    if (sight->below > 0 || sight->left > 0) return std::clamp(turned, 0.0f, sight->reach);
    // Turning by a radian moves him across the screen by his distance, over the height that the camera sees at his
    // depth.
    const float radians = -sight->left * sight->metresPerHeight / std::max(sight->dist, 1.0f);
    const float wanted = std::clamp(turned + radians * kRadToDeg, 0.0f, sight->reach);
    const bool boss = _boss && _boss->IsActiveInTree() && sight->pos == _boss->Position();
    return boss && wanted > kCornerTurnMax ? FoesKeptTurn(turned, wanted) : wanted;
}

// On a wide screen the camera stands drawn back for the corner as far as it goes, and a turn for one of a camp there
// swings the rest of it in at the screen's right at the top, where the pause button, which never gives way as the
// counters do, would hide one as the turn carries him across beneath it. The camera looks up as far as brings each in
// below the button, his top at its lower edge, over the turn's way from `turned` to `turnTo`.
float CamMngr::PauseTilt(float tilted, float turned, float turnTo) const {
    if (turnTo <= turned || !_camRoot || _cam->aspect() <= kWideAspect + kAspectSlack) return 0;
    IBattleUi* ui = IBattleUi::instance();
    const std::optional<Vec2> pause = ui ? ui->HudPauseCornerSize() : std::nullopt;
    if (!pause) return 0;
    const Camera::Viewport viewport(*_cam);
    const float aspect = _cam->aspect();
    const Vec3 pivot = _camRoot->Position();
    const float lowerEdge = 1 - pause->y - kHudCornerMargin;
    // Only the way just ahead is judged.
    const float ahead = std::min(turnTo, turned + kPauseSweepAhead);
    float tilt = 0;
    for (const Vec3& foe : _watched.farFoes) {
        // Only one whose top is on the screen already is looked up for: the way further ahead, for one still beyond
        // the side, is walked from elsewhere as the leader walks on, and a look for it would come too soon.
        const Vec3 now = viewport.Of(foe + Vec3(0, 2 * kBossMiddle, 0));
        if (now.z <= 0 || now.x > 1) continue;
        // The way is walked in steps, since he comes in at the right of the button and goes out at its left. With the
        // camera turned by `turn`, the world stands turned the other way about the root.
        for (int step = 0; step <= kPauseSweepSteps; ++step) {
            const float turn = std::lerp(turned, ahead, static_cast<float>(step) / kPauseSweepSteps);
            const Vec3 top =
                viewport.Of(pivot + AngleAxis(turned - turn, kUp) * (foe + Vec3(0, 2 * kBossMiddle, 0) - pivot));
            if (top.z <= 0 || top.x > 1 || top.y > 1 || (1 - top.x) * aspect >= pause->x + kHudCornerMargin ||
                top.y <= lowerEdge)
                continue;
            tilt = std::max(tilt, tilted + (top.y - lowerEdge) * _cam->fieldOfView);
        }
    }
    // Looking up takes the foes about the leader lower: none is taken in under the controls or the cards for it.
    tilt = std::min(tilt, kCornerTiltMax);
    return tilt > 0 ? FoesKeptTilt(tilted, tilt) : 0;
}

std::optional<float> CamMngr::FoesPanelTurn(float turned) const {
    if (NarrowingOf(_cam->aspect()) <= 0) return std::nullopt;
    IBattleUi* ui = IBattleUi::instance();
    if (!ui) return std::nullopt;
    ui->HudLeaderPanelRects(_panelRects);
    if (_panelRects.empty()) return std::nullopt;
    const Camera::Viewport viewport(*_cam);
    const float aspect = _cam->aspect();
    const float metresPerDepth = 2 * std::tan(_cam->fieldOfView * kDegToRad / 2);
    std::optional<float> kept;
    for (const Vec3& foe : _watched.foes) {
        for (const Vec3& spot : {foe, foe + Vec3(0, kBossMiddle, 0)}) {
            const Vec3 seen = viewport.Of(spot);
            if (seen.z <= 0 || seen.x < 0 || seen.y > 1 + kPanelComing) continue;
            for (const Rect& part : _panelRects) {
                const float right = part.max.x * aspect + kHudCornerMargin / 2;
                if (seen.x * aspect > right || seen.y < part.min.y - kHudCornerMargin) continue;
                // Turning by a radian moves him across the screen by his distance, over the height seen at his depth.
                const float dist = std::max(Length(FlatXZ(foe - _targetPos)), 1.0f);
                const float turn = turned + (seen.x * aspect - right) * seen.z * metresPerDepth / dist * kRadToDeg;
                kept = std::min(kept.value_or(kFloatMax), turn);
            }
        }
    }
    return kept;
}

float CamMngr::FoesKeptTurn(float turned, float wanted) const {
    const float least = std::min(kCornerTurnMax, wanted);
    if (!_defaultTarget || !_camRoot || _controlRects.empty()) return least;
    const Camera::Viewport viewport(*_cam);
    const float reach = std::max(kFarFoeReach, NearFoeReachOf(_cam->aspect()));
    const Vec3 pivot = _camRoot->Position();
    float kept = wanted;
    for (const Vec3& foe : _watched.foes) {
        if (Length(FlatXZ(foe - _targetPos)) > reach) continue;
        // Where he stands with the camera turned by `turn`: the world turned the other way about the root.
        const auto seenAt = [&](float turn) {
            return viewport.Of(pivot + AngleAxis(turned - turn, kUp) * (foe + Vec3(0, kFightMiddle, 0) - pivot));
        };
        const Vec3 from = seenAt(least);
        // One still below the screen's edge counts too: the turn would bring him up in behind them. One behind them
        // already keeps the turn to the usual: a turn further might take him out, or the next one in.
        if (from.z <= 0) continue;
        if (UnderControls(from, true)) return least;
        const auto clearAt = [&](float turn) { return !UnderControls(seenAt(turn), true); };
        if (!clearAt(kept)) kept = LastHolding(least, kept, clearAt);
    }
    return kept;
}

// A boss who comes into sight from the right, at the height of the corner, is brought down out of it: the camera
// draws back, which brings him and the leader nearer the middle.
float CamMngr::CornerPull(float pulled) const {
    // A foe still to come in over the top is left to the turn: were he framed here, he would keep the camera from
    // drawing back for one already in the corner.
    const std::optional<CornerSight> sight = SeeInCorner(kCornerPullMax, kFoeCornerPullMax, true);
    if (!sight || sight->aboveTop) return 0;
    if (sight->below > kHudCornerHold || sight->left > kHudCornerHold) return 0;
    if (sight->below > 0 || sight->left > 0) return std::clamp(pulled, 0.0f, sight->reach);
    // Drawing back by a metre shrinks what the camera sees by a metre over his depth, about the middle.
    const float aboveMiddle = std::max(sight->aboveMiddle, 0.05f);
    return std::clamp(pulled - sight->below * sight->depth / aboveMiddle, 0.0f, sight->reach);
}

// A boss in sight who stands in the corner, nearer its lower edge than its left, is brought down under it: the camera
// looks a little higher, which the leader, framed well above the cards, has room for. On a screen narrower than 16:9,
// where the corner reaches far along the top, so is a foe in sight, as the next group walks down the way at the top
// right while the leader fights: turning for one there swings the others along the way into the corner.
float CamMngr::CornerTilt(float tilted) const {
    // On a screen narrower than 16:9 it looks up already for one about to come in at the side: begun once he is in
    // sight, at its pace, it would leave his crown and staff under the counters and the kill log until it caught up.
    // Looking up brings him in lower, where turning would swing him up into the corner.
    const bool narrow = NarrowingOf(_cam->aspect()) > 0;
    // Foes are looked up for only while the army fights, and only those near enough the leader to come at him soon:
    // the rest of the way ahead comes in over the top, and looking up for it would take him down the screen.
    const bool fights = narrow && !_watched.armyFights.empty();
    std::optional<CornerSight> sight = SeeInCorner(kCornerTiltMax, fights ? kCornerTiltMax : 0, fights, narrow);
    const bool bossSeen = _boss && _boss->IsActiveInTree() && sight && sight->pos == _boss->Position();
    if (fights && sight && !bossSeen && sight->dist > std::max(kFarFoeReach, NearFoeReachOf(_cam->aspect())))
        sight = SeeInCorner(kCornerTiltMax, 0, false, narrow);
    if (!sight || (!sight->onScreen && !(narrow && !sight->aboveTop))) return 0;
    if (sight->below > kHudCornerHold || sight->left > kHudCornerHold) return 0;
    // One nearer the corner's left edge is left to the turn, unless it has turned as far as it goes.
    const float turnMost = kCornerTurnMax * (1 + kNarrowFoeCornerTurn * NarrowingOf(_cam->aspect()));
    const bool turnSpent = narrow && _cornerTurn >= turnMost - kTurnSpentSlack;
    float tilt = 0;
    if (sight->below > 0 || sight->left > 0 || (-sight->below > -sight->left && !turnSpent)) {
        tilt = std::clamp(tilted, 0.0f, sight->reach);
    } else {
        // Looking up by the camera's field of view moves what it sees down by the screen's height.
        tilt = std::clamp(tilted - sight->below * _cam->fieldOfView, 0.0f, sight->reach);
    }
    return narrow ? std::min(tilt, FoesKeptTilt(tilted, tilt)) : tilt;
}

// Looking up takes what stands low on the screen lower still: on a screen narrower than 16:9, where the foes about the
// leader stand nearer the buttons and the cards, the most of a look up to `wanted` that leaves them as clear of them as
// they are. A look that grows takes none who stands clear under them; one that holds, none who would stand clear
// without it.
float CamMngr::FoesKeptTilt(float tilted, float wanted) const {
    if (wanted <= 0 || !_defaultTarget || _controlRects.empty()) return wanted;
    const Camera::Viewport viewport(*_cam);
    const float reach = NearFoeReachOf(_cam->aspect());
    const bool grows = wanted > tilted;
    const float least = grows ? tilted : 0;
    float kept = wanted;
    for (const Vec3& foe : _watched.foes) {
        if (Length(FlatXZ(foe - _targetPos)) > reach) continue;
        const Vec3 seen = viewport.Of(foe + Vec3(0, kFightMiddle, 0));
        // Where he stands with the look up at `tilt`.
        const auto seenAt = [&](float tilt) { return seen - Vec3(0, (tilt - tilted) / _cam->fieldOfView, 0); };
        const Vec3 from = seenAt(least);
        if (seen.z <= 0 || from.x < 0 || from.x > 1 || from.y < 0 || from.y > 1 || UnderControls(from, true)) continue;
        const auto clearAt = [&](float tilt) { return !UnderControls(seenAt(tilt), true); };
        if (!clearAt(kept)) kept = LastHolding(least, kept, clearAt);
    }
    return kept;
}

float CamMngr::HeadTilt(float tilted) const {
    if (!_boss || !_boss->IsActiveInTree() || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return 0;
    // The army's own fight comes first: looking up would take it down onto the stick and the cards.
    IViewHandler* view = ViewHandler::instance();
    const std::optional<ArmyFight> fight = view ? view->FindMyArmyFight() : std::nullopt;
    const bool armyFights = fight && fight->armyFights;
    // But on a screen wider than 16:9, where the step in for a boss who waits leaves his head to the look, one further
    // off, or one whom the look holds as the army's fight begins, drawn with his head cut off by the top, is looked up
    // for too, as far as keeps the leader and the army's fight clear; the look holds while the camera draws back for
    // him as far as it goes, which does not bring his head in from so far.
    const float dist = Length(FlatXZ(_boss->Position() - _targetPos));
    const bool fought = _watched.bossFight || _watched.farBossFight;
    const bool wider = _cam->aspect() > kWideAspect + kAspectSlack;
    const bool far =
        wider && !fought && dist > kBossLeadFull && dist <= kBossSightReach && (dist > kBossHeadReach || armyFights);
    if (far && !WaitingBossCut() && (tilted <= 0 || _cornerPull < kWaitingBossPullMax - kFarLookPullSlack)) return 0;
    if (!far && (dist > kBossHeadReach || armyFights)) return 0;
    const Camera::Viewport viewport(*_cam);
    const Vec3 feet = viewport.Of(_boss->Position());
    // One still a little over the top is looked up for already, so that the look is there as he comes in.
    if (feet.z <= 0 || feet.x < 0 || feet.x > 1 || feet.y < 0 || feet.y > (far ? 1 : 1 + kBossHeadComing)) return 0;
    const Vec3 head = viewport.Of(_boss->Position() + Vec3(0, BossDrawnTop(), 0));
    // Looking up by the camera's field of view moves what it sees down by the screen's height; the tilt settles where
    // the top of his figure, crown and all, stands at the margin, and eases back as he comes nearer.
    const float wanted = tilted + (head.y - (1 - kBossHeadMargin)) * _cam->fieldOfView;
    // The leader stays above the captions.
    const Vec3 leader = viewport.Of(_defaultTarget->Position());
    const float lowest = FightLowest();
    const float leaderRoom = tilted + std::max(leader.y - lowest, 0.0f) * _cam->fieldOfView;
    float tilt = std::clamp(std::min(wanted, leaderRoom), 0.0f, kCornerTiltMax);
    if (!far) return tilt;
    // And so far that the leader stays out of the bands of the messages that show, and the army's fight, where it
    // stands clear, above the captions and out of the controls; and the foes about him too.
    const auto keptClear = [&](const Vec3& point, const auto& clear) {
        const Vec3 seen = viewport.Of(point);
        const auto clearAt = [&](float at) { return clear(seen - Vec3(0, (at - tilted) / _cam->fieldOfView, 0)); };
        if (seen.z <= 0 || !clearAt(std::min(tilted, tilt))) return;
        if (!clearAt(tilt)) tilt = LastHolding(std::min(tilted, tilt), tilt, clearAt);
    };
    const Vec3 leaderPos = _defaultTarget->Position();
    for (const float up : {0.0f, kFightMiddle, 1.0f})
        keptClear(leaderPos + Vec3(0, up, 0), [&](const Vec3& seen) { return !UnderCaptions(seen); });
    if (armyFights)
        for (const Vec3& one : {fight->side, fight->foe})
            keptClear(one + Vec3(0, kFightMiddle, 0),
                      [&](const Vec3& seen) { return seen.y >= lowest && !UnderControls(seen, true); });
    return std::min(tilt, FoesKeptTilt(tilted, tilt));
}

// How high above his feet the top of the boss's drawn figure stands, as tall as a tall boss's head at the least: a
// crown or a staff held up may reach above that.
float CamMngr::BossDrawnTop() const {
    if (!_boss) return kBossHead;
    const std::optional<Bounds> drawn = DrawnBounds(*_boss, _bossFigure);
    return drawn ? std::max(drawn->max.y - _boss->Position().y, kBossHead) : kBossHead;
}

bool CamMngr::WaitingBossCut() const {
    if (!_boss || !_boss->IsActiveInTree() || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return false;
    if (_watched.bossFight || _watched.farBossFight) return false;
    const Vec3 boss = _boss->Position();
    const float dist = Length(FlatXZ(boss - _targetPos));
    if (dist <= kBossLeadFull || dist > kBossSightReach) return false;
    const Camera::Viewport viewport(*_cam);
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const Vec3 head(0, kBossHead, 0);
    bool on = false, off = false;
    for (const Vec3& spot : {boss + across, boss - across, boss + head + across, boss + head - across}) {
        const Vec3 seen = viewport.Of(spot);
        if (seen.z <= 0) return false;
        (seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 ? on : off) = true;
    }
    return on && off;
}

// A boss who waits further off, as on his arena across the water, stands in sight for as long as the leader takes to
// come up to him: where some of him is drawn and the rest is cut off by the top or a side, the camera draws back
// until he stands whole, and eases back as the leader comes nearer.
float CamMngr::WaitingBossPull(float pulled) const {
    if (!_boss || !_boss->IsActiveInTree() || !_defaultTarget || !_defaultTarget->IsActiveInTree()) return 0;
    if (_watched.bossFight || _watched.farBossFight) return 0;
    const Vec3 boss = _boss->Position();
    const float dist = Length(FlatXZ(boss - _targetPos));
    if (dist <= kBossLeadFull || dist > kBossSightReach) return 0;
    const Camera::Viewport viewport(*_cam);
    const Vec3 across = Normalized(FlatXZ(_cam->node()->Right())) * kBossFightHalfWidth;
    const Vec3 head(0, kBossHead, 0);
    const std::array spots{boss + across, boss - across, boss + head + across, boss + head - across};
    const auto on = [](const Vec3& seen) {
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    };
    std::array<Vec3, spots.size()> seen;
    std::ranges::transform(spots, seen.begin(), [&](const Vec3& spot) { return viewport.Of(spot); });
    if (std::ranges::none_of(seen, on) || std::ranges::any_of(seen, [](const Vec3& one) { return one.z <= 0; }))
        return 0;
    // Drawing back by a metre brings what the camera sees in towards the middle, as a point at its depth seen over
    // that depth and the metre more. The pull wanted sets the spot of him furthest out at the margin; where he stands
    // well inside it, that is less than the pull that there is, which eases back.
    const float side = kLookLeaderSide / std::max(_cam->aspect(), 1.0f);
    const auto pullFor = [&](float offMiddle, float keptOff, float depth) {
        return depth * (std::abs(offMiddle) / keptOff - 1);
    };
    float wanted = -kFloatMax;
    for (const Vec3& one : seen) {
        wanted = std::max(wanted, pullFor(one.x - 0.5f, 0.5f - side, one.z));
        if (one.y > 0.5f) wanted = std::max(wanted, pullFor(one.y - 0.5f, 0.5f - kBossHeadMargin, one.z));
    }
    const float most = std::lerp(kWaitingBossPullMax, kNarrowWaitingBossPullMax, NarrowingOf(_cam->aspect()));
    const float pull = std::clamp(pulled + wanted, 0.0f, most);
    if (pull <= kWaitingBossPullMax) return pull;
    // Further back than the usual most, on a narrow screen, only as far as keeps the army, the gold box and the foes
    // about the leader as clear of the controls and the cards as they stand: drawing back brings those near the
    // corners in under the buttons.
    const MovedView moved = ViewMoved(pulled);
    const float foeReach = NearFoeReachOf(_cam->aspect());
    const auto clearAt = [&](float to) {
        return WatchedClear([&](const Vec3& point) { return moved.Of(point, moved.root, to); }, moved.Ahead(to),
                            foeReach);
    };
    const float from = std::clamp(pulled, kWaitingBossPullMax, pull);
    if (!clearAt(from)) return kWaitingBossPullMax;
    return clearAt(pull) ? pull : LastHolding(from, pull, clearAt);
}

// The turn that takes a box out of the counters moves those at the top left towards the leader's panel: it goes no
// further than keeps the left edge of any box drawn beside the panel clear of it. None where no box stands there.
std::optional<float> CamMngr::BoxPanelTurn(float turned) const {
    IBattleUi* ui = IBattleUi::instance();
    const std::optional<Vec2> panel = ui ? ui->HudLeaderCornerSize() : std::nullopt;
    if (!panel) return std::nullopt;
    const Camera::Viewport viewport(*_cam);
    const float aspect = _cam->aspect();
    const float metresPerDepth = 2 * std::tan(_cam->fieldOfView * kDegToRad / 2);
    std::optional<float> kept;
    for (const Vec3& box : _watched.farBoxes) {
        const Vec3 middle = viewport.Of(box + Vec3(0, kBoxMiddle, 0));
        if (middle.z <= 0 || middle.x > 0.5f || middle.y > 1 + kBoxComing) continue;
        float leftmost = kFloatMax;
        float lowest = kFloatMax;
        for (const Vec3& spot : BoxSpots(box)) {
            const Vec3 seen = viewport.Of(spot);
            leftmost = std::min(leftmost, seen.x * aspect);
            lowest = std::min(lowest, seen.y);
        }
        if (lowest > 1 || lowest < 1 - panel->y - kHudCornerMargin) continue;
        // Turning by a radian moves it across the screen by its distance, over the height seen at its depth.
        const float dist = std::max(Length(FlatXZ(box - _targetPos)), 1.0f);
        const float turn = turned + (leftmost - panel->x) * middle.z * metresPerDepth / dist * kRadToDeg;
        kept = std::min(kept.value_or(kFloatMax), turn);
    }
    return kept;
}

float CamMngr::BoxPull(float pulled) const {
    if (_watched.farBoxes.empty() || !_defaultTarget || !_defaultTarget->IsActiveInTree() || BossWithin(kBossLeadFull))
        return 0;
    const float aspect = _cam->aspect();
    const bool narrow = NarrowingOf(aspect) > 0;
    IBattleUi* ui = IBattleUi::instance();
    // On a 16:9 screen the counters give way to a box under them, but the pause button does not: the camera draws
    // back for a box under it alone, which leaves the heading, and the way the keys walk, as it is. On a wider one the
    // way ahead comes in left of the corner, and drawing back there brought the foes coming down the ledges beyond in
    // under the button.
    const bool wide = aspect > kWideAspect + kAspectSlack;
    const std::optional<Vec2> pause = !narrow && !wide && ui ? ui->HudPauseCornerSize() : std::nullopt;
    // Where the turn for a box is held back for a foe by the leader's panel, the box comes in under the corner: the
    // camera draws back for it from just before it does, as for one under the pause button.
    const bool heldForFoes = narrow && _sinceBoxHeldForFoes < kPanelConflictHold;
    const float reach =
        narrow ? kBoxPullMax * NarrowingOf(aspect) * (BoxPanelTurn(_cornerTurn) ? kBoxPullBesidePanel : 1.0f)
               : (pause ? kBoxPausePullMax : 0);
    if (reach <= 0) return 0;
    const Camera::Viewport viewport(*_cam);
    const Vec2 corner = pause ? *pause : ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    std::optional<float> wanted;
    for (const Vec3& box : _watched.farBoxes) {
        // One coming in over the top stands under the small button by the front of its foot, the lowest that it
        // draws, while its middle is still above the edge: it is judged there, and from just before it comes in, as
        // the pull for a foe that eases back carries it up and out towards the corner.
        const Vec3 seen = viewport.Of(pause ? BoxSpots(box)[3] : box + Vec3(0, kBoxMiddle, 0));
        const float coming = pause || heldForFoes ? kBoxComing : 0;
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 + coming) continue;
        const std::optional<CornerSight> sight = SightInCorner(box, seen, corner, aspect, reach);
        if (!sight || sight->below > kHudCornerHold || sight->left > kHudCornerHold) continue;
        // A box a little out of the corner keeps the pull, as the boss does. Drawing back by a metre shrinks what the
        // camera sees by a metre over his depth, about the middle.
        float pull = pulled;
        if (sight->below <= 0 && sight->left <= 0 && pause) {
            // The button is small: the box comes out from under it at its left or at its foot, whichever is nearer.
            // Drawing back shrinks what is seen about the middle by its depth over the depth and the pull.
            const float across = (seen.x - 0.5f) * aspect;
            const float outLeft = -sight->left / std::max(across + sight->left, kBoxPauseLeast);
            const float outBelow = -sight->below / std::max(sight->aboveMiddle + sight->below, kBoxPauseLeast);
            pull = pulled + sight->depth * std::min(outLeft, outBelow);
        } else if (sight->below <= 0 && sight->left <= 0) {
            pull = pulled - sight->below * sight->depth / std::max(sight->aboveMiddle, 0.05f);
        }
        wanted = std::max(wanted.value_or(0.0f), pull);
    }
    return wanted ? std::clamp(*wanted, 0.0f, reach) : 0;
}

float CamMngr::BoxTurn(float turned) const {
    _sinceBoxHeldForFoes += Time::DeltaTime();
    if (_watched.farBoxes.empty() || !_defaultTarget || !_defaultTarget->IsActiveInTree() || BossWithin(kBossLeadFull))
        return 0;
    const float aspect = _cam->aspect();
    if (NarrowingOf(aspect) <= 0) return 0;
    const Camera::Viewport viewport(*_cam);
    IBattleUi* ui = IBattleUi::instance();
    const Vec2 corner = ui ? ui->HudCornerSize().value_or(kHudCornerSize) : kHudCornerSize;
    const float metresPerDepth = 2 * std::tan(_cam->fieldOfView * kDegToRad / 2);
    const float reach = kCornerTurnMax * (1 + kNarrowFoeCornerTurn * NarrowingOf(aspect));
    std::optional<float> wanted;
    for (const Vec3& box : _watched.farBoxes) {
        const Vec3 seen = viewport.Of(box + Vec3(0, kBoxMiddle, 0));
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 + kBoxComing) continue;
        const std::optional<CornerSight> sight = SightInCorner(box, seen, corner, aspect, reach);
        if (!sight || sight->below > kHudCornerHold || sight->left > kHudCornerHold) continue;
        // A box a little out of the corner keeps the turn, as the boss does.
        float turn = turned;
        if (sight->below <= 0 && sight->left <= 0) {
            const float dist = std::max(Length(FlatXZ(box - _targetPos)), 1.0f);
            turn = turned - sight->left * sight->depth * metresPerDepth / dist * kRadToDeg;
        }
        wanted = std::max(wanted.value_or(0.0f), turn);
    }
    if (!wanted) return 0;
    if (const std::optional<float> kept = BoxPanelTurn(turned)) wanted = std::min(*wanted, *kept);
    const std::optional<float> foesKept = FoesPanelTurn(turned);
    // While the player steers, the turn stays as it is: it would bend the way that he walks. It eases back for a foe
    // coming in at the top left all the same, who would otherwise walk in under the leader's bar unseen.
    const float free = ui && ui->Steers() ? turned : *wanted;
    // The box and the foe conflict where the box stands in the corner and the turn that would take it out would take
    // the foe in under the panel, whether or not the player steers. A foe by the panel comes and goes from the frame
    // as he walks: the conflict holds a little while after.
    const bool conflict = foesKept && *foesKept<*wanted&& * wanted> turned;
    if (conflict) _sinceBoxHeldForFoes = 0;
    return std::clamp(foesKept ? std::min(free, *foesKept) : free, 0.0f, reach);
}

void CamMngr::TurnRoot(const SharedSystemData& settings) {
    const float deltaTime = Time::DeltaTime();
    Vec3 wanted = GetLookAtAngles(settings, _targetPos.y);
    const Vec3 current = ToEuler(_camRoot->Rotation());
    const float turned = DeltaAngle(wanted.y, current.y - _userCamAngle_y.GetAngle());
    // A look at a place keeps the turn that it found: eased away while the camera looks, it would have to swing back
    // as the look ends, once the foes up the way it was turned for walk into the corner.
    const float foeTurnTo = _tempTarget ? _cornerTurn : CornerTurn(turned);
    const float boxTurnTo = _tempTarget ? 0 : BoxTurn(turned);
    const float turnTo = std::max(foeTurnTo, boxTurnTo);
    // A box that comes in over the top stands in the corner at once, and is turned for as quickly as the player lets.
    IBattleUi* ui = IBattleUi::instance();
    const bool hurries = _sinceLook < kLookEndCatchUp || (boxTurnTo > foeTurnTo && !(ui && ui->Steers()));
    _cornerTurn = MoveTowards(
        _cornerTurn, turnTo,
        (kCornerTurnSpeed + (hurries ? CornerCatchUp() : 0) * std::max(turnTo - _cornerTurn, 0.0f)) * deltaTime);
    wanted.y += _cornerTurn;
    const float pauseTilt = _tempTarget ? 0 : PauseTilt(_cornerTilt, _cornerTurn, turnTo);
    const float tiltTo = _tempTarget ? 0 : std::max({CornerTilt(_cornerTilt), HeadTilt(_cornerTilt), pauseTilt});
    // While a boss who waits further off stands cut off, the look up hurries to bring him in; on a screen of 16:9 or
    // wider it eases back no faster than it ever does, as the pull that hurries too would bring in less of him than the
    // look gave up. On a narrower one the look eases back to keep the foes near the leader clear of the cards, and
    // hurries to do so.
    const float tiltWay =
        NarrowingOf(_cam->aspect()) > 0 ? std::abs(tiltTo - _cornerTilt) : std::max(tiltTo - _cornerTilt, 0.0f);
    // So it does for a foe that the turn sweeps in under the pause button: it is there before he comes in.
    const bool tiltHurries = !_tempTarget && (WaitingBossCut() || pauseTilt > _cornerTilt);
    const float tiltCatchUp = tiltHurries ? kBossCutCatchUp * tiltWay : 0;
    _cornerTilt = MoveTowards(_cornerTilt, tiltTo, (kCornerTiltSpeed + tiltCatchUp) * deltaTime);
    const float pitch =
        MoveTowardsAngle(current.x - _userCamAngle_x.GetAngle(), wanted.x, settings.camSpeedVertical * deltaTime);
    const float yaw =
        MoveTowardsAngle(current.y - _userCamAngle_y.GetAngle(), wanted.y, settings.camSpeedHorizontal * deltaTime);

    _userCamAngle_x.Limit(pitch + ToEuler(_cam->node()->LocalRotation()).x, settings.camUpDownAngleMin,
                          settings.camUpDownAngleMax);
    _userCamAngle_x.Advance(settings.GetUserCamUpDownAngleTime(), deltaTime);
    _userCamAngle_y.Advance(settings.GetUserCamLeftRightAngleTime(), deltaTime);

    const Vec3 angles{pitch + _userCamAngle_x.GetAngle(), yaw + _userCamAngle_y.GetAngle(), 0};
    _camRoot->SetRotation(Euler(angles));
    if (Label* label = settings.camAngle ? settings.camAngle->GetComponent<Label>() : nullptr) {
        label->SetText(fmt::format("({:.1f}, {:.1f}, {:.1f})", angles.x + kLabelPitchOffset, angles.y, angles.z));
    }
}

// The higher the target stands, the further the camera looks down.
Vec3 CamMngr::GetLookAtAngles(const SharedSystemData& settings, float targetY) {
    if (!_idleLookAt) _idleLookAt = Normalized(FlatXZ(_camRoot->Forward()));
    const bool onGround = std::abs(targetY) < PosToler;
    const float tilt = onGround ? 0 : settings.camTiltMaxDownAngle * InverseLerp(0, settings.camTiltMaxHeight, targetY);
    return {tilt, YawOf(*_idleLookAt), 0};
}

void CamMngr::PlaceCam(const SharedSystemData& settings) {
    Node& camTr = *_cam->node();
    const float pullBack = kBossPullBack * Length(_bossLead) / kBossLeadMax + _cornerPull + _lookPull + _fightPull;
    const float aspect = _cam->aspect();
    const float narrowing = NarrowingOf(aspect);
    // A narrow screen has height to spare: the camera comes nearer, so that the leader and the fight stand larger. A
    // defence keeps its distance, which shows the castle and the field that the waves come over.
    IViewHandler* view = ViewHandler::instance();
    const float nearer = view && view->IsDefenseMode() ? 0 : kNarrowNearer * narrowing;
    const float length = (_defaultCamLocalLength + _camLongTapMoveDist) * (1 - nearer);
    // A look at a place draws back further on a narrow screen, which would otherwise show the leader or the place's
    // surroundings cut off at its sides.
    const float widening = _keepViewWidth ? 1 : _lookPull / kLookPullBack;
    const float widen = aspect > 0 ? widening * length * std::max(kWideAspect / aspect - 1, 0.0f) : 0;
    const Vec3 pos = _defaultCamLocalPosNorm * (length + pullBack + widen);
    // The zoom slides the camera along its line until its z has changed by the offset.
    camTr.SetLocalPosition(pos.z == 0 ? pos : pos * ((pos.z + _camOffset) / pos.z));
    // The look up for a boss is laid over the rig's own rotation, which eases back to the authored one. So is the
    // turn that brings the leader nearer the middle of a narrow screen: the rig looks a little right of him, which
    // there would leave the army that trails him under the stick.
    const Quat tilt = AngleAxis(-_cornerTilt, kRight);
    const Quat centre = AngleAxis(-ToEuler(_defaultCamLocalRot).y * narrowing, kUp);
    const Quat rig = glm::inverse(std::exchange(_narrowTurn, centre)) * camTr.LocalRotation() *
                     glm::inverse(std::exchange(_cornerTiltRotation, tilt));
    camTr.SetLocalRotation(
        centre * RotateTowards(rig, _defaultCamLocalRot, settings.camLocalSpeedVertical * Time::DeltaTime()) * tilt);
}

void CamMngr::SetDefaultTarget(Node* target) {
    _defaultTarget = target;
    _keepViewWidth = false;
    if (!target) return;
    _targetPos = target->Position();
    _hasTargetPos = true;
}

bool CamMngr::SetTempTarget(Node* target, float duration, bool damping) {
    if (!target || !node()->IsActiveInTree()) return false;
    // A look that follows another keeps the step that the first one began with.
    if (!_tempTarget) _lookFightLead = _fightLead;
    _tempTarget = target;
    _lookAge = 0;
    _targetPos = target->Position();
    _hasTargetPos = true;
    _tempTargeting.Stop();
    _dampingOnTempTargeting = damping;
    CameraDamping(damping);
    _tempTargeting = StartStep(HoldTempTarget(duration));
    return true;
}

Task CamMngr::HoldTempTarget(float duration) {
    do {
        co_await NextFrame();
        duration -= Time::DeltaTime();
    } while (duration > 0);
    _tempTarget = nullptr;
    CameraDamping(_dampingOnTempTargeting);
}

std::optional<Vec3> CamMngr::LookPoint() const {
    return _tempTarget && _lookAge >= kLookSettle ? std::optional(_targetPos) : std::nullopt;
}

bool CamMngr::FollowsFromBelowMap() const {
    constexpr float kBelowMap = -25;  // the waiting units stand 50 m down, the ground of every map near 0
    const Node* target = _tempTarget ? _tempTarget : _defaultTarget;
    return (target && target->Position().y < kBelowMap) || (_camRoot && _camRoot->Position().y < kBelowMap);
}

void CamMngr::InitTargetPos() {
    _hasTargetPos = false;
    _defaultTarget = _tempTarget = _boss = nullptr;
    _bossLead = kZero3;
    _bossGround.reset();
    _cornerTurn = 0;
    _cornerPull = 0;
    _cornerPullGoal = 0;
    _cornerTilt = 0;
    _lookPull = 0;
    _sinceLook = kFloatMax;
    _fightLead = kZero3;
    _fightPull = 0;
    _sinceArmyFight = kFloatMax;
    _tempTargeting.Stop();
}

void CamMngr::CameraDamping(bool onOff) {
    _camRootDamping = onOff;
    if (IBattleUi* ui = IBattleUi::instance()) ui->InputOnOff(!onOff, false);
}

}  // namespace Ostrevan::Ingame::View
