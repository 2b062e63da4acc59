// The server's saved records: JSON texts by kind and name, in one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/world/Types.h"

struct sqlite3;

namespace practice {

class Database {
public:
    /// What the store could not do: write to a full disk, for one.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// An empty folder name keeps the records in memory. A damaged file is set aside and a new one begun.
    /// Throws std::runtime_error.
    explicit Database(const std::filesystem::path& folder);

    // The members below, but for rollBack, throw a Failure.

    /// What is saved between these two is saved together or not at all.
    void begin();
    void commit();
    /// Forgets what was saved since `begin`.
    void rollBack();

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
