#pragma once
// Kosynka and Spider at the table: where their piles lie, how they are drawn, which card the pointer
// is over, and how the columns are dealt.

#include "core/games/game_ops.h"

namespace karvolint::patience {

void LayoutKosynka(GameState& state, TableLayout& layout, const LayoutInputs& inputs);
void DrawKosynka(ScenePen& pen);
Hit HitKosynka(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);
void ShowKosynkaDeal(Choreography& c, int style);

void LayoutSpider(GameState& state, TableLayout& layout, const LayoutInputs& inputs);
void DrawSpider(ScenePen& pen);
Hit HitSpider(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);
void ShowSpiderDeal(Choreography& c, int style);

}  // namespace karvolint::patience
