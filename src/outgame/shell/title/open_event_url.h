#pragma once

#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// A pop-up that offers a survey to players who have come far enough and won enough matches.
class OpenEventUrl : public Component {
public:
    static constexpr std::string_view MultiWinKeyPostfix = "_Multi";

    void Init(int userSingleStage);
    bool MeasureCanOpen() const { return !url.empty() && _userMultiWin >= multiWin && singleStage < _userSingleStage; }
    void SetUserSingleStage(int userSingleStage);
    void AddUserMultiWin();
    void ClearMultiWin();
    bool CanOpen() const { return _canOpen; }
    void Open();
    // Shows the pop-up once, when the condition came true during this run. The callback follows either way.
    void FirstOpen(Callback callback);

    std::string url;
    std::string key = "OneStore_Survey";
    int singleStage = 13;
    int multiWin = 5;
    OSV_FIELDS(url, key, singleStage, multiWin)
    OSV_METHODS(Open)

private:
    void OnDisable() override { Fire(_onHide); }
    void UpdateState();
    std::string WinKey() const { return key + std::string(MultiWinKeyPostfix); }

    int _userSingleStage = 0;
    int _userMultiWin = 0;
    bool _canOpen = false;
    bool _canFirstOpen = false;
    Callback _onHide;
};

}  // namespace Ostrevan::Outgame
