#pragma once
// Czech Durak at the table: the line of played cards with the talon beside it and the two hands,
// the ordered suit over the suit panel, and what the suit panel shows.

#include "core/games/game_ops.h"

namespace karvolint::durak::czech {

void LayoutCzech(GameState& state, TableLayout& layout, const LayoutInputs& inputs);
void DrawCzech(ScenePen& pen);
Hit HitCzech(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);
void ShowCzechDeal(Choreography& c, int style);
// The points panel with the suit panel: its label, whether its buttons wait for the user's order,
// and the suit to follow.
void CzechPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                 PointsCaptions& captions);

// The suit shown over the suit panel: the ordered suit while an order is in force (the suit to
// follow differs from the top card's), -1 otherwise.
int OrderedSuitShown(const GameState& state);

}  // namespace karvolint::durak::czech
