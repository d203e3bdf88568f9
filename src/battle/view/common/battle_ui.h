#pragma once

#include <optional>

#include "battle/view/common/hud_requests.h"
#include "battle/view/common/model_interfaces.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace Ostrevan {
struct RewardFigure;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::View {

// A count over a unit, as of the squad that a barracks has out: the point in the world that it stands over, and what
// it draws about that point on the screen, in fractions of the screen from its bottom left.
struct SquadCount {
    Vec3 spot{0};
    Rect around;
};

// What the battle UI asks of the view.
class IViewToUi {
public:
    virtual void SetMusic(bool onOff) = 0;
    virtual void SetSound(bool onOff) = 0;
    virtual void StopMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopListener() = 0;

protected:
    ~IViewToUi() = default;
};

// What the view asks of the battle UI, which is a higher floor. The UI manager implements it and registers itself; a
// battle runs just as well without one.
class IBattleUi : public IHudRequests {
public:
    static IBattleUi* instance() { return _instance; }
    static void SetInstance(IBattleUi* ui) { _instance = ui; }

    // Both are set to none again when the battle goes.
    virtual void SetModel(IModelToUi* iModel) = 0;
    virtual void SetView(IViewToUi* iView) = 0;
    virtual void Reset() = 0;
    virtual void UpdateIngameView() = 0;
    virtual Camera* GetHudCamera() = 0;

    virtual void InputOnOff(bool onOff, bool withUi) = 0;
    virtual void ShowCamDist(float dist) = 0;
    // How far the top right corner of the HUD (the pause, the clocks, the counts and the kill log, shown or not)
    // reaches from the screen's top right corner, in screen heights; none where there is no such corner.
    virtual std::optional<Vec2> HudCornerSize() = 0;
    // Where each of those is drawn now, the kill log by the lines it shows, in fractions of the screen from its bottom
    // left. `rects` is cleared first.
    virtual void HudCounterRects(std::vector<Rect>& rects) { rects.clear(); }
    // And how far the pause button alone reaches from the screen's top right corner, in screen heights: it does not
    // give way as the counters beside it do. None where it is not shown.
    virtual std::optional<Vec2> HudPauseCornerSize() { return std::nullopt; }
    // The counts of the squads over the barracks, which the player reads: those shown now, and those of the barracks
    // standing whose squads are whole, which show again as soon as one of a squad falls, where they were last drawn.
    // Each is the point in the world that it stands over, and what it draws about that point on the screen, in
    // fractions of the screen. `counts` is cleared first.
    virtual void SquadCounts(std::vector<SquadCount>& counts) { counts.clear(); }
    // Where each part of the leader's panel that shows is drawn now, his face and his bars, in fractions of the screen
    // from its bottom left. `rects` is cleared first.
    virtual void HudLeaderPanelRects(std::vector<Rect>& rects) { rects.clear(); }
    // And how far the leader's panel at the top left (his face and his bars) reaches from the screen's top left
    // corner, in screen heights; none where it is not drawn.
    virtual std::optional<Vec2> HudLeaderCornerSize() { return std::nullopt; }
    // Where the controls that stand over the battle are drawn, the move stick as it is now held, in fractions of the
    // screen from its bottom left.
    // `rects` is cleared first.
    virtual void HudControlRects(std::vector<Rect>& rects) = 0;
    // Where the lever button stands, shown or not, in the same fractions: it comes up as the leader nears a switch,
    // over whatever stands there. None where there is none.
    virtual std::optional<Rect> HudSwitchRect() { return std::nullopt; }
    // Where the switches that can still be pressed stand, as a gate's crystal, and what they open, or with `goldBoxes`
    // the gold boxes still shut; added to `spots`.
    virtual void CollectSwitchSpots(bool /*goldBoxes*/, std::vector<Vec3>& /*spots*/) {}
    // And where those switches, but the gold boxes, stand themselves, without what they open.
    virtual void CollectPressSpots(std::vector<Vec3>& /*spots*/) {}
    // Whether a call-out bids the player stand on a switch, with the sign over it, as the crystal's lesson does.
    virtual bool SwitchTaught() { return false; }
    // Where the cards and the blue bar that pays for them are drawn, in the same fractions. `rects` is cleared first.
    virtual void HudDeckRects(std::vector<Rect>& rects) = 0;
    // How high the first line of the messages and captions over the cards reaches, shown or not, in fractions of the
    // screen's height from its bottom; none where there are none.
    virtual std::optional<float> HudCaptionTop() = 0;
    // Where the bands of the messages and captions that show now are drawn, in the same fractions. `rects` is cleared
    // first.
    virtual void HudCaptionRects(std::vector<Rect>& rects) { rects.clear(); }
    // Whether the player steers the leader now, by the stick or the keys.
    virtual bool Steers() = 0;

    virtual void StartStage(const std::string& stageName) = 0;
    virtual void ShowLeaderHp(int value, float ratio) = 0;
    virtual void ShowBossHp(int value, float ratio) = 0;
    // 0 is fire, 1 water and 2 lightning.
    virtual void ElementalUpdate(int index, float ratio) = 0;
    virtual void UpdateGoal(int count, int max) = 0;

    // Rewards, revival and the result.
    virtual void ShowMimicGem(Vec3 pos, int gem) = 0;
    virtual void ResetSteal() = 0;
    virtual void ShowStealUp(int goldUp, int keyUp) = 0;
    virtual void ShowStealUp(Vec3 pos, int goldUp, int keyUp) = 0;
    virtual void ClearIngameBag() = 0;
    virtual void AddToBag(Vec3 pos, const RewardFigure* reward, std::optional<Vec3> taker) = 0;
    virtual void ShowLeaderSpUpWhenWaveBaseDie(bool onOff) = 0;
    virtual bool ShowRevivalPopup(int playTime, bool withAd, bool withGem, std::function<void()> revivalYesHandler,
                                  std::function<void()> revivalNoHandler) = 0;
    virtual void ShowResult(bool win, const std::vector<int>& boxGolds, const std::vector<int>& boxOpenTimes,
                            int revivedCount, bool canRevive, bool isGoldLimited, int pointChange) = 0;
    virtual void HideResult() = 0;
    virtual bool IsOnIngameSetting() = 0;
    virtual void ShowSeasonEnd() = 0;
    // Leaves the battle for the outgame.
    virtual void Quit() = 0;
    virtual IDefenseInputMngr* GetDefenseInputMngr() = 0;

protected:
    ~IBattleUi() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline IBattleUi* _instance = nullptr;
};

}  // namespace Ostrevan::Ingame::View
