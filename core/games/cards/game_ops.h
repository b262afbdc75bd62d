/*
 * Declares the card games' GameOps rows; kLotoOps, for one, is built in loto.cpp by a constexpr
 * lambda that fills its deal, layout, scene, hit-test, deal-show, engine and deal-end hooks.
 */
#pragma once
// The card games' rows of the catalogue.

#include "core/games/game_ops.h"

namespace karvolint::cards {

extern const GameOps kEightsOps;
extern const GameOps kNineOps;
extern const GameOps kOchkoOps;
extern const GameOps kPokerOps;
extern const GameOps kDominoOps;
extern const GameOps kTertsOps;
extern const GameOps kDebertsOps;
extern const GameOps kBezikOps;
extern const GameOps kThousandOps;
extern const GameOps kPoliniakOps;
extern const GameOps kBuraOps;
extern const GameOps kBurkozelOps;
extern const GameOps kLotoOps;
extern const GameOps kThirtyOneOps;
extern const GameOps kDrunkardOps;
extern const GameOps kPassOps;
extern const GameOps kDonkeyOps;
extern const GameOps kHeartsOps;
extern const GameOps kKingOps;
extern const GameOps kTousAtoutsOps;
extern const GameOps kBelkaOps;

}  // namespace karvolint::cards
