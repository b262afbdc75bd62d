/*
 * Turns the result code of a flow step into the status comment and action button that the table
 * shows. CaptionFor picks the pair from the result and the table's counts, and SetStatusFromResult
 * stores it in the game state and hands it to the stage.
 */
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak {

namespace {

// The comments of the status label that the flow sets.
constexpr int kCommentNone = 0;
constexpr int kCommentCover = 1;
constexpr int kCommentTakes = 2;
constexpr int kCommentThrowMore = 3;
constexpr int kCommentTakesMayAdd = 4;
constexpr int kCommentFirstBoutFull = 5;
constexpr int kCommentDefenderEmpty = 6;
constexpr int kCommentCovered = 7;
constexpr int kCommentWaitPartner = 13;
// A full first attack: five cards, all covered.
constexpr int kFirstBoutFullCards = 5;
// Attacking cards that already reach the end of a first attack, one deck or two.
constexpr int kFullAttack = 4;
constexpr int kFullAttackTwoDecks = 8;

struct Caption {
    int status = kCommentNone;
    int button = kButtonNeutral;
};

// A covered table gets a comment chosen by sub-variant, defender's hand and first bout; any result
// not listed gets no comment and the neutral button.
Caption CaptionFor(const FlowContext& flow, int result, int defender, int limit)
{
    const GameState& state = flow.state;
    const int attacking = flow_steps::Attacking(state);
    const int covers = flow_steps::Covers(state);
    const int defenderCards = defender >= 0 && defender < kPlayers ? HandCount(state, defender) : 0;
    // Room is left while the uncovered cards are fewer than the defender's hand: 4 attacking, 2
    // covered and 3 cards in hand give 2 < 3. A defender outside the seats counts as holding 0
    // cards, so no room is left.
    const bool roomLeft = attacking - covers < defenderCards;
    switch (result) {
        case kResultUserCovers:
            return {kCommentCover, kButtonTake};
        case kResultCovered:
            if (flow.rules.subVariant == kPlain)
                return {kCommentCovered, kButtonDiscard};
            if (defenderCards == 0)
                return {kCommentDefenderEmpty, kButtonDiscard};
            if (state.FirstBoutDone == 0 && attacking == kFirstBoutFullCards && covers == kFirstBoutFullCards)
                return {kCommentFirstBoutFull, kButtonDiscard};
            // ThrowMore needs at least one cover and an attack still short of the caller's limit.
            if (roomLeft)
                return {covers > 0 && attacking != limit ? kCommentThrowMore : kCommentCovered,
                        kButtonDiscard};
            // Covered with no room left: no comment and the neutral button.
            return {};
        case kResultLaid:
            return {kCommentCovered, kButtonDiscard};
        case kResultTakes: {
            const int full =
                flow.rules.variant.talon == TalonRule::TwoDecks ? kFullAttackTwoDecks : kFullAttack;
            // The user may still add only when the sub-variant allows it, he holds a card, the
            // attack is not full with nothing covered, the defender has room, and BeatLastCover is
            // not the throw-in rule.
            const bool mayAdd = flow.rules.subVariant > kPlain && HandCount(state, kUser) > 0 &&
                                (attacking != full || covers > 0) && roomLeft &&
                                flow.rules.variant.throwIn != ThrowInRule::BeatLastCover;
            return {mayAdd ? kCommentTakesMayAdd : kCommentTakes, kButtonLetTake};
        }
        case kResultDiscardWaits:
            return {kCommentNone, kButtonDiscard};
        case kResultWaitPartner:
            return {kCommentWaitPartner, kButtonWaitPartner};
        default:
            return {};
    }
}

}  // namespace

void SetStatusFromResult(FlowContext& flow, int result, int defender, int limit)
{
    const Caption caption = CaptionFor(flow, result, defender, limit);
    flow.state.StatusCode = caption.status;
    flow.state.ButtonCode = caption.button;
    flow.stage.Caption(caption.status, caption.button);
}

}  // namespace karvolint::durak
