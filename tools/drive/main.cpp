// glimmerhall-drive: the game without a window, steered by one command a line on standard input.
#include <iostream>

#include "tools/drive/Commands.h"

namespace {

// Success needs more than good answers: a single error or missing entry among the game's faults
// also makes the exit status a failure. A failed command does not stop the ones after it.
int obeyStandardInput(const glim::Options& options) {
    glim::drive::Driver driver(options);
    bool allOk = true;
    // Skipping white space first drops blank lines and lets an indented # count as a comment.
    for (std::string line; std::getline(std::cin >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        const glim::Json answer = glim::drive::execute(driver, line);
        allOk &= answer["ok"].boolean();
        std::cout << answer.dump() << std::endl;
    }
    return allOk && glim::faults().errors == 0 && glim::faults().missing.empty() ? EXIT_SUCCESS
                                                                                 : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    return glim::runProgram(argc, argv, "glimmerhall-drive",
                            "Plays Glimmerhall by commands on standard input", obeyStandardInput);
}
