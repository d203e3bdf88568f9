/*
 * Plays the logo, asks for the terms where they are still open and the language is Korean, and
 * then calls the controller back. LegalAgree gathers the toggles and the push consent and reports
 * to PalunexMngr, which stores the answer before it passes control on. The flags _starting and
 * _running carry a start request over a time when the node is hidden.
 */
#include "outgame/shell/overlays/palunex_mngr.h"

#include "core/quit_helper.h"
#include "core/text/local_mngr.h"
#include "engine/platform/input.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "player/data_mngr.h"
#include "publisher/catalogue/more_game_mngr.h"
#include "publisher/consent/gdpr_mngr.h"
#include "publisher/requests/support_tools.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kLogoSeconds = 1.5f;
constexpr float kNoticeSeconds = 1;

// Without a DataMngr the answer is dropped.
void StoreNotificationAgree(bool agree) {
    if (DataMngr* data = DataMngr::instance()) data->SetNotificationAgree(agree);
}

}  // namespace

std::string ConstantData::PACKAGE_NAME() {
    return Settings::Get("packageId").AsString();
}

void LegalAgree::OnCreate() {
    for (const Handle<Toggle>& toggle : _toggleAgrees) {
        if (toggle) toggle->onChange.Add(this, [this] { Check(); });
    }
    if (_notificationAgree) _notificationAgree->onChange.Add(this, [this] { NotificationAgreeChanged(); });
    if (_notificationAgreePopup) _notificationAgreePopup->onClick.Add(this, [this] { CloseNotificationAgreed(); });
}

void LegalAgree::OnEnable() {
    // Closes a notice left open when the screen was last turned off, since OnDisable stopped the
    // step that would have closed it.
    if (_notificationAgreePopup) _notificationAgreePopup->node()->SetActive(false);
}

// The terms cannot be left unanswered: the back key ends the game, and they are asked again at the next start.
void LegalAgree::OnUpdate() {
    if (Input::GetKeyDown(Key::Escape)) QuitHelper::Quit();
}

// Runs at each change of a required toggle and goes on only when all of them are on: with two
// toggles, the first tick returns early. With the push consent on, the notice comes first and the
// agreement is reported when it closes.
void LegalAgree::Check() {
    for (const Handle<Toggle>& toggle : _toggleAgrees) {
        if (toggle && !toggle->value()) return;
    }
    if (_notificationAgree && _notificationAgree->value()) {
        StartStep(ShowNotificationAgreed());
        return;
    }
    Call(_agreed);
}

void LegalAgree::NotificationAgreeChanged() {
    if (_notificationAgree) StoreNotificationAgree(_notificationAgree->value());
}

Task LegalAgree::ShowNotificationAgreed() {
    if (_notificationAgreePopup) _notificationAgreePopup->node()->SetActive(true);
    if (_notificationAgreeLabel && LocalMngr::instance())
        _notificationAgreeLabel->SetText(LocalMngr::instance()->GetLocalTime());
    co_await Seconds(kNoticeSeconds);
    CloseNotificationAgreed();
}

void LegalAgree::CloseNotificationAgreed() {
    // Without this, a tap that closes the notice early would leave the step waiting, and it would
    // report the agreement a second time.
    StopAllSteps();
    if (_notificationAgreePopup) _notificationAgreePopup->node()->SetActive(false);
    Call(_agreed);
}

void PalunexMngr::OnCreate() {
    // Started this early because the controller shows the cross-promotion only if the catalogue is
    // ready when its turn comes.
    Palunex::MoreGameMngr::instance()->Init();
    if (legalAgree) legalAgree->SetAgreed(Bind(this, &PalunexMngr::LegalAgreed));
    if (gdprAgree) gdprAgree->SetAgreed(Bind(this, &PalunexMngr::GdprAgreed));
}

void PalunexMngr::SetCallback(std::function<void()> legalAgreed, std::function<void()> gdprAgreed) {
    _legalAgreed = std::move(legalAgreed);
    _gdprAgreed = std::move(gdprAgreed);
}

// The outgame may still be hidden behind a battle that is closing: the sequence then begins when it is shown.
void PalunexMngr::Start() {
    _starting = true;
    if (!node()->IsActiveInTree()) node()->SetActive(true);
    // If turning the node on has already started the sequence through OnEnable, _running keeps a
    // second one from starting here.
    if (node()->IsActiveInTree() && !_running) StartStep(StartGame());
}

void PalunexMngr::OnEnable() {
    if (_starting && !_running) StartStep(StartGame());
}

void PalunexMngr::OnDisable() {
    StopAllSteps();
    // _starting is left as it is, so a sequence cut off during the logo begins again at the next
    // OnEnable.
    _running = false;
}

Task PalunexMngr::StartGame() {
    _running = true;
    Palunex::GdprMngr::Instance().checkGdprOn();
    if (ci) {
        ci->SetActive(true);
        co_await Seconds(kLogoSeconds);
        ci->SetActive(false);
    } else {
        // The controller's owner takes the end of the sequence only once its Enter has returned.
        co_await NextFrame();
    }
    // Cleared before the terms appear: from here on, hiding and showing the node does not replay
    // the logo.
    _starting = _running = false;
    if (Preferences::GetInt(ConstantData::KEY_AGREE) == 0) {
        if (Palunex::SupportTools::IsKoreanLanguage() && legalAgree) {
            legalAgree->node()->SetActive(true);
            co_return;
        }
        // Where the terms are not shown, the push consent is stored as given.
        StoreNotificationAgree(true);
    }
    LegalAgreed();
}

void PalunexMngr::LegalAgreed() {
    // Also written when no terms were shown, so that the next start finds 1 and does not overwrite
    // a push consent the player has changed since.
    Preferences::SetInt(ConstantData::KEY_AGREE, 1);
    Preferences::Save();
    if (legalAgree) legalAgree->node()->SetActive(false);
    Call(_legalAgreed);
}

void PalunexMngr::GdprAgreed() {
    Call(_gdprAgreed);
}

// The push consent held by DataMngr stays, but without KEY_AGREE the next start asks for it or
// sets it again.
void PalunexMngr::ClearAgree() {
    for (std::string_view key :
         {ConstantData::KEY_AGREE, ConstantData::KEY_FIRST_OPEN, std::string_view("GDPR_COUNTRY"),
          std::string_view("GDPR_CHECK_ON"), std::string_view("GDPR_AGREE")})
        Preferences::DeleteKey(key);
}

}  // namespace Ostrevan::Outgame
