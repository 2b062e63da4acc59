/*
 * Builds the server's shared parts and derives its random streams from the configured seed.
 */
#include "server/world/World.h"

namespace practice {

World::World(Options given, const std::string& site)
    : options(std::move(given)),
      database(options.dataDir),
      transactions(database),
      accounts(database, transactions),
      router(accounts, transactions),
      themes(options.unlockAll),
      rivals(makeRivals(site)) {
    transactions.track(currentPlayer);
}

Random World::randomFor(std::string_view purpose) const {
    std::uint64_t seed = options.seed;
    // Each letter goes through a draw, as a plain xor would give "ab" and "ba" the same seed.
    for (const unsigned char letter : purpose) seed = Random(seed ^ letter).next();
    return Random(seed);
}

}  // namespace practice
