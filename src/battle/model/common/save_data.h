#pragma once

#include <map>
#include <optional>
#include <vector>

namespace Ostrevan::Ingame::Model {

// A unit that survived a tower level.
struct SaveUnitData {
    bool leaderOrWyvel = false;
    int cardIndex = 0;
    int unitDataId = 0;
    float hp = 0;
};

// What the player's team carries from one tower level to the next. It lives in memory only, for the life of the app.
class SaveData {
public:
    static SaveData* instance();

    void Clear() { *this = {}; }
    void SetSp(int sp);
    void SetWyvelAlive();
    void SetWyvelRespawnCool(float cool);
    void AddUnit(bool leaderOrWyvel, int cardIndex, int unitDataId, float hp);

    bool HasData() const { return _hasData; }
    int GetSp() const { return _sp; }
    bool IsWyvelAlive() const { return _isWyvelAlive; }
    float GetWyvelRespawnCool() const { return _wyvelRespawnCool; }
    const std::vector<SaveUnitData>& GetUnitList() const { return _unitList; }

    // Readies every saved unit to be handed out once. Of one kind, the one saved last goes first.
    void MakeUnitInitializer();
    std::optional<SaveUnitData> PopUnitData(int unitDataId);

private:
    bool _hasData = false;
    int _sp = 0;
    bool _isWyvelAlive = false;
    float _wyvelRespawnCool = 0;
    std::vector<SaveUnitData> _unitList;
    std::map<int, std::vector<SaveUnitData>> _unitDic;
};

}  // namespace Ostrevan::Ingame::Model
