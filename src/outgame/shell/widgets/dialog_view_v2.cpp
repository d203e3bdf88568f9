/*
 * Fills and shows a common dialog from an Info, which names the kind, its text ids and its
 * buttons, and optionally from one or two errors that replace the kind's texts. The Info
 * constructor takes the defaults of a kind from a table. Show copies the Info into the view, and
 * the click handlers receive that copy as it stands when the click comes. Pool lends out clones of
 * one template view and parks returned ones under an inactive node for reuse.
 */
#include "outgame/shell/widgets/dialog_view_v2.h"

#include "core/text/db_local.h"
#include "engine/scene/templates.h"
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame {

namespace {

using Type = DialogViewV2::Type;

constexpr int kNoticeTitle = 2003;

struct Defaults {
    Type type;
    bool hasYesNo;
    int titleLocalId;
    int textLocalId;
};

// Kinds without a row, such as Notice or Loading, keep the member defaults of Info: no second
// button and text ids of 0.
constexpr Defaults kDefaults[] = {
    {Type::ShowShopGem, false, kNoticeTitle, 3017},
    {Type::GoToShopGem, false, kNoticeTitle, 3017},
    {Type::GoToShopGold, false, kNoticeTitle, 3013},
    {Type::SilverSkillReset, true, 0, 3012},
    {Type::Error, false, kNoticeTitle, 0},
    {Type::NetworkError, false, kNoticeTitle, 4179},
    {Type::Disconnected, false, kNoticeTitle, 4179},
    {Type::LoginError, false, kNoticeTitle, 3007},
    {Type::Reconnect, false, kNoticeTitle, 3011},
    {Type::VersionError, false, kNoticeTitle, 3003},
    {Type::ServerMaintenance, false, kNoticeTitle, 3005},
    {Type::AppExit, true, kNoticeTitle, 3014},
    {Type::AppReview, true, 2011, 3029},
    {Type::SupportSuccess, false, 2012, 3036},
    {Type::SupportFail, false, 2013, 3037},
    {Type::OffSeason, false, kNoticeTitle, 4189},
    {Type::TowerExit, true, 0, 0},
    {Type::NetworkFailRetry, true, 0, 0},
    {Type::DataError, false, kNoticeTitle, 3061},
    {Type::NetworkFailExit, false, kNoticeTitle, 4230},
    {Type::SprintExit, true, kNoticeTitle, 4232},
};

// By ErrorType.
constexpr int kErrorTexts[] = {3001, 3016, 3008, 3004};

}  // namespace

// The rest-time flag comes from the kind itself, not from the table. AppExit, for example, gets
// two buttons, title 2003 and text 3014.
DialogViewV2::Info::Info(Type dialogType) : type(dialogType), hasRestTime(dialogType == Type::OffSeason) {
    const Defaults* defaults = std::ranges::find(kDefaults, type, &Defaults::type);
    if (defaults == std::end(kDefaults)) return;
    hasYesNo = defaults->hasYesNo;
    titleLocalId = defaults->titleLocalId;
    textLocalId = defaults->textLocalId;
}

DialogViewV2::ErrorInfo::ErrorInfo(ErrorType errorType) : type(errorType) {
    // As an unsigned index a negative value becomes huge, so the one check below covers both ends.
    // NotEnoughGold is index 1 and gets text 3016; a value out of range leaves both ids at 0.
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(kErrorTexts)) return;
    titleLocalId = kNoticeTitle;
    textLocalId = kErrorTexts[index];
}

DialogViewV2::Pool::Pool(DialogViewV2* view, Node* activeViewParent)
    : _activeViewParent(activeViewParent), _poolRoot(Node::Create("ViewRoot", activeViewParent)), _view(view) {
    // The inactive root hides whatever is parked under it, so PoolingView only has to move a view
    // here.
    _poolRoot->SetActive(false);
}

DialogViewV2* DialogViewV2::Pool::GetEmptyView() {
    // The template or the root may be gone, so callers must be ready for null.
    if (!_view || !_poolRoot) return nullptr;
    Node* view = _poolRoot->ChildCount() > 0 ? _poolRoot->Child(0) : Instantiate(_view->node(), _poolRoot);
    // Switched off before the move, or an active view would appear under the active parent before
    // Show has filled it.
    view->SetActive(false);
    view->SetParent(_activeViewParent);
    view->ResetLocal();
    return view->GetComponent<DialogViewV2>();
}

void DialogViewV2::Pool::PoolingView(Node* viewTr) {
    if (viewTr && _poolRoot) viewTr->SetParent(_poolRoot);
}

void DialogViewV2::SetClickHandlers(ClickHandler yesClickHandler, ClickHandler noClickHandler,
                                    ClickHandler backClickHandler, std::function<void()> moreGameClickHandler) {
    Bind(_yesButton, yesClickHandler);
    Bind(_noButton, noClickHandler);
    Bind(_back, backClickHandler);
    // The background shares the back button's handler, so pressing either has the same effect.
    Bind(_background, backClickHandler);
    SetClickHandler(_moreGame, std::move(moreGameClickHandler));
}

void DialogViewV2::Bind(ButtonHandler* button, const ClickHandler& handler) {
    SetClickHandler(button, [this, handler] {
        // A copy, since the handler usually hides this view.
        const std::optional<Info> shown = _info;
        // Handlers must accept null, which they get when the view holds no Info.
        if (handler) handler(shown ? &*shown : nullptr);
    });
}

void DialogViewV2::Show(const Info* info, int panelDepth, const ErrorInfo* eInfo1, const ErrorInfo* eInfo2,
                        int restTime, QelLocalization::Args args) {
    if (!info) return Hide();
    // The view keeps its own copy, so the caller's Info need not outlive this call.
    _info = *info;
    ShowButtons(*info);

    // A single error may come in either slot; with two, the title is taken from the first.
    const ErrorInfo* error = eInfo1 ? eInfo1 : eInfo2;
    if (_title) _title->SetTextId(error ? error->titleLocalId : info->titleLocalId);
    QelLocalization* text = info->hasRestTime ? _restTimeText : _text;
    // Two errors have no common text id, so their strings are joined and written straight to the
    // label. NotEnoughGem with NotEnoughGold shows texts 3001 and 3016 on separate lines. The args
    // are not used in this case.
    if (text && eInfo1 && eInfo2) {
        text->SetTextId(0, true);
        text->GetLabel()->SetText(DbLocal::instance()->GetStr(eInfo1->textLocalId) + "\r\n" +
                                  DbLocal::instance()->GetStr(eInfo2->textLocalId));
        text->GetLabel()->SetEnabled(true);
    } else if (text) {
        text->SetTextId(error ? error->textLocalId : info->textLocalId, args);
    }
    SetActive(_text, !info->hasRestTime);
    SetActive(_restTimeText, info->hasRestTime);

    // A rest time below 1 hides the countdown, so an OffSeason dialog shown with the default of 0
    // has just its text.
    const bool counts = info->hasRestTime && restTime >= 1;
    SetActive(_restTime, counts);
    if (_restTime && counts) _restTime->Set(restTime);
    if (_panel) _panel->depth = panelDepth;
    // Activated last, so the dialog appears with its texts, buttons and depth already set.
    node()->SetActive(true);
}

void DialogViewV2::ShowButtons(const Info& info) {
    SetActive(_noButton, info.hasYesNo);
    SetActive(_moreGame,
              info.type == Type::AppExit && IOutgameHub::instance && IOutgameHub::instance->IsMoreGameReady());
    if (!_yesButton) return;
    Vec3 position = _yesButton->node()->LocalPosition();
    // Mirrors the no button around the centre: with that one at x = 120, yes goes to -120. A lone
    // yes button sits at 0.
    position.x = info.hasYesNo && _noButton ? -_noButton->node()->LocalPosition().x : 0;
    _yesButton->node()->SetLocalPosition(position);
    SetActive(_yesButton, true);
}

void DialogViewV2::Hide() {
    // From here on, a click that still arrives passes null to its handler.
    _info.reset();
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
