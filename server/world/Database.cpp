/*
 * Stores JSON texts in one SQLite table, each with a digest that is checked whenever the file is
 * opened. Opening sets up the table, fills in digests where the column is missing, then checks
 * pages and records; a damaged file is moved away and opening is tried once more. Nearly all later
 * work goes through `query`, which turns SQLite's errors into exceptions, with damage as a type of
 * its own.
 */
#include "server/world/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/Log.h"
#include "server/world/Digest.h"

namespace practice {
namespace {

/// What SQLite finds wrong with the file itself.
struct Damage : Database::Failure {
    using Failure::Failure;
};

// Only these two results let the constructor replace the file. Any other, such as a file that
// cannot be opened, is thrown and leaves it in place.
bool isDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

/// It covers the place of a record as well as its text, so that one bit flipped anywhere in it shows.
std::string digestOf(const std::string& kind, const std::string& name, const std::string& json) {
    // The line breaks keep the parts apart: without them, kind "ab" with name "c" would give the
    // same text as "a" with "bc".
    return sha256(fmt::format("{}\n{}\n{}", kind, name, json));
}

/// The first line of an integrity check's report that says what is wrong, not where.
std::string firstFinding(const std::string& report) {
    std::size_t start = 0;
    // A report "*** in database main ***" followed by "Page 3 is never used" gives the second
    // line. A last line is returned even if it starts with asterisks.
    while (report.compare(start, 3, "***") == 0 && report.find('\n', start) != std::string::npos)
        start = report.find('\n', start) + 1;
    return report.substr(start, report.find('\n', start) - start);
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : connection_(nullptr, sqlite3_close) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string file = folder.empty() ? ":memory:" : (folder / "practice.db").string();
    const auto damage = open(file);
    if (!damage) return;

    // Kept rather than deleted, so that the coins in it can still be got back by hand.
    glim::log::error(
        "practice server: {} is damaged ({}); it was set aside as {}.damaged, and a new one "
        "begun, so its players start afresh",
        file, *damage, file);
    // The two side files may not exist, so errors are collected here instead of thrown. They keep
    // their suffix at the end because SQLite looks for a log under the database's name plus
    // "-wal".
    std::error_code absent;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(file + suffix, file + ".damaged" + suffix, absent);
    if (open(file)) throw std::runtime_error(fmt::format("cannot replace the damaged {}", file));
}

std::optional<std::string> Database::open(const std::string& file) {
    // A killed process loses nothing that it has written; play money need not wait for the disk.
    constexpr auto setUp =
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS records "
        "(kind TEXT, name TEXT, json TEXT, digest TEXT, PRIMARY KEY (kind, name))";
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is looked at.
    connection_.reset(opened);
    if (result == SQLITE_OK) result = sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        try {
            // Must come before `check`, which reads the digest column and would fail on a table
            // without it.
            addDigests();
            if (const auto damage = check()) {
                // Closed before returning, because the constructor renames the file next.
                connection_.reset();
                return damage;
            }
            return std::nullopt;
        } catch (const Damage&) {
            result = SQLITE_CORRUPT;
        }
    }

    const std::string problem = sqlite3_errstr(result);
    connection_.reset();
    if (isDamage(result)) return problem;
    throw std::runtime_error(fmt::format("cannot open {}: {}", file, problem));
}

void Database::addDigests() {
    // The count is "0" only for a table made without the column, which CREATE TABLE IF NOT EXISTS
    // leaves as it is. The new column goes last, where the INSERT in `save` expects it.
    if (firstColumn("SELECT COUNT(*) FROM pragma_table_info('records') WHERE name = 'digest'", {}) !=
        Row{"0"})
        return;
    query("ALTER TABLE records ADD COLUMN digest TEXT");
    for (const Row& row : query("SELECT kind, name, json FROM records"))
        query("UPDATE records SET digest = ? WHERE kind = ? AND name = ?",
              {digestOf(row[0], row[1], row[2]), row[0], row[1]});
}

// Damage shows now, and not in the middle of a game.
std::optional<std::string> Database::check() {
    // A sound file gives the single row "ok"; the 1 stops the search at the first problem.
    const std::vector<std::string> findings = firstColumn("PRAGMA integrity_check(1)", {});
    if (findings != Row{"ok"})
        return findings.empty() ? "no verdict on its pages" : firstFinding(findings.front());
    for (const Row& row : query("SELECT kind, name, json, digest FROM records ORDER BY kind, name")) {
        if (row[3] != digestOf(row[0], row[1], row[2]))
            return fmt::format("the {} record \"{}\" differs from its digest", row[0], row[1]);
        // A matching digest shows only that the text is unchanged, and `addDigests` makes digests
        // without parsing, so the JSON is tested too.
        if (!Json::parse(row[2])) return fmt::format("the {} record \"{}\" is not JSON", row[0], row[1]);
    }
    return std::nullopt;
}

void Database::begin() {
    query("BEGIN");
}

void Database::commit() {
    query("COMMIT");
}

void Database::rollBack() {
    // A full disk may have rolled it back already.
    if (sqlite3_get_autocommit(connection_.get())) return;
    if (sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        glim::log::error("practice accounts: cannot roll back: {}", sqlite3_errmsg(connection_.get()));
}

void Database::save(const std::string& kind, const std::string& name, const Json& record) {
    const std::string json = record.dump();
    // Updating the row in place keeps its rowid, so `loadAll` still returns records in the order
    // they were first saved.
    query(
        "INSERT INTO records VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET json = excluded.json, digest = excluded.digest",
        {kind, name, json, digestOf(kind, name, json)});
}

Json Database::load(const std::string& kind, const std::string& name) {
    const auto rows = firstColumn("SELECT json FROM records WHERE kind = ? AND name = ?", {kind, name});
    // A text that cannot be parsed also reads as null.
    return rows.empty() ? Json() : Json::parse(rows.front()).value_or(Json());
}

std::vector<Json> Database::loadAll(const std::string& kind) {
    std::vector<Json> records;
    for (const std::string& row :
         firstColumn("SELECT json FROM records WHERE kind = ? ORDER BY rowid", {kind})) {
        if (const auto record = Json::parse(row))
            records.push_back(*record);
        else
            glim::log::warn("practice server: skipped a damaged {} record", kind);
    }
    return records;
}

std::vector<Database::Row> Database::query(const char* sql, const std::vector<std::string>& parameters) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    // Finalizes the statement on every way out, exceptions included.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    std::vector<Row> rows;
    if (result == SQLITE_OK) {
        int index = 0;
        // SQLite numbers parameters from 1. SQLITE_STATIC makes it use the texts without copying
        // them, which works because `parameters` outlives the statement.
        for (const std::string& text : parameters)
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The pointer holds only until the next step, so the text is copied into the row.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(text ? text : "");
            }
        }
    }
    // A failed prepare skips the loop and arrives here with its own code, so both kinds of error
    // are reported below.
    if (result == SQLITE_DONE) return rows;
    const std::string problem = fmt::format("practice accounts: {}", sqlite3_errmsg(connection_.get()));
    if (isDamage(result)) throw Damage(problem);
    throw Failure(problem);
}

std::vector<std::string> Database::firstColumn(const char* sql, const std::vector<std::string>& parameters) {
    std::vector<std::string> column;
    for (Row& row : query(sql, parameters)) column.push_back(std::move(row.front()));
    return column;
}

}  // namespace practice
