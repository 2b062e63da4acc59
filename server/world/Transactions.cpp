/*
 * Copies the tracked values, runs the work between begin and commit, and undoes both memory and
 * database if an exception escapes.
 */
#include "server/world/Transactions.h"

#include "platform/core/Log.h"
#include "server/world/Database.h"

namespace practice {

void Transactions::run(const std::function<void()>& work) {
    std::vector<std::function<void()>> undo;
    undo.reserve(copies_.size());
    for (const Copy& copy : copies_) undo.push_back(copy());

    database_.begin();
    try {
        work();
        // Inside the try, so that a failed commit also puts the memory back.
        database_.commit();
    } catch (...) {
        database_.rollBack();
        for (const auto& putBack : undo) putBack();
        throw;
    }
}

bool Transactions::saved(std::string_view what, const std::function<void()>& work) {
    try {
        run(work);
        // Only a Database::Failure becomes false; other exceptions go on to the caller, already
        // undone.
        return true;
    } catch (const Database::Failure& failure) {
        glim::log::error("practice server: undid {}, because its changes could not be saved: {}", what,
                         failure.what());
        return false;
    }
}

}  // namespace practice
