/*
 * Asks the player for consent and hands the answer to GdprMngr, which holds the state this screen
 * reads. On enabling, it either takes the loading sign away or keeps it up and polls until the
 * country check is over. Agreeing is reported at once; refusing goes through a second question and
 * a wait before the handler runs.
 */
#include "outgame/shell/overlays/gdpr_agree.h"

#include "publisher/consent/gdpr_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kLoadingCheckSeconds = 0.5f;
constexpr float kDisagreeSeconds = 1;

void OnClick(Component* owner, Button* button, std::function<void()> handler) {
    if (button) button->onClick.Add(owner, std::move(handler));
}

}  // namespace

void GdprAgree::OnCreate() {
    OnClick(this, _firstAgree, [this] { Agree(); });
    OnClick(this, _agree, [this] { Agree(); });
    OnClick(this, _disagree, [this] { Disagree(); });
    OnClick(this, _detail, [this] { ViewDetail(); });
    OnClick(this, _disagreeDetail, [this] { ViewDetail(); });
    OnClick(this, _disagreePopup_yes, [this] { Disagree_Yes(); });
    OnClick(this, _disagreePopup_no, [this] { Disagree_No(); });
}

void GdprAgree::SetHandlers(std::function<void()> close, std::function<void()> disagreed) {
    SetClickHandler(closeButton, std::move(close));
    SetDisAgree(std::move(disagreed));
}

void GdprAgree::Show(bool isFirstRoutine) {
    node()->SetActive(true);
    // The first routine offers a single agree button; later visits offer agree and disagree side
    // by side.
    SetActive(_firstAgree, isFirstRoutine);
    SetActive(_agree, !isFirstRoutine);
    SetActive(_disagree, !isFirstRoutine);
}

// Without a country the answer may still come from the server; until it does, the screen waits.
void GdprAgree::OnEnable() {
    SetActive(_disagreePopup, false);
    const Palunex::GdprMngr& consent = Palunex::GdprMngr::Instance();
    // Waiting makes sense only while a check is running. With no country and no check, the
    // question is shown straight away.
    if (consent.isNoCountryCode && consent.isGdprIpChecking) {
        SetActive(_loading, true);
        StartStep(CheckLoadingInticator());
        return;
    }
    SetActive(_loading, false);
}

Task GdprAgree::CheckLoadingInticator() {
    for (;;) {
        co_await Seconds(kLoadingCheckSeconds);
        const Palunex::GdprMngr& consent = Palunex::GdprMngr::Instance();
        // Waits on until a country is known and the check has ended. As it looks every 0.5
        // seconds, an answer after 0.7 seconds is noticed at about 1.0.
        if (!consent.isNoCountryCode || consent.isGdprIpChecking) continue;
        // No question is due for this player, so the agreed handler runs without setAgree, and the
        // loading sign stays up.
        if (!consent.isGdprPopOn) {
            if (const std::function<void()> agreed = _agreed) agreed();
            co_return;
        }
        SetActive(_loading, false);
        co_return;
    }
}

void GdprAgree::Agree() {
    Palunex::GdprMngr::Instance().setAgree();
    // Calls a copy, so the running function stays alive even if the handler replaces _agreed or
    // destroys this screen.
    if (const std::function<void()> agreed = _agreed) agreed();
}

void GdprAgree::Disagree() {
    // Records nothing yet; only a yes in the popup does.
    SetActive(_disagreePopup, true);
}

void GdprAgree::Disagree_No() {
    SetActive(_disagreePopup, false);
}

void GdprAgree::Disagree_Yes() {
    Palunex::GdprMngr::Instance().setDisAgree();
    StartStep(DelayedDisagree());
}

void GdprAgree::ViewDetail() {
    Palunex::GdprMngr::Instance().goDetailView();
}

Task GdprAgree::DelayedDisagree() {
    SetActive(_disagreePopup, false);
    SetActive(_loading, true);
    // The handler runs after one second at the earliest, and not before checkGdprOn returns true,
    // which is then asked once a frame.
    co_await Seconds(kDisagreeSeconds);
    while (!Palunex::GdprMngr::Instance().checkGdprOn()) co_await NextFrame();
    if (const std::function<void()> disagreed = _disagreed) disagreed();
}

}  // namespace Ostrevan::Outgame
