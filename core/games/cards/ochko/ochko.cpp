// Ochko at the table: the talon level with the table, the points panel with its three buttons, the
// computer's cards face up once they are shown, and the end of a deal.

#include <string>

#include "core/games/cards/card_table.h"
#include "core/games/cards/deals.h"
#include "core/games/cards/game_ops.h"
#include "core/games/cards/ochko/engine.h"
#include "core/games/cards/ochko/rules.h"
#include "core/games/deal_end.h"
#include "core/persist/after_restore.h"
#include "core/sound/effects.h"
#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

using ochko::OchkoButton;
using ochko::Phase;

constexpr int kTextOchkoPoints = 382;
constexpr int kFirstButtonText = 12;

void LayoutOchko(GameState& state, TableLayout& layout, const LayoutInputs& inputs)
{
    LayoutTalon(state, layout, inputs, TalonShape::Level);
}

void DrawOchko(ScenePen& pen)
{
    CardTableLook look = TwoHandedLook();
    // The talon closes up as cards are drawn from anywhere in it, so every slot is part of the stack.
    look.talonFirst = 0;
    if (ochko::PhaseOf(pen.state) == Phase::Decided)
        look.computerHand = HandFace::Up;
    DrawCardTable(pen, look);
}

// The computer's points stay hidden until its cards are shown; the buttons follow the phase, and
// the panel goes once the cards are shown.
void OchkoPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs&, PointsCaptions& p)
{
    p.labelPoints = Text(texts, kTextOchkoPoints);
    const Phase phase = ochko::PhaseOf(state);
    if (phase != Phase::Decided)
        // A whole string is moved in: GCC 12 misreads copying a literal over this member as an
        // overlapping copy (its -Wrestrict false positive) and stops a build with warnings as errors.
        p.labelComp1 = std::string(1, '?');
    for (int i = 0; i < ochko::kOchkoButtons; ++i)
        p.buttons[static_cast<std::size_t>(i)] = Text(texts, kFirstButtonText + i);
    p.buttonCount = ochko::kOchkoButtons;
    p.buttonStates = true;
    const auto enable = [&p](OchkoButton button, bool on) {
        p.buttonEnabled[static_cast<std::size_t>(button)] = on;
    };
    enable(OchkoButton::Draw, phase == Phase::UserDraws && !ochko::DrawClosed(state));
    enable(OchkoButton::Stand, phase == Phase::UserDraws);
    enable(OchkoButton::Show, phase == Phase::ComputerDrew);
    p.buttonVisible.fill(phase != Phase::Decided);
}

void RestoreOchko(GameState&, AfterRestore& after)
{
    after.refresh = RestoreRefresh::OchkoButtons;
}

int OchkoCardsInPlay(GameVariant, const Settings& settings)
{
    return OchkoDeckInUse(settings);
}

// A deal is over once the cards are shown (or the dealt cards decided it at once).
DealFinding OchkoDealFinding(const GameState& state, const DealEndInput& input)
{
    if (ochko::PhaseOf(state) != Phase::Decided || input.settings == nullptr)
        return {};
    DealFinding finding;
    finding.over = true;
    finding.result = ochko::ShowdownResult(ochko::OchkoRulesOf(*input.settings), state);
    finding.phrase = kNoSound;
    switch (finding.result) {
        case kResultWon:
            finding.message = ochko::kMessageWon;
            finding.effect = ochko::kEffectWon;
            break;
        case kResultLost:
            finding.message = ochko::kMessageLost;
            finding.effect = ochko::kEffectLost;
            break;
        default:
            finding.message = ochko::kMessageDrawn;
            finding.effect = ochko::kEffectDrawn;
            break;
    }
    return finding;
}

}  // namespace

constexpr GameOps kOchkoOps = [] {
    GameOps ops;
    ops.deal = DealOchko;
    ops.layout = LayoutOchko;
    ops.scene = DrawOchko;
    ops.hitTest = HitUserHand;
    ops.dealShow = ShowStyledDealWholeTalon;
    ops.engine = ochko::MakeOchkoEngine;
    ops.dealEnd = OchkoDealFinding;
    ops.cardsInPlay = OchkoCardsInPlay;
    ops.points = OchkoPoints;
    ops.restore = RestoreOchko;
    return ops;
}();

}  // namespace karvolint::cards
