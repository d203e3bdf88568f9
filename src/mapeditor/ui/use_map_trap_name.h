#pragma once

#include <string>

namespace Ostrevan::Ingame::Setting {
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The name of one palette entry as the mode label shows it: the trap's name with its level, and the count placed
// against the map's limit. Both strings are cached and rebuilt only after a change.
class UseMapTrapName {
public:
    void SetTrapId(int trapId);
    void SetLevel(int level);
    void SetCount(int count);
    void SetBadMaxCount() { _badText = true; }
    bool IsBadText() const { return _badText; }
    void UpdateNameLevel(const Setting::UseMapUnitData* data, const MapSettingMode* panel);
    const std::string& GetText(const Setting::UseMapUnitData* data, const MapSettingMode* panel);

private:
    int _trapId = 0;
    int _level = 0;
    int _count = 0;
    std::string _text;
    std::string _nameLevel;
    bool _badText = true;
    bool _badNameLevel = true;
};

}  // namespace Ostrevan::Ingame::UseMap
