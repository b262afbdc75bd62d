/*
 * Runs the catalogue and menu-state commands and checks the JSON they print. The catalogue gives
 * the games with their groups and items, and a menu table of 187 entries. Menu-state takes a game,
 * a variant, a network role and flags. It returns the checked and disabled item numbers, compared
 * as ordered arrays of the constants in karvolint::menu, and the game items that cannot be played
 * yet. Bad arguments give a nonzero exit, no output and one line on standard error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/games/catalogue.h"
#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::RunCli;

nlohmann::json RunJson(const std::string& arguments)
{
    const karvolint::testing::CliRun result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments;
    return nlohmann::json::parse(result.out, nullptr, false);
}

TEST(CatalogueCli, ListsGamesAndTheMenuTable)
{
    const nlohmann::json json = RunJson("catalogue");
    ASSERT_TRUE(json.contains("games"));
    ASSERT_TRUE(json.contains("menu"));
    // The whole menu table, one entry per item number.
    ASSERT_EQ(json["menu"].size(), 187u);
    for (const nlohmann::json& game : json["games"]) {
        ASSERT_TRUE(game.contains("id") && game.contains("group") && game.contains("items"));
    }
    const nlohmann::json& simple = json["games"][0];
    EXPECT_EQ(simple["id"], 0);
    EXPECT_EQ(simple["group"], "MMDurak");
    EXPECT_EQ(simple["items"],
              nlohmann::json({"MMSimple_s", "MMThrowUp_s", "MMTransfer_s", "MMTransferTwo_s"}));

    // The table starts at item 35, so item 125 sits at position 125 - 35 = 90.
    const nlohmann::json& entry = json["menu"][125 - 35];
    EXPECT_EQ(entry["index"], 125);
    EXPECT_EQ(entry["name"], "MMTransferTwo_wsigns");
    EXPECT_EQ(entry["variant"], 3);
    EXPECT_EQ(entry["id"], 18);

    // Only the patience games that deal by number say so.
    for (const nlohmann::json& game : json["games"]) {
        const int id = game["id"];
        // Every game must have the flag, true for ids 61 and 89 and false for all others.
        EXPECT_EQ(game["numberedDeals"], id == 61 || id == 89) << id;
    }
}

TEST(MenuStateCli, ChecksTheItemAndItsSubmenu)
{
    // --dealing and --redo are flags without values.
    const nlohmann::json json = RunJson("menu-state --game 18 --variant 3 --net-role -1 --dealing --redo");
    ASSERT_TRUE(json.contains("checked"));
    ASSERT_TRUE(json.contains("disabled"));
    // The item of the game and variant comes first, then its submenu.
    EXPECT_EQ(json["checked"], nlohmann::json({125, 121}));
    // Durak numbers no deals and the solver does not play it, so only the deal number item and
    // the solver's hint, demonstration and winnable deals are greyed.
    const int dealNumber = karvolint::menu::MDealNumber;
    const int hint = karvolint::menu::MHint;
    const int demo = karvolint::menu::MDemo;
    const int winnable = karvolint::menu::MWinnableDeals;
    EXPECT_EQ(json["disabled"], nlohmann::json({dealNumber, hint, demo, winnable}));
    // With nothing taken back, the redo item is greyed too.
    const int redo = karvolint::menu::MRedo;
    // Without --redo the redo item comes first in the list, ahead of the others in their earlier
    // order.
    EXPECT_EQ(RunJson("menu-state --game 18 --variant 3 --net-role -1 --dealing")["disabled"],
              nlohmann::json({redo, dealNumber, hint, demo, winnable}));
    // Game 61 with the same flags disables nothing: the list is an empty array, not absent.
    EXPECT_EQ(RunJson("menu-state --game 61 --net-role -1 --dealing --redo")["disabled"],
              nlohmann::json::array());
}

TEST(MenuStateCli, NamesTheItemsOfGamesThatCannotBePlayedYet)
{
    const nlohmann::json json = RunJson("menu-state --game 18 --variant 3 --net-role -1");
    const nlohmann::json& unplayable = json["unplayable"];
    ASSERT_TRUE(unplayable.is_array());
    // Every Durak variant but Czech has its engine; nothing outside the game items is listed.
    for (const int index : {35, 36, 110, 121, 125, 147}) {
        EXPECT_EQ(std::find(unplayable.begin(), unplayable.end(), index), unplayable.end()) << index;
    }
    // Any listed index must lie in the game item range, 35 to 221.
    for (const nlohmann::json& index : unplayable) {
        EXPECT_GE(index.get<int>(), 35);
        EXPECT_LE(index.get<int>(), 221);
    }
}

TEST(MenuStateCli, FollowingSideHasEveryGameItemDisabled)
{
    const nlohmann::json json = RunJson("menu-state --game 0 --variant 1 --net-role 0");
    const nlohmann::json& disabled = json["disabled"];
    ASSERT_TRUE(disabled.is_array());
    // A sample of low menu items and game items across the range, first and last included; all
    // must be disabled for network role 0.
    for (const int index : {9, 10, 11, 12, 13, 35, 125, 221}) {
        EXPECT_NE(std::find(disabled.begin(), disabled.end(), index), disabled.end()) << index;
    }
}

TEST(MenuStateCli, RefusesBadArguments)
{
    // Refused are a role out of range, a role that is no number, an unassigned game, and game 23
    // with variant 0.
    EXPECT_NE(RunCli("menu-state --game 18 --variant 3 --net-role 2").exitCode, 0);
    EXPECT_NE(RunCli("menu-state --game 18 --variant 3 --net-role x").exitCode, 0);
    EXPECT_NE(RunCli("menu-state --game 50 --variant 0 --net-role -1").exitCode, 0);
    EXPECT_NE(RunCli("menu-state --game 23 --variant 0 --net-role -1").exitCode, 0);
    // The first refusal is run again to look at what it printed, not just its exit code.
    const karvolint::testing::CliRun refused = RunCli("menu-state --game 18 --variant 3 --net-role 2");
    EXPECT_EQ(refused.out, "");
    // One line on standard error says what was wrong.
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
}

}  // namespace
