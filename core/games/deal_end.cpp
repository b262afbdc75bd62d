#include "core/games/deal_end.h"

#include <array>

#include "core/games/catalogue.h"
#include "core/games/durak/computer.h"
#include "core/games/durak/deal.h"
#include "core/games/durak/rules.h"
#include "core/games/score_reset.h"
#include "core/sound/effects.h"
#include "core/table/sort.h"

namespace karvolint {

namespace {

using durak::AttackRow;
using durak::BeatenAttack;
using durak::BeatenCover;
using durak::CheatLog;
using durak::CoverRow;
using durak::HandCount;
using durak::HandPile;
using durak::RowCount;
using durak::Talon;

// Games from Czech on take part in the Durak family's end test with rules of their own.
constexpr GameId kFirstDurakRelative = kCzech;
constexpr GameId kLastDurakFamilyEnd = kNine;
constexpr GameId kLastPlainDurak = kCzech - 1;

constexpr int kPhraseWon = 2;
constexpr int kPhraseLost = 5;
constexpr int kPhraseDrawn = 6;
constexpr int kEffectCheatCaught = 6;
constexpr int kEffectCheatMissed = 7;

// The end message of a deal inside a match that goes on; the running scores stay.
constexpr int kDealOfMatchMessage = 27;

// The comment label is emptied and the action button shows its neutral caption.
constexpr int kNoComment = -1;
constexpr int kNeutralButton = 0;
constexpr int kCheatCheckButton = 5;
constexpr int kUnchangedButton = -1;

constexpr int kFirstMoveFoolLastPlayer = 1;

durak::DurakRules RulesOf(const GameState& state, const Settings& settings)
{
    durak::DurakRules rules = durak::DurakDealOptionsFrom(settings, state.GameId, state.GameVariant).rules;
    rules.options.ExtraPlayers = state.ExtraPlayers;
    return rules;
}

int PlayersAtTable(const GameState& state, const durak::DurakRules& rules)
{
    return state.GameId >= kFirstDurakRelative ? 2 : rules.Players();
}

// A player's only card can still beat the next uncovered attacking card, so the deal stays open
// until he has had his chance to lay it.
bool OnlyCardBeats(const durak::DurakRules& rules, const GameState& state, int player)
{
    if (player < 0 || HandCount(state, player) != 1 || durak::Uncovered(state) <= 0)
        return false;
    const CardSlot attack = PileSlot(state, AttackRow, RowCount(state, CoverRow));
    return durak::BeatsFor(rules, state, player, attack, PileSlot(state, HandPile(player), 0));
}

int PhraseOf(int result)
{
    switch (result) {
        case kResultWon:
            return kPhraseWon;
        case kResultLost:
            return kPhraseLost;
        case kResultDrawn:
            return kPhraseDrawn;
        default:
            return kNoSound;
    }
}

constexpr std::array<DealEndBranch, kGameIdCount> MakeBranches()
{
    std::array<DealEndBranch, kGameIdCount> branches{};
    for (GameId id = 0; id <= kLastPlainDurak; ++id)
        branches[static_cast<std::size_t>(id)] = &DurakDealFinding;
    return branches;
}

constexpr std::array<DealEndBranch, kGameIdCount> kBranches = MakeBranches();

void ClearPile(GameState& state, int pile)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        PileSlot(state, pile, slot) = CardSlot{};
        SlotMarkAt(state, pile, slot) = 0;
    }
    PileCountOf(state, pile) = 0;
}

// The covered and uncovered cards of the last bout go to the beaten piles before the next deal.
void DiscardTable(GameState& state)
{
    const std::array<std::pair<int, int>, 2> moves = {{{AttackRow, BeatenAttack}, {CoverRow, BeatenCover}}};
    for (const auto& [from, to] : moves) {
        for (int slot = 0; slot < RowCount(state, from); ++slot) {
            if (!SlotPresent(state, from, slot) || RowCount(state, to) >= kSlots)
                continue;
            MoveCard(state, to, RowCount(state, to), from, slot);
            ++PileCountOf(state, to);
        }
        ClearPile(state, from);
    }
}

}  // namespace

DealEndBranch DealEndBranchOf(GameId gameId)
{
    if (gameId < 0 || gameId > kLastGameId)
        return nullptr;
    return kBranches[static_cast<std::size_t>(gameId)];
}

DealFinding DurakDealFinding(const GameState& state, const DealEndInput& input)
{
    const Settings& settings = *input.settings;
    const GameId game = state.GameId;
    const durak::DurakRules rules = RulesOf(state, settings);
    const int players = PlayersAtTable(state, rules);
    const int user = HandCount(state, kUser);
    int computers = 0;
    int first = 1;
    bool firstFound = false;
    for (int p = 1; p < players; ++p) {
        computers += HandCount(state, p);
        if (!firstFound && HandCount(state, p) > 0) {
            first = p;
            firstFound = true;
        }
    }
    const bool relative = game >= kFirstDurakRelative;
    if (input.circling) {
        // Nobody can get out of a deal that goes round in circles; whoever attacked last did so
        // by chance, so the last-card rule does not apply.
        DealFinding finding;
        finding.over = true;
        finding.result = kResultDrawn;
        finding.phrase = PhraseOf(finding.result);
        return finding;
    }
    if (RowCount(state, Talon) > 0 && !rules.options.Shustry && user < kSlots && game != kCzech &&
        game != kNine)
        return {};

    DealFinding finding;
    finding.over = true;
    if (user == 0 &&
        (computers > 1 || (computers == 1 && (relative || !OnlyCardBeats(rules, state, first))))) {
        finding.result = kResultWon;
    } else if (user >= kSlots || (relative && HandCount(state, 1) == 0 && user > 0)) {
        finding.result = kResultLost;
    } else if (!relative && computers == 0 &&
               (user > 1 || (user == 1 && !OnlyCardBeats(rules, state, kUser)))) {
        finding.result = kResultLost;
    } else if (user == 0 && computers == 0) {
        finding.result = kResultDrawn;
    } else {
        return {};
    }

    if (rules.variant.discard == durak::DiscardRule::DefenderScores)
        finding.result = durak::PointResult(rules, state);
    // Without draws the last attacker takes the deal. With more than two players TurnPlayer may name
    // any computer, and every computer's last attack is the user's loss.
    if (finding.result == kResultDrawn && settings.LastCardGame)
        finding.result = state.TurnPlayer == kUser ? kResultWon : kResultLost;

    finding.phrase = PhraseOf(finding.result);
    if (finding.result == kResultLost && durak::CheatCheckDue(rules, game, input.netRole != -1)) {
        finding.count = false;
        finding.cheatCheck = true;
    }
    return finding;
}

NextLeader NextDurakLeader(int result, int players, int firstMoveFool)
{
    NextLeader leader;
    if (players > 2 && result == kResultLost)
        leader.turnPlayer = firstMoveFool == kFirstMoveFoolLastPlayer ? players - 1 : 1;
    else if (result == kResultWon || result == kResultLost)
        leader.turnPlayer = result;
    leader.keepLeader = result == kResultDrawn ? 0 : 1;
    return leader;
}

DealEnd::DealEnd(const SettingsStore& store, StoreMemory& memory) : store_(store), memory_(memory) {}

DealEndHook DealEnd::Hook()
{
    return [this](GameState& state, Stage& stage, EndAsk ask) { return Check(state, stage, 0, ask); };
}

void DealEnd::ShowEnd(GameState& state, Stage& stage, int message, int mode, int phrase, int effect)
{
    stage.DealOver();
    if (openHands)
        openHands();
    state.StatusCode = kNoComment;
    state.ButtonCode = kNeutralButton;
    stage.Frame(state);
    stage.Caption(kNoComment, kNeutralButton);
    if (effect != kNoSound || phrase != kNoSound)
        stage.Sound(effect, phrase);
    stage.Message(message, kNoMessagePrefix, mode);
}

bool DealEnd::Check(GameState& state, Stage& stage, int arg, EndAsk ask)
{
    if (cheatCheckRunning_ || pending_.over)
        return pending_.over;
    const DealEndBranch branch = DealEndBranchOf(state.GameId);
    if (branch == nullptr)
        return false;
    const DealFinding finding = branch(state, {&memory_.settings, netRole, arg, ask == EndAsk::Circling});
    if (!finding.over)
        return false;
    if (finding.count) {
        const IqGame game = IqGameOf(state.GameId, state.GameVariant, memory_.settings);
        lastStore_ = CountResult(store_, memory_, game, finding.result, {netScore, state.CleanGame, false});
    }
    const int message = finding.message >= 0 ? finding.message : kFirstResultMessage + finding.result;
    const int mode = !finding.cheatCheck && state.CleanGame == 0 ? kMessageResultNotCounted : kMessageResult;
    ShowEnd(state, stage, message, mode, finding.phrase, kNoSound);
    pending_ = finding;
    pending_.message = message;
    pendingGame_ = state.GameId;
    return true;
}

EndFollowUp DealEnd::Answer(GameState& state, Stage& stage, int choice)
{
    if (!pending_.over)
        return EndFollowUp::None;
    const DealFinding finding = pending_;
    pending_ = DealFinding{};
    if (cheatCheckRunning_) {
        cheatCheckRunning_ = false;
        return choice == kEndNewGame ? EndFollowUp::NewDeal : EndFollowUp::None;
    }
    if (choice != kEndNewGame)
        return EndFollowUp::None;
    const bool durakFamily = pendingGame_ >= 0 && pendingGame_ <= kLastDurakFamilyEnd;
    if (pendingGame_ < kFirstDurakRelative) {
        DiscardTable(state);
        if (openHands)
            openHands();
        stage.Frame(state);
    }
    if (durakFamily && netRole != 0) {
        const durak::DurakRules rules = RulesOf(state, memory_.settings);
        const NextLeader leader =
            NextDurakLeader(finding.result, PlayersAtTable(state, rules), memory_.settings.FirstMoveFool);
        state.TurnPlayer = leader.turnPlayer;
        state.KeepLeader = leader.keepLeader;
    }
    if (finding.cheatCheck && netRole == -1)
        return EndFollowUp::CheatCheck;
    if (finding.message != kDealOfMatchMessage) {
        if (const GameEntry* entry = FindGame(pendingGame_))
            ApplyScoreReset(state, entry->scoreReset, memory_.settings);
    }
    return EndFollowUp::NewDeal;
}

void DealEnd::StartCheatCheck(GameState& state, Stage& stage)
{
    const durak::DurakRules rules = RulesOf(state, memory_.settings);
    for (int pile = 0; pile < kPiles; ++pile) {
        if (pile != CheatLog)
            ClearPile(state, pile);
    }
    state.PlayerTrump.fill(kNoTrump);
    Deck deck;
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
    if (!cheatCheckRunning_ || pending_.over || slot < 0 || slot >= HandCount(state, kUser) ||
        !SlotPresent(state, hand, slot) || RowCount(state, AttackRow) >= kSlots) {
        return false;
    }
    const durak::DurakRules rules = RulesOf(state, memory_.settings);
    const CardSlot card = PileSlot(state, hand, slot);
    MoveCard(state, AttackRow, RowCount(state, AttackRow), hand, slot);
    ++PileCountOf(state, AttackRow);
    SortHand(state, hand, SortOptionsFrom(memory_.settings));
    ++picks_;
    const durak::CheatCheckResult picked = durak::CheatCheckPick(state, rules, card, picks_);
    if (picked.answer == durak::CheatCheckAnswer::Miss) {
        state.StatusCode = picked.comment;
        stage.Frame(state);
        stage.Caption(picked.comment, kUnchangedButton);
        return false;
    }
    const bool caught = picked.answer == durak::CheatCheckAnswer::Hit;
    if (!caught) {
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
    pending_ = DealFinding{true, result, message, true, false, kNoSound};
    pendingGame_ = state.GameId;
    return true;
}

}  // namespace karvolint
