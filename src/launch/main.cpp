// glimmerhall: the game in a window.
#include "launch/Game.h"

int main(int argc, char** argv) {
    using namespace glim;
    return runProgram(argc, argv, "glimmerhall", "Glimmerhall, a free-to-play slot-machine game",
                      [](const Options& options) {
                          // The Game is a temporary, so its destructor has finished before the
                          // success status is returned; exceptions go to runProgram().
                          Game(options, Game::Mode::live).run();
                          return EXIT_SUCCESS;
                      });
}
