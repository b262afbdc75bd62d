#pragma once
// How the check of a restored position treats each pile of a Durak game: the hands, the table rows,
// the talon and the discard are filled from the front; the cheat log and the cards the computer has
// seen hold copies; the passing cards are never read (a restore drops them).

#include "core/games/durak/pile_roles.h"
#include "core/games/position_rules.h"

namespace karvolint::durak {

constexpr PositionRules DurakPositionRules()
{
    PositionRules rules;
    PileKinds& kinds = rules.kinds;
    kinds.fill(PileKind::Cards);
    for (int player = 0; player < kPlayers; ++player)
        kinds[HandPile(player)] = PileKind::Packed;
    for (int pile : {AttackRow, CoverRow, Talon, BeatenAttack, BeatenCover})
        kinds[static_cast<std::size_t>(pile)] = PileKind::Packed;
    kinds[CheatLog] = PileKind::Copies;
    kinds[KnownCards] = PileKind::Copies;
    kinds[PassingCards] = PileKind::Ignored;
    rules.coverRow = CoverRow;
    rules.coveredRow = AttackRow;
    return rules;
}

inline constexpr PositionRules kDurakPositionRules = DurakPositionRules();

}  // namespace karvolint::durak
