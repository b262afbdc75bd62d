/*
 * Checks the sound rules: which voice-file text each phrase variant gives for each voice, which
 * voice the settings select, what PlayEffect plays under each Effect setting, how it draws a
 * phrase variant from the clock, which network sound each SoundMessage plays, and how text numbers
 * become bare file names. A play is a SoundPlay pair of a text number and a sync flag. SoundFiles
 * turns plays into files through a LanguageTexts table, and the shipped language files are loaded
 * from the source tree to check the names they hold. WaveBuilder assembles RIFF wave bytes chunk
 * by chunk, so WaveDurationMs and HeldPhraseMs can be fed both well-formed and damaged headers.
 */
#include "core/sound/effects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/persist/binio.h"
#include "core/persist/language.h"
#include "core/sound/wave.h"

namespace karvolint {

// Lets googletest print a SoundPlay in failure messages; it sits in the namespace of SoundPlay so
// argument-dependent lookup finds it.
void PrintTo(const SoundPlay& play, std::ostream* os)
{
    *os << "text " << play.text << (play.sync ? " sync" : " async");
}

namespace {

// Builds Settings with only the three sound fields set and every other field left at its default.
// The casts let tests pass values outside the normal ranges, such as Voice 7 and Sex -2, to see
// how they are handled.
Settings WithSound(int effect, int voice = 0, int sex = 0)
{
    Settings settings;
    settings.Effect = static_cast<std::int16_t>(effect);
    settings.Voice = static_cast<std::int16_t>(voice);
    settings.Sex = static_cast<std::int16_t>(sex);
    return settings;
}

// One variant of a phrase: the texts of voices 0..3 (adult male, adult female, child male, child
// female) for the given draws. Phrases without variants ignore both draws, phrases with three
// variants ignore r2 and those with two ignore r3; the rows give the ignored draw odd values to show it.
struct PhraseCase {
    int phrase;
    int r3;
    int r2;
    std::array<int, kVoiceCount> texts;
};

void PrintTo(const PhraseCase& c, std::ostream* os)
{
    *os << "phrase " << c.phrase << " r3 " << c.r3 << " r2 " << c.r2;
}

class PhraseTableTest : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseTableTest, GivesTheTextOfEachVoice)
{
    const PhraseCase& c = GetParam();
    // Each case checks all four voices; the voice is streamed into the failure message so a
    // mismatch names its column.
    for (int voice = 0; voice < kVoiceCount; ++voice)
        EXPECT_EQ(PhraseText(c.phrase, voice, c.r3, c.r2), c.texts[static_cast<std::size_t>(voice)])
            << "voice " << voice;
}

// Thirteen rows: phrases 0 and 5 vary with r3 over 0, 1 and 2, phrases 2 and 3 vary with r2 over 0
// and 1, and phrases 1, 4 and 6 have one row each. With four voices that is 52 texts, exactly the
// span 966..1017.
const PhraseCase kPhraseCases[] = {
    {0, 0, 1, {990, 991, 992, 993}},     {0, 1, 0, {994, 995, 996, 997}},
    {0, 2, 1, {998, 999, 1000, 1001}},   {1, 2, 1, {966, 967, 968, 969}},
    {2, 2, 0, {974, 975, 976, 977}},     {2, 0, 1, {978, 979, 980, 981}},
    {3, 1, 0, {982, 983, 984, 985}},     {3, 2, 1, {986, 987, 988, 989}},
    {4, 1, 1, {970, 971, 972, 973}},     {5, 0, 0, {1002, 1003, 1004, 1005}},
    {5, 1, 1, {1006, 1007, 1008, 1009}}, {5, 2, 0, {1010, 1011, 1012, 1013}},
    {6, 2, 1, {1014, 1015, 1016, 1017}},
};

INSTANTIATE_TEST_SUITE_P(EveryVariant, PhraseTableTest, ::testing::ValuesIn(kPhraseCases));

TEST(PhraseTableTest, EveryVoiceFileBelongsToExactlyOnePhraseVariant)
{
    std::multiset<int> reached;
    for (const PhraseCase& c : kPhraseCases)
        reached.insert(c.texts.begin(), c.texts.end());
    // A multiset rather than a set, so a text listed twice counts 2 and fails, and a text of
    // 966..1017 missing from the table counts 0.
    for (int text = 966; text <= 1017; ++text)
        EXPECT_EQ(reached.count(text), 1u) << "text " << text;
}

TEST(PhraseTableTest, RefusesNumbersOutOfRange)
{
    // Phrase and voice must lie in 0..kPhraseCount-1 and 0..kVoiceCount-1. A draw is refused only
    // when the phrase reads it: r3 3 fails for phrase 0, which varies with r3, and r2 2 fails for
    // phrase 2, which varies with r2.
    EXPECT_EQ(PhraseText(-1, 0, 0, 0), std::nullopt);
    EXPECT_EQ(PhraseText(kPhraseCount, 0, 0, 0), std::nullopt);
    EXPECT_EQ(PhraseText(0, kVoiceCount, 0, 0), std::nullopt);
    EXPECT_EQ(PhraseText(0, 0, 3, 0), std::nullopt);
    EXPECT_EQ(PhraseText(2, 0, 0, 2), std::nullopt);
}

TEST(VoiceTest, CombinesAgeAndSexAndClampsDamagedValues)
{
    EXPECT_EQ(VoiceInUse(WithSound(3, 0, 0)), kVoiceAdultMale);
    EXPECT_EQ(VoiceInUse(WithSound(3, 0, 1)), kVoiceAdultFemale);
    EXPECT_EQ(VoiceInUse(WithSound(3, 1, 0)), kVoiceChildMale);
    EXPECT_EQ(VoiceInUse(WithSound(3, 1, 1)), kVoiceChildFemale);
    // Voice 7 and Sex -2 land on the child male voice, as Voice 1 with Sex 0 does.
    EXPECT_EQ(VoiceInUse(WithSound(3, 7, -2)), kVoiceChildMale);
}

// PlayEffect with the setting Effect, an effect and a phrase. The phrases here have no variants, so
// the clock does not matter.
struct GateCase {
    const char* name;
    int effectSetting;
    int effect;
    int phrase;
    // Expected plays in order; in every row below an effect carries false and a phrase carries
    // true.
    std::vector<SoundPlay> plays;
};

void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class EffectGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(EffectGateTest, PlaysWhatTheSettingAllows)
{
    const GateCase& c = GetParam();
    // Seed and clock are arbitrary: every phrase in these rows has no variants, so neither changes
    // the result.
    Rng rng(5);
    EXPECT_EQ(PlayEffect(WithSound(c.effectSetting), c.effect, c.phrase, rng, 100), c.plays);
}

// Setting 0 plays nothing, 1 only effects, 2 only phrases, 3 both, and the damaged 5 nothing. In
// every row the effect's text is 950 plus the effect number, as 12 gives 962, and in these rows
// only effect 3 is synchronous. Effect or phrase -1 means none; effect 14 and phrase 7 play
// nothing. The lambda makes each row's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Gates, EffectGateTest,
    ::testing::Values(GateCase{"SilentPlaysNothing", 0, 1, 6, {}},
                      GateCase{"EffectsOnlyDropsThePhrase", 1, 1, 6, {{951, false}}},
                      GateCase{"PhrasesOnlyDropsTheEffect", 2, 1, 6, {{1014, true}}},
                      GateCase{"BothPlayEffectThenPhrase", 3, 2, 4, {{952, false}, {970, true}}},
                      GateCase{"EffectThreeHoldsTheCaller", 3, 3, -1, {{953, true}}},
                      GateCase{"NoEffectMeansOnlyThePhrase", 3, -1, 1, {{966, true}}},
                      GateCase{"NoPhraseMeansOnlyTheEffect", 3, 12, -1, {{962, false}}},
                      GateCase{"LastEffectBeforeTheNetworkSounds", 1, 13, -1, {{963, false}}},
                      GateCase{"EffectOutOfRangePlaysNothing", 3, 14, -1, {}},
                      GateCase{"PhraseOutOfRangePlaysNothing", 3, -1, 7, {}},
                      GateCase{"DamagedSettingPlaysNothing", 5, 1, 6, {}}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The clock's first values after seeding are known from the generator's own tests: second 0 gives
// 0 and 119927 (r3 0, r2 1), second 1 gives 119927 and 950081144 (r3 2, r2 0), second 12345 gives
// 5298941 and 781822323 (r3 2, r2 1).
struct DrawCase {
    std::int64_t clock;
    int voice;
    int phrase;
    // The text expected for that voice, phrase and clock, read from kPhraseCases.
    int text;
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << "second " << c.clock << " voice " << c.voice << " phrase " << c.phrase;
}

class PhraseDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PhraseDrawTest, DrawsTheVariantFromTheClock)
{
    const DrawCase& c = GetParam();
    // The generator is seeded with an unrelated value and advanced, so the expected text is
    // reached only if PlayEffect reseeds from the clock. Second 1 with phrase 0 gives r3 2, the
    // row {0, 2, 1}, whose adult male text is 998.
    Rng rng(987654);
    rng.Next();
    // Voice numbers 0..3 split into the age setting (voice / 2) and the sex setting (voice % 2);
    // setting 2 plays phrases only and effect -1 adds no effect.
    const auto plays = PlayEffect(WithSound(2, c.voice / 2, c.voice % 2), -1, c.phrase, rng, c.clock);
    EXPECT_EQ(plays, (std::vector<SoundPlay>{{c.text, true}}));
}

// The r3 and r2 listed above match the first draw modulo 3 and the second modulo 2: for second 1,
// 119927 leaves 2 and 950081144 leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Clocks, PhraseDrawTest,
    ::testing::Values(DrawCase{1, kVoiceAdultMale, 0, 998}, DrawCase{0, kVoiceAdultMale, 0, 990},
                      DrawCase{12345, kVoiceChildFemale, 0, 1001}, DrawCase{0, kVoiceAdultFemale, 2, 979},
                      DrawCase{1, kVoiceAdultFemale, 2, 975}, DrawCase{12345, kVoiceChildMale, 3, 988},
                      DrawCase{1, kVoiceChildMale, 5, 1012}, DrawCase{0, kVoiceChildFemale, 6, 1017}));

TEST(PhraseDrawTest, ReseedsFromTheClockWhateverTheGeneratorHeld)
{
    Rng fresh(0);
    Rng used(4242);
    // Seventeen draws move this generator well away from a fresh state. Phrase 5 varies with r3,
    // so a draw is taken, and both generators must end equal because each is reseeded from second
    // 777.
    for (int i = 0; i < 17; ++i)
        used.Next();
    const Settings settings = WithSound(3);
    EXPECT_EQ(PlayEffect(settings, 0, 5, fresh, 777), PlayEffect(settings, 0, 5, used, 777));
    EXPECT_EQ(fresh.State(), used.State());
}

TEST(PhraseDrawTest, LeavesTheGeneratorAloneWhenNoPhraseIsSpoken)
{
    Rng rng(31337);
    const std::uint64_t before = rng.State();
    // Setting 1 drops the phrase and phrase -1 asks for none, so neither call may draw or reseed.
    PlayEffect(WithSound(1), 0, 5, rng, 777);
    PlayEffect(WithSound(3), 0, -1, rng, 777);
    EXPECT_EQ(rng.State(), before);
}

TEST(NetSoundTest, PlaysTheChosenSoundAsynchronously)
{
    Settings settings;
    // Message 0 plays nothing and messages 1..3 give texts 964..966, all asynchronous.
    const std::array<std::optional<SoundPlay>, 4> expected = {std::nullopt, SoundPlay{964, false},
                                                              SoundPlay{965, false}, SoundPlay{966, false}};
    for (int message = 0; message <= 3; ++message) {
        settings.SoundMessage = static_cast<std::int16_t>(message);
        EXPECT_EQ(PlayNetSound(settings), expected[static_cast<std::size_t>(message)]) << message;
    }
    // Values outside 0..3 play nothing, including 300, which still fits in an int16_t.
    for (int damaged : {-1, 4, 300}) {
        settings.SoundMessage = static_cast<std::int16_t>(damaged);
        EXPECT_EQ(PlayNetSound(settings), std::nullopt) << damaged;
    }
}

TEST(SoundFileNameTest, TakesOnlyBareFileNames)
{
    LanguageTexts texts;
    // Only a plain name is accepted: no directory part in either slash style, no dot-only name, no
    // line break. A space and an upper-case extension are allowed.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"effect_card.wav", true},
        {"Ru Man 1.WAV", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../properties.dat", false},
        {"sub/card.wav", false},
        {"sub\\card.wav", false},
        {"/etc/passwd", false},
        {"card\n.wav", false},
    };
    for (const auto& [name, accepted] : cases) {
        // Every case rewrites the same entry, so each check sees only its own name.
        texts[951] = name;
        EXPECT_EQ(SoundFileName(texts, 951).has_value(), accepted) << name;
    }
    // A text number with no entry in the table also gives no name.
    EXPECT_EQ(SoundFileName(texts, 1300), std::nullopt);
}

TEST(SoundFileNameTest, DecisionKeepsOrderAndDropsSoundsWithoutAFile)
{
    LanguageTexts texts;
    texts[950] = "shuffle.wav";
    texts[966] = "man_beat.wav";
    // 953 has no text in this table and is dropped; the other plays keep their order and their
    // sync flag.
    const std::vector<SoundPlay> plays = {{950, false}, {953, true}, {966, true}};
    EXPECT_EQ(SoundFiles(texts, plays),
              (std::vector<SoundFile>{{"shuffle.wav", false}, {"man_beat.wav", true}}));
}

std::string LanguageName(int language)
{
    static const char* const kNames[] = {"Russian", "English", "German"};
    // The language number indexes the array directly, so it must be 0, 1 or 2.
    return kNames[language];
}

// The shipped language files name the voice files by speaker; a phrase must reach the file of the
// voice it was asked for.
class ShippedSoundNamesTest : public ::testing::TestWithParam<int> {
protected:
    // Each test reads the shipped language file of its parameter from the source tree.
    LanguageTexts Load() const { return LoadLanguage(KARVOLINT_SOURCE_DIR, GetParam()); }
};

TEST_P(ShippedSoundNamesTest, EveryPhraseReachesAFileOfItsVoice)
{
    const LanguageTexts texts = Load();
    const std::array<std::string, kVoiceCount> speakers = {"_man_", "_woman_", "_boy_", "_girl_"};
    // All six draw pairs are tried for every phrase and voice, including draws the phrase ignores.
    // PhraseText is dereferenced without a check because every one of them is in range.
    for (int phrase = 0; phrase < kPhraseCount; ++phrase) {
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            for (int r3 = 0; r3 < 3; ++r3) {
                for (int r2 = 0; r2 < 2; ++r2) {
                    const std::optional<std::string> name =
                        SoundFileName(texts, *PhraseText(phrase, voice, r3, r2));
                    // ASSERT ends the test here, since the next line dereferences the name.
                    ASSERT_TRUE(name.has_value()) << "phrase " << phrase << " voice " << voice;
                    EXPECT_NE(name->find(speakers[static_cast<std::size_t>(voice)]), std::string::npos)
                        << *name;
                }
            }
        }
    }
}

TEST_P(ShippedSoundNamesTest, EffectsAndNetworkSoundsAreTheSameInEveryLanguage)
{
    const LanguageTexts texts = Load();
    const LanguageTexts russian = LoadLanguage(KARVOLINT_SOURCE_DIR, kLanguageRussian);
    // Effect and network texts must name the same file as in the Russian table; network message 0
    // is skipped because it plays nothing.
    for (int effect = 0; effect < kEffectCount; ++effect)
        EXPECT_EQ(Text(texts, kFirstEffectText + effect), Text(russian, kFirstEffectText + effect)) << effect;
    for (int message = 1; message < kNetSoundCount; ++message)
        EXPECT_EQ(Text(texts, kNetSoundBaseText + message), Text(russian, kNetSoundBaseText + message));
    // The third network sound is the adult male's phrase 1 of the language in use.
    Settings settings;
    settings.SoundMessage = 3;
    // Phrase 1 ignores both draws, so 0 and 0 reach its adult male text 966, the same text network
    // message 3 plays.
    EXPECT_EQ(SoundFileName(texts, PlayNetSound(settings)->text),
              SoundFileName(texts, *PhraseText(1, kVoiceAdultMale, 0, 0)));
}

// Runs both shipped-file tests once for each language, named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedSoundNamesTest,
                         ::testing::Values(kLanguageRussian, kLanguageEnglish, kLanguageGerman),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

// A wave file put together chunk by chunk.
class WaveBuilder {
public:
    // Appends one chunk: a four-character id, a 32-bit size, the body, and a zero pad byte when
    // the body is odd so the next chunk starts at an even offset. A 5-byte body takes 8 + 5 + 1 =
    // 14 bytes. A non-negative claimedSize is written in place of the real length, so a header can
    // claim more than is present.
    WaveBuilder& Chunk(const std::string& id, std::vector<std::uint8_t> body, std::int64_t claimedSize = -1)
    {
        std::vector<std::uint8_t> bytes(8 + body.size() + (body.size() & 1u));
        ByteWriter writer(bytes);
        writer.FixedText(id, 4);
        writer.U32(static_cast<std::uint32_t>(claimedSize < 0 ? body.size() : claimedSize));
        writer.Bytes(body);
        chunks_.insert(chunks_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // 16-bit mono samples at half the byte rate.
    WaveBuilder& Format(std::uint32_t byteRate)
    {
        return Fields({.rate = byteRate / 2, .byteRate = byteRate});
    }
    // The defaults describe 16-bit mono PCM at 22050 Hz. Through designated initializers, a test
    // changes only the fields it means to break.
    struct FormatFields {
        std::uint16_t format = 1;
        std::uint16_t channels = 1;
        std::uint32_t rate = 22050;
        std::uint32_t byteRate = 44100;
        std::uint16_t blockAlign = 2;
        std::uint16_t bits = 16;
    };
    WaveBuilder& Fields(const FormatFields& f)
    {
        // The format body is 16 bytes: two 16-bit fields, two 32-bit fields and two more 16-bit
        // fields.
        std::vector<std::uint8_t> body(16);
        ByteWriter writer(body);
        writer.U16(f.format);
        writer.U16(f.channels);
        writer.U32(f.rate);
        writer.U32(f.byteRate);
        writer.U16(f.blockAlign);
        writer.U16(f.bits);
        return Chunk("fmt ", body);
    }
    // Prepends the 12-byte RIFF header, whose size counts the WAVE tag and every chunk. Chunks
    // keep the order they were added in, so a data chunk can come before the format chunk, and
    // riff can replace the RIFF tag.
    std::vector<std::uint8_t> Bytes(const std::string& riff = "RIFF") const
    {
        std::vector<std::uint8_t> bytes(12);
        ByteWriter writer(bytes);
        writer.FixedText(riff, 4);
        writer.U32(static_cast<std::uint32_t>(4 + chunks_.size()));
        writer.FixedText("WAVE", 4);
        bytes.insert(bytes.end(), chunks_.begin(), chunks_.end());
        return bytes;
    }

private:
    // The bytes of every chunk added so far, pads included, without the RIFF header.
    std::vector<std::uint8_t> chunks_;
};

TEST(WaveDurationTest, ReadsTheLengthFromTheHeader)
{
    const std::vector<std::uint8_t> second(44100);
    // 44100 bytes of two-byte frames are 22050 frames, one second at 22050 Hz.
    EXPECT_EQ(WaveDurationMs(WaveBuilder().Format(44100).Chunk("data", second).Bytes()), 1000);
    // Chunks before the data are stepped over, an odd one with its pad byte.
    EXPECT_EQ(WaveDurationMs(WaveBuilder()
                                 .Chunk("LIST", std::vector<std::uint8_t>(5, 'x'))
                                 .Format(44100)
                                 .Chunk("data", std::vector<std::uint8_t>(4410))
                                 .Bytes()),
              100);
    // A streaming writer leaves the size at its largest; only the bytes present count.
    EXPECT_EQ(
        WaveDurationMs(
            WaveBuilder().Format(44100).Chunk("data", std::vector<std::uint8_t>(22050), 0xFFFFFFFF).Bytes()),
        500);
}

TEST(WaveDurationTest, CountsTheSamplesRatherThanTrustTheStatedByteRate)
{
    // 10 KB of 16-bit mono samples at 22050 Hz last 232 ms, whatever byte rate the header states; a
    // byte rate of 1 once made this file hold the table for ten thousand seconds.
    const std::vector<std::uint8_t> samples(10240);
    // 5120 two-byte frames at 22050 Hz are 232.2 ms, reported as 232.
    EXPECT_EQ(WaveDurationMs(WaveBuilder().Fields({.byteRate = 1}).Chunk("data", samples).Bytes()), 232);
    // Stereo 8-bit frames are two bytes each too.
    EXPECT_EQ(
        WaveDurationMs(WaveBuilder()
                           .Fields({.channels = 2, .rate = 8000, .byteRate = 7, .blockAlign = 2, .bits = 8})
                           .Chunk("data", std::vector<std::uint8_t>(16000))
                           .Bytes()),
        1000);
}

TEST(WaveDurationTest, AHeldPhraseLastsAFewSecondsAtMost)
{
    // Three megabytes at a rate of one frame a second would wrap a length in milliseconds below zero.
    const std::vector<std::uint8_t> data(3 * 1024 * 1024);
    // 3 MiB of one-byte frames at 1 Hz is 3145728 s, or 3145728000 ms, beyond the largest 32-bit
    // signed value 2147483647.
    const std::vector<std::uint8_t> slow = WaveBuilder()
                                               .Fields({.rate = 1, .byteRate = 1, .blockAlign = 1, .bits = 8})
                                               .Chunk("data", data)
                                               .Bytes();
    // The full length stays above the cap, and HeldPhraseMs cuts it down to kLongestHeldPhraseMs.
    EXPECT_GT(WaveDurationMs(slow), kLongestHeldPhraseMs);
    EXPECT_EQ(HeldPhraseMs(slow), kLongestHeldPhraseMs);
    const std::vector<std::uint8_t> second =
        WaveBuilder().Format(44100).Chunk("data", std::vector<std::uint8_t>(44100)).Bytes();
    EXPECT_EQ(HeldPhraseMs(second), 1000);
    // Ten zero bytes are no wave, and HeldPhraseMs gives 0 for them.
    EXPECT_EQ(HeldPhraseMs(std::vector<std::uint8_t>(10)), 0);
}

TEST(WaveDurationTest, RefusesWhatIsNoPlayableWave)
{
    const std::vector<std::uint8_t> data(100);
    // In order: no bytes, a RIFX tag, a zero rate, data before the format, no data chunk, and a
    // LIST chunk claiming 5000 bytes where only 100 follow.
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        WaveBuilder().Format(44100).Chunk("data", data).Bytes("RIFX"),
        WaveBuilder().Format(0).Chunk("data", data).Bytes(),
        WaveBuilder().Chunk("data", data).Format(44100).Bytes(),
        WaveBuilder().Format(44100).Bytes(),
        WaveBuilder().Chunk("LIST", data, 5000).Format(44100).Chunk("data", data).Bytes(),
        // Frames whose size disagrees with the channels and sample width, and a compressed format
        // whose frames cannot be counted from their bytes.
        WaveBuilder().Fields({.blockAlign = 0}).Chunk("data", data).Bytes(),
        WaveBuilder().Fields({.channels = 0, .blockAlign = 0}).Chunk("data", data).Bytes(),
        WaveBuilder().Fields({.bits = 12}).Chunk("data", data).Bytes(),
        WaveBuilder().Fields({.format = 0x11}).Chunk("data", data).Bytes(),
    };
    for (std::size_t i = 0; i < broken.size(); ++i)
        EXPECT_EQ(WaveDurationMs(broken[i]), std::nullopt) << "case " << i;
    // The whole file is 144 bytes: a 12-byte RIFF header, a 24-byte format chunk, an 8-byte data
    // header and 100 bytes of samples.
    const std::vector<std::uint8_t> whole = WaveBuilder().Format(44100).Chunk("data", data).Bytes();
    // A cut at 4 leaves only the RIFF tag, at 11 a partial WAVE tag, at 20 the format chunk header
    // without its body, and at 30 part of that body.
    for (std::size_t cut : {4u, 11u, 20u, 30u})
        EXPECT_EQ(WaveDurationMs(std::span(whole).first(cut)), std::nullopt) << "cut at " << cut;
}

}  // namespace
}  // namespace karvolint
