/*
 * Opens, tracks and hides the system dialogs and passes their clicks to the handlers it was given.
 * Show finds the kind's Info, lets Open choose between the reward message, the requesting mark, a
 * custom view and a pooled box, and stores the resulting node in _activeViewTrs. That array,
 * indexed by kind, is the record of what is open, and Hide and the queries work from it. Info
 * pointers go out with the clicks, so the records stay in maps whose entries do not move.
 */
#include "outgame/shell/dialogs/system_dialog_view_v2.h"

#include "engine/base/enum_names.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shop/reward_msg.h"

namespace Ostrevan::Outgame {

namespace {

using Type = DialogViewV2::Type;

// Both kinds share the one _rewardMsg widget, which is opened and closed through its own methods
// and not by switching its node.
bool IsRewardMsg(Type type) {
    return type == Type::Notice || type == Type::MonthPackDailyReward;
}

// The shop's kinds of dialog are numbered below 0.
template <class Key>
constexpr Key kFirstKey{};
// Widens the range FindRecord accepts, so GetInfo also serves kinds for which IsSystemType is
// false.
template <>
constexpr DialogViewV2::Type kFirstKey<DialogViewV2::Type> = DialogViewV2::Type::ShowShopGem;

// Copies the authored record, or one built from the key alone, into the map on the first request
// and returns that same entry afterwards. Later inserts do not invalidate the pointer. If a key is
// authored twice, the first record counts; a key out of range gives null.
template <class Key, class Record>
Record* FindRecord(std::map<Key, Record>& known, const std::vector<Record>& authored, Key type) {
    if (type < kFirstKey<Key> || type >= Key::Size) return nullptr;
    const auto own = std::ranges::find(authored, type, &Record::type);
    return &known.try_emplace(type, own == authored.end() ? Record(type) : *own).first->second;
}

}  // namespace

void SystemDialogViewV2::OnCreate() {
    if (_titleEnd) _titleEnd->onClick.Add(this, [this] { TitleEndButton(); });
}

void SystemDialogViewV2::SetClickHandlers(ClickHandler yes, ClickHandler no, ClickHandler back, Callback moreGame,
                                          Callback titleEnd) {
    _yesClickHandler = std::move(yes);
    _noClickHandler = std::move(no);
    _backClickHandler = std::move(back);
    _moreGameHandler = std::move(moreGame);
    _titleEndClickHandler = std::move(titleEnd);
}

bool SystemDialogViewV2::Show(Type type, const Content& content, QelLocalization::Args args) {
    // Requesting is exempt because several keys can hold the mark at once, and each has to reach
    // it even when it is already showing.
    if (type != Type::Requesting && HasActiveView(type)) {
        if (type == Type::Loading) UpdateLoading(content);
        return false;
    }
    const Info* info = GetInfo(type);
    Node* opened = info ? Open(*info, content, args) : nullptr;
    if (!opened) return false;
    // Reached only when something has opened, so a failed attempt leaves no slot marked as open.
    AddActiveView(info, opened);
    // Hide without arguments may have switched the whole view off, which would keep the new dialog
    // invisible.
    node()->SetActive(true);
    return true;
}

bool SystemDialogViewV2::Show(ErrorType errorType) {
    const ErrorInfo* error = GetErrorInfo(errorType);
    return error && Show(Type::Error, {.eInfo1 = error});
}

// One usable record is enough; the box is refused only if both are missing.
bool SystemDialogViewV2::Show(ErrorType errorType1, ErrorType errorType2) {
    const Content content{.eInfo1 = GetErrorInfo(errorType1), .eInfo2 = GetErrorInfo(errorType2)};
    return (content.eInfo1 || content.eInfo2) && Show(Type::Error, content);
}

bool SystemDialogViewV2::Show(int localId) {
    // Checked before the shared Error record is edited, since Show would turn the request down
    // only after the text had changed.
    if (HasActiveView(Type::Error)) return false;
    GetInfo(Type::Error)->textLocalId = localId;
    return Show(Type::Error, {});
}

Node* SystemDialogViewV2::Open(const Info& info, const Content& content, QelLocalization::Args args) {
    if (IsRewardMsg(info.type)) return OpenRewardMsg(info, content.onRewardMsgClosed);
    if (info.type == Type::Requesting) {
        // A null result tells Show to register nothing, so a missing key cannot leave a mark that
        // no key would release.
        if (!content.requestKey || !_requesting) return nullptr;
        _requesting->Show(content.requestKey);
        return _requesting->node();
    }
    // Loading has no plain form: without a custom view it is refused and does not fall back to a
    // pooled box.
    if (!info.customView) return info.type == Type::Loading ? nullptr : OpenCommon(info, content, args);
    info.customView->SetActive(true);
    if (info.type == Type::Loading) UpdateLoading(content);
    return info.customView;
}

Node* SystemDialogViewV2::OpenRewardMsg(const Info& info, const Callback& onClosed) {
    if (!_rewardMsg) return nullptr;
    // The reference stays valid after this call because info lives in _infoDic.
    SetClickHandler(_rewardMsg->okButton(), [this, &info] { OnYesClicked(&info); });
    // The message also closes by itself, once its reward has flown; that counts as its OK.
    const Callback closed = [self = Handle(this), &info, onClosed] {
        // After a click on OK, Hide has already emptied the slot when the message closes, so yes
        // is not answered a second time. The handle covers a view that is gone by then.
        if (self && self->HasActiveView(info.type)) self->OnYesClicked(&info);
        Call(onClosed);
    };
    if (info.type == Type::Notice) {
        _rewardMsg->ShowNotice(closed);
    } else {
        _rewardMsg->ShowMonthRewardMsg(closed);
    }
    return _rewardMsg->node();
}

Node* SystemDialogViewV2::OpenCommon(const Info& info, const Content& content, QelLocalization::Args args) {
    // The pool is built on first use and starts with the authored view as its first free box.
    if (!_viewPool) {
        _viewPool.emplace(_view, node());
        if (_view) _viewPool->PoolingView(_view->node());
    }
    DialogViewV2* view = _viewPool->GetEmptyView();
    if (!view) return nullptr;
    view->node()->SetName(std::string(EnumName(info.type)));
    // Looked up at the click: an open dialog may outlive the controller that opened it.
    view->SetClickHandlers(
        [this](const Info* shown) { OnYesClicked(shown); }, [this](const Info* shown) { Call(_noClickHandler, shown); },
        [this](const Info* shown) { Call(_backClickHandler, shown); }, [this] { Call(_moreGameHandler); });
    // The depth follows the kind: with a minimum of 651, a kind numbered 4 lies at 655 and one
    // numbered 7 at 658, above it.
    view->Show(&info, _minPanelDepth + static_cast<int>(info.type), content.eInfo1, content.eInfo2, content.restTime,
               args);
    return view->node();
}

void SystemDialogViewV2::UpdateLoading(const Content& content) {
    // With the title on, progress 0.4 shows the bar and progress 1 swaps it for the loaded
    // message. With the title off, a full bar stays visible.
    const bool titleComplete = content.loadingTitleOn && content.loadingProgress >= 1;
    SetActive(_title, content.loadingTitleOn);
    SetValue(_loadingSlider, content.loadingProgress);
    SetActive(_loadingSlider, !titleComplete);
    SetActive(_titleLoadedMsg, titleComplete);
}

void SystemDialogViewV2::Hide(Type type, OnOffKey* requestKey) {
    if (!HasActiveView(type)) return;
    if (type == Type::Requesting) {
        _requesting->Hide(requestKey);
        // Other keys still hold the mark, so its slot stays taken and the overlay counts as open.
        if (_requesting->node()->IsActive()) return;
    }
    // The slot is freed first, since a notice opens the next one as it closes.
    Node* view = std::exchange(_activeViewTrs[static_cast<int>(type)], nullptr);
    if (IsRewardMsg(type)) return _rewardMsg->Hide();
    view->SetActive(false);
    // Only plain boxes go back. Custom views and the requesting mark do not come from the pool.
    if (_viewPool && type != Type::Requesting && !GetInfo(type)->customView) _viewPool->PoolingView(view);
}

void SystemDialogViewV2::AddActiveView(const Info* info, Node* viewTr) {
    // A kind below Notice would index outside the array, so it is left untracked.
    if (info && viewTr && IsSystemType(info->type)) _activeViewTrs[static_cast<int>(info->type)] = viewTr;
}

const SystemDialogViewV2::Info* SystemDialogViewV2::GetHighestDepthActiveInfo() {
    // Walks down from the last kind, so the first hit is the dialog drawn on top. Null means that
    // none is open, which is what HasActiveViews tests.
    for (int slot = static_cast<int>(Type::Size) - 1; slot >= 0; --slot) {
        if (_activeViewTrs[slot]) return GetInfo(static_cast<Type>(slot));
    }
    return nullptr;
}

SystemDialogViewV2::Info* SystemDialogViewV2::GetInfo(Type type) {
    return FindRecord(_infoDic, _infos, type);
}

const SystemDialogViewV2::ErrorInfo* SystemDialogViewV2::GetErrorInfo(ErrorType errorType) {
    return FindRecord(_errorInfoDic, _errorInfos, errorType);
}

OnOffKey* SystemDialogViewV2::MakeRequestingKey(bool withDelay) {
    return _requesting ? _requesting->MakeKey(withDelay, SharedObjOnOff::DefaultDelay) : nullptr;
}

OnOffKey* SystemDialogViewV2::MakeRequestingKey(float delay) {
    return _requesting ? _requesting->MakeKey(true, delay) : nullptr;
}

void SystemDialogViewV2::ResvMonthRewardMsg() {
    if (_rewardMsg) _rewardMsg->ResvMonthRewardMsg();
}

// A battle's loading screen is this same dialog, and its bar fills too; only the title may be ended by a tap.
void SystemDialogViewV2::TitleEndButton() {
    if (_loadingSlider && _loadingSlider->value() >= 1 && (!_title || _title->IsActive())) Call(_titleEndClickHandler);
}

void SystemDialogViewV2::OnYesClicked(const Info* info) {
    Call(_yesClickHandler, info);
}

}  // namespace Ostrevan::Outgame
