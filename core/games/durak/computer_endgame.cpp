// Player 1's lead in a two-player game once the talon is empty. Both hands are open to the
// decision: the user's cards are looked at sorted like a computer hand (trumps first, then by
// rank), and each row of the table below is a case of player 1's and the user's card counts.

#include <algorithm>
#include <array>

#include "core/games/durak/computer.h"

namespace karvolint::durak {

namespace {

// Player 1 is the computer that leads; its trump suit is read from PlayerTrump.
constexpr int kLeader = 1;
// Piled Durak uses the table only once player 1 holds no more cards than this.
constexpr int kPiledTableCards = 6;

// A snapshot for one decision. r_ is player 1's hand count and s_ the number of the user's present
// cards, copied into user_ and sorted; style_ and level_ gate which table rows apply.
class Endgame {
public:
    Endgame(const GameState& state, const DurakRules& rules)
        : state_(state), trump_(state.PlayerTrump[kLeader])
    {
        // r_ is taken from HandCount without checking presence, whereas s_ counts only present
        // user cards.
        r_ = HandCount(state, kLeader);
        s_ = 0;
        for (int i = 0; i < HandCount(state, kUser); ++i) {
            if (SlotPresent(state, HandPile(kUser), i))
                user_[static_cast<std::size_t>(s_++)] = PileSlot(state, HandPile(kUser), i);
        }
        // Trumps first, then by rank from the highest; cards of one rank keep their order.
        std::stable_sort(user_.begin(), user_.begin() + s_, [this](CardSlot a, CardSlot b) {
            const bool trumpA = a.suit == trump_;
            const bool trumpB = b.suit == trump_;
            if (trumpA != trumpB)
                return trumpA;
            return a.rank > b.rank;
        });
        const Opponent& opponent = rules.options.opponents[kLeader];
        style_ = opponent.style;
        level_ = opponent.level;
    }

    int Decide() const
    {
        // Trumps are sorted first, so user_[0] is a trump exactly when the user holds any trump,
        // and it is then his highest trump.
        const bool userTrumps = s_ > 0 && user_[0].suit == trump_;
        // Each row needs the card counts plus a style or level threshold, and larger hands need
        // stricter thresholds. Example: r_ = 4, s_ = 3, style 2, level 1: the four-card row needs
        // style 3 or level 2, so no row matches and kNoCard sends EndgameLead to LeadCard.
        if (r_ == 2 && s_ >= 2 && (style_ >= 2 || level_ >= 1))
            return userTrumps ? TwoAgainstTrumps() : TwoAgainstNoTrump();
        if (r_ == 3 && s_ == 1 && (style_ >= 2 || level_ >= 1))
            return userTrumps ? FirstUnbeatable(2, 0) : ThreeAgainstOne();
        if (r_ == 3 && s_ >= 3 && (style_ >= 2 || level_ >= 1))
            return userTrumps ? ThreeAgainstTrumps() : ThreeAgainstNoTrump();
        if (r_ == 4 && s_ >= 2 && (style_ >= 3 || level_ == 2))
            return userTrumps ? FourAgainstTrumps() : FourAgainstNoTrump();
        if (r_ == 5 && s_ == 1 && (style_ >= 4 || level_ == 2))
            return userTrumps ? FirstUnbeatable(4, 0) : FiveAgainstOne();
        if (r_ == 5 && s_ >= 3 && (style_ >= 4 || level_ == 2))
            return userTrumps ? FiveAgainstTrumps() : FiveAgainstNoTrump();
        if (r_ == 6 && s_ >= 1 && (style_ >= 4 || level_ == 3))
            return userTrumps ? SixAgainstTrumps() : SixAgainstNoTrump();
        // With more than six cards, each fallback is tried in turn through Or until one gives a
        // slot.
        if (r_ > 6 && (style_ >= 4 || level_ == 3)) {
            int slot = userTrumps ? FirstUnbeatable(r_ - 1, 1)
                                  : Or(AfterTrumps(s_ <= 3 ? 7 : 5), TrumpOrOffSuit(5, 0));
            slot = Or(slot, Triple());
            return Or(slot, OffSuitLead(0));
        }
        return kNoCard;
    }

private:
    CardSlot C(int i) const { return PileSlot(state_, HandPile(kLeader), i); }
    // Slots outside 0..r_-1 are never trumps, so the fixed slot numbers in the case methods simply
    // fail on a short hand.
    bool Trump(int i) const { return i >= 0 && i < r_ && C(i).suit == trump_; }
    // A trump that the user's highest trump does not outrank; false whenever the user holds no
    // trump.
    bool Unbeatable(int i) const
    {
        return Trump(i) && s_ > 0 && user_[0].suit == trump_ && user_[0].rank <= C(i).rank;
    }
    bool OneRank(int from, int to) const
    {
        // False when the range leaves the hand; otherwise true only when every card from `from` to
        // `to` shares the rank of `from`.
        if (from < 0 || to >= r_)
            return false;
        for (int i = from + 1; i <= to; ++i) {
            if (C(i).rank != C(from).rank)
                return false;
        }
        return true;
    }
    bool HoldsNoTrump() const
    {
        for (int i = 0; i < r_; ++i) {
            if (Trump(i))
                return false;
        }
        return true;
    }
    // The first answer that is not kNoCard.
    static int Or(int slot, int fallback) { return slot != kNoCard ? slot : fallback; }
    int If(bool condition, int slot) const { return condition ? slot : kNoCard; }

    // From the last slot down to slot k: a card of a suit the user lacks, else a card that outranks
    // the user's highest card of its suit.
    int OffSuitLead(int k) const
    {
        for (int i = r_ - 1; i >= std::max(k, 0); --i) {
            // UserHighest gives -1 for a suit the user lacks, so this first pass prefers such a
            // card, taking the highest slot. Example for the second pass: leader's card of rank 9
            // against the user's highest of that suit at rank 8 qualifies.
            if (UserHighest(C(i).suit) < 0)
                return i;
        }
        for (int i = r_ - 1; i >= std::max(k, 0); --i) {
            if (C(i).rank > UserHighest(C(i).suit))
                return i;
        }
        return kNoCard;
    }
    int UserHighest(int suit) const
    {
        // Stays -1 when the user holds no card of the suit.
        int highest = -1;
        for (int i = 0; i < s_; ++i) {
            if (user_[static_cast<std::size_t>(i)].suit == suit)
                highest = std::max(highest, static_cast<int>(user_[static_cast<std::size_t>(i)].rank));
        }
        return highest;
    }
    // The off-suit lead among the cards after the last trump at or above slot k.
    int AfterTrumps(int k) const
    {
        // Scans down from k, clamped to the hand, to the nearest trump and leads above it.
        // Example: k = 5, r_ = 4, trump at slot 1: OffSuitLead(2) looks at slots 3 and 2.
        for (int i = std::min(k, r_ - 1); i >= 0; --i) {
            if (Trump(i))
                return OffSuitLead(i + 1);
        }
        return kNoCard;
    }
    int TrumpOrOffSuit(int a, int b) const
    {
        if (Trump(a))
            return a;
        // The off-suit lead is used only when player 1 holds no trump at all; with a trump
        // elsewhere the answer is kNoCard.
        return HoldsNoTrump() ? OffSuitLead(b) : kNoCard;
    }
    // Scanning i from `from` down to `to` with cond(i), the first later card j < below of C[i]'s
    // rank.
    template <typename Condition>
    int Pair(Condition cond, int from, int to, int below) const
    {
        // Returns j, the later card of the same rank, not i. Example: below 3, trumps of equal
        // rank in slots 1 and 2: Pair returns 2.
        for (int i = std::min(from, r_ - 1); i >= to; --i) {
            if (!cond(i))
                continue;
            for (int j = i + 1; j < std::min(below, r_); ++j) {
                if (C(j).rank == C(i).rank)
                    return j;
            }
        }
        return kNoCard;
    }
    int PairOfUnbeatable(int from, int to, int below) const
    {
        return Pair([this](int i) { return Unbeatable(i); }, from, to, below);
    }
    int PairOfTrump(int from, int to, int below) const
    {
        return Pair([this](int i) { return Trump(i); }, from, to, below);
    }
    int Triple() const
    {
        // Counts each card itself, so the answer is the first slot whose rank occurs at least
        // three times in the hand.
        for (int i = 0; i < r_; ++i) {
            int same = 0;
            for (int j = 0; j < r_; ++j)
                same += C(j).rank == C(i).rank ? 1 : 0;
            if (same >= 3)
                return i;
        }
        return kNoCard;
    }
    int FirstUnbeatable(int from, int to) const
    {
        // `from` may exceed the hand; the bounds check in Trump makes those slots fail.
        for (int i = from; i >= to; --i) {
            if (Unbeatable(i))
                return i;
        }
        return kNoCard;
    }

    int TwoAgainstTrumps() const
    {
        if (Unbeatable(1))
            return 1;
        // Leads slot 0 when it is unbeatable, or when it is a trump of the same rank as slot 1;
        // otherwise kNoCard.
        return If(Unbeatable(0) || (Trump(0) && C(0).rank == C(1).rank), 0);
    }
    int TwoAgainstNoTrump() const { return Trump(1) ? 1 : TrumpOrOffSuit(0, 1); }
    int ThreeAgainstOne() const
    {
        if (Trump(2))
            return 2;
        if (Trump(1))
            return 1;
        return Trump(0) ? OffSuitLead(1) : OffSuitLead(0);
    }
    int ThreeAgainstTrumps() const
    {
        if (OneRank(0, 2))
            return 0;
        if (Unbeatable(2))
            return 2;
        if (Unbeatable(1))
            return 1;
        // Applies only when the user holds exactly three cards, his highest trump at least matches
        // own slot 0, and own trump in slot 1 at least matches his second card.
        const bool heldOff = s_ == 3 && user_[0].suit == trump_ && user_[0].rank >= C(0).rank && Trump(1) &&
                             C(1).rank >= user_[1].rank;
        if ((Unbeatable(0) && OneRank(1, 2)) || heldOff)
            return 0;
        return PairOfUnbeatable(1, 0, 3);
    }
    int ThreeAgainstNoTrump() const
    {
        if (Trump(2))
            return 2;
        if (Trump(1))
            return Or(PairOfTrump(1, 0, 3), 1);
        return Trump(0) ? 0 : OffSuitLead(0);
    }
    int FourAgainstTrumps() const
    {
        if (Unbeatable(3))
            return 3;
        if (Unbeatable(2))
            return 2;
        // Slot 1 is led when it is unbeatable against a two-card user hand, or when slot 2 is a
        // trump and slot 1 outranks the user's highest trump.
        if ((Unbeatable(1) && s_ == 2) || (Trump(2) && user_[0].suit == trump_ && C(1).rank > user_[0].rank))
            return 1;
        if (Unbeatable(0) && OneRank(1, 3))
            return 0;
        return Or(PairOfTrump(1, 0, 4), Triple());
    }
    int FourAgainstNoTrump() const
    {
        if (Trump(3))
            return 3;
        if (Trump(2))
            return 2;
        if (Trump(0) && OneRank(1, 3))
            return 0;
        if (Trump(1))
            return Or(Or(PairOfTrump(1, 0, 4), AfterTrumps(3)), 1);
        return If(!Trump(0), OffSuitLead(0));
    }
    int FiveAgainstOne() const
    {
        // Here the user holds one non-trump card; slot 4 is led when slot 3 is a trump and slot 4
        // is not of the user's suit.
        if (Trump(3) && C(4).suit != user_[0].suit)
            return 4;
        const int slot = Trump(3) ? 3 : AfterTrumps(2);
        if (slot != kNoCard)
            return slot;
        return Trump(2) ? 2 : TrumpOrOffSuit(1, 0);
    }
    int FiveAgainstTrumps() const
    {
        if (Unbeatable(4))
            return 4;
        if (Unbeatable(3))
            return 3;
        if (Unbeatable(1) && OneRank(2, 4))
            return 1;
        return Or(PairOfUnbeatable(2, 0, 5), Triple());
    }
    int FiveAgainstNoTrump() const
    {
        if (Trump(4))
            return 4;
        if (Trump(3))
            return 3;
        return Or(Or(PairOfTrump(2, 1, 5), AfterTrumps(2)), TrumpOrOffSuit(2, 0));
    }
    int SixAgainstTrumps() const
    {
        for (int i : {4, 3, 2}) {
            if (Unbeatable(i))
                return i;
        }
        return Or(PairOfUnbeatable(2, 1, 6), Triple());
    }
    int SixAgainstNoTrump() const
    {
        if (Trump(5))
            return 5;
        if (Trump(4))
            return 4;
        return Or(Or(AfterTrumps(5), PairOfTrump(3, 1, 6)), OffSuitLead(0));
    }

    const GameState& state_;
    int trump_;
    int r_ = 0;
    int s_ = 0;
    int style_ = 0;
    int level_ = 0;
    // Only the first s_ entries hold cards.
    std::array<CardSlot, kSlots> user_{};
};

}  // namespace

int EndgameLead(const GameState& state, const DurakRules& rules, Rng& rng, const ComputerContext& context)
{
    const bool alwaysLeadCard =
        rules.variant.leadHighestRank || rules.variant.throwIn == ThrowInRule::BeatLastCover;
    // DealtOut is treated as piled Durak, which uses the table only once player 1 holds at most
    // kPiledTableCards cards.
    const bool piled = rules.variant.talon == TalonRule::DealtOut && !alwaysLeadCard;
    if (rules.Players() != 2 || RowCount(state, Talon) > 0 || alwaysLeadCard ||
        (piled && HandCount(state, kLeader) > kPiledTableCards))
        return LeadCard(state, rules, kLeader, rng, context);
    const int slot = Endgame(state, rules).Decide();
    // The table's slot must still pass MayLead; no answer or a refused one falls back on LeadCard.
    if (slot != kNoCard && MayLead(rules, state, kLeader, slot))
        return slot;
    return LeadCard(state, rules, kLeader, rng, context);
}

}  // namespace karvolint::durak
