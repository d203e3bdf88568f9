#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "outgame/shell/overlays/gdpr_agree.h"
#include "outgame/shell/overlays/more_game_ctrl_v2.h"
#include "outgame/shell/overlays/palunex_ctrl_v2.h"

namespace Ostrevan::Outgame {

// The publisher's fixed names and keys.
struct ConstantData {
    static std::string PACKAGE_NAME();
    static constexpr std::string_view SCENE_AGREE = "AgreeScene";
    static constexpr std::string_view SCENE_GDPR = "GdprScene";
    static constexpr std::string_view SCENE_MORE = "MoreScene";
    static constexpr std::string_view SCENE_GAME = "GameScene";
    static constexpr std::string_view GAME_ID = "0000";
    static constexpr std::string_view KEY_AGREE = "PLX_AGREE_INFO";
    static constexpr std::string_view KEY_FIRST_OPEN = "PLX_FIRST_OPEN";
    static constexpr std::string_view KEY_UUID = "PLX_UUID";
};

// The terms that a player in Korea agrees to once, with the consent to push notifications. The consent is stored at
// every change of its toggle, also the untouched refusal that the toggle reports when it starts.
class LegalAgree : public Component {
public:
    void SetAgreed(std::function<void()> agreed) { _agreed = std::move(agreed); }
    void Check();
    void NotificationAgreeChanged();
    void CloseNotificationAgreed();

    OSV_FIELDS(_toggleAgrees, Optional(_notificationAgree), Optional(_notificationAgreePopup),
               Optional(_notificationAgreeLabel))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllSteps(); }
    void OnUpdate() override;
    Task ShowNotificationAgreed();

    std::vector<Handle<Toggle>> _toggleAgrees;
    Handle<Toggle> _notificationAgree;
    Handle<Button> _notificationAgreePopup;
    Handle<Label> _notificationAgreeLabel;
    std::function<void()> _agreed;
};

// Opens the outgame: the company logo, then the terms where they apply, then hands over to its controller. It also
// holds the consent and cross-promotion screens, which the outgame's controllers take from it.
class PalunexMngr : public Component, public IPalunexView {
public:
    void SetCallback(std::function<void()> legalAgreed, std::function<void()> gdprAgreed) override;
    void Start() override;
    void LegalAgreed();
    void GdprAgreed();
    // Forgets every answer; for support.
    static void ClearAgree();

    OSV_FIELDS(Optional(ci), Optional(legalAgree), Optional(gdprAgree), Optional(moreGame))

    Handle<Node> ci;
    Handle<LegalAgree> legalAgree;
    Handle<GdprAgree> gdprAgree;
    Handle<IMoreGameView> moreGame;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task StartGame();

    std::function<void()> _legalAgreed, _gdprAgreed;
    // Asked to start, and the sequence has not yet passed its logo; running while its step is alive.
    bool _starting = false, _running = false;
};

}  // namespace Ostrevan::Outgame
