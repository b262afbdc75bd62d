// Contract of karvolint-cli sound: {"files":[...],"sync":[...]} for an effect and a phrase.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;
using nlohmann::json;

// A program folder with small language files: the effects are shared, the voices differ by language.
class SoundCliTest : public ::testing::Test {
protected:
    // A folder per test name keeps concurrent cases apart; it is wiped first in case an earlier
    // run left it behind.
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("karvolint-sound-cli-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Language");
        Write("russian.lng", "ru");
        Write("english.lng", "en");
        Write("german.lng", "de");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes one language file in the [MainForm] layout: the effect entries are the same in every
    // file, while the voice entries carry the language code as a prefix, so the chosen language
    // shows in the file names.
    void Write(const std::string& file, const std::string& code)
    {
        std::ofstream out(folder_ / "Language" / file, std::ios::binary);
        out << "[MainForm]\n951=effect_card.wav\n953=effect_wait.wav\n954=effect_drop.wav\n"
            << "964=net_1.wav\n966=" << code << "_man_you_beat_it.wav\n"
            << "990=" << code << "_man_i_take_1.wav\n998=" << code << "_man_i_take_3.wav\n"
            << "1001=" << code << "_girl_i_take_3.wav\n1017=" << code << "_girl_draw.wav\n";
    }

    // Appends the fixture's folder as --program-dir; on a non-zero exit it returns a null json
    // instead of parsing, so the comparison fails rather than the parse throwing.
    json Run(const std::string& arguments)
    {
        const CliRun run = RunCli("sound " + arguments + " --program-dir '" + folder_.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        return run.exitCode == 0 ? json::parse(run.out) : json();
    }

    std::filesystem::path folder_;
};

TEST_F(SoundCliTest, PlaysTheEffectThenThePhraseWithBothOn)
{
    // The effect comes first and then the phrase; sync is false for this effect and true for the
    // phrase.
    EXPECT_EQ(Run("--effect 1 --phrase 1 --set Effect=3"),
              (json{{"files", {"effect_card.wav", "ru_man_you_beat_it.wav"}}, {"sync", {false, true}}}));
}

TEST_F(SoundCliTest, TheSettingGatesEffectsAndPhrases)
{
    const json none = {{"files", json::array()}, {"sync", json::array()}};
    EXPECT_EQ(Run("--effect 1 --phrase 1"), none) << "sound is off in a fresh settings file";
    // Effect=1 lets only effects through, Effect=2 only phrases, Effect=3 both.
    EXPECT_EQ(Run("--effect 1 --phrase 1 --set Effect=1"),
              (json{{"files", {"effect_card.wav"}}, {"sync", {false}}}));
    EXPECT_EQ(Run("--effect 1 --phrase 1 --set Effect=2"),
              (json{{"files", {"ru_man_you_beat_it.wav"}}, {"sync", {true}}}));
    // -1 asks for no effect and no phrase.
    EXPECT_EQ(Run("--effect -1 --phrase -1 --set Effect=3"), none);
    // Effect 3 is reported with sync true although it is an effect, so sync depends on the sound,
    // not just its kind.
    EXPECT_EQ(Run("--effect 3 --phrase -1 --set Effect=3"),
              (json{{"files", {"effect_wait.wav"}}, {"sync", {true}}}));
}

TEST_F(SoundCliTest, TheSeedStandsForTheClockAndTheLanguageNamesTheFiles)
{
    // Second 1 draws r3 = 2, second 0 draws r3 = 0.
    EXPECT_EQ(Run("--effect -1 --phrase 0 --set Effect=2 --seed 1").at("files"),
              (json{"ru_man_i_take_3.wav"}));
    EXPECT_EQ(Run("--effect -1 --phrase 0 --set Effect=2 --seed 0").at("files"),
              (json{"ru_man_i_take_1.wav"}));
    // Voice=1 with Sex=1 picks the girl files, and --lang de the de_ prefix.
    EXPECT_EQ(
        Run("--effect -1 --phrase 0 --set Effect=2 --set Voice=1 --set Sex=1 --seed 1 --lang de").at("files"),
        (json{"de_girl_i_take_3.wav"}));
    // Under the same voice settings phrase 6 gives the girl draw file, after effect 4.
    EXPECT_EQ(Run("--effect 4 --phrase 6 --set Effect=3 --set Voice=1 --set Sex=1 --lang en").at("files"),
              (json{"effect_drop.wav", "en_girl_draw.wav"}));
}

TEST_F(SoundCliTest, SoundsWithoutAFileNameAreLeftOut)
{
    // Neither sound has a file name here, so both lists stay empty rather than holding empty
    // names.
    EXPECT_EQ(Run("--effect 0 --phrase 2 --set Effect=3"),
              (json{{"files", json::array()}, {"sync", json::array()}}));
}

TEST_F(SoundCliTest, RefusesBadArguments)
{
    const std::string dir = " --program-dir '" + folder_.string() + "'";
    // Out of range are effect 14 and -2, phrase 7 and Effect=4; also a non-number, an unknown
    // setting and an unknown language, each failing with nothing on standard output and a message
    // on standard error.
    for (const char* arguments :
         {"--effect 14 --phrase -1", "--effect -2 --phrase -1", "--effect 0 --phrase 7",
          "--effect x --phrase 1", "--effect 0 --phrase 1 --set Effect=4",
          "--effect 0 --phrase 1 --set Loudness=1", "--effect 0 --phrase 1 --lang fr"}) {
        const CliRun run = RunCli("sound " + std::string(arguments) + dir);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

}  // namespace
