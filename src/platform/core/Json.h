// A JSON value with checked readers. It keeps the parser's heavy header out of every other file.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glim {

// A value is absent, or is not what its reader expects.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Cheap to copy and to index: copies share their data until one of them is changed.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(double number);
    template <std::integral T>
    Json(T value)
        : Json(std::same_as<T, bool> ? ofBool(value != 0) : ofInteger(static_cast<std::int64_t>(value))) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <class T>
    Json(const std::vector<T>& list) : Json(array()) {
        for (const T& item : list) push(item);
    }

    // Null members are left out.
    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    // Nothing for a text that is not JSON, or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    // Null when there is no such member or item. Items count from 0.
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    std::size_t size() const;

    // Null counts as empty; a value of another kind throws.
    std::vector<Json> items() const;
    std::vector<Member> members() const;

    // These throw JsonError. A whole number drops its fraction; it must be below 2^53, so sums cannot
    // overflow.
    bool boolean() const;
    int integer() const;
    std::int64_t int64() const;
    double number() const;
    std::string text() const;

    // The fallback stands in for null only: a value of the wrong kind still throws.
    bool boolean(bool fallback) const { return isNull() ? fallback : boolean(); }
    int integer(int fallback) const { return isNull() ? fallback : integer(); }
    std::int64_t int64(std::int64_t fallback) const { return isNull() ? fallback : int64(); }
    double number(double fallback) const { return isNull() ? fallback : number(); }
    std::string text(std::string_view fallback) const { return isNull() ? std::string(fallback) : text(); }

    // Every item, through a function that reads one.
    template <class Read>
    auto map(Read read) const {
        std::vector<decltype(read(*this))> list;
        for (const Json& item : items()) list.push_back(read(item));
        return list;
    }

    // Setting null removes the member.
    Json& set(std::string_view key, const Json& value);
    Json& push(const Json& item);

    bool operator==(const Json& other) const;

private:
    Json(std::shared_ptr<nlohmann::json> value, std::string_view key) : value_(std::move(value)), key_(key) {}
    static Json of(nlohmann::json value);
    static Json ofBool(bool value);
    static Json ofInteger(std::int64_t value);

    const nlohmann::json& read() const;
    nlohmann::json& write();
    void expect(bool holds, std::string_view kind) const;

    std::shared_ptr<nlohmann::json> value_;
    std::string key_;  // the member it was read from, for error messages
};

// How GoogleTest prints a value.
void PrintTo(const Json& json, std::ostream* out);

}  // namespace glim
