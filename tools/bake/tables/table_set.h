#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "bake/tables/table_source.h"
#include "bake/tables/text_source.h"

namespace Ostrevan::Baking {

// All table and text sources, read and held against each other. Making one stops the bake at the first mistake.
class TableSet {
public:
    explicit TableSet(const std::filesystem::path& contentFolder);

    const TextSource& texts() const { return _texts; }
    // By the name of the table's class without "Db".
    const TableSource& operator[](std::string_view name) const { return _tables.at(name); }
    const std::map<std::string_view, TableSource>& tables() const { return _tables; }

    // The highest level that any unit, or any trap, can have in a battle.
    int TopUnitLevel() const;
    int TopTrapLevel() const;

private:
    int Highest(std::string_view table, std::string_view column) const;

    TextSource _texts;
    std::map<std::string_view, TableSource> _tables;
};

// Refuses what the game would take in silence and get wrong.
void CheckTables(const TableSet& tables);
// Refuses levels, grades, abilities and talents that would stop a player's growth.
void CheckProgression(const TableSet& tables);
// Refuses league tiers, racing levels and themes that the league and the map editor would misread.
void CheckLeague(const TableSet& tables);
// Refuses runes and reward boxes that the older screens would show wrong.
void CheckLegacy(const TableSet& tables);

}  // namespace Ostrevan::Baking
