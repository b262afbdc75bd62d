/*
 * Starts a deal in a fixed order: CanDeal vets the catalogue entry, then the flags, markers and
 * table are reset, the deck is shuffled either by number or by the settings, the game's own deal
 * op lays out the cards, and the pile counts are rebuilt from what it left. What the window must
 * do afterwards is returned as cues, in the order they were pushed. GameLasted is a separate
 * timing test on the game already started.
 */
#include "core/table/new_deal.h"

#include <cmath>

#include "core/games/catalogue.h"
#include "core/table/deal_context.h"

namespace karvolint {

namespace {

void ResetFlags(GameState& state, const NewDealInputs& inputs)
{
    state.GameOnTable = true;
    state.RestartAvailable = true;
    state.SaveAvailable = true;
    state.NewDealNeeded = false;
    state.UndoAvailable = false;
    state.VictoryAnimation = false;
    state.SharperArrangement = false;
    // An open card-tracking window makes the deal unclean: 0 when it is open, 1 otherwise.
    state.CleanGame = inputs.assistantOpen ? 0 : 1;
}

void ResetMarkers(GameState& state)
{
    state.JokerSlot.fill(kNoSlot);
    state.SelectedPile = kNoSlot;
    state.SelectedSlot = kNoSlot;
    state.ChoiceState = kNoSlot;
    state.PanelMessage = kNoSlot;
    state.PlayerTrump.fill(kNoTrump);
    state.MoveCounter.fill(0);
}

void ClearTable(GameState& state)
{
    // Games flagged keepsGameTable carry their GameTable over into the new deal; all other games
    // start it from zeros.
    if (!GameRow(state.GameId).table.keepsGameTable)
        state.GameTable.fill(0);
    for (PileMarks& marks : state.SlotMark)
        marks.fill(0);
    state.PileCount.fill(0);
    for (Pile& pile : state.Piles)
        pile.fill(CardSlot{});
}

}  // namespace

bool CanDeal(int gameId, int gameVariant)
{
    const GameEntry* entry = FindGame(gameId);
    return entry != nullptr && entry->ops != nullptr && entry->ops->deal != nullptr &&
           entry->HasVariant(gameVariant);
}

NewDealResult NewDeal(GameState& state, const Settings& settings, Rng& rng, DealSession& session,
                      const NewDealInputs& inputs)
{
    NewDealResult result;
    // Nothing has been touched yet, so a refused game comes back with no cues and dealt false.
    if (!CanDeal(state.GameId, state.GameVariant))
        return result;
    result.cues.push_back(DealCue::ComputeLayout);
    ResetFlags(state, inputs);
    result.cues.push_back(DealCue::AllowTableShortcuts);
    ResetMarkers(state);
    ClearTable(state);

    DealContext context{settings, rng, inputs.seed};
    if (GameRow(state.GameId).table.numberedDeals)
        ShuffleByNumber(state, context);
    else
        ShuffleWithSettings(state, context);
    // CanDeal above has already checked that the entry, its ops and its deal op exist.
    FindGame(state.GameId)->ops->deal(state, context);
    state.CardsInPlayCount = CardsInPlay(state.GameId, state.GameVariant, settings);
    // Every game leaves its counts equal to its cards, whatever its deal counted along the way.
    RecountPiles(state);

    result.cues.push_back(DealCue::RefreshStatistics);
    result.cues.push_back(DealCue::SaveRestartSnapshot);
    if (!inputs.networkGame)
        result.cues.push_back(DealCue::ShowDeal);
    ++session.dealsDealt;
    // The counter is raised before this test, so the session's first deal never asks the
    // card-tracking window to restart.
    if (session.dealsDealt > 1 && inputs.assistantOpen)
        result.cues.push_back(DealCue::RestartAssistant);
    result.dealt = true;
    return result;
}

bool GameLasted(const GameState& state, double nowFractionOfDay)
{
    constexpr double kMinutesPerDay = 24.0 * 60.0;
    constexpr int kMinutesPerHour = 60;
    constexpr int kLastingMinutes = 2;
    if (!state.UndoAvailable)
        return false;
    // A negative difference means midnight has passed: a start of 0.99 and a now of 0.01 give 0.02
    // of a day, which is 28.8 minutes, floored to 28.
    double elapsed = nowFractionOfDay - state.GameStartTime;
    if (elapsed < 0.0)
        elapsed += 1.0;
    // The tiny addend stops a whole minute whose product lands just under it from being floored
    // one short. Only the minutes modulo 60 count, so 61 minutes gives 1 and false, while 65 gives
    // 5 and true.
    const auto minutes = static_cast<long long>(std::floor(elapsed * kMinutesPerDay + 1e-9));
    return minutes % kMinutesPerHour >= kLastingMinutes;
}

}  // namespace karvolint
