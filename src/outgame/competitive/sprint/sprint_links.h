// The sprint screen shows two widgets that stand above its floor: the lobby's play-mode list and the season screens'
// ranker deck. It holds their nodes, and the shell, which sees both classes, lends their operations through this
// record. Until it is filled every call does nothing.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan {
struct Sprint_User;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

struct SprintLinks {
    std::function<void(Node* list, std::function<void(int)> modeClickHandler)> setPlayModeHandler;
    std::function<void(Node* list, int stageType)> setPlayMode;
    std::function<void(Node* list)> hidePlayModeList;
    std::function<void(Node* deck, std::function<void()> backClickHandler, std::function<void()> bgClickHandler)>
        setRankerDeckHandlers;
    std::function<void(Node* deck, const Sprint_User& user)> setRankerDeck;
    std::function<void(Node* deck)> hideRankerDeck;

    static SprintLinks& instance();
};

}  // namespace Ostrevan::Outgame
