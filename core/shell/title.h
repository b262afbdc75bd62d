#pragma once
// The window title: the game on the table, its variant, the deal's number where the game numbers its
// deals, whether it is a network game, the player in use and his rank. The same text becomes the
// application's title in the task bar.

#include <optional>
#include <string>
#include <string_view>

#include "core/games/catalogue.h"
#include "core/persist/language_texts.h"
#include "core/table/deal_number.h"

namespace karvolint {

struct TitleInput {
    bool gameOnTable = false;
    GameId gameId = 0;
    GameVariant gameVariant = 0;
    int netRole = -1;
    std::string_view playerName;
    double iq = 0.0;
    // The number of the deal on the table, for a game whose deals are numbered.
    std::optional<DealNumber> dealNumber;
};

// The rank position q of an IQ: the first of 190, 150, 130, 90, 70, 50, 25, 0 that is not above the
// IQ truncated towards zero. An IQ below 0 (or not a number) gets the lowest rank, 7.
int RankPosition(double iq);

// The title text; empty while no game is on the table.
std::string BuildTitle(const LanguageTexts& texts, const TitleInput& input);

}  // namespace karvolint
