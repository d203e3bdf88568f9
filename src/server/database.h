#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Ostrevan::Server {

// A SQLite file. Statements are literals and values are always bound, so no input can change what one does. A failure
// is remembered until the transaction ends, and rolls it back. One thread at a time may use it.
class Database {
public:
    using Argument = std::variant<int64_t, std::string_view>;

    class Row {
    public:
        int64_t Int64(size_t column) const { return std::get<int64_t>(_cells[column]); }
        int Int(size_t column) const { return static_cast<int>(Int64(column)); }
        const std::string& Text(size_t column) const { return std::get<std::string>(_cells[column]); }

    private:
        friend class Database;

        std::vector<std::variant<int64_t, std::string>> _cells;
    };

    // Opens or makes the file and runs `schema` on it. Null, with the reason, on failure.
    static std::unique_ptr<Database> Open(const Path& file, const char* schema, std::string& error);
    ~Database();

    std::vector<Row> Run(const char* sql, std::initializer_list<Argument> arguments = {});

    void Begin();
    // False, with nothing changed, when any statement since Begin failed.
    bool Commit();
    void Rollback();

private:
    Database() = default;

    sqlite3* _connection = nullptr;
    std::map<const char*, sqlite3_stmt*> _statements;
    bool _failed = false;
};

}  // namespace Ostrevan::Server
