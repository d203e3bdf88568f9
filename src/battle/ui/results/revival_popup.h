#pragma once

#include "battle/ui/panels/screen_parts.h"
#include "outgame/shell/widgets/back_key.h"

namespace Ostrevan {
class QelLocalization;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {
class DialogViewV2;
class SpriteParticleHelper;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

// What the revival offer needs of the shop's view, which lies on a higher floor.
class IGemShop {
public:
    struct Goods {
        int shopId = 0;
        int gems = 0;
        Handle<Node> particleStartPos;
    };

    // A cell that offers nothing is reported as null.
    virtual void SetGemShopHandlers(std::function<void(const Goods*)> goodsClicked, Parts::Action backClicked) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~IGemShop() = default;
};

// Offers, for some seconds of real time, to bring the fallen leader back: for free, else for a revival item, else for
// an ad or gems, which buy such an item. It ends by calling exactly one of its two handlers.
//
// The back key does not decline it: a player who presses it, often to pause, is asked first, and the countdown waits
// for the answer. Only the close button, the answer or the end of the countdown gives the revival up.
class RevivalPopup : public Component, public Outgame::IBackKeyHandler {
public:
    using Action = Parts::Action;

    // False, showing nothing, when there is nothing to offer.
    bool Show(int playTime, bool withAd, bool withGem, Action reviveYesHandler, Action reviveNoHandler);
    // Whether the ad is offered: it must also be loaded and due.
    bool ShowAdButton(bool onOff);
    bool UpdateAdButton();
    void ShowRestTime(int time);
    // What ended the leader, which the title and the line below it name.
    enum class Cause { Fallen, TimeUp, CastleFallen };
    void ShowCause(Cause cause);

    void OnAdClicked();
    void OnFreeClicked();
    void OnGemClicked();
    void OnRevivalClicked() { OnFreeClicked(); }
    // Ignored while an ad, purchase or revival is under way, which would else be paid for and lost.
    void OnCloseClicked();
    void OnAskGemShopYesClicked();
    void OnAskGemShopNoClicked();
    void OnGemShopGoodsClicked(const IGemShop::Goods* goods);
    void OnGemShopBackClicked();
    void OnReviveResponse(bool success);
    // The back key asks whether to give the revival up. The offer takes the key whenever it is shown.
    bool OnClickBackKey() override;
    void OnAskGiveUpYesClicked();
    void OnAskGiveUpNoClicked();

    OSV_FIELDS(_totalInputTime, Optional(_timeLabel), Optional(_buttonsGrid), Optional(_ad), Optional(_free),
               Optional(_gem), Optional(_gemLabel), Optional(_revival), Optional(_revivalCountLabel), Optional(_close),
               Optional(_askGemShop), Optional(_gemShop), Optional(_waiting), Optional(_particleHelper),
               Optional(_title), Optional(_reason), Optional(_timeUpTitle), Optional(_timeUpReason),
               Optional(_castleTitle), Optional(_castleReason), Optional(_backKey), Optional(_askGiveUp),
               Optional(_giveUpTitle), Optional(_giveUpText))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _countdown.Stop(); }
    // The texts for a fall are read off the labels before anything replaces them: the popup may first be shown, and so
    // be created, after a time-up has put its own texts there.
    void KeepFallenTexts();

    IGemShop* gemShop() const { return _gemShop ? _gemShop->GetComponent<IGemShop>() : nullptr; }
    bool Open();
    bool OpenWithOnly(Outgame::ButtonHandler* option);
    void UpdateGemLabel();
    Task Countdown();
    // Holds the countdown; false when no option may be taken now.
    bool BeginOption();
    void DisableOptions();
    std::function<void(bool)> ThenRevive();
    void TryRevive();
    void OnGemShopBought(bool success, const IGemShop::Goods& goods);

    int _totalInputTime = 10;
    Handle<Label> _timeLabel;
    Handle<Grid> _buttonsGrid;
    Handle<Outgame::ButtonHandler> _ad, _free, _gem, _revival, _close;
    Handle<Label> _gemLabel, _revivalCountLabel;
    Handle<Outgame::DialogViewV2> _askGemShop;
    Handle<Node> _gemShop;  // With an IGemShop.
    Handle<Node> _waiting;
    Handle<Outgame::SpriteParticleHelper> _particleHelper;
    // The texts for a time-up and for a fallen castle; those that the template puts on the labels are for a fall.
    Handle<QelLocalization> _title, _reason;
    int _timeUpTitle = 0;
    int _timeUpReason = 0;
    int _castleTitle = 0;
    int _castleReason = 0;
    int _fallenTitle = 0;
    int _fallenReason = 0;
    bool _fallenTextsKept = false;
    Handle<Outgame::BackKey> _backKey;
    Handle<Outgame::DialogViewV2> _askGiveUp;
    int _giveUpTitle = 0;
    int _giveUpText = 0;

    Action _reviveYesHandler, _reviveNoHandler;
    StepHandle _countdown;
    int _restInputTime = 0;
    int _playTime = 0;
    bool _withAd = false;
    bool _freeEvent = false;
    bool _waitResponse = false;
    bool _gemShopWaitResponse = false;
};

}  // namespace Ostrevan::Ingame::UI
