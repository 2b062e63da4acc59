#include "platform/storage/Store.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace glim {
namespace {

// With a write-ahead log, a commit is one append: it needs no wait for the disk to outlive the process.
constexpr auto setUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

auto prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>(statement, sqlite3_finalize);
}

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

void bindText(sqlite3_stmt* statement, int place, const std::string& text) {
    sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

template <class T>
T lookUp(const auto& values, std::string_view key) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T();
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    int result = open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        log::warn("{} is damaged and was set aside", file.string());
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::rename(file.string() + suffix, file.string() + ".damaged" + suffix, ignored);
        result = open(file);
    }
    if (result != SQLITE_OK)
        log::error("nothing will be saved to {}: {}", file.string(), sqlite3_errstr(result));
}

Store::~Store() {
    flush();
}

int Store::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    database_.reset(database, sqlite3_close);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database, 200);
        result = execute(database, setUp);
    }
    if (result == SQLITE_OK) result = readAll();
    if (result != SQLITE_OK) {
        database_.reset();
        values_.clear();
    }
    return result;
}

int Store::readAll() {
    const auto rows = prepare(database_.get(), "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(database_.get());

    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Value& value = values_[textColumn(rows.get(), 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
            value = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        else
            value = textColumn(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::int64_t Store::integer(std::string_view key) const {
    return lookUp<std::int64_t>(values_, key);
}

std::string Store::text(std::string_view key) const {
    return lookUp<std::string>(values_, key);
}

void Store::put(std::string_view key, Value value) {
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void Store::flush() {
    if (!database_ || changed_.empty()) return;
    sqlite3* database = database_.get();
    if (execute(database, "BEGIN") == SQLITE_OK && writeChanged() && execute(database, "COMMIT") == SQLITE_OK)
        return changed_.clear();

    log::error("the store could not be saved: {}", sqlite3_errmsg(database));
    execute(database, "ROLLBACK");
}

bool Store::writeChanged() {
    const auto write = prepare(database_.get(), "REPLACE INTO entries VALUES (?, ?)");
    if (!write) return false;
    for (const std::string& key : changed_) {
        const Value& value = values_.at(key);
        bindText(write.get(), 1, key);
        if (const auto* text = std::get_if<std::string>(&value))
            bindText(write.get(), 2, *text);
        else
            sqlite3_bind_int64(write.get(), 2, std::get<std::int64_t>(value));
        if (sqlite3_step(write.get()) != SQLITE_DONE) return false;
        sqlite3_reset(write.get());
    }
    return true;
}

}  // namespace glim
