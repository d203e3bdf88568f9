#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Ostrevan {

// The kinds of cell. A Local cell holds a text id.
enum class DbKind { Int, Float, Bool, Str, IntArr, Local };

inline constexpr std::array kDbKinds{DbKind::Int, DbKind::Float,  DbKind::Bool,
                                     DbKind::Str, DbKind::IntArr, DbKind::Local};

// A table's name and the names of its columns, as OSV_COLUMNS declared them.
struct DbSchema {
    std::string_view className;
    std::array<std::string_view, kDbKinds.size()> columnLists;

    // "Card" for DbCard.
    std::string_view name() const { return className.substr(2); }
    // In the order of the kind's enumeration.
    std::vector<std::string_view> Columns(DbKind kind) const;
    // Kind after kind.
    std::vector<std::string_view> AllColumns() const;
};

}  // namespace Ostrevan

// Declares a table's columns, once:
//
//     OSV_COLUMNS(DbScroll, Ints(price), Floats(), Bools(), Strs(icon), IntArrs(), Locals(name));
//
// makes the enumerations DbScroll_Int, _Float, _Bool, _Str, _IntArr and _Local, and DbScroll_Columns, which hands them
// and their members' names to DbRecord. A member reads the column of its own name.
#define OSV_COLUMNS(Table, ints, floats, bools, strs, intArrs, locals)                                            \
    enum class Table##_Int{OSV_1ST_##ints};                                                                       \
    enum class Table##_Float{OSV_2ND_##floats};                                                                   \
    enum class Table##_Bool{OSV_3RD_##bools};                                                                     \
    enum class Table##_Str{OSV_4TH_##strs};                                                                       \
    enum class Table##_IntArr{OSV_5TH_##intArrs};                                                                 \
    enum class Table##_Local{OSV_6TH_##locals};                                                                   \
    struct Table##_Columns {                                                                                      \
        using Int = Table##_Int;                                                                                  \
        using Float = Table##_Float;                                                                              \
        using Bool = Table##_Bool;                                                                                \
        using Str = Table##_Str;                                                                                  \
        using IntArr = Table##_IntArr;                                                                            \
        using Local = Table##_Local;                                                                              \
        static constexpr ::Ostrevan::DbSchema schema{#Table, {#ints, #floats, #bools, #strs, #intArrs, #locals}}; \
    }

// Each list is known at its own place only, so lists in the wrong order do not compile.
#define OSV_1ST_Ints(...) __VA_ARGS__
#define OSV_2ND_Floats(...) __VA_ARGS__
#define OSV_3RD_Bools(...) __VA_ARGS__
#define OSV_4TH_Strs(...) __VA_ARGS__
#define OSV_5TH_IntArrs(...) __VA_ARGS__
#define OSV_6TH_Locals(...) __VA_ARGS__
