#pragma once
// Which sound files to play: the effects of the table, the spoken phrases of the computer opponent
// in four voices, and the network sound that marks a partner's message. The decision is pure; the
// app's player plays what it names. File names are language texts, so each language brings its own
// voices.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/persist/language_texts.h"
#include "core/persist/settings.h"
#include "core/table/rng.h"

namespace karvolint {

// Effect e plays the file named by text 950 + e. Effects run up to 13, the number before the
// network sounds; the callers use 0, 1, 2, 4, 6..10 and 12.
inline constexpr int kFirstEffectText = 950;
inline constexpr int kEffectCount = 14;
// The effect that plays synchronously.
inline constexpr int kSyncEffect = 3;

// Phrases 0..6 of the computer opponent.
inline constexpr int kPhraseCount = 7;
// Voices: Voice x 2 + Sex.
inline constexpr int kVoiceAdultMale = 0;
inline constexpr int kVoiceAdultFemale = 1;
inline constexpr int kVoiceChildMale = 2;
inline constexpr int kVoiceChildFemale = 3;
inline constexpr int kVoiceCount = 4;

// Network sound n (1..3) plays the file named by text 963 + n.
inline constexpr int kNetSoundBaseText = 963;
inline constexpr int kNetSoundCount = 3;

// Effect or phrase number that asks for nothing.
inline constexpr int kNoSound = -1;

// One file to play, named by language text `text`. A synchronous sound holds the caller for its
// length; an asynchronous one starts and returns. Either cuts off a sound still playing.
struct SoundPlay {
    int text = 0;
    bool sync = false;

    bool operator==(const SoundPlay&) const = default;
};

// The voice of the phrases, 0..3. Voice and Sex are clamped to 0..1 first, so that a damaged
// settings file cannot point the phrase table at texts that are no sound files.
int VoiceInUse(const Settings& settings);

// The text of phrase 0..6 in voice 0..3 with the draws r3 (0..2) and r2 (0..1), or nothing for a
// phrase, voice or draw out of range.
std::optional<int> PhraseText(int phrase, int voice, int r3, int r2);

// What PlayEffect(effect, phrase) plays, in order. With Effect 1 or 3 the effect is played, the
// synchronous effect 3 holding the caller, every other one not. With Effect 2 or 3 the phrase is
// spoken synchronously: the generator is re-seeded with the clock in whole seconds, then r3 (modulo
// 3) and r2 (modulo 2) are drawn and the phrase table gives the text. The generator is left
// untouched when no phrase is spoken. An effect outside 0..13 or a phrase outside 0..6 plays
// nothing.
std::vector<SoundPlay> PlayEffect(const Settings& settings, int effect, int phrase, Rng& rng,
                                  std::int64_t clockSeconds);

// The network sound chosen by SoundMessage, played asynchronously, or nothing when SoundMessage is 0
// (or, in a damaged file, outside 1..3).
std::optional<SoundPlay> PlayNetSound(const Settings& settings);

// The file name that text `text` gives, or nothing when the text is empty or is not a bare file name
// (a path separator, "." or ".." or a control character would let a language file reach outside the
// sound folder).
std::optional<std::string> SoundFileName(const LanguageTexts& texts, int text);

// A file of a decision, by name.
struct SoundFile {
    std::string name;
    bool sync = false;

    bool operator==(const SoundFile&) const = default;
};

// The files of a decision, in order; sounds whose text names no file are left out, since nothing
// can be heard of them.
std::vector<SoundFile> SoundFiles(const LanguageTexts& texts, const std::vector<SoundPlay>& plays);

}  // namespace karvolint
