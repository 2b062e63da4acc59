// The server's saved records: JSON texts by kind and name, in one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/world/Types.h"

struct sqlite3;

namespace practice {

class Database {
public:
    /// An empty folder name keeps the records in memory. A damaged file is set aside and a new one begun.
    /// Throws std::runtime_error.
    explicit Database(const std::filesystem::path& folder);

    void save(const std::string& kind, const std::string& name, const Json& record);
    /// Null when nothing was saved under that name.
    Json load(const std::string& kind, const std::string& name);
    std::vector<Json> loadAll(const std::string& kind);

private:
    using Row = std::vector<std::string>;

    /// What is wrong with the file, or nothing when it is sound.
    std::optional<std::string> open(const std::string& file);
    /// Gives the records of a file from before digests theirs.
    void addDigests();
    std::optional<std::string> check();
    /// Runs one statement with these parameters and returns its rows; a null column reads as empty.
    std::vector<Row> query(const char* sql, const std::vector<std::string>& parameters = {});
    std::vector<std::string> firstColumn(const char* sql, const std::vector<std::string>& parameters);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace practice
