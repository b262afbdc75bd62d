#pragma once
// The Durak family at the table: where its piles lie, how its table is drawn, which card the
// pointer is over and how a deal is shown. Every difference between the games comes from the
// variant table.

#include "core/games/game_ops.h"

namespace karvolint::durak {

void LayoutDurak(GameState& state, TableLayout& layout, const LayoutInputs& inputs);
void DrawDurak(ScenePen& pen);
Hit HitDurak(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);
void ShowDurakDeal(Choreography& c, int style);

// The points panel of the games that order a suit: the label over the suit buttons.
void OrderSuitPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                     PointsCaptions& captions);

}  // namespace karvolint::durak
