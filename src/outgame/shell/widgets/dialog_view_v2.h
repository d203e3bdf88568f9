#pragma once

#include <functional>

#include "core/text/qel_localization.h"
#include "engine/ui/panel.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan::Outgame {

// The common dialog: a title, a text and one or two buttons.
class DialogViewV2 : public Component {
public:
    enum class Type {
        ShowShopGem = -3,
        GoToShopGem,
        GoToShopGold,
        Notice,
        MonthPackDailyReward,
        Matching,
        Loading,
        Requesting,
        SilverSkillReset,
        Error,
        NetworkError,
        LoginError,
        Reconnect,
        VersionError,
        ServerMaintenance,
        AppExit,
        AppReview,
        Disconnected,
        SupportSuccess,
        SupportFail,
        OffSeason,
        SeasonEnd,
        TowerExit,
        NetworkFailRetry,
        DataError,
        NetworkFailExit,
        SprintExit,
        Size
    };
    enum class ErrorType { NotEnoughGem, NotEnoughGold, TooManyWyvels, TooManyItems, Size };

    // What a kind of dialog shows.
    struct Info {
        Info() = default;
        explicit Info(Type dialogType);

        Type type = Type::Notice;
        Handle<Node> customView;  // Shown in place of the common dialog.
        bool hasYesNo = false;
        int titleLocalId = 0;
        int textLocalId = 0;
        bool hasRestTime = false;
        OSV_FIELDS(type, Optional(customView), hasYesNo, titleLocalId, textLocalId, hasRestTime)
    };

    struct ErrorInfo {
        ErrorInfo() = default;
        explicit ErrorInfo(ErrorType errorType);

        ErrorType type = ErrorType::NotEnoughGem;
        int titleLocalId = 0;
        int textLocalId = 0;
        OSV_FIELDS(type, titleLocalId, textLocalId)
    };

    // Copies of one view, so that several dialogs can be open.
    class Pool {
    public:
        Pool(DialogViewV2* view, Node* activeViewParent);

        // Hidden, under the active parent.
        DialogViewV2* GetEmptyView();
        void PoolingView(Node* viewTr);

    private:
        Handle<Node> _activeViewParent;
        Handle<Node> _poolRoot;
        Handle<DialogViewV2> _view;
    };

    // Gets what is shown at the time of the click; null when the view is hidden.
    using ClickHandler = std::function<void(const Info*)>;

    void SetClickHandlers(ClickHandler yesClickHandler, ClickHandler noClickHandler, ClickHandler backClickHandler,
                          std::function<void()> moreGameClickHandler);
    // An error's title and text take the place of the kind's; two errors show both texts.
    void Show(const Info* info, int panelDepth, const ErrorInfo* eInfo1 = nullptr, const ErrorInfo* eInfo2 = nullptr,
              int restTime = 0, QelLocalization::Args args = {});
    void Hide();

    OSV_FIELDS(Optional(_panel), Optional(_title), _text, Optional(_restTime), Optional(_restTimeText),
               Optional(_yesButton), Optional(_noButton), Optional(_back), Optional(_background), Optional(_moreGame))

private:
    void Bind(ButtonHandler* button, const ClickHandler& handler);
    void ShowButtons(const Info& info);

    Handle<Panel> _panel;
    Handle<QelLocalization> _title, _text;
    Handle<RestTimeLabel> _restTime;
    Handle<QelLocalization> _restTimeText;
    Handle<ButtonHandler> _yesButton, _noButton, _back, _background, _moreGame;
    std::optional<Info> _info;
};

}  // namespace Ostrevan::Outgame
