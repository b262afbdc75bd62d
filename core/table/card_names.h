#pragma once
// A short written form of cards for tests, scenarios and the cli: the rank 2..10, J, Q, K or A
// followed by the suit letter C, S, D or H ("6S", "10C", "AH").

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/cards.h"

namespace karvolint {

// The name of a card; a slot whose suit or rank lies outside the deck is written "?".
std::string CardName(CardSlot card);

// The card (present) of a name, or nothing when the name is not one. Letters may be lower case.
std::optional<CardSlot> ParseCardName(std::string_view name);

// Like ParseCardName, but a bad name throws std::invalid_argument with a message that shows it.
CardSlot CardFromName(std::string_view name);

// The cards of a list of names separated by spaces, in order; throws std::invalid_argument for
// the first bad name.
std::vector<CardSlot> CardsFromNames(std::string_view names);

}  // namespace karvolint
