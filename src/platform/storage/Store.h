// The key-value store: whole numbers and texts that outlive the process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/core/Current.h"

struct sqlite3;

namespace glim {

class Store : public Current<Store> {
public:
    // A damaged file is set aside and a new one begun. Where no file can be kept, values last for this run.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    // A key that was never written reads as 0, or as the empty text.
    std::int64_t integer(std::string_view key) const;
    std::string text(std::string_view key) const;

    void set(std::string_view key, std::int64_t value) { put(key, value); }
    void set(std::string_view key, std::string_view value) { put(key, std::string(value)); }

    // Saves every change in one step that survives a killed process. Cheap enough for each spin.
    void flush();

private:
    using Value = std::variant<std::int64_t, std::string>;

    int open(const std::filesystem::path& file);
    int readAll();
    bool writeChanged();
    void put(std::string_view key, Value value);

    std::shared_ptr<sqlite3> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changed_;
};

inline Store& store() {
    return Store::current();
}

}  // namespace glim
