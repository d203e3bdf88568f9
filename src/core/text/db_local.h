#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "core/tables/i_db_table.h"
#include "core/text/localization.h"

namespace Ostrevan {

// Every text of the game, by id, in the current language. There is no fallback from one language to another.
class DbLocal final : public IDbTable {
public:
    static DbLocal* instance();

    std::string GetClientFilePath() const override { return "DB/db - Local"; }
    void Clear() override;
    void Read(std::string_view input, bool reset) override;
    void ReadIconData(std::string_view input) override { Read(input, true); }

    void SetLocal(Localization local) { _field = local; }
    Localization GetLocal() const { return _field; }

    // Empty for an unknown id.
    std::string GetStr(int key) const;
    bool TryGetStr(int key, std::string& value) const;
    bool HasData(int key) const { return Find(key) != nullptr; }
    bool IsEmpty() const { return _dics.front().empty(); }

private:
    const std::string* Find(int key) const;

    Localization _field = Localization::english;
    std::array<std::unordered_map<int, std::string>, kLanguageCount> _dics;
};

}  // namespace Ostrevan
