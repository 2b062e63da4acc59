/*
 * Runs whole updates of a folder in a temporary directory and checks which files are fetched, what
 * a kill leaves behind and whether the next update repairs it. An update opens the installation,
 * stages the list and the files it lacks, then commits. The replaced rename counts down a global
 * and kills the process when it runs out; only a forked child sets that counter, so the test
 * process keeps renaming normally.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "app/publicdata/update/Installation.h"
#include "platform/storage/SearchPath.h"
#include "tests/support/Published.h"
#include "tests/support/TempDir.h"

namespace {
// Negative switches the kill off; 0 dies at the next rename, 2 at the third.
int renamesToLive = -1;
}

// Every lasting step of an update ends in a rename, so this is where a test can kill it.
extern "C" int rename(const char* from, const char* to) noexcept {
    // The signal comes before the rename is made, so the step it interrupts has not happened.
    if (renamesToLive >= 0 && renamesToLive-- == 0) std::raise(SIGKILL);
    // Calling rename here would recurse into this replacement.
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace glim {
namespace {

using test::Published;

const Published first{101, {{"a", "a1"}, {"b", "b1"}, {"same", "s"}}};
const Published second{102, {{"a", "a2"}, {"b", "b2"}, {"new", "n"}, {"same", "s"}}};
// A higher number with the older contents: what a killed update to second left staged must not end
// up in this version.
const Published rolledBack{103, first.files};

struct InstallationTest : testing::Test {
    test::TempDir root;
    std::filesystem::path folder = root.path() / "upd";
    SearchPath packaged;

    InstallationTest() {
        writeFile(root.path() / "version.json", R"({"version": 100, "build": 1})");
        packaged.add(root.path());
    }

    Installation start() const {
        Installation installation(folder, "");
        installation.discardStaged();
        EXPECT_TRUE(installation.open());
        return installation;
    }

    // The names that had to be fetched.
    std::vector<std::string> update(const Published& version) const {
        Installation installation = start();
        std::vector<std::string> fetched;
        const UpdateList list = installation.stageList(version.list()).value();
        for (const auto& file : list.stage) {
            if (installation.has(file)) continue;
            fetched.push_back(file.name);
            EXPECT_TRUE(installation.stageFile(file, version.files.at(file.name)));
        }
        EXPECT_TRUE(installation.commit());
        return fetched;
    }

    // Looks only at the names in that version, so a leftover "new" does not make first fail.
    bool holds(const Published& version) const {
        return std::ranges::all_of(
            version.files, [&](const auto& file) { return readFile(folder / file.first) == file.second; });
    }

    // False if the update was over in fewer steps.
    bool killUpdateAt(int step) const {
        std::filesystem::remove_all(folder);
        update(first);
        const pid_t child = fork();
        if (child == 0) {
            renamesToLive = step;
            update(second);
            // Ends the child without running destructors or the remaining tests in it.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }
};

TEST_F(InstallationTest, KilledAtAnyStepItNeverVouchesForAMixAndTheNextUpdateMendsIt) {
    int step = 0;
    for (; killUpdateAt(step); ++step) {
        SCOPED_TRACE(step);
        Installation offline = start();
        EXPECT_EQ(offline.installed().ver, first.ver);
        EXPECT_EQ(offline.verify(), holds(first));

        for (const Published& next : {second, rolledBack}) {
            // Opening and mending have changed the folder, so the same kill is set up afresh for
            // each follow-up.
            killUpdateAt(step);
            update(next);
            EXPECT_TRUE(holds(next));
            EXPECT_TRUE(start().verify());
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                EXPECT_NE(entry.path().extension(), ".upd");
        }
    }
    // Steps 0 to 9 each die before one of the ten renames; at step 10 the child finishes, which
    // ends the loop.
    EXPECT_EQ(step, 10);  // the list and three files staged, the record twice, three files and the list moved
    EXPECT_TRUE(holds(second));
}

TEST_F(InstallationTest, FetchesOnlyWhatChangedOrIsMissing) {
    update(first);
    EXPECT_THAT(update(second), testing::ElementsAre("a", "b", "new"));

    std::filesystem::remove(folder / "same");
    EXPECT_FALSE(start().verify());
    EXPECT_EQ(start().installed().ver, 100);
    EXPECT_THAT(update(second), testing::ElementsAre("same"));
}

TEST_F(InstallationTest, TheRecordDoesNotVouchForADownload) {
    update(first);
    std::filesystem::remove(folder / "a");
    writeFile(folder / "a.upd", "left over");
    Installation installation = start();
    const UpdateList::File file{"a", md5("a1")};
    EXPECT_FALSE(installation.has(file));
    EXPECT_FALSE(installation.stageFile(file, "cut"));
    // The checksum fits the contents here, so the refusal comes from the folder that does not
    // exist.
    EXPECT_FALSE(installation.stageFile({"no/folder", md5("x")}, "x"));
}

}  // namespace
}  // namespace glim
