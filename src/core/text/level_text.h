#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace Ostrevan {

// A level as one kind of label writes it, in the player's language: a text of the table with the number as {0}.
// Screens differ in their spacing, so each spacing is a text of its own. The English original stands in while the
// text table is not loaded, so that a level never reads as an empty label.
struct LevelForm {
    int localId;
    std::string_view english;
};

namespace LevelForms {
inline constexpr LevelForm Dotted{24080, "Lv. {0}"};
inline constexpr LevelForm DottedWide{24081, "Lv.  {0}"};
inline constexpr LevelForm Wide{24082, "Lv  {0}"};
inline constexpr LevelForm Narrow{24083, "Lv {0}"};
// The level and the highest it can reach.
inline constexpr LevelForm NarrowOfMax{24084, "Lv {0}/{1}"};
// A name, then its level.
inline constexpr LevelForm NameDotted{24085, "{0} Lv. {1}"};
inline constexpr LevelForm NameWide{24086, "{0}  Lv  {1}"};
// Under the level at which a skill slot opens; on a skill at its highest level; a level's own caption.
inline constexpr LevelForm Open{24087, "OPEN"};
inline constexpr LevelForm MaxLevel{24088, "MAX\r\nLEVEL"};
inline constexpr LevelForm Level{24089, "Level"};

inline constexpr LevelForm All[] = {Dotted,     DottedWide, Wide, Narrow,   NarrowOfMax,
                                    NameDotted, NameWide,   Open, MaxLevel, Level};
}  // namespace LevelForms

// A fixed word of the screens, such as a stat's name: the text of the table, or its English original while the
// table is not loaded.
std::string TextOr(int localId, std::string_view english);

std::string FormatLevelWith(const LevelForm& form, std::span<const FormatArg> args);

template <class... Args>
std::string FormatLevel(const LevelForm& form, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatLevelWith(form, {list.begin(), list.size()});
}

}  // namespace Ostrevan
