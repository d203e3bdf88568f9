#pragma once

#include <string>
#include <string_view>

namespace Ostrevan {

// A table as its loader sees it.
class IDbTable {
public:
    virtual ~IDbTable() = default;

    virtual std::string GetClientFilePath() const = 0;
    // The path that the loader reads.
    virtual std::string GetIconFilePath() const { return GetClientFilePath(); }
    virtual void Clear() = 0;
    // `input` is decoded text in the dialect of CsvDbUtil. Without `reset` its rows merge into those already read.
    virtual void Read(std::string_view input, bool reset) = 0;
    virtual void ReadIconData(std::string_view input) = 0;
};

}  // namespace Ostrevan
