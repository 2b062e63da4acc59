/*
 * Forks a child that becomes the real game with its stderr led into a pipe, and times from the
 * fork until the first-frame note appears there. The child is then killed and reaped, whether or
 * not the note came.
 */
#include "bench/FirstFrame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "launch/Game.h"
#include "tools/drive/Stopwatch.h"

namespace glim::bench {
namespace {

[[noreturn]] void becomeGame(const Options& options, int logPipe) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // The 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    dup2(logPipe, STDERR_FILENO);
    const std::filesystem::path program = options.resourceRoot / "bin/glimmerhall";
    execl(program.c_str(), program.c_str(), "--data-dir", options.dataDir.c_str(), nullptr);
    // Reached only when execl fails. The child ends without flushing output buffers copied from
    // the parent.
    _exit(EXIT_FAILURE);
}

bool readUntil(int pipe, std::string_view wanted) {
    char piece[4096];
    // The text is gathered whole, because the note may be split between two reads.
    for (std::string log; log.find(wanted) == std::string::npos;) {
        const ssize_t length = read(pipe, piece, sizeof piece);
        if (length <= 0) return false;
        log.append(piece, length);
    }
    return true;
}

}  // namespace

double timeFirstFrame(const Options& options) {
    int log[2];
    if (pipe(log) != 0) throw std::runtime_error("cannot make a pipe");
    pid_t game = -1;
    bool shown = false;
    const drive::Spent spent = drive::timed([&] {
        game = fork();
        if (game == 0) becomeGame(options, log[1]);
        // While the parent held this end open, a game that died early would never bring the read
        // to its end.
        close(log[1]);
        shown = readUntil(log[0], Game::firstFrameNote);
    });
    if (game > 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    close(log[0]);
    if (!shown) throw std::runtime_error("the game does not start");
    return spent.wall;
}

}  // namespace glim::bench
