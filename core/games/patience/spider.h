#pragma once
// Spider on the engine seam: ten columns of two packs, runs of one suit moved whole, the stock dealt
// one card to each column, finished runs from king to ace taken off, and the moves it offers.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::patience {

std::unique_ptr<GameEngine> MakeSpiderEngine(const EngineDeps& deps);

// In Spider order a card lies on the card one rank above it: the ace on the two, nothing on the ace.
// Whether `above` may lie on `below` in a run of one suit.
bool SpiderLink(CardSlot above, CardSlot below);

}  // namespace karvolint::patience
