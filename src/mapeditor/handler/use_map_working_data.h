#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Ostrevan::Ingame::UseMap {

// Carries an edited map across scene changes: between the editor, a test battle on it and the editor of another map
// tier. It keeps two copies in the editor's map strings: the map as the editor first built it, and the unsaved edit.
// Neither is ever written to storage.
class UseMapWorkingData : public Component {
public:
    // One map in the editor's strings, kept as they are.
    struct DataSet {
        bool valid = false;
        int mapTier = 0;
        int theme = 0;
        std::string ground;
        std::string deathFall;
        std::string trap;
        std::string waveBaseCard;
        std::string wyvelCard;
        std::string floor;
        std::string slope;
        std::string castle;
        std::string hero;

        void Set(int mapTier, int themeId, std::string groundData, std::string deathFallData, std::string trapData,
                 std::string waveBaseCardData, std::string wyvelCardData, std::string floorData, std::string slopeData,
                 std::string castleData, std::string heroData);
        void Clear();
    };

    // Made on first use, on a node of its own that survives scene loads.
    static UseMapWorkingData* instance();

    void SetInitData(int mapTier, int theme, std::string groundData, std::string deathFallData, std::string trapData,
                     std::string waveBaseCardData, std::string wyvelCardData, std::string floorData,
                     std::string slopeData, std::string castleData, std::string heroData);
    bool HasInitData() const { return _initSet && _initSet->valid; }
    // The getters of a copy need that copy: test HasInitData or HasData first.
    const DataSet& GetInitDataSet() const { return *_initSet; }
    int GetInitMapTier() const { return _initSet->mapTier; }
    int GetInitTheme() const { return _initSet->theme; }
    const std::string& GetInitGroundData() const { return _initSet->ground; }
    const std::string& GetInitDeathFallData() const { return _initSet->deathFall; }
    const std::string& GetInitTrapData() const { return _initSet->trap; }
    const std::string& GetInitWaveBaseCardData() const { return _initSet->waveBaseCard; }
    const std::string& GetInitWyvelCardData() const { return _initSet->wyvelCard; }
    const std::string& GetInitFloorData() const { return _initSet->floor; }
    const std::string& GetInitSlopeData() const { return _initSet->slope; }
    const std::string& GetInitCastleData() const { return _initSet->castle; }
    const std::string& GetInitHeroData() const { return _initSet->hero; }

    void SetWorkingData(int mapTier, int theme, std::string groundData, std::string deathFallData, std::string trapData,
                        std::string waveBaseCardData, std::string wyvelCardData, std::string floorData,
                        std::string slopeData, std::string castleData, std::string heroData);
    bool HasData() const { return _workingSet && _workingSet->valid; }
    const DataSet& GetDataSet() const { return *_workingSet; }
    int GetMapTier() const { return _workingSet->mapTier; }
    int GetTheme() const { return _workingSet->theme; }
    const std::string& GetGroundData() const { return _workingSet->ground; }
    const std::string& GetDeathFallData() const { return _workingSet->deathFall; }
    const std::string& GetTrapData() const { return _workingSet->trap; }
    const std::string& GetWaveBaseCardData() const { return _workingSet->waveBaseCard; }
    const std::string& GetWyvelCardData() const { return _workingSet->wyvelCard; }
    const std::string& GetFloorData() const { return _workingSet->floor; }
    const std::string& GetSlopeData() const { return _workingSet->slope; }
    const std::string& GetCastleData() const { return _workingSet->castle; }
    const std::string& GetHeroData() const { return _workingSet->hero; }
    // The initial copy is never cleared.
    void ClearWorkingData();

protected:
    void OnDestroy() override;

private:
    static inline Handle<UseMapWorkingData> _instance;

    std::optional<DataSet> _initSet;
    std::optional<DataSet> _workingSet;
};

}  // namespace Ostrevan::Ingame::UseMap
