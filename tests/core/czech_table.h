#pragma once
// A Czech Durak position written with card names, with the game's engine around it recording every
// cue: the fixture of the Czech scenario tests. Cards go into their piles in the order written (the
// talon bottom card first, the line's first card first); the hands are sorted by the engine as it
// plays, so hands are compared as sets of cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/games/durak/czech/engine.h"
#include "core/games/durak/czech/rules.h"
#include "core/games/game_ids.h"
#include "core/persist/settings.h"
#include "core/persist/statistics.h"
#include "core/table/card_names.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::durak::czech::testing {

// The names of a list of cards, ordered by card code, so that two hands compare as sets.
inline std::string SortedNames(std::vector<CardSlot> cards)
{
    std::sort(cards.begin(), cards.end(), [](CardSlot a, CardSlot b) { return CardCode(a) < CardCode(b); });
    std::string names;
    for (const CardSlot& card : cards)
        names += (names.empty() ? "" : " ") + CardName(card);
    return names;
}

inline std::string SortedNames(std::string_view names)
{
    return SortedNames(CardsFromNames(names));
}

// The cards of a pile in slot order.
inline std::string PileNames(const GameState& state, int pile)
{
    std::string names;
    for (int i = 0; i < state.PileCount[static_cast<std::size_t>(pile)]; ++i)
        names += (names.empty() ? "" : " ") + CardName(PileSlot(state, pile, i));
    return names;
}

class CzechTable : public ::testing::Test {
public:
    // Public, so that the position can be written as one chain of calls.
    CzechTable() : stage_([](const GameState&, Scene&) {}) { state_->GameId = kCzech; }

    // ---- The position ----

    CzechTable& Variant(int subVariant)
    {
        state_->GameVariant = subVariant;
        return *this;
    }
    CzechTable& Pile(int pile, std::string_view names)
    {
        const std::vector<CardSlot> cards = CardsFromNames(names);
        for (int i = 0; i < kSlots; ++i)
            PileSlot(*state_, pile, i) = CardSlot{};
        for (std::size_t i = 0; i < cards.size(); ++i)
            PileSlot(*state_, pile, static_cast<int>(i)) = cards[i];
        PileCountOf(*state_, pile) = static_cast<int>(cards.size());
        return *this;
    }
    CzechTable& Hand(int player, std::string_view names) { return Pile(HandPile(player), names); }
    // The line, first card played first; the log copies it and the suit to follow is the top card's.
    CzechTable& OnLine(std::string_view names)
    {
        Pile(Line, names);
        Pile(PlayLog, names);
        const int line = state_->PileCount[Line];
        SetSuitToFollow(*state_, line > 0 ? SlotSuit(*state_, Line, line - 1) : kNoTrump);
        return *this;
    }
    // Bottom card first, top card (drawn next) last.
    CzechTable& TalonCards(std::string_view names) { return Pile(Talon, names); }
    CzechTable& Follow(int suit)
    {
        SetSuitToFollow(*state_, suit);
        return *this;
    }
    CzechTable& Turn(int player)
    {
        state_->TurnPlayer = player;
        return *this;
    }
    CzechTable& Computer(int style, int level = 2, int sharper = 0)
    {
        settings_.StyleGame1 = static_cast<std::int16_t>(style);
        settings_.Level1 = static_cast<std::int16_t>(level);
        settings_.LevelSharper1 = static_cast<std::int16_t>(sharper);
        return *this;
    }
    CzechTable& Scores(int user, int computer)
    {
        state_->PlayerScore[0] = user;
        state_->PlayerScore[1] = computer;
        return *this;
    }

    // ---- The engine ----

    GameEngine& Engine()
    {
        if (!engine_) {
            EngineDeps deps{*state_, settings_, rng_, stage_, run_};
            deps.network = network_;
            deps.beforeUserMove = [this](const GameState&) { ++snapshots_; };
            deps.minutesRunning = [this] { return minutes_; };
            engine_ = MakeCzechEngine(deps);
        }
        return *engine_;
    }
    // Takes the written position up as the window takes up a restored one.
    GameEngine& Resume()
    {
        Engine().Resume();
        return *engine_;
    }
    CzechRules Rules() const { return CzechRulesOf(*state_, settings_); }

    int Slot(int player, const char* name) const
    {
        const CardSlot card = CardFromName(name);
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(HandPile(player))]; ++i) {
            if (SameCard(PileSlot(*state_, HandPile(player), i), card))
                return i;
        }
        ADD_FAILURE() << name << " is not in hand " << player;
        return kNoSlot;
    }
    void Click(const char* name) { Engine().PlaySlot(Slot(kUser, name), false); }
    void Press() { Engine().PressButton(); }

    std::string HandOf(int player) const
    {
        std::vector<CardSlot> cards;
        const int hand = HandPile(player);
        for (int i = 0; i < state_->PileCount[static_cast<std::size_t>(hand)]; ++i)
            cards.push_back(PileSlot(*state_, hand, i));
        return SortedNames(cards);
    }
    std::string LineCards() const { return PileNames(*state_, Line); }
    std::string TalonNames() const { return PileNames(*state_, Talon); }

    int CountCues(CueKind kind) const
    {
        return static_cast<int>(std::count_if(stage_.Cues().begin(), stage_.Cues().end(),
                                              [kind](const Cue& cue) { return cue.Kind() == kind; }));
    }
    int CountPauses(int ms) const
    {
        return static_cast<int>(std::count_if(
            stage_.Cues().begin(), stage_.Cues().end(),
            [ms](const Cue& cue) { return cue.Kind() == CueKind::Pause && cue.As<PauseCue>().ms == ms; }));
    }
    int CountSounds(int effect) const
    {
        return static_cast<int>(
            std::count_if(stage_.Cues().begin(), stage_.Cues().end(), [effect](const Cue& cue) {
                return cue.Kind() == CueKind::Sound && cue.As<SoundCue>().effect == effect;
            }));
    }
    // The suit shown by the last phase of a blinking suit, kNoSlot when nothing blinked.
    int LastBlinkedSuit() const
    {
        for (auto cue = stage_.Cues().rbegin(); cue != stage_.Cues().rend(); ++cue) {
            if (cue->Kind() == CueKind::Blink)
                return cue->As<BlinkCue>().picture;
        }
        return kNoSlot;
    }
    // The last caption recorded, as (status, button).
    std::pair<int, int> LastCaption() const { return karvolint::testing::LastCaptionOf(stage_); }

    GameState& State() { return *state_; }

    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
    Rng rng_{1};
    Stage stage_;
    RunMemory run_;
    bool network_ = false;
    int minutes_ = 0;
    int snapshots_ = 0;
    std::unique_ptr<GameEngine> engine_;
};

}  // namespace karvolint::durak::czech::testing
