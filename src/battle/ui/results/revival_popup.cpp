/*
 * Runs the revival offer from Show to one of its two handlers. Show picks the options, and
 * activating the node lets OnEnable start the countdown. Taking an option sets _waitResponse,
 * which holds the countdown and blocks the other options and the close button until a response or
 * a cancelled question clears it. Free, ad and purchase all end in TryRevive, whose answer reaches
 * OnReviveResponse. The gem shop is a detour within the same wait, with a flag of its own for its
 * purchases.
 */
#include "battle/ui/results/revival_popup.h"

#include <algorithm>
#include <utility>

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_shop.h"
#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;
using Outgame::ButtonHandler;
using Outgame::DialogViewV2;

namespace {

constexpr int kMainStageType = 0;
constexpr int kTowerStageType = 1;
constexpr int kAskDialogDepth = 640;

int RevivalShopId() {
    return DbIngameRule::instance()->GetIntValue(IngameRule::RevivalShopId);
}

// Compares the price with the player's gems whatever the cost type, so OnGemClicked asks
// RevivalCostsGems as well before it points to the shop.
bool CanAffordRevival() {
    const User* user = CurrentUser();
    return user && ToInt(DbShop::instance()->GetFloat(RevivalShopId(), DbShop::Float::cost)) <= user->gem;
}

bool RevivalCostsGems() {
    return DbShop::instance()->GetInt(RevivalShopId(), DbShop::Int::costType) == static_cast<int>(ShopCostType::Gem);
}

// The weekday event frees a revival only in scenes of the main stage type; elsewhere Show can
// still make it free for a player with NoAd.
bool IsFreeToday() {
    const SceneMngr* scenes = SceneMngr::instance();
    const EventMngr* event = EventMngr::instance();
    return scenes && scenes->GetSceneType() == kMainStageType && event &&
           std::ranges::count(event->GetDayOfWeekRewards(), RewardType::Revival) > 0;
}

void Offer(ButtonHandler* option, bool onOff) {
    // Enabling matters as well as showing: DisableOptions may have left the button disabled during
    // an earlier offer.
    if (option) option->EnableButton(onOff);
    SetActive(option, onOff);
}

}  // namespace

void RevivalPopup::OnCreate() {
    SetClickHandler(_ad, [this] { OnAdClicked(); });
    SetClickHandler(_free, [this] { OnFreeClicked(); });
    SetClickHandler(_gem, [this] { OnGemClicked(); });
    SetClickHandler(_revival, [this] { OnRevivalClicked(); });
    SetClickHandler(_close, [this] { OnCloseClicked(); });

    if (_askGemShop) {
        const auto onYes = [this](const DialogViewV2::Info*) { OnAskGemShopYesClicked(); };
        const auto onNo = [this](const DialogViewV2::Info*) { OnAskGemShopNoClicked(); };
        // onNo is passed twice, so both of those ways out of the question clear _waitResponse and
        // let the countdown go on.
        _askGemShop->SetClickHandlers(onYes, onNo, onNo, nullptr);
    }
    if (_askGiveUp) {
        const auto onYes = [this](const DialogViewV2::Info*) { OnAskGiveUpYesClicked(); };
        const auto onNo = [this](const DialogViewV2::Info*) { OnAskGiveUpNoClicked(); };
        _askGiveUp->SetClickHandlers(onYes, onNo, onNo, nullptr);
    }
    if (_backKey) _backKey->AddHandler(Handle<IBackKeyHandler>(this));
    KeepFallenTexts();
    if (IGemShop* shop = gemShop()) {
        shop->SetGemShopHandlers([this](const IGemShop::Goods* goods) { OnGemShopGoodsClicked(goods); },
                                 [this] { OnGemShopBackClicked(); });
    }
}

void RevivalPopup::OnEnable() {
    // Clears what an earlier showing may have left set; a stale _waitResponse would freeze the
    // countdown and block each option.
    _waitResponse = _gemShopWaitResponse = false;
    SetActive(_waiting, false);
    if (_askGiveUp) _askGiveUp->Hide();
    _countdown.Stop();
    _countdown = StartStep(Countdown());
    if (IGemShop* shop = gemShop()) shop->Hide();
}

bool RevivalPopup::Show(int playTime, bool withAd, bool withGem, Action reviveYesHandler, Action reviveNoHandler) {
    _playTime = playTime;
    _reviveYesHandler = std::move(reviveYesHandler);
    _reviveNoHandler = std::move(reviveNoHandler);
    // Reset before the early returns: if an earlier offer's true stayed, the countdown's
    // UpdateAdButton could bring the ad button up beside a free revival.
    _withAd = false;

    const User* user = CurrentUser();
    if (!user) return false;

    // A player with NoAd gets for free what would have cost an ad, but only where the caller
    // allows the ad.
    _freeEvent = IsFreeToday() || (withAd && user->NoAd());
    if (_freeEvent && _free) return OpenWithOnly(_free);
    if (_revival && user->revival > 0) {
        SetText(_revivalCountLabel, "x" + std::to_string(user->revival));
        return OpenWithOnly(_revival);
    }

    // Called even when the ad is not ready, because it also records in _withAd that the ad is
    // wanted. If gems keep the offer open, the ad button can then appear later.
    const bool adOffered = ShowAdButton(withAd);
    Offer(_gem, withGem);
    if (withGem) UpdateGemLabel();
    // Gems count as an offer only if their button exists; otherwise the pop-up would open with
    // nothing to press.
    if (!adOffered && !(withGem && _gem)) return false;

    SetActive(_free, false);
    SetActive(_revival, false);
    return Open();
}

void RevivalPopup::KeepFallenTexts() {
    // Both OnCreate and ShowCause call this, and only the first call reads the labels. A later one
    // could take a time-up text for the fall's.
    if (std::exchange(_fallenTextsKept, true)) return;
    if (_title) _fallenTitle = _title->GetLocalId();
    if (_reason) _fallenReason = _reason->GetLocalId();
}

void RevivalPopup::ShowCause(Cause cause) {
    KeepFallenTexts();
    const auto show = [](QelLocalization* label, int text) {
        // An id of 0 means that no text is set, and the label keeps what it shows.
        if (label && text > 0) label->SetTextId(text);
    };
    switch (cause) {
        case Cause::Fallen:
            show(_title.get(), _fallenTitle);
            show(_reason.get(), _fallenReason);
            break;
        case Cause::TimeUp:
            show(_title.get(), _timeUpTitle);
            show(_reason.get(), _timeUpReason);
            break;
        case Cause::CastleFallen:
            show(_title.get(), _castleTitle);
            show(_reason.get(), _castleReason);
            break;
    }
}

bool RevivalPopup::OpenWithOnly(ButtonHandler* option) {
    for (ButtonHandler* other : {_free, _revival, _ad, _gem}) Offer(other, other == option);
    return Open();
}

bool RevivalPopup::Open() {
    node()->SetActive(true);
    Reposition(_buttonsGrid);
    return true;
}

bool RevivalPopup::ShowAdButton(bool onOff) {
    // Remembers that the ad is wanted, not that it is ready, so that UpdateAdButton can ask again
    // each second.
    _withAd = onOff && _ad;
    const DataMngr* data = DataMngr::instance();
    const Ad* ad = _withAd && data ? data->GetAd(AdType::Retry) : nullptr;
    const bool offered = ad && ad->canRewarded() && ad->isLoaded();
    Offer(_ad, offered);
    return offered;
}

// True means that the button was brought up to date, not that the ad is offered. A player who
// holds a revival item is left alone, since the item comes before the ad.
bool RevivalPopup::UpdateAdButton() {
    const User* user = CurrentUser();
    if (!_withAd || !user || user->revival > 0) return false;
    ShowAdButton(true);
    Reposition(_buttonsGrid);
    return true;
}

void RevivalPopup::UpdateGemLabel() {
    SetColor(_gemLabel, CanAffordRevival() ? kWhite : kGrey);
}

void RevivalPopup::ShowRestTime(int time) {
    SetText(_timeLabel, std::to_string(time));
}

// With a total of 10 it shows 10 down to 1, a second each, and then declines. An option taken at 4
// holds it there; once the wait is over, 4 is shown again for a full second.
Task RevivalPopup::Countdown() {
    _restInputTime = _totalInputTime;
    do {
        // Sampled before the wait, so a second that began under a response does not count even if
        // the response ends within it.
        const bool counting = !_waitResponse;
        if (counting) {
            ShowRestTime(_restInputTime);
            // Picks up an ad that has loaded or lapsed meanwhile. It must not run during a
            // response, since ShowAdButton would enable the button that DisableOptions has just
            // turned off.
            UpdateAdButton();
        }
        co_await RealSeconds(1);
        // A second in which an option was taken does not count, so the last one cannot end what is being paid for.
        if (counting && !_waitResponse) --_restInputTime;
    } while (_restInputTime > 0 || _waitResponse);
    OnCloseClicked();
}

bool RevivalPopup::BeginOption() {
    // The instances are checked here because the click handlers go on to use DataMngr without a
    // check of their own.
    if (_waitResponse || !DataMngr::instance() || !SceneMngr::instance()) return false;
    _waitResponse = true;
    return true;
}

void RevivalPopup::DisableOptions() {
    for (ButtonHandler* option : {_ad, _gem, _revival}) {
        if (option) option->EnableButton(false);
    }
}

// Whatever became of the ad or purchase: without the item that it gives, the revival is refused.
std::function<void(bool)> RevivalPopup::ThenRevive() {
    return [self = Handle(this)](bool) {
        if (self) self->TryRevive();
    };
}

void RevivalPopup::OnFreeClicked() {
    if (!BeginOption()) return;
    DisableOptions();
    TryRevive();
}

void RevivalPopup::OnAdClicked() {
    if (!BeginOption()) return;
    DisableOptions();
    DataMngr::instance()->ShowRewardAd(AdType::Retry, ThenRevive());
}

void RevivalPopup::OnGemClicked() {
    if (!BeginOption()) return;
    // _waitResponse stays set while the question and then the shop are open, so the countdown
    // cannot run out behind them.
    if (_askGemShop && gemShop() && RevivalCostsGems() && !CanAffordRevival()) {
        const DialogViewV2::Info question(DialogViewV2::Type::GoToShopGem);
        return _askGemShop->Show(&question, kAskDialogDepth);
    }
    DataMngr::instance()->Buy(RevivalShopId(), ThenRevive());
}

void RevivalPopup::TryRevive() {
    DataMngr* data = DataMngr::instance();
    const SceneMngr* scenes = SceneMngr::instance();
    const User* user = CurrentUser();
    // A battle that was left meanwhile took the offer with it, and the player keeps the item.
    const bool offered = node()->IsActive();
    // An item or a free event is required here, whichever button led to this point. When the node
    // is inactive, OnReviveResponse only clears the wait and calls no handler.
    if (!offered || !data || !scenes || !user || !(_freeEvent || user->revival > 0)) return OnReviveResponse(false);

    const auto respond = [self = Handle(this)](bool success) {
        if (self) self->OnReviveResponse(success);
    };
    if (scenes->GetSceneType() != kTowerStageType)
        return data->StageRevive(scenes->GetSceneType(), scenes->GetSceneLevel(), _playTime, _freeEvent, respond);
    // All that the tower's revival does is to take the item.
    _freeEvent ? respond(true) : data->InfiniteTowerRevive(respond);
}

void RevivalPopup::OnReviveResponse(bool success) {
    _waitResponse = false;
    // A response that comes after the pop-up has closed must not call a handler, since the closing
    // may already have called one.
    if (!node()->IsActive()) return;
    // First, since declining one offer may open the next on this same pop-up.
    node()->SetActive(false);
    Call(success && _reviveYesHandler ? _reviveYesHandler : _reviveNoHandler);
}

void RevivalPopup::OnCloseClicked() {
    // The countdown also ends through here, so declining by button and by timeout are the same
    // path.
    if (_waitResponse) return;
    node()->SetActive(false);
    Call(_reviveNoHandler);
}

bool RevivalPopup::OnClickBackKey() {
    // False while hidden leaves the key to others; true below takes it even when nothing is asked.
    if (!node()->IsActiveInTree()) return false;
    // Under way, an option or a question already has the player's answer to wait for.
    if (_waitResponse || !_askGiveUp) return true;
    // Holds the countdown while the question is open; both answers clear it through
    // OnAskGiveUpNoClicked.
    _waitResponse = true;
    DialogViewV2::Info question(DialogViewV2::Type::Notice);
    question.hasYesNo = true;
    question.titleLocalId = _giveUpTitle;
    question.textLocalId = _giveUpText;
    _askGiveUp->Show(&question, kAskDialogDepth);
    return true;
}

void RevivalPopup::OnAskGiveUpYesClicked() {
    // Must come first: it clears _waitResponse, without which OnCloseClicked would return and the
    // offer would stay.
    OnAskGiveUpNoClicked();
    OnCloseClicked();
}

void RevivalPopup::OnAskGiveUpNoClicked() {
    if (_askGiveUp) _askGiveUp->Hide();
    _waitResponse = false;
}

void RevivalPopup::OnAskGemShopYesClicked() {
    if (_askGemShop) _askGemShop->Hide();
    // _waitResponse is left set on purpose of the wait: OnGemShopBackClicked clears it when the
    // shop closes.
    if (IGemShop* shop = gemShop()) shop->Show();
}

void RevivalPopup::OnAskGemShopNoClicked() {
    if (_askGemShop) _askGemShop->Hide();
    _waitResponse = false;
}

void RevivalPopup::OnGemShopGoodsClicked(const IGemShop::Goods* goods) {
    DataMngr* data = DataMngr::instance();
    // _waitResponse is already true here, so a second purchase needs this flag to be kept out.
    if (_gemShopWaitResponse || !goods || !data) return;
    _gemShopWaitResponse = true;
    SetActive(_waiting, true);
    // The goods are copied into the callback, so it does not depend on the pointer staying valid
    // until the response.
    data->Buy(goods->shopId, [self = Handle(this), bought = *goods](bool success) {
        if (self) self->OnGemShopBought(success, bought);
    });
}

void RevivalPopup::OnGemShopBought(bool success, const IGemShop::Goods& goods) {
    if (success) {
        if (_particleHelper) {
            _particleHelper->SpreadParticles(RewardType::Gem, 0, goods.gems, goods.particleStartPos, false, nullptr,
                                             nullptr, {});
        }
        // Success closes the shop and lets the countdown go on, but does not revive: the player
        // has to press the gem button again. After a failure the shop stays open and the countdown
        // held.
        OnGemShopBackClicked();
        UpdateGemLabel();
    }
    _gemShopWaitResponse = false;
    SetActive(_waiting, false);
}

void RevivalPopup::OnGemShopBackClicked() {
    _waitResponse = false;
    if (IGemShop* shop = gemShop()) shop->Hide();
}

}  // namespace Ostrevan::Ingame::UI
