/*
 * Checks the text command, which looks up a numbered text in a language file under --program-dir
 * and prints it as a JSON object with one text key. Each test gets its own folder with three small
 * language files, the Russian one starting with a UTF-8 byte-order mark and using CRLF line ends.
 * RunCli here discards standard error and returns pclose's raw status, so only zero versus
 * non-zero matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    int status;
    std::string out;
};

// Reads the output line by line with fgets and joins the pieces.
RunResult RunCli(const std::string& arguments)
{
    const std::string command = std::string(KARVOLINT_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        out += buffer.data();
    return {pclose(pipe), out};
}

class TextCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ctest runs the cases of this file side by side, so each gets a folder of its own.
        folder_ = std::filesystem::temp_directory_path() /
                  ("karvolint-text-cli-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Language");
        // Text 1299 is quoted, holds backslash-escaped quotes and ends in a space inside the
        // quotes.
        Write("russian.lng", "\xEF\xBB\xBF[MainForm]\r\n538=Игра\r\n1299=\"Карта \\\"туз\\\" \"\r\n");
        Write("english.lng", "[MainForm]\n538=Game\n");
        Write("german.lng", "[MainForm]\n538=Spiel\n");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder_ / "Language" / name, std::ios::binary) << bytes;
    }

    std::string Dir() const { return "--program-dir '" + folder_.string() + "'"; }

    std::filesystem::path folder_;
};

TEST_F(TextCliTest, PrintsTheTextOfEachLanguage)
{
    for (const auto& [lang, expected] : {std::pair{"ru", "Игра"}, {"en", "Game"}, {"de", "Spiel"}}) {
        const RunResult r = RunCli("text 538 --lang " + std::string(lang) + " " + Dir());
        ASSERT_EQ(r.status, 0) << lang;
        EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"text", expected}})) << lang;
    }
}

TEST_F(TextCliTest, RussianIsTheDefaultAndJsonEscapesQuotes)
{
    const RunResult r = RunCli("text 1299 " + Dir());
    ASSERT_EQ(r.status, 0);
    // The outer quotes are dropped and the trailing space kept, while the backslashes before the
    // inner quotes stay in the text.
    EXPECT_EQ(nlohmann::json::parse(r.out).at("text"), "Карта \\\"туз\\\" ");
}

TEST_F(TextCliTest, UndefinedTextAndMissingFileGiveEmptyText)
{
    // With german.lng gone, asking in German gives empty text and exit 0, just like text 0, which
    // no file defines.
    std::filesystem::remove(folder_ / "Language" / "german.lng");
    for (const std::string& args : {"text 0 " + Dir(), "text 538 --lang de " + Dir()}) {
        const RunResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << args;
        EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"text", ""}})) << args;
    }
}

TEST_F(TextCliTest, RefusesBadArguments)
{
    // Text 1299 is accepted but 1300 refused; so are a negative or non-numeric id, an unknown
    // language and no id at all, each printing nothing.
    for (const std::string& args : {"text 1300 " + Dir(), "text -1 " + Dir(), "text abc " + Dir(),
                                    "text 5 --lang fr " + Dir(), "text " + Dir()}) {
        const RunResult r = RunCli(args);
        EXPECT_NE(r.status, 0) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

}  // namespace
