#pragma once

#include <array>
#include <map>

#include "engine/ui/progress_bar.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/shared_obj_on_off.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

class RewardMsg;

// Every message box, the loading screen and the requesting mark. One dialog of each kind can be open, and a later kind
// is drawn above an earlier one.
class SystemDialogViewV2 : public Component {
public:
    using Type = DialogViewV2::Type;
    using ErrorType = DialogViewV2::ErrorType;
    using Info = DialogViewV2::Info;
    using ErrorInfo = DialogViewV2::ErrorInfo;
    using ClickHandler = DialogViewV2::ClickHandler;

    // What a dialog is opened with. Each kind reads its own part.
    struct Content {
        Callback onRewardMsgClosed = {};
        bool loadingTitleOn = false;
        OnOffKey* requestKey = nullptr;
        const ErrorInfo* eInfo1 = nullptr;
        const ErrorInfo* eInfo2 = nullptr;
        int restTime = 0;
        float loadingProgress = 0;
    };

    void SetClickHandlers(ClickHandler yes, ClickHandler no, ClickHandler back, Callback moreGame, Callback titleEnd);

    // These answer false for a kind that is open already, which then stays as it is; the loading screen is updated.
    bool Show(Type type, const Content& content, QelLocalization::Args args = {});
    bool ShowRestTime(Type type, int restTime) { return Show(type, {.restTime = restTime}); }
    bool Show(ErrorType errorType);
    bool Show(ErrorType errorType1, ErrorType errorType2);
    bool Show(int localId);
    // Open dialogs stay registered, and come back with the view.
    void Hide() { node()->SetActive(false); }
    void Hide(Type type, OnOffKey* requestKey);

    bool HasActiveView(Type type) const { return IsSystemType(type) && _activeViewTrs[static_cast<int>(type)]; }
    bool HasActiveViews() { return GetHighestDepthActiveInfo() != nullptr; }
    const Info* GetHighestDepthActiveInfo();
    void AddActiveView(const Info* info, Node* viewTr);
    // The authored record, else the kind's defaults.
    Info* GetInfo(Type type);
    const ErrorInfo* GetErrorInfo(ErrorType errorType);

    OnOffKey* MakeRequestingKey(bool withDelay);
    OnOffKey* MakeRequestingKey(float delay);
    void ResvMonthRewardMsg();
    void TitleEndButton();
    void OnYesClicked(const Info* info);

    static bool IsSystemType(Type type) { return type >= Type::Notice && type < Type::Size; }

    OSV_FIELDS(Optional(_rewardMsg), _requesting, _title, _titleEnd, _titleLoadedMsg, _loadingSlider, _view,
               _minPanelDepth, _infos, _errorInfos)

private:
    void OnCreate() override;
    // These answer the node of what they have opened.
    Node* Open(const Info& info, const Content& content, QelLocalization::Args args);
    Node* OpenRewardMsg(const Info& info, const Callback& onClosed);
    Node* OpenCommon(const Info& info, const Content& content, QelLocalization::Args args);
    void UpdateLoading(const Content& content);

    Handle<RewardMsg> _rewardMsg;
    Handle<SharedObjOnOff> _requesting;
    Handle<Node> _title;
    Handle<Button> _titleEnd;
    Handle<Node> _titleLoadedMsg;
    Handle<ProgressBar> _loadingSlider;
    Handle<DialogViewV2> _view;
    int _minPanelDepth = 651;
    std::vector<Info> _infos;
    std::vector<ErrorInfo> _errorInfos;

    std::map<Type, Info> _infoDic;
    std::map<ErrorType, ErrorInfo> _errorInfoDic;
    std::array<Handle<Node>, static_cast<int>(Type::Size)> _activeViewTrs;
    std::optional<DialogViewV2::Pool> _viewPool;
    ClickHandler _yesClickHandler, _noClickHandler, _backClickHandler;
    Callback _moreGameHandler, _titleEndClickHandler;
};

}  // namespace Ostrevan::Outgame
