// karvolint-cli render: the PNG it writes and the outputs it refuses. A build without the desktop
// program has no render command; the tests then have nothing to run.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

namespace fs = std::filesystem;
using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

std::vector<unsigned char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

class RenderCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (RunCli("render --help").exitCode != 0)
            GTEST_SKIP() << "this karvolint-cli was built without the desktop program";
        std::string pattern = (fs::temp_directory_path() / "karvolint-render-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        if (!folder_.empty())
            fs::remove_all(folder_);
    }

    // A two-player Durak deal in an 800 x 600 window whose client area is 784 x 522.
    CliRun Render(const std::string& out, int seed = 7)
    {
        return RunCli("render --game 0 --players 2 --seed " + std::to_string(seed) +
                      " --width 800 --height 600 --client-width 784 --client-height 522 --out '" + out + "'");
    }

    fs::path folder_;
};

TEST_F(RenderCliTest, WritesAPngOfTheClientSizeAndNamesIt)
{
    const fs::path out = folder_ / "durak.png";
    const CliRun run = Render(out.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_EQ(json["out"], out.string());
    EXPECT_EQ(json["width"], 784);
    EXPECT_EQ(json["height"], 522);

    const std::vector<unsigned char> png = ReadBytes(out);
    ASSERT_GT(png.size(), 24u);
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(kSignature.begin(), kSignature.end(), png.begin()));
    // The header chunk comes first: its width and height follow the chunk's length and name.
    EXPECT_EQ(BigEndian32(png, 16), 784u);
    EXPECT_EQ(BigEndian32(png, 20), 522u);
    // Nothing is left beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Without a client size the picture has the size asked for: the table of the window around it.
TEST_F(RenderCliTest, WidthAndHeightAloneGiveAPictureOfThatSize)
{
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{635, 475}, std::pair{1280, 720}}) {
        const fs::path out = folder_ / ("table" + std::to_string(width) + ".png");
        const CliRun run = RunCli("render --game 0 --players 2 --seed 7 --width " + std::to_string(width) +
                                  " --height " + std::to_string(height) + " --out '" + out.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
        EXPECT_EQ(json["width"], width);
        EXPECT_EQ(json["height"], height);
        const std::vector<unsigned char> png = ReadBytes(out);
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(BigEndian32(png, 16), static_cast<std::uint32_t>(width));
        EXPECT_EQ(BigEndian32(png, 20), static_cast<std::uint32_t>(height));
    }
}

TEST_F(RenderCliTest, TheCardsOfTheDealAreInThePicture)
{
    // The background is the same for every deal, so only the cards can tell two deals apart; the
    // same deal painted twice gives the same picture.
    ASSERT_EQ(Render((folder_ / "a.png").string(), 7).exitCode, 0);
    ASSERT_EQ(Render((folder_ / "b.png").string(), 7).exitCode, 0);
    ASSERT_EQ(Render((folder_ / "c.png").string(), 8).exitCode, 0);
    const std::vector<unsigned char> a = ReadBytes(folder_ / "a.png");
    EXPECT_EQ(a, ReadBytes(folder_ / "b.png"));
    EXPECT_NE(a, ReadBytes(folder_ / "c.png"));
}

// The window the layout was drawn for is painted exactly as it always was: the picture of a deal at
// 635 x 475 (a client area of 619 x 397) is the one the program made before the table could grow,
// byte for byte.
TEST_F(RenderCliTest, ASmallWindowIsPaintedAsItAlwaysWas)
{
    if (!fs::exists("/usr/share/aisleriot/cards/anglo.svgz"))
        GTEST_SKIP() << "the picture was made with the anglo deck of gnome-cards-data";
    const fs::path out = folder_ / "small.png";
    const CliRun run = RunCli(
        "render --game 0 --players 2 --seed 7 --width 635 --height 475 --client-width 619 --client-height "
        "397 --out '" +
        out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_EQ(json["scale"], 1.0);
    EXPECT_EQ(ReadBytes(out),
              ReadBytes(fs::path(KARVOLINT_SOURCE_DIR) / "tests/cli/golden/durak_635x475.png"));
}

TEST_F(RenderCliTest, AFullHdWindowPaintsTheTableTwiceAsLarge)
{
    const fs::path out = folder_ / "large.png";
    const CliRun run = RunCli(
        "render --game 0 --players 2 --seed 7 --width 1920 --height 1080 --client-width 1904 "
        "--client-height 1021 --out '" +
        out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_EQ(json["scale"], 2.0);
    EXPECT_EQ(json["width"], 1904);
    EXPECT_EQ(json["height"], 1021);
    const std::vector<unsigned char> png = ReadBytes(out);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(BigEndian32(png, 16), 1904u);
    EXPECT_EQ(BigEndian32(png, 20), 1021u);
}

struct BadOut {
    const char* name;
    // Relative to the test's folder.
    const char* out;
};

TEST_F(RenderCliTest, RefusesAnOutputItCannotWriteAndChangesNothing)
{
    fs::create_directory(folder_ / "sub");
    const std::array<BadOut, 3> cases = {{
        {"missing folder", "no/such/folder/table.png"},
        {"a folder", "sub"},
        {"a folder with a slash", "sub/"},
    }};
    for (const BadOut& c : cases) {
        const CliRun run = Render((folder_ / c.out).string());
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.out.empty()) << c.name;
        EXPECT_FALSE(run.err.empty()) << c.name;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists(folder_ / "no"));
    EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
}

TEST_F(RenderCliTest, AFailedRenderLeavesAnEarlierPictureAsItWas)
{
    const fs::path out = folder_ / "table.png";
    ASSERT_EQ(Render(out.string()).exitCode, 0);
    const std::vector<unsigned char> before = ReadBytes(out);
    // Game 50 is not a game of the catalogue.
    const CliRun run =
        RunCli("render --game 50 --seed 1 --width 800 --height 600 --out '" + out.string() + "'");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(out), before);
}

}  // namespace
