#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/text/localization.h"

namespace Ostrevan::Baking {

// The game's texts as their authors wrote them: a file a language, a line `id: text` a text. English names the ids.
class TextSource {
public:
    explicit TextSource(const std::filesystem::path& folder);

    bool Has(int id) const { return english().contains(id); }
    std::vector<int> Untranslated(Localization language) const;
    // The text table in the stored dialect. The game has no fallback, so English stands in for a missing translation.
    std::string ToStoredText() const;

private:
    using Texts = std::map<int, std::string>;

    const Texts& english() const { return _texts.front(); }
    void ReadLanguage(const std::filesystem::path& file, Texts& texts);

    std::array<Texts, kLanguageCount> _texts;
};

}  // namespace Ostrevan::Baking
