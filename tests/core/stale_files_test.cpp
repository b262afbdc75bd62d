// The temporary files that a killed write leaves in the data folder: which names are such files,
// and that the start removes those of processes that are gone and nothing else.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/persist/stale_files.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// One row of the name table: a file name and the writer's process id that the parser must find in
// it, or none when the name is not a temporary file of a write.
struct NameCase {
    const char* name;
    std::optional<long> writer;
};

class TemporaryFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryFileNameTest, NamesItsWriter)
{
    // Both sides are optional values, so a row expecting none passes only when the parser refuses
    // the name outright.
    EXPECT_EQ(TemporaryFileWriter(GetParam().name), GetParam().writer);
}

// The accepted rows put a decimal id between a stored name and ".tmp", even when the name holds
// Cyrillic letters and two spaces. Refused rows cover a missing id, an id with a letter, a
// negative id, "game.sav" and a bare ".sav" before the id, a ".bad" ending and a plain name with
// no ".tmp".
INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryFileNameTest,
    ::testing::Values(NameCase{"properties.dat.4711.tmp", 4711}, NameCase{".exit_Player.sav.77.tmp", 77},
                      NameCase{".net_Иван  .sav.5.tmp", 5}, NameCase{"properties.dat.tmp", std::nullopt},
                      NameCase{"properties.dat.12a.tmp", std::nullopt},
                      NameCase{"properties.dat.-3.tmp", std::nullopt},
                      NameCase{"game.sav.5.tmp", std::nullopt}, NameCase{".sav.5.tmp", std::nullopt},
                      NameCase{"properties.dat.bad", std::nullopt},
                      NameCase{"exit_Player.sav", std::nullopt}));

// The id of a process that has ended.
long EndedProcess()
{
    // The child exits at once; the parent waits for it below, so the returned id belongs to a
    // process that has ended.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Waiting reaps the child; until then its id would still name a zombie process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(StaleFilesTest, RemovesOnlyWhatEndedProcessesAndThisOneLeftBehind)
{
    // mkdtemp overwrites the XXXXXX in place, so pattern then holds the path of the folder it
    // made.
    std::string pattern = (fs::temp_directory_path() / "karvolint-stale-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test process runs for the whole test, so its id stands for a writer that
    // is still alive.
    const std::string running = std::to_string(::getppid());
    // The test process is alive, yet its own leftovers are expected to go, as the test's name
    // says.
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> stale = {"properties.dat." + ended + ".tmp",
                                            ".exit_Player.sav." + ended + ".tmp",
                                            "properties.dat." + self + ".tmp"};
    // Kept are the files of a live process and names that are not temporaries of a write at all.
    const std::vector<std::string> kept = {"properties.dat." + running + ".tmp",
                                           ".net_Player.sav." + running + ".tmp",
                                           "properties.dat",
                                           "properties.dat.bad",
                                           "exit_Player.sav",
                                           "notes.tmp"};
    for (const std::vector<std::string>& names : {stale, kept}) {
        for (const std::string& name : names)
            std::ofstream(folder / name) << "x";
    }

    // The result must have as many entries as there are stale names, and the checks below then
    // confirm which files went.
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder).size(), stale.size());
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace karvolint
