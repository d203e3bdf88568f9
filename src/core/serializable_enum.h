#pragma once

#include <string>

#include "engine/base/fields.h"

namespace Ostrevan::inline Tool {

// The common base of every SerializableEnum.
struct EnumClass {};

// An enumeration value as an authored record, with room for its name beside it.
template <class T>
struct SerializableEnum : EnumClass {
    T value() const { return m_EnumValue; }
    void SetValue(T value) { m_EnumValue = value; }

    std::string m_EnumValueAsString;
    T m_EnumValue{};

    OSV_FIELDS(m_EnumValueAsString, m_EnumValue)
};

}  // namespace Ostrevan::inline Tool
