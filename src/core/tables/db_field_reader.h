#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ostrevan {

// One cell of a table. It holds the cell's text and converts it at the first read, so unread cells cost nothing.
class DbFieldReader {
public:
    void SetRawStr(std::optional<std::string> rawStr) {
        _rawStr = std::move(rawStr);
        _rawStrDirty = true;
    }
    const std::optional<std::string>& GetRawStr() const { return _rawStr; }

protected:
    std::optional<std::string> _rawStr;
    mutable bool _rawStrDirty = true;
};

// A cell of one kind. No text, and text that does not convert, give the kind's DefaultValue.
template <class T>
class DbValueReader : public DbFieldReader {
public:
    static inline const T DefaultValue{};

    const T& GetValue() const {
        if (!_rawStr) return DefaultValue;
        if (_rawStrDirty) DoUpdateValue();
        _rawStrDirty = false;
        return _value;
    }

private:
    void DoUpdateValue() const;

    mutable T _value{};
};

using DbIntReader = DbValueReader<int>;
using DbFloatReader = DbValueReader<float>;
using DbBoolReader = DbValueReader<bool>;  // True for every text but the empty one and "0", even for "false".
using DbStrReader = DbValueReader<std::string>;
using DbIntArrReader = DbValueReader<std::vector<int>>;  // "3/5/8"

// clang-format off
template <> void DbIntReader::DoUpdateValue() const;
template <> void DbFloatReader::DoUpdateValue() const;
template <> void DbBoolReader::DoUpdateValue() const;
template <> void DbStrReader::DoUpdateValue() const;
template <> void DbIntArrReader::DoUpdateValue() const;
// clang-format on

}  // namespace Ostrevan
