#pragma once

#include <string>

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::UI {

class SprinterOnBossSet;
class SprinterOnResultSet;
class SprinterOnRoadSet;

// Keeps the three views of a sprint race's standings up to date. Lanes and ranks count from 0.
class SprinterSet : public Component {
public:
    void ResetSprinters();
    void InitSprinters(bool show);
    void DoShowRoadSet(bool onOff);
    void DoShowBossSet(bool onOff);
    void DoShowResultSet(bool onOff);
    // In place of the road view.
    void ShowBossSet(bool onOff);

    void SetSprinter(int index, bool isMe);
    // `progress` is the part of the road that is run or, with `onBoss`, of the boss's health that is taken.
    void SetProgress(int index, bool isMe, int rank, bool goalIn, bool onBoss, float progress, float playTime,
                     bool alive);
    void SetName(int index, const std::string& name);

    OSV_FIELDS(Optional(_roadSet), Optional(_bossSet), Optional(_resultSet))

private:
    Handle<SprinterOnRoadSet> _roadSet;
    Handle<SprinterOnBossSet> _bossSet;
    Handle<SprinterOnResultSet> _resultSet;
};

}  // namespace Ostrevan::Ingame::UI
