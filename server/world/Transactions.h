// Keeps each request and each tick of the clock whole: what it changes is saved all together, or else put
// back in memory as well as in the store, so that the server never holds a change that it could not save.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace practice {

class Database;

class Transactions {
public:
    /// Takes a copy of something and returns what puts the copy back.
    using Copy = std::function<std::function<void()>()>;

    explicit Transactions(Database& database) : database_(database) {}

    /// What work may change in memory; each must live as long as the server.
    template <class... T>
    void track(T&... values) {
        (trackBy(
             [&values] { return std::function<void()>([&values, before = values] { values = before; }); }),
         ...);
    }
    void trackBy(Copy copy) { copies_.push_back(std::move(copy)); }

    /// Runs `work` in one transaction of the store. Whatever escapes it undoes everything that it changed,
    /// and goes on; a Database::Failure means that its changes could not be saved.
    void run(const std::function<void()>& work);
    /// The same, but false when its changes could not be saved; the log then names `what` was undone.
    bool saved(std::string_view what, const std::function<void()>& work);

private:
    Database& database_;
    std::vector<Copy> copies_;
};

}  // namespace practice
