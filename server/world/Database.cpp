#include "server/world/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/Log.h"

namespace practice {

Database::Database(const std::filesystem::path& folder) : connection_(nullptr, sqlite3_close) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string file = folder.empty() ? ":memory:" : (folder / "practice.db").string();
    if (open(file)) return;

    glim::log::warn("practice server: {} is damaged and was set aside", file);
    std::error_code absent;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(file + suffix, file + ".damaged" + suffix, absent);
    if (!open(file)) throw std::runtime_error(fmt::format("cannot replace the damaged {}", file));
}

bool Database::open(const std::string& file) {
    // A killed process loses nothing that it has written; play money need not wait for the disk. The last
    // statement reads every record, so that damage shows now and not in the middle of a game.
    constexpr auto setUp =
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS records (kind TEXT, name TEXT, json TEXT, PRIMARY KEY (kind, name));"
        "SELECT json FROM records ORDER BY kind, name";
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (result == SQLITE_OK) result = sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return true;

    connection_.reset();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return false;
    throw std::runtime_error(fmt::format("cannot open {}: {}", file, sqlite3_errstr(result)));
}

void Database::save(const std::string& kind, const std::string& name, const Json& record) {
    query("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
          {kind, name, record.dump()});
}

Json Database::load(const std::string& kind, const std::string& name) {
    const auto rows = query("SELECT json FROM records WHERE kind = ? AND name = ?", {kind, name});
    return rows.empty() ? Json() : Json::parse(rows.front()).value_or(Json());
}

std::vector<Json> Database::loadAll(const std::string& kind) {
    std::vector<Json> records;
    for (const std::string& row : query("SELECT json FROM records WHERE kind = ? ORDER BY rowid", {kind})) {
        if (const auto record = Json::parse(row))
            records.push_back(*record);
        else
            glim::log::warn("practice server: skipped a damaged {} record", kind);
    }
    return records;
}

std::vector<std::string> Database::query(const char* sql, const std::vector<std::string>& parameters) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    std::vector<std::string> rows;
    if (result == SQLITE_OK) {
        int index = 0;
        for (const std::string& text : parameters)
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(text ? text : "");
        }
    }
    if (result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("practice accounts: {}", sqlite3_errmsg(connection_.get())));
    return rows;
}

}  // namespace practice
