#include "server/database.h"

#include <sqlite3.h>

#include "engine/base/log.h"

namespace Ostrevan::Server {

std::unique_ptr<Database> Database::Open(const Path& file, const char* schema, std::string& error) {
    constexpr int kBusyMilliseconds = 2000;
    std::unique_ptr<Database> database(new Database());
    sqlite3*& connection = database->_connection;
    const auto run = [&](const char* sql) {
        return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    if (sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
        sqlite3_busy_timeout(connection, kBusyMilliseconds) == SQLITE_OK &&
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL") && run(schema)) {
        return database;
    }
    error = fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection));
    return nullptr;
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt*& statement = _statements[sql];
    if (!statement) sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr);

    int place = 0;
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            sqlite3_bind_text(statement, ++place, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                              SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(statement, ++place, std::get<int64_t>(argument));
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_ERROR;
    while (statement && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                row._cells.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            } else {
                row._cells.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
            }
        }
    }
    if (result != SQLITE_DONE) {
        _failed = true;
        Log::Error("The server's database failed: {}", sqlite3_errmsg(_connection));
    }
    sqlite3_reset(statement);
    return rows;
}

void Database::Begin() {
    _failed = false;
    Run("BEGIN IMMEDIATE");
}

bool Database::Commit() {
    if (!_failed) Run("COMMIT");
    if (_failed) Rollback();
    return !_failed;
}

void Database::Rollback() {
    if (!sqlite3_get_autocommit(_connection)) Run("ROLLBACK");
}

}  // namespace Ostrevan::Server
