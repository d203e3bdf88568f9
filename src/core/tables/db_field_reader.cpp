/*
 * Converts a cell's text for each kind of reader. GetValue calls these only when _rawStr holds a
 * text, which the dereferences rely on, and numbers that fail to parse become zero.
 */
#include "core/tables/db_field_reader.h"

#include "core/parse.h"

namespace Ostrevan {

template <>
void DbIntReader::DoUpdateValue() const {
    _value = ParseInt(*_rawStr).value_or(0);
}

template <>
void DbFloatReader::DoUpdateValue() const {
    _value = ParseFloat(*_rawStr).value_or(0.0f);
}

template <>
void DbBoolReader::DoUpdateValue() const {
    _value = !_rawStr->empty() && *_rawStr != "0";
}

template <>
void DbStrReader::DoUpdateValue() const {
    _value = *_rawStr;
}

template <>
void DbIntArrReader::DoUpdateValue() const {
    _value = ParseIntList(*_rawStr, '/');
}

}  // namespace Ostrevan
