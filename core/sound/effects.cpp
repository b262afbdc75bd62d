#include "core/sound/effects.h"

#include <algorithm>
#include <array>

namespace karvolint {

namespace {

// Which random draw picks among the variants of a phrase. Each variant takes four consecutive
// texts, one per voice.
enum class PhraseDraw { None, R3, R2 };

struct PhraseRow {
    int firstText;
    PhraseDraw draw;
};

constexpr std::array<PhraseRow, kPhraseCount> kPhraseTable = {{
    {990, PhraseDraw::R3},     // 0: a computer takes
    {966, PhraseDraw::None},   // 1: a discard after the computer attacked
    {974, PhraseDraw::R2},     // 2: the user won
    {982, PhraseDraw::R2},     // 3: the user takes
    {970, PhraseDraw::None},   // 4: a discard after the user attacked
    {1002, PhraseDraw::R3},    // 5: the user lost
    {1014, PhraseDraw::None},  // 6: a draw
}};

bool IsBareFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

int VoiceInUse(const Settings& settings)
{
    return std::clamp<int>(settings.Voice, 0, 1) * 2 + std::clamp<int>(settings.Sex, 0, 1);
}

std::optional<int> PhraseText(int phrase, int voice, int r3, int r2)
{
    if (phrase < 0 || phrase >= kPhraseCount || voice < 0 || voice >= kVoiceCount || r3 < 0 || r3 > 2 ||
        r2 < 0 || r2 > 1)
        return std::nullopt;
    const PhraseRow& row = kPhraseTable[static_cast<std::size_t>(phrase)];
    const int variant = row.draw == PhraseDraw::R3 ? r3 : row.draw == PhraseDraw::R2 ? r2 : 0;
    return row.firstText + kVoiceCount * variant + voice;
}

std::vector<SoundPlay> PlayEffect(const Settings& settings, int effect, int phrase, Rng& rng,
                                  std::int64_t clockSeconds)
{
    std::vector<SoundPlay> plays;
    const bool effectsOn = settings.Effect == 1 || settings.Effect == 3;
    const bool phrasesOn = settings.Effect == 2 || settings.Effect == 3;
    if (effectsOn && effect >= 0 && effect < kEffectCount)
        plays.push_back({kFirstEffectText + effect, effect == kSyncEffect});
    if (phrasesOn && phrase >= 0 && phrase < kPhraseCount) {
        // The variants are drawn from the clock so that the same phrase sounds different from one
        // second to the next; the draw order r3, then r2, is part of which file a second picks.
        rng.Seed(clockSeconds);
        const int r3 = rng.Below(3);
        const int r2 = rng.Below(2);
        plays.push_back({*PhraseText(phrase, VoiceInUse(settings), r3, r2), true});
    }
    return plays;
}

std::optional<SoundPlay> PlayNetSound(const Settings& settings)
{
    if (settings.SoundMessage < 1 || settings.SoundMessage > kNetSoundCount)
        return std::nullopt;
    return SoundPlay{kNetSoundBaseText + settings.SoundMessage, false};
}

std::optional<std::string> SoundFileName(const LanguageTexts& texts, int text)
{
    const std::string& name = Text(texts, text);
    if (!IsBareFileName(name))
        return std::nullopt;
    return name;
}

std::vector<SoundFile> SoundFiles(const LanguageTexts& texts, const std::vector<SoundPlay>& plays)
{
    std::vector<SoundFile> files;
    for (const SoundPlay& play : plays) {
        if (std::optional<std::string> name = SoundFileName(texts, play.text))
            files.push_back({std::move(*name), play.sync});
    }
    return files;
}

}  // namespace karvolint
