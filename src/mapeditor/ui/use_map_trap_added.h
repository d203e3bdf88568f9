#pragma once

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// Sums the pieces placed (or taken away) since the last frame, of one kind at a time, and reports them to the panel,
// which hands them to a running map tutorial.
class UseMapTrapAdded {
public:
    void Clear();
    void Add(int addCount, bool isGround, int trapId);
    void UpdateView(MapSettingMode* panel);

private:
    int _addedCount = 0;
    bool _groundAdded = false;
    int _addedTrapId = 0;
};

}  // namespace Ostrevan::Ingame::UseMap
