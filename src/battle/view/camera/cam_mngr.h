#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/view/camera/user_cam_angle.h"
#include "battle/view/common/battle_ui.h"
#include "battle/view/common/model_interfaces.h"
#include "battle/view/common/view_fwd.h"
#include "battle/view/hud/hud_space.h"
#include "core/mngr.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_bounds.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Setting {
class SharedSystemData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::View {

// The battle camera: a root that follows a target and turns, and the main camera as its child, at a distance that the
// player chooses. It lives in the root scene and outlasts the battles, so it holds their nodes weakly.
class CamMngr : public Mngr<CamMngr> {
public:
    static constexpr float FloatToler = 1e-4f;
    static constexpr float PosToler = 0.001f;
    static constexpr std::string_view CamDistKey = "CamDist";

    static constexpr int kWallLayer = 8;
    static constexpr int kHideWallLayer = 9;

    Node* camRoot() const { return _camRoot; }
    // For a new battle. The targets and the player's angles stay.
    void Reset();

    // Without a target the camera stays where the last one was.
    // Following a target stops keeping the view's width; a map view sets it again.
    void SetDefaultTarget(Node* target);
    // The leader, as a rule; none before a battle has set one.
    Node* DefaultTarget() const { return _defaultTarget; }
    // A view over a map sees as wide on a narrow screen as on a wide one, drawing back for it.
    void KeepViewWidth() { _keepViewWidth = true; }
    bool SetTempTarget(Node* target, float duration, bool damping);
    // The place that the camera looks at for a while, away from the leader, once it has come to it; none while it
    // follows him or is on its way there.
    std::optional<Vec3> LookPoint() const;
    // Whether the camera is, or is about to be, below the map with what it follows: a side's units wait there until
    // they are placed, and the leader is placed a step or two after the battle begins. The picture from there is an
    // empty sky with only his ring and bar.
    bool FollowsFromBelowMap() const;
    // Whether the camera follows the leader, and looks at no place away from him, nor is on its way to one.
    bool FollowsLeader() const { return !_tempTarget; }
    // Whether the leader, or the fight about him, stands under `rect` as the camera sees them now, by a margin: the
    // foes near enough him to come at him soon, as up from a ledge below, and those of his army who fight them, at
    // their feet and their middles, and the gold box that he goes to. `rect` is in fractions of the screen from its
    // bottom left. Never in a defence battle. The leader and the gold box are judged where they will stand a moment on,
    // too, as the picture carries them across the screen, so that a band has faded out of their way by the time they
    // come under it.
    bool FightUnder(const Rect& rect) const;
    // Whether any unit of either side, the leader too, as far off as the camera draws, stands under `rect` at some
    // point of its figure, from the near edge of its ring to its head. In the same fractions as `FightUnder`.
    bool UnitsUnder(const Rect& rect) const;
    // Whether the boss stands on the screen, or near its edge, as the camera sees him now.
    bool BossInSight() const;
    // The boss of the stage, while there is one, waiting in his ring or fighting.
    const Node* Boss() const { return _boss && _boss->IsActiveInTree() ? _boss.get() : nullptr; }
    void SetBoss(Node* boss) {
        _boss = boss;
        _bossGround.reset();
    }
    void InitTargetPos();
    // While damping, the root glides to its target and the player's input is blocked.
    void CameraDamping(bool onOff);

    // The zoom's offset stays after its end.
    void Zoom(float duration, float power, int curveIndex);
    void NoMoreZoom() { _noMoreZoom = true; }
    void StopZoom() { _camZoomStep.Stop(); }
    void ResetZoom();
    void Shake(float duration, float power, int curveIndex);
    void StopShake() { _shake.reset(); }
    // Drains the picture of its colour.
    void BlackOut();
    void ClearBlackOut();

    void SetCamDist(float dist);
    void SetCamDistScale(float scale);
    void SetBadCamDistSlider() { _badCamDistSlider = true; }

    // Each `StartChangeCamAngle` allows one change.
    void StartChangeCamAngle() { _canUserCamAngle = true; }
    void ChangeCamAngle(float move_x, float move_y);
    static float Get180Angle(float angle) { return DeltaAngle(0, angle); }

    // The pull-back for an overview, held by a long tap or switched by a button.
    void StartLongTapMove();
    void PauseLongTapMove() { _onLongTapMovePaused = true; }
    void StopLongTapMove();
    void AutoLongTapMoveOnOff(bool onOff);
    void InitLongTap();

protected:
    void InitMngr() override;
    void OnLateUpdate() override;

private:
    static constexpr float kDefaultCamOffset = -6;

    void UpdateLongTapMove(const Setting::SharedSystemData& settings);
    void UpdateCam(const Setting::SharedSystemData& settings);
    void MoveRoot(const Setting::SharedSystemData& settings);
    Vec3 KeepLeaderInSight(const Vec3& sight);
    // Whether the leader, seen at a viewport point, stands where a look may leave him, at least `leastSide` of the
    // width in from either side.
    bool LeaderFramed(const Vec3& seen, float highest, float leastSide = 0) const;
    // How low on the screen the fight may stand, above the captions.
    float FightLowest() const;
    struct FightFraming {
        Vec3 lead{0};
        float pull = 0;
    };
    // None where there is no fight of the army's to frame, or the step for it finds nothing.
    std::optional<FightFraming> FrameFight(const Vec3& base);
    // The framing to go to: the one that the army's fight had, for a moment after it pauses, where `framing` asks for
    // none and the fight is framed at all now (not in a look, nor in a defence battle).
    FightFraming HoldArmyFight(const FightFraming& framing, bool fightFramed);
    // Moves the step and the pull this frame towards `framing`, by way of `via`.
    void StepFightFraming(const FightFraming& framing, const FightFraming& via);
    // Where the glide to `to`, a framing that asks for no step, goes this frame: to it, or where the straight way there
    // takes one of the foes near the leader, or of the army, who stands clear of the controls and the cards at both
    // ends of it in under them on the way, first across the screen, and then to a place beside `to` whence the way on
    // to it keeps them clear.
    FightFraming GlideAround(const Vec3& base, const FightFraming& to);
    // Where the leader stands on the screen once the root has moved this frame, and how fast he crosses it; and how the
    // camera saw the world the frame before, so that how fast the picture carries a thing across it is known.
    void TrackLeaderOnScreen();
    // The step and the pull, of `found` and those that keep the leader framed by `leaderKept`, with which the lower of
    // the two in the army's fight stands highest on the screen, as far as `clearAt` keeps them clear.
    template <typename ClearAt, typename Kept>
    FightFraming HighestFight(const Vec3& base, const Vec3& toward, const FightFraming& found, const ClearAt& clearAt,
                              const Kept& leaderKept, const ArmyFight& fight) const;
    // A step and a pull that keep a boss who fights the army a little way off the leader, and the one who fights
    // him, on the screen and clear of the HUD; none where no boss does, or he stands clear without them.
    std::optional<FightFraming> FrameBossFight(const Vec3& base);
    std::optional<FightFraming> FrameFarBossFight(const Vec3& base);
    // The pulls tried are those beyond `pullFrom`.
    std::optional<FightFraming> FrameBossFightOf(const Vec3& base, const Watched::BossFight& bossFight,
                                                 float pullFrom = 0);
    // `framing`, or where it draws back as far as a fight's framing goes and the boss whom the army fights further
    // off is still cut off or under the HUD, one drawn back further.
    FightFraming DrawBackToFarBoss(const Vec3& base, const FightFraming& framing);
    // `framing`, stepped across the screen, and drawn back where that is not enough, until every fight of the army
    // about the leader stands whole between the screen's sides, as far as keeps him framed and what stood clear of the
    // HUD so; as near that as it allows where it does not.
    FightFraming FrameFightsBySides(const Vec3& base, const FightFraming& framing);
    // `framing`, the step for the fights by the sides from `unstepped`, or, for a moment after it asks for none, the
    // step it last asked for from the same framing.
    FightFraming HoldSidesStep(const FightFraming& unstepped, const FightFraming& framing);
    // While the leader fights the boss, a step and a pull that bring the foes near him out from behind the cards, the
    // blue bar and the buttons, or with `army` his army about him, while he stays framed and the boss as clear as he
    // was; `framing` where another framing asks for one, or none clears them.
    FightFraming FrameFoesByBoss(const Vec3& base, const FightFraming& framing, bool army);
    // `framing`, stepped on where a boss in sight whom no one fights yet is drawn cut off or under the HUD, until he
    // stands whole and clear of it, as far as keeps the leader and what `framing` kept clear as they were.
    FightFraming KeepBossInSight(const Vec3& base, const FightFraming& framing);
    // A step that brings a gold box not yet opened, however far up the way, out from behind the stick and the buttons,
    // while the leader stays framed and what was clear of them stays so; `framing` where none does.
    FightFraming FrameBoxesByButtons(const Vec3& base, const FightFraming& framing);
    // On a screen narrower than 16:9, a step across that brings the foes waiting further off out from behind the stick
    // and the buttons, while the leader stays framed and what was clear of them stays so; `framing` where none does.
    FightFraming FrameFarFoesByButtons(const Vec3& base, const FightFraming& framing);
    // A step, and a pull, that bring the furthest from the leader of the crystals still to be pulled near him and the
    // gates that they open onto the screen and out from under the HUD, while he stays framed and what was clear stays
    // so; `framing` where none does. With `taught`, while a call-out bids the player stand on a crystal, the one that
    // its sign stands over, however far, where it and the sign are drawn, is brought out from under the HUD so.
    FightFraming FrameNamedByHud(const Vec3& base, const FightFraming& framing, bool taught = false);
    // In a defence battle, a step and a pull that keep its army clear of the defence's buttons and lists, always some.
    std::optional<FightFraming> FrameDefense(const Vec3& base);
    // The defence's framing, drawn back where it leaves a gold box on the field cut by the screen's edge.
    std::optional<FightFraming> FrameDefenseBoxesAtEdge(const Vec3& base, const std::optional<FightFraming>& framing);
    // The defence's framing, drawn back where it leaves an enemy of a wave cut by the screen's side as he comes in.
    std::optional<FightFraming> FrameDefenseWavesAtEdge(const Vec3& base, const std::optional<FightFraming>& framing);
    Vec3 BossLead(const Vec3& targetPos) const;
    // How far, in degrees, the camera should be turned to the right of its heading for the boss or a foe in the corner;
    // `turned` is how far it is.
    float CornerTurn(float turned) const;
    // On a screen narrower than 16:9, the most of a turn for the boss beyond the usual most, up to `wanted`, that takes
    // none of the foes near the leader in under the controls or the cards; the usual most where one stands behind them
    // already. `turned` is how far it is.
    float FoesKeptTurn(float turned, float wanted) const;
    // On a screen wider than 16:9, how far, in degrees, the camera should look up, `tilted` as it does, so that the
    // turn for the corner growing from `turned` to `turnTo` sweeps none of the foes up the way in under the pause
    // button.
    float PauseTilt(float tilted, float turned, float turnTo) const;
    // How much faster than its usual speed, by the way still to go, a turn for a foe in the corner grows.
    float CornerCatchUp() const;
    // Whether the boss is within `reach` of the leader, along the ground.
    bool BossWithin(float reach) const;
    // How far, in metres, the camera should draw back for them; `pulled` is how far it has.
    float CornerPull(float pulled) const;
    // How far, in degrees, the camera should look up for them; `tilted` is how far it does.
    float CornerTilt(float tilted) const;
    // The most of a look up from `tilted` to `wanted` that keeps the foes about the leader as clear of the controls and
    // the cards as they stand.
    float FoesKeptTilt(float tilted, float wanted) const;
    // How far, in degrees, the camera should look up for a boss near his ring whose head would stand past the top
    // edge, or for one who waits further off and stands cut off by it; `tilted` is how far it does.
    float HeadTilt(float tilted) const;
    float BossDrawnTop() const;
    // Whether a boss who waits further off, whom no one fights, is drawn in part and cut off by the top or a side of
    // the screen, as the camera sees him now.
    bool WaitingBossCut() const;
    // How far, in metres, the camera should draw back for a boss who waits further off, drawn in part and cut off by
    // the top or a side of the screen; `pulled` is how far it has.
    float WaitingBossPull(float pulled) const;
    // How far, in degrees, the camera should be turned for a gold box drawn in the corner, however far up the way, on a
    // narrow screen until the leader comes up to the boss; `turned` is how far it is. It does not change while the
    // player steers.
    float BoxTurn(float turned) const;
    // The most that the turn may be while a far box stands beside the leader's panel, none where none does.
    std::optional<float> BoxPanelTurn(float turned) const;
    // How far, in metres, the camera should draw back for a gold box drawn in the corner on a narrow screen, as far as
    // `kBoxPullMax`, or under the pause button on a 16:9 one; `pulled` is how far it has.
    float BoxPull(float pulled) const;
    // On a screen narrower than 16:9, the most that the turn for a gold box may be while foes coming in at the top
    // left stand by the leader's panel, none where none does: the turn takes them in under it.
    std::optional<float> FoesPanelTurn(float turned) const;
    // Where a boss on the way, or a foe coming at the leader, stands against the HUD's top right corner, in screen
    // heights.
    struct CornerSight {
        Vec3 pos{0};
        float reach = 0;  // how far the camera may go for him, by his distance
        float dist = 0;   // from the leader, along the ground
        bool aboveTop = false;
        bool onScreen = false;
        float left = 0;             // how far left of the corner he stands; below 0 inside it
        float below = 0;            // how far below it; below 0 inside it
        float metresPerHeight = 0;  // what the camera sees at his depth
        float depth = 0;
        float aboveMiddle = 0;
    };
    // `seen` is where his middle falls on the viewport, `corner` the size of the HUD's corner; his distance and what
    // the camera sees at his depth are left for the caller to fill in.
    std::optional<CornerSight> SightInCorner(const Vec3& pos, const Vec3& seen, const Vec2& corner, float aspect,
                                             float reach) const;
    // The one that stands deepest in the corner, of the boss and the foes watched, with how far the camera may go for
    // the boss and for a foe; with `foesInSight`, of the foes only those in sight, not those still to come in over the
    // top; with `bossComingIn`, on a screen narrower than 16:9, the boss about to come in at the side counted in full.
    std::optional<CornerSight> SeeInCorner(float maxLead, float foeReach, bool foesInSight = false,
                                           bool bossComingIn = false) const;
    // A step and a pull that keep the army about the leader clear of the stick and the buttons, and the foes near him
    // and the gold box that he goes to clear of them and of the cards and the blue bar too, while he stays framed and
    // `fightKept(at, pull)` holds; on a 4:3 or 21:9 screen, a further step down the screen for the foes a little
    // further off, with which, where no step keeps the fight so, `fightLifted(at, pull)` may hold instead.
    template <typename Kept, typename Lifted>
    FightFraming FrameWatched(const Vec3& base, const Kept& fightKept, const Lifted& fightLifted);
    // The framing, with a step down the screen where it leaves the army that trails the leader behind the cards or the
    // blue bar, while what it kept clear stays so, he stays framed and `fightKept(at, pull)` holds.
    template <typename Kept>
    FightFraming FrameTrailing(const Vec3& base, const FightFraming& framing, const Kept& fightKept);
    // The framing that the camera last glided to, kept where `framing` would give up every step and the glide back
    // would take the army, the gold box that he goes to or the foes near him in under the controls or the cards on
    // the way, while it keeps them clear still.
    FightFraming KeepGlideClear(const Vec3& base, const FightFraming& framing);
    // Whether the glide from where the picture stands to `to` takes none of the foes near him, in sight and clear of
    // the controls and the cards, off the foot of the screen behind them.
    bool GlideKeepsClear(const Vec3& base, const FightFraming& to);
    // `framing`, with the least step down the screen that lifts every fight of the army about the leader, not the
    // nearest alone, and the boss's with one of it, out from behind the stick, the buttons, the cards and the blue bar,
    // while he stays framed and what stood clear or on the screen stays so.
    FightFraming FrameArmyFights(const Vec3& base, const FightFraming& framing);
    // `framing`, or, where the least step within the fight's own pull does not frame the army's fights from `at`, the
    // least step towards `down`, at the least pull up to further back, for which `clear(at, pull)` and
    // `leaderKept(at, pull)` hold.
    template <typename Clear, typename Kept>
    FightFraming FurtherStepForArmyFights(const FightFraming& framing, const Vec3& at, const Vec3& down,
                                          const Clear& clear, const Kept& leaderKept) const;
    // Whether a viewport point, as the top of the leader's figure where he is framed higher than his usual highest,
    // stands under the top edge and out of the HUD's corners there.
    bool ClearOfTop(const Vec3& seen) const;
    // The picture as it would be with the camera's root moved to another place and the camera drawn back along its
    // sight by another pull: drawing it back is seeing each point as far ahead of where it stands, by how much further
    // the pull goes than `fromPull`.
    struct MovedView {
        Vec3 root;
        Vec3 forward;
        float fromPull;
        Camera::Viewport viewport;
        Vec3 Ahead(float pull) const { return forward * (pull - fromPull); }
        Vec3 Of(const Vec3& point, const Vec3& at, float pull) const {
            return viewport.Of(point - (at - root) + Ahead(pull));
        }
    };
    MovedView ViewMoved(float fromPull) const;
    // The army's fights that `FrameArmyFights` keeps clear, with those about to begin behind the HUD in the picture
    // from `at`, drawn back by `pull`.
    const std::vector<Vec3>& FightsToFrame(const Vec3& at, const MovedView& moved, float pull);
    // Whether the glide from where the picture stands to `to`, drawn back by `pull`, brings a gold box still shut that
    // stands clear of the captions that show in under one of them, on the way or at its end.
    bool BoxesComeUnderCaptions(const MovedView& moved, const Vec3& base, const Vec3& to, float pull) const;
    // The stick's, the buttons', the cards' and the blue bar's places on the viewport, for `UnderControls`.
    void CollectControls(const Camera::Viewport& viewport);
    // Whether a viewport point stands under the stick or a button, and with `deck` under a card or the blue bar, as
    // last collected, by a margin, or by so much of it.
    bool UnderControls(const Vec3& seen, bool deck = false, float marginShare = 1) const;
    // Which of the stick and the buttons, as last collected, a viewport point stands under by that margin: a bit for
    // each, in the order collected.
    uint64_t ControlsOver(const Vec3& seen) const;
    // And whether one stands under the band of a caption that shows, as last collected, by the same margin.
    bool UnderCaptions(const Vec3& seen) const;
    // Where a gold box is kept clear of them: its middle, either end as the camera sees it, and its foot.
    std::array<Vec3, 4> BoxSpots(const Vec3& box) const;
    // Whether the army and the gold box watched stand clear of them, the box of the captions that show too, and the
    // foes within `foeReach` of the leader too, seen through `seenOf(point)`, which is about where the viewport sees
    // `point + shift`.
    template <typename Seen>
    bool WatchedClear(const Seen& seenOf, const Vec3& shift, float foeReach) const;
    // The army's own fight about the leader, the one of it and the foe he fights, and with `leaderFoe` the foe who
    // comes at the leader, each at his feet, of those for whom `clear(feet)` holds: a step for something else keeps
    // those that stood clear so. None where there is no such fight or foe.
    using FightSpots = std::array<std::optional<Vec3>, 3>;
    template <typename Clear>
    FightSpots OwnFightClear(bool leaderFoe, const Clear& clear) const;
    // The least step from `base` towards `toward`, and the least pull, with which `clear(at, pull)` holds, as far as
    // `leaderKept(at, pull)` allows.
    template <typename Clear, typename Kept>
    FightFraming StepTowards(const Vec3& base, const Vec3& toward, const Clear& clear, const Kept& leaderKept) const;
    // The least step across the screen from `base` that takes the foes within `reach` standing under the buttons or
    // the cards, all lower on the screen than the leader and most at the right, wholly out past the right side, where
    // `clear` and `leaderKept` hold there; none where there are none or it cannot be taken.
    template <typename Clear, typename Kept>
    std::optional<FightFraming> StepFoesOutPastSide(const Vec3& base, const MovedView& moved, float reach,
                                                    const Clear& clear, const Kept& leaderKept) const;
    template <typename Clear, typename Kept>
    FightFraming StepAcrossButtons(const FightFraming& framing, const Vec3& from, float middleX, const Clear& clear,
                                   const Kept& leaderKept, bool partial = false) const;
    void TurnRoot(const Setting::SharedSystemData& settings);
    void PlaceCam(const Setting::SharedSystemData& settings);
    Vec3 GetLookAtAngles(const Setting::SharedSystemData& settings, float targetY);
    Task HoldTempTarget(float duration);
    Task DoZoom(float duration, float power, int curveIndex);
    void UpdateShake();
    void UpdateBlackOut();

    // The rig as authored, and the player's distance.
    Handle<Camera> _cam;
    Handle<Node> _camRoot;
    Vec3 _defaultCamLocalPosNorm{0};
    float _defaultCamLocalLength = 0;
    Quat _defaultCamLocalRot;
    Handle<ColorCorrection> _colorCurves;
    float _saturation = 1;
    std::optional<Vec3> _idleLookAt;  // the root's level heading, taken once
    bool _badCamDistSlider = true;
    bool _forceUpdateCam = false;  // update even though the game's time stands still

    // Following.
    Vec3 _targetPos{0};
    bool _hasTargetPos = false;
    Handle<Node> _defaultTarget;
    Handle<Node> _tempTarget;
    Handle<Node> _boss;
    Vec3 _bossLead{0};
    std::optional<float> _bossGround;  // where the boss stands when he does not leap
    mutable FigureSearch _bossFigure;  // the boss's renderers, searched each frame into lists kept warm
    float _cornerTurn = 0;
    float _cornerPull = 0;
    float _cornerPullGoal = 0;  // where the corner's pull is on its way to
    float _cornerTilt = 0;
    float _lookPull = 0;
    float _lookAge = 0;
    float _sinceLook = kFloatMax;  // since the last look at a place ended
    Vec3 _fightLead{0};
    float _fightPull = 0;
    // The step that the last frame's framing asked for, and whether the step goes to a framing that took the place of
    // another.
    Vec3 _fightGoal{0};
    bool _framingChange = false;
    std::vector<Vec3> _fightsToFrame;      // the army's fights that the framing keeps clear, and those about to begin
    std::vector<Vec3> _cornerJudged;       // in a defence battle, those judged against the counters at the top right
    std::vector<SquadCount> _squadCounts;  // in a defence battle, the counts over the barracks
    std::vector<Vec3> _edgeFoes;           // in a defence battle, the enemies and the places of the waves at a side
    std::vector<Vec3> _byButtonsFoes;      // the far foes clear of the cards before the step for the buttons, kept
    FightFraming _glideGoal;               // the framing that the camera glides to, as the last frame found it

    Vec3 _lookFightLead{0};             // the step for the army's fight as the look at a place began
    FightFraming _heldFight;            // the framing of the army's last fight
    float _sinceArmyFight = kFloatMax;  // since the army last fought
    Watched _watched;                   // as the model tells it this frame
    std::optional<Vec2> _leaderSeen;    // where the leader stood on the screen last frame
    Vec2 _leaderDrift{0};               // and how fast he crosses it, in screens a second
    std::optional<Camera::Viewport> _viewNow, _viewBefore;  // as the camera saw the world this frame and the last
    float _viewDelta = 0;                                   // and the time between them
    std::vector<Rect> _controlRects;                        // kept, so that a frame allocates nothing
    std::vector<Rect> _deckRects;                           // and so are these
    std::optional<Camera::Viewport::Side> _belowControls;   // where points may stand under them
    std::vector<Rect> _captionRects;                        // the captions' bands that show now
    mutable std::vector<Rect> _panelRects;                  // the leader's panel's parts that show now
    mutable float _sinceBoxHeldForFoes = kFloatMax;         // since the turn for a box gave way to a foe by the panel
    std::vector<Vec3> _byBossFoes;                          // the foes kept clear in a fight with the boss
    std::vector<Vec3> _byBossFoesClear;                     // and those of them that stand clear, kept so
    std::vector<Vec3> _byBossArmy;                          // and the army kept clear then
    std::vector<Vec3> _namedSpots;                          // the crystals near the leader and their gates
    std::vector<Vec3> _namedArmyClear;                      // the army that stands clear of the HUD before that step
    std::vector<Vec3> _namedBoxesClear;                     // the gold boxes clear of the stick and buttons before it
    std::vector<Vec3> _sidesSpots;                          // the fights' points judged against the screen's sides
    std::vector<Vec3> _sidesKept;                           // and their middles clear of the HUD, kept so
    FightFraming _sidesFrom, _sidesHeld;                    // the last step for them, from and to
    float _sinceSidesStep = kFloatMax;                      // since it was asked for
    // Whether the framing lets the foes that the leader has passed by out past the screen's side, this frame and the
    // last.
    bool _foesLetOut = false, _foesLetOutBefore = false;
    std::optional<bool> _farFoesLeft;  // the side that the step across the buttons for the far foes took, if any
    std::vector<Vec3> _sidesUnhidden;  // the army and the foes about the leader clear of the controls, kept so
    std::vector<Vec3> _glideSpots;     // the foes and the army judged along a glide
    Vec3 _glideAside{0};               // how far across the screen the glide goes by, if at all
    std::optional<Camera::Viewport::Side> _belowCaptions;  // where points may stand under those
    bool _keepViewWidth = false;
    Quat _cornerTiltRotation;  // as laid over the camera's local rotation
    Quat _narrowTurn;          // and under it
    bool _camRootDamping = false;
    bool _dampingOnTempTargeting = false;
    StepHandle _tempTargeting;

    // A defence battle's framing.
    std::vector<Rect> _counterRects;   // the counters at the top right, each as drawn, in a defence battle
    std::vector<Rect> _defenseRects;   // the defence's buttons and lists, kept as the others are
    std::optional<Vec3> _defenseHome;  // where the player left the view, last frame
    int _defenseLetBe = -1;            // how many the player's pan left under the buttons; below 0 for none

    // The player's angles.
    bool _canUserCamAngle = false;
    UserCamAngle _userCamAngle_x;
    UserCamAngle _userCamAngle_y;
    int _userCamAngleIndex_y = 0;

    // Effects.
    float _camOffset = kDefaultCamOffset;
    bool _noMoreZoom = false;
    StepHandle _camZoomStep;
    Vec3 _camShakeOffset{0};
    RandomStream _shakeRandom;
    // Plain state and no step, since a crowd starts one in nearly every frame.
    struct Shaking {
        float duration;
        float power;
        int curveIndex;
        float elapsed = 0;
    };
    std::optional<Shaking> _shake;
    // Plain state too, so that the end of a battle starts nothing.
    struct Fading {
        float start;
        float elapsed = 0;
        bool started = true;  // The frame that starts it shows its first colour.
    };
    std::optional<Fading> _blackOut;

    // The pull-back.
    float _camLongTapMoveDist = 0;
    bool _onLongTapMove = false;
    bool _onLongTapMovePaused = false;
    bool _onLongTapMoveAuto = false;
    bool _onLongTapMoveAutoPaused = false;
};

}  // namespace Ostrevan::Ingame::View
