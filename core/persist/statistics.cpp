/*
 * Keeps the result counters and IQ of the player in use, in StoreMemory, and builds the status bar
 * that shows them. CountResult, CountAbandonedDeal and KeepRecord change memory.statistics and
 * then save it through SettingsStore; when the IQ moves too, SaveCounted sends both in one
 * rewrite. RefreshStatusLine reads the same counters through ShownCounters, formats them with
 * PercentTenths and FormatTenths, and lays out four panels; FacesAtTick then varies the faces of
 * that line on each tick. The player slot is always picked by RecordInUse, so memory.settings must
 * be loaded before anything here runs.
 */
#include "core/persist/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/games/catalogue.h"

namespace karvolint {

namespace {

// Style and level of the first opponent that earn IqStep its extra tenth.
constexpr int kProfessional = 5;
constexpr int kSuperLevel = 3;

// IQ weights, IQ bonuses and percentages are all kept as whole tenths.
constexpr int kTenthsPerUnit = 10;

// Counters above this are taken for a damaged block and the player's statistics start again.
constexpr int kLargestShownCount = 9999;

// Text numbers for Text; several are bases to which a result, style, level or deal number is
// added.
constexpr int kWinsText = 373;
constexpr int kOpponentText = 376;
constexpr int kStyleTexts = 363;
constexpr int kLevelTexts = 369;
constexpr int kOpponentsText = 1020;
constexpr int kMixedStylesText = 1021;
constexpr int kAllOfStyleTexts = 1022;
constexpr int kScoreText = 501;
constexpr int kRecordText = 502;
constexpr int kKingDealTexts = 27;
constexpr int kKingLastSharedText = 1185;
constexpr int kKingLastOwnDeal = 13;

constexpr int kIqPanelWidth = 46;
constexpr int kCountsPanelWidth = 254;
constexpr int kPercentExtraWidth = 50;
// Each counter that reaches one of these limits widens the counts panel by one digit: 1234 reaches
// 100 and 1000 and adds two digits.
constexpr std::array<int, 3> kWidthLimits = {100, 1000, 10000};
constexpr int kDigitWidthRussian = 6;
constexpr int kDigitWidthOther = 3;
constexpr int kLastPanelWidth = 61;
constexpr int kPanelSpacing = 69;
constexpr int kFaceLeftInset = 1;
constexpr int kFaceRightInset = 18;

constexpr int kLargestStyle = 5;
constexpr int kLargestLevel = 3;

const StatisticsFacts& FactsOf(GameId gameId)
{
    // Every per-game fact used here comes from the game's catalogue row.
    return GameRow(gameId).statistics;
}

// Spider and Memory count a score and keep a record instead of wins and losses.
bool KeepsRecord(GameId gameId)
{
    return FactsOf(gameId).counts == StatusCounts::ScoreAndRecord;
}

std::size_t GameIndex(GameId gameId)
{
    // Out-of-range ids are clamped to the first or last counted game, so -1 reads and writes game
    // 0 rather than outside the block.
    return static_cast<std::size_t>(std::clamp<int>(gameId, 0, static_cast<int>(kStatisticsGameCount) - 1));
}

std::size_t VariantIndex(GameVariant variant)
{
    // A variant picks one of the game's three counters, which record-keeping games use as
    // per-variant records.
    return static_cast<std::size_t>(std::clamp(variant, 0, 2));
}

void AddToCounter(std::int16_t& counter, int amount)
{
    // The sum is formed in int, so it cannot overflow before the cap; a counter at 32767 stays
    // there.
    const int sum = counter + amount;
    counter = static_cast<std::int16_t>(std::min<int>(sum, std::numeric_limits<std::int16_t>::max()));
}

int WeightTenths(GameId gameId)
{
    return FactsOf(gameId).weightTenths;
}

int ClampedStyle(int style)
{
    return std::clamp(style, 0, kLargestStyle);
}

// The text of panel 0. It is empty while a network score exists, for an OpponentPanel::None game,
// and for a King game with a negative score.
std::string OpponentText(const StatusInput& input)
{
    const Settings& settings = *input.settings;
    const LanguageTexts& texts = *input.texts;
    if (input.netScore != nullptr)
        return {};
    const StatisticsFacts& facts = FactsOf(input.gameId);
    if (facts.opponent == OpponentPanel::KingDeal) {
        if (input.userScore < 0)
            return {};
        // King: own deals 0..13 each have their own text, and any later deal shares one text.
        return input.userScore > kKingLastOwnDeal ? Text(texts, kKingLastSharedText)
                                                  : Text(texts, kKingDealTexts + input.userScore);
    }
    if (facts.opponent == OpponentPanel::None)
        return {};
    const bool byStyles = facts.opponent == OpponentPanel::Styles;
    // Without per-style opponents the style is taken as the largest, which also leaves alike true
    // below.
    const int style = byStyles ? ClampedStyle(settings.StyleGame1) : kLargestStyle;
    const int level = std::clamp(GetSetting(settings, facts.opponentLevel), 0, kLargestLevel);
    if (input.extraPlayers > 0) {
        const std::array<int, 5> styles = {settings.StyleGame1, settings.StyleGame2, settings.StyleGame3,
                                           settings.StyleGame4, settings.StyleGame5};
        // The opponents are the extra players plus one, capped at the five styles kept.
        const int opponents = std::min<int>(input.extraPlayers + 1, static_cast<int>(styles.size()));
        bool alike = true;
        // Opponents are alike when every later style equals the first; one difference picks the
        // mixed text.
        for (int k = 1; byStyles && k < opponents; ++k)
            alike = alike && ClampedStyle(styles[static_cast<std::size_t>(k)]) == style;
        return Text(texts, kOpponentsText) + Text(texts, alike ? kAllOfStyleTexts + style : kMixedStylesText);
    }
    std::string text = Text(texts, kOpponentText) + Text(texts, kStyleTexts + style);
    // Only the largest style has levels, so only its text names one.
    if (style == kLargestStyle)
        text += Text(texts, kLevelTexts + level);
    return text;
}

// The number is padded with spaces to three places: 7 gives "IQ   7" and 42 gives "IQ  42".
std::string IqPanel(double iq)
{
    const int shown = ShownIq(iq);
    std::string text = "IQ ";
    if (shown < 10)
        text += "  ";
    else if (shown < 100)
        text += " ";
    return text + std::to_string(shown);
}

}  // namespace

double IqWeight(GameId gameId)
{
    // A weight of 12 tenths gives 1.2.
    return WeightTenths(gameId) / static_cast<double>(kTenthsPerUnit);
}

IqGame IqGameOf(GameId gameId, GameVariant gameVariant, const Settings& settings)
{
    return {gameId, gameVariant, settings.StyleGame1, settings.Level1};
}

double IqStep(const IqGame& game)
{
    const StatisticsFacts& facts = FactsOf(game.gameId);
    int tenths = facts.weightTenths;
    // Example: weight 10 tenths, the professional bonus and a variant bonus of 2 give 13 tenths, a
    // step of 1.3.
    if (facts.professionalBonus && game.firstStyle == kProfessional && game.firstLevel == kSuperLevel)
        tenths += 1;
    if (game.gameVariant >= 0 && game.gameVariant < static_cast<int>(facts.variantBonus.size()))
        tenths += facts.variantBonus[static_cast<std::size_t>(game.gameVariant)];
    return tenths / static_cast<double>(kTenthsPerUnit);
}

double MovedIq(double iq, double step, int result)
{
    if (result == kResultWon)
        iq += step;
    else if (result == kResultLost)
        iq -= step;
    // The negated test also catches NaN, which fails every comparison, so the IQ never goes below
    // 0.
    if (!(iq >= 0.0))
        return 0.0;
    return std::min(iq, kLargestIq);
}

int ShownIq(double iq)
{
    // Casting NaN or infinity to int is undefined, so they show as 0.
    if (!std::isfinite(iq))
        return 0;
    // IQ steps are whole tenths; rounding to thousandths first undoes the error of adding them in
    // binary before the fraction is cut off.
    const double cleaned = std::round(iq * 1000.0) / 1000.0;
    return static_cast<int>(std::trunc(std::clamp(cleaned, -kLargestIq, kLargestIq)));
}

namespace {

// Moves the IQ of the player in use in memory; false for a result that does not move it.
bool MoveIq(StoreMemory& memory, const IqGame& game, int result)
{
    // A draw passes this check and makes the caller write the players header, though MovedIq
    // leaves the IQ unchanged.
    if (result != kResultWon && result != kResultLost && result != kResultDrawn)
        return false;
    PlayerSlot& slot = memory.players[static_cast<std::size_t>(RecordInUse(memory.settings))];
    slot.iq = MovedIq(slot.iq, IqStep(game), result);
    return true;
}

// The counters and, where the result moved it, the IQ go to the file in one write, so that a result
// is stored whole or not at all and a deal's end costs one replacement of the file.
StoreResult SaveCounted(const SettingsStore& store, StoreMemory& memory, const IqGame& game, int iqResult)
{
    return MoveIq(memory, game, iqResult) ? store.SaveStatisticsAndPlayers(memory)
                                          : store.SaveStatistics(memory);
}

}  // namespace

StoreResult UpdateIQ(const SettingsStore& store, StoreMemory& memory, const IqGame& game, int result)
{
    // Results other than won, lost or drawn answer an empty result and write nothing.
    if (!MoveIq(memory, game, result))
        return {};
    return store.WritePlayers(memory);
}

StoreResult CountResult(const SettingsStore& store, StoreMemory& memory, const IqGame& game, int result,
                        const CountTarget& target)
{
    // kResultEnded, kResultNotCounted and any other out-of-range value count nothing and save
    // nothing.
    if (result < kResultWon || result > kResultDrawn)
        return {};
    // An unclean deal adds 0, yet the statistics are still saved.
    const int clean = target.cleanGame != 0 ? 1 : 0;
    AddToCounter(memory.statistics[GameIndex(game.gameId)][static_cast<std::size_t>(result)], clean);
    // The network score grows by one whether or not the deal was clean.
    if (target.netScore != nullptr)
        ++(*target.netScore)[static_cast<std::size_t>(result)];
    // The IQ moves only for a clean deal without keepIq; otherwise kResultNotCounted makes
    // SaveCounted write the statistics alone.
    return SaveCounted(store, memory, game, clean == 1 && !target.keepIq ? result : kResultNotCounted);
}

StoreResult KeepRecord(const SettingsStore& store, StoreMemory& memory, GameId gameId, GameVariant variant,
                       int score, bool& improved)
{
    improved = false;
    if (!KeepsRecord(gameId) || score < 0)
        return {};
    std::int16_t& stored = memory.statistics[GameIndex(gameId)][VariantIndex(variant)];
    // Example: with 120 stored, 95 becomes the record and 120 or more is ignored; with 0 stored,
    // any score of 0 or more is taken.
    if (stored > 0 && score >= stored)
        return {};
    stored = static_cast<std::int16_t>(std::min<int>(score, std::numeric_limits<std::int16_t>::max()));
    improved = true;
    return store.SaveStatistics(memory);
}

bool AbandonCounts(const Settings& settings, GameId gameId)
{
    return settings.StatisticaExact != 0 && IsAssignedGame(gameId) && !KeepsRecord(gameId);
}

StoreResult CountAbandonedDeal(const SettingsStore& store, StoreMemory& memory, const IqGame& game)
{
    if (!AbandonCounts(memory.settings, game.gameId))
        return {};
    // A loss is added whatever CleanGame is, and the IQ moves as for a loss.
    AddToCounter(memory.statistics[GameIndex(game.gameId)][kResultLost], 1);
    return SaveCounted(store, memory, game, kResultLost);
}

StoreResult ResetPlayerStatistics(const SettingsStore& store, StoreMemory& memory, StatisticsReset scope,
                                  GameId gameId)
{
    StoreResult result;
    // A reset of the current game leaves the IQ alone; the players header is still rewritten
    // below.
    if (scope == StatisticsReset::CurrentGame) {
        result = store.ResetGameStatistics(memory, gameId);
    } else {
        // The IQ is reset in memory before the file is rewritten, so the final WritePlayers stores
        // it.
        memory.players[static_cast<std::size_t>(RecordInUse(memory.settings))].iq = kNewPlayerIq;
        result = store.ResetStatistics(memory);
    }
    if (!result.Ok())
        return result;
    // The counters are read back from the file, so memory matches what was written.
    if (StoreResult loaded = store.LoadStatistics(memory); !loaded.Ok())
        return loaded;
    return store.WritePlayers(memory);
}

std::array<int, 3> ShownCounters(const StatisticsBlock& statistics, const Settings& settings, GameId gameId,
                                 const NetScore* netScore)
{
    // A network score wins over the stored counters.
    if (netScore != nullptr)
        return *netScore;
    std::array<int, 3> values{};
    if (settings.StatisticaSeparate != 0) {
        const GameCounters& counters = statistics[GameIndex(gameId)];
        for (std::size_t r = 0; r < values.size(); ++r)
            values[r] = counters[r];
        return values;
    }
    // Without separate counting, each result sums over every game whose catalogue row is marked
    // summed.
    for (GameId g = 0; g < static_cast<int>(kStatisticsGameCount); ++g) {
        if (!FactsOf(g).summed)
            continue;
        for (std::size_t r = 0; r < values.size(); ++r)
            values[r] += statistics[static_cast<std::size_t>(g)][r];
    }
    return values;
}

std::string FormatTenths(long long tenths)
{
    const std::string sign = tenths < 0 ? "-" : "";
    // The remainder is taken from the magnitude so it is never negative: -7 gives "-0.7".
    const long long magnitude = std::llabs(tenths);
    std::string text = sign + std::to_string(magnitude / kTenthsPerUnit);
    if (magnitude % kTenthsPerUnit != 0)
        text += "." + std::to_string(magnitude % kTenthsPerUnit);
    return text;
}

std::array<long long, 3> PercentTenths(const std::array<int, 3>& values)
{
    std::array<long long, 3> tenths{};
    const long long sum = static_cast<long long>(values[0]) + values[1] + values[2];
    // A zero sum gives zero shares instead of dividing by zero.
    if (sum <= 0)
        return tenths;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The share in thousandths of a percent, cut off, as an exact integer.
        const long long thousandths = static_cast<long long>(values[i]) * 100000 / sum;
        long long fraction = thousandths % 1000;
        // Two steps to one decimal, each rounding up only when the dropped digit is above five.
        for (int step = 0; step < 2; ++step) {
            const long long dropped = fraction % 10;
            // 333 becomes 33 and then 3, giving 333 tenths ("33.3"). For {2, 1, 0}, 666 becomes 67
            // and then 7, giving 667. A fraction that reaches 10 carries into the whole percent
            // through the addition below.
            fraction = fraction / 10 + (dropped > 5 ? 1 : 0);
        }
        tenths[i] = thousandths / 1000 * kTenthsPerUnit + fraction;
    }
    return tenths;
}

StatusLine RefreshStatusLine(const StatusInput& input)
{
    StatusLine line;
    const Settings& settings = *input.settings;
    const LanguageTexts& texts = *input.texts;
    const StatisticsFacts& facts = FactsOf(input.gameId);
    // Panels 1 and 2 are filled only when all four conditions hold; otherwise their widths stay 0
    // and panel 0 takes the free width.
    const bool statistics =
        settings.Statistica && input.gameOnTable && IsAssignedGame(input.gameId) && facts.statusLine;
    std::array<int, 3> values{};
    if (statistics) {
        values = ShownCounters(*input.statistics, settings, input.gameId, input.netScore);
        // The values are zeroed for this drawing, and the flag asks the caller to reset the
        // statistics.
        if (std::any_of(values.begin(), values.end(), [](int v) { return v > kLargestShownCount; })) {
            values = {};
            line.resetStatistics = true;
        }
        const bool percent = settings.StatisticaPercent != 0;
        const std::array<long long, 3> shares = PercentTenths(values);
        std::array<std::string, 3> parts;
        for (std::size_t r = 0; r < parts.size(); ++r) {
            const std::string number = percent ? FormatTenths(shares[r]) + "%" : std::to_string(values[r]);
            parts[r] = Text(texts, kWinsText + static_cast<int>(r)) + number;
        }
        line.texts[1] = IqPanel(input.iq);
        // Record-keeping games show the score and the variant's record instead of the counts
        // computed above.
        if (facts.counts == StatusCounts::ScoreAndRecord) {
            const int record = (*input.statistics)[GameIndex(input.gameId)][VariantIndex(input.gameVariant)];
            line.texts[2] = Text(texts, kScoreText) + "  " + std::to_string(input.computerScore) +
                            std::string(18, ' ') + Text(texts, kRecordText) + "  " + std::to_string(record);
        } else if (facts.counts == StatusCounts::WinsDrawsLosses) {
            line.texts[2] = parts[kResultWon] + parts[kResultDrawn] + parts[kResultLost];
        } else {
            line.texts[2] = parts[kResultWon] + std::string(8, ' ') + parts[kResultLost];
        }
        line.widths[1] = kIqPanelWidth;
        if (percent) {
            line.widths[2] = kCountsPanelWidth + kPercentExtraWidth;
        } else {
            // Language 0 uses wider digits. Example: values {1234, 5, 0} give 254 + 2 × 6 = 266.
            const int digit = LanguageInUse(settings) == 0 ? kDigitWidthRussian : kDigitWidthOther;
            line.widths[2] = kCountsPanelWidth;
            for (int value : values) {
                for (int limit : kWidthLimits)
                    line.widths[2] += value >= limit ? digit : 0;
            }
        }
    }
    line.widths[3] = kLastPanelWidth;
    // Panel 0 gets what remains after panels 1 and 2 and the spacing, but never below 0.
    line.widths[0] = std::max(0, input.windowWidth - line.widths[1] - line.widths[2] - kPanelSpacing);
    line.texts[0] = OpponentText(input);

    // Without statistics the values stay zero, so the faces compare 0 with 0.
    line.wins = values[kResultWon];
    line.losses = values[kResultLost];
    line.facesShown = statistics && facts.faces;
    if (line.facesShown) {
        if (line.wins > line.losses)
            line.faces = {kFaceHappy, kFaceSad};
        else if (line.losses > line.wins)
            line.faces = {kFaceSad, kFaceHappy};
        else
            line.faces = {kFaceEven, kFaceEven};
        const int start = line.widths[0] + line.widths[1];
        // One face sits just inside panel 2's left edge, the other near its right edge.
        line.faceX = {start + kFaceLeftInset, start + line.widths[2] - kFaceRightInset};
    }
    return line;
}

std::array<int, 2> FacesAtTick(const StatusLine& line, bool animated, Rng& rng)
{
    // No number is drawn from rng on non-animated ticks or with even counts.
    if (!animated || line.wins == line.losses)
        return line.faces;
    const int happy = kFaceHappy + rng.Below(kFaceSad - kFaceHappy);
    const int sad = kFaceSad + rng.Below(kFaceEven - kFaceSad);
    // The leading side keeps the happy face on the left, matching RefreshStatusLine's order.
    return line.wins > line.losses ? std::array<int, 2>{happy, sad} : std::array<int, 2>{sad, happy};
}

ResultScore ResultBoxScore(const StatusInput& input)
{
    ResultScore score;
    // Record games label their numbers with the score and record texts; other games keep
    // ResultScore's default labels.
    if (KeepsRecord(input.gameId)) {
        score.firstLabel = kScoreText;
        score.first = input.computerScore;
        score.secondLabel = kRecordText;
        score.second = (*input.statistics)[GameIndex(input.gameId)][VariantIndex(input.gameVariant)];
        return score;
    }
    const std::array<int, 3> values =
        ShownCounters(*input.statistics, *input.settings, input.gameId, input.netScore);
    score.first = values[kResultWon];
    score.second = values[kResultLost];
    return score;
}

}  // namespace karvolint
