#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

namespace Ostrevan::Baking {

// A line of a table or text source, which knows where it stands.
struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;

    // Stops the bake.
    [[noreturn]] void Fail(const std::string& reason) const;
};

// A file's lines, trimmed, without the blank ones and those that begin with "#". Nothing for a missing file.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file);

// False for a value that the stored dialect would change: one with a quote at an end or a backslash other than "\n".
bool SurvivesStoring(std::string_view value);
// A value as a field of a stored table, quoted if it has to be.
std::string StoredField(std::string_view value);

}  // namespace Ostrevan::Baking
