/*
 * Decides when a deal is over and carries it through to the result box. Check asks the game's own
 * end branch, counts the result or keeps a record, shows the end on the stage and stores the
 * finding in pending_. Answer later takes that finding, lets the game prepare its next deal,
 * resets running scores and says what the window does next. For a cheating Durak opponent,
 * StartCheatCheck and CheatCheckPick replace the new deal with a guessing round. That round ends
 * through the same pending_ and Answer path.
 */
#include "core/games/deal_end.h"

#include <array>

#include "core/games/catalogue.h"
#include "core/games/durak/computer.h"
#include "core/games/durak/deal.h"
#include "core/games/durak/deal_end.h"
#include "core/games/durak/rules.h"
#include "core/games/score_reset.h"
#include "core/sound/effects.h"
#include "core/table/sort.h"

namespace karvolint {

namespace {

using durak::AttackRow;
using durak::CheatLog;
using durak::HandCount;
using durak::HandPile;
using durak::RowCount;

constexpr int kPhraseWonVoice = 2;
constexpr int kPhraseLostVoice = 5;
constexpr int kPhraseDrawnVoice = 6;

constexpr int kEffectCheatCaught = 6;
constexpr int kEffectCheatMissed = 7;

// The end message of a deal inside a match that goes on; the running scores stay.
constexpr int kDealOfMatchMessage = 27;

// The comment label is emptied and the action button shows its neutral caption.
constexpr int kNoComment = -1;
constexpr int kNeutralButton = 0;
constexpr int kCheatCheckButton = 5;
constexpr int kUnchangedButton = -1;

}  // namespace

// Any other result, such as 3, gets kNoSound, so ShowEnd plays nothing for it unless an effect is
// set.
int ResultPhrase(int result)
{
    switch (result) {
        case kResultWon:
            return kPhraseWonVoice;
        case kResultLost:
            return kPhraseLostVoice;
        case kResultDrawn:
            return kPhraseDrawnVoice;
        default:
            return kNoSound;
    }
}

// Every one of the kSlots slots and marks is reset, not just the first PileCountOf ones, so no
// stale card lingers past the count.
void ClearPile(GameState& state, int pile)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        PileSlot(state, pile, slot) = CardSlot{};
        SlotMarkAt(state, pile, slot) = 0;
    }
    PileCountOf(state, pile) = 0;
}

// GameRow returns a row for any id, so an out-of-range or unassigned game yields nullptr here
// rather than a crash.
DealEndBranch DealEndBranchOf(GameId gameId)
{
    const GameEntry& game = GameRow(gameId);
    return game.ops != nullptr ? game.ops->dealEnd : nullptr;
}

DealEnd::DealEnd(const SettingsStore& store, StoreMemory& memory) : store_(store), memory_(memory) {}

// The lambda captures this, so this DealEnd must outlive every engine holding the hook; arg is
// always 0.
DealEndHook DealEnd::Hook()
{
    return [this](GameState& state, Stage& stage, EndAsk ask) { return Check(state, stage, 0, ask); };
}

void DealEnd::ShowEnd(GameState& state, Stage& stage, int message, int mode, int phrase, int effect,
                      bool celebrate)
{
    // Hands are opened and the comment and button are reset before Frame, so the final picture
    // shows the opponents' cards with a neutral caption.
    stage.DealOver();
    if (openHands)
        openHands();
    state.StatusCode = kNoComment;
    state.ButtonCode = kNeutralButton;
    stage.Frame(state);
    stage.Caption(kNoComment, kNeutralButton);
    if (effect != kNoSound || phrase != kNoSound)
        stage.Sound(effect, phrase);
    // The result box waits until the celebration of a solved patience has ended.
    if (celebrate)
        stage.Victory();
    stage.Message(message, kNoMessagePrefix, mode);
}

bool DealEnd::Check(GameState& state, Stage& stage, int arg, EndAsk ask)
{
    // While a result waits for its answer, a repeated ask returns true without counting it twice.
    // During a running cheat check, an ask returns false.
    if (cheatCheckRunning_ || pending_.over)
        return pending_.over;
    const DealEndBranch branch = DealEndBranchOf(state.GameId);
    if (branch == nullptr)
        return false;
    const DealFinding finding = branch(state, {&memory_.settings, netRole, arg, ask == EndAsk::Circling});
    if (!finding.over)
        return false;
    // A finding with count false, such as a loss waiting for the cheat check, leaves the
    // statistics alone.
    if (finding.count) {
        const IqGame game = IqGameOf(state.GameId, state.GameVariant, memory_.settings);
        lastStore_ = CountResult(store_, memory_, game, finding.result, {netScore, state.CleanGame, false});
    }
    bool celebrate = finding.victory;
    // The celebration plays for a solved patience or for a score that beats the variant's record.
    if (finding.record >= 0) {
        bool improved = false;
        lastStore_ = KeepRecord(store_, memory_, state.GameId, state.GameVariant, finding.record, improved);
        celebrate = celebrate || improved;
    }
    // A message of -1 means 4 + result, so result 2 gives message 6.
    const int message = finding.message >= 0 ? finding.message : kFirstResultMessage + finding.result;
    // The not-counted picture shows when CleanGame is 0, except for a loss that waits for the
    // cheat check, which is counted later. nextDealAtOnce overrides both modes.
    int mode = !finding.cheatCheck && state.CleanGame == 0 ? kMessageResultNotCounted : kMessageResult;
    if (finding.nextDealAtOnce)
        mode = kMessageNextDealAtOnce;
    ShowEnd(state, stage, message, mode, finding.phrase, finding.effect, celebrate);
    pending_ = finding;
    // The resolved message is kept so Answer can compare it with kDealOfMatchMessage.
    pending_.message = message;
    pendingGame_ = state.GameId;
    return true;
}

EndFollowUp DealEnd::Answer(GameState& state, Stage& stage, int choice)
{
    if (!pending_.over)
        return EndFollowUp::None;
    const DealFinding finding = pending_;
    // Pending is cleared before anything else, so a second answer to the same box returns None.
    pending_ = DealFinding{};
    if (cheatCheckRunning_) {
        // Ending a cheat check's box only ends the check. No game hook runs and no scores reset;
        // only New gives a new deal.
        cheatCheckRunning_ = false;
        return choice == kEndNewGame ? EndFollowUp::NewDeal : EndFollowUp::None;
    }
    if (choice != kEndNewGame)
        return EndFollowUp::None;
    const GameEntry& game = GameRow(pendingGame_);
    if (game.ops != nullptr && game.ops->beforeNextDeal != nullptr)
        game.ops->beforeNextDeal(state, stage, finding, NextDealInput{&memory_.settings, netRole, openHands});
    // The cheat check starts only without a network game, and it comes after the game's
    // beforeNextDeal hook.
    if (finding.cheatCheck && netRole == -1)
        return EndFollowUp::CheatCheck;
    // Running scores reset unless the deal belongs to a continuing match or keepScores is set.
    if (finding.message != kDealOfMatchMessage && !finding.keepScores) {
        if (const GameEntry* entry = FindGame(pendingGame_))
            ApplyScoreReset(state, entry->scoreReset, memory_.settings);
    }
    return EndFollowUp::NewDeal;
}

void DealEnd::StartCheatCheck(GameState& state, Stage& stage)
{
    const durak::DurakRules rules = durak::RulesOfTable(state, memory_.settings);
    for (int pile = 0; pile < kPiles; ++pile) {
        // CheatLog survives the clearing because CheatCheckPick reads its record of the deal.
        if (pile != CheatLog)
            ClearPile(state, pile);
    }
    state.PlayerTrump.fill(kNoTrump);
    Deck deck;
    // After the cut, only present cards are copied into the user's hand, so the hand count is the
    // number of cards in the cut deck.
    CutDeck(deck, rules.LowestRank());
    int slot = 0;
    for (const CardSlot& card : deck.slots) {
        if (card.present != 0)
            PileSlot(state, HandPile(kUser), slot++) = card;
    }
    PileCountOf(state, HandPile(kUser)) = slot;
    SortHand(state, HandPile(kUser), SortOptionsFrom(memory_.settings));
    state.StatusCode = durak::CheatCheckStartComment(rules);
    state.ButtonCode = kCheatCheckButton;
    stage.Frame(state);
    stage.Caption(state.StatusCode, state.ButtonCode);
    cheatCheckRunning_ = true;
    picks_ = 0;
}

bool DealEnd::CheatCheckPick(GameState& state, Stage& stage, int slot)
{
    const int hand = HandPile(kUser);
    // A pick is refused outside a running check, after it has ended, for an empty or out-of-range
    // slot, or when the attack row is full.
    if (!cheatCheckRunning_ || pending_.over || slot < 0 || slot >= HandCount(state, kUser) ||
        !SlotPresent(state, hand, slot) || RowCount(state, AttackRow) >= kSlots) {
        return false;
    }
    const durak::DurakRules rules = durak::RulesOfTable(state, memory_.settings);
    const CardSlot card = PileSlot(state, hand, slot);
    // The card goes to the end of the attack row. The count is raised only after the move, which
    // uses the old count as the target slot.
    MoveCard(state, AttackRow, RowCount(state, AttackRow), hand, slot);
    ++PileCountOf(state, AttackRow);
    SortHand(state, hand, SortOptionsFrom(memory_.settings));
    ++picks_;
    const durak::CheatCheckResult picked = durak::CheatCheckPick(state, rules, card, picks_);
    // A miss only updates the comment, and the check goes on with the next pick.
    if (picked.answer == durak::CheatCheckAnswer::Miss) {
        state.StatusCode = picked.comment;
        stage.Frame(state);
        stage.Caption(picked.comment, kUnchangedButton);
        return false;
    }
    const bool caught = picked.answer == durak::CheatCheckAnswer::Hit;
    if (!caught) {
        // When the cheat is not caught, the computer's hand is replaced by the evidence, capped at
        // kSlots cards.
        const std::vector<CardSlot> evidence = durak::CheatCheckEvidence(state, rules);
        const int computer = HandPile(1);
        ClearPile(state, computer);
        for (std::size_t i = 0; i < evidence.size() && i < kSlots; ++i)
            PileSlot(state, computer, static_cast<int>(i)) = evidence[i];
        PileCountOf(state, computer) = static_cast<int>(std::min<std::size_t>(evidence.size(), kSlots));
    }
    // The check has settled who led the deal's last word: the next deal keeps that leader.
    state.TurnPlayer = picked.nextTurnPlayer;
    state.KeepLeader = 1;
    const int result = caught ? kResultWon : kResultLost;
    const IqGame game = IqGameOf(state.GameId, state.GameVariant, memory_.settings);
    lastStore_ = CountResult(store_, memory_, game, result, {nullptr, state.CleanGame, true});
    const int mode = state.CleanGame == 0 ? kMessageResultNotCounted : kMessageResult;
    const int message = caught ? kCheatCaughtMessage : kCheatMissedMessage;
    ShowEnd(state, stage, message, mode, kNoSound, caught ? kEffectCheatCaught : kEffectCheatMissed);
    // cheatCheckRunning_ stays true, so Check keeps answering true and Answer both ends the check
    // and clears this finding.
    pending_ = DealFinding{true, result, message, true, false, kNoSound};
    pendingGame_ = state.GameId;
    return true;
}

}  // namespace karvolint
