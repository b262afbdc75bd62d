// The sound player on Qt's offscreen platform: which files it is asked for and finds, how long it
// holds the caller, and that missing or broken files and a missing audio device stay silent.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/sound/player.h"
#include "core/persist/binio.h"

namespace karvolint {
namespace {

// A silent 16-bit mono wave file of the given length at 8000 Hz.
QByteArray SilentWave(int ms)
{
    // 8000 samples a second at two bytes each, for 16-bit mono.
    constexpr std::uint32_t kByteRate = 16000;
    // 120 ms gives 16000 × 120 / 1000 = 1920 bytes; the product is taken before the division so
    // that short lengths don't round to zero.
    const std::uint32_t dataBytes = kByteRate * static_cast<std::uint32_t>(ms) / 1000;
    // A 44-byte header, then data the vector fills with zeros, which is silence.
    std::vector<std::uint8_t> bytes(44 + dataBytes);
    ByteWriter writer(bytes);
    writer.FixedText("RIFF", 4);
    // The RIFF size counts all but its first 8 bytes: 44 − 8 = 36 plus the data.
    writer.U32(36 + dataBytes);
    writer.FixedText("WAVE", 4);
    writer.FixedText("fmt ", 4);
    // A 16-byte format chunk for uncompressed PCM (format 1) with one channel.
    writer.U32(16);
    writer.U16(1);
    writer.U16(1);
    // Sample rate 8000, then the byte rate, two bytes a frame and 16 bits a sample.
    writer.U32(kByteRate / 2);
    writer.U32(kByteRate);
    writer.U16(2);
    writer.U16(16);
    writer.FixedText("data", 4);
    writer.U32(dataBytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Runs the event loop until the condition holds or a generous limit passes.
bool WaitFor(const std::function<bool()>& condition, int limitMs = 5000)
{
    // The loop hands events out in slices of at most 20 ms, so timers and queued sounds run while
    // it waits.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is tested once more, so one that comes true at the limit still counts; with a
    // condition that is always false, the helper is just a wait that keeps events going.
    return condition();
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        voices_ = QDir(dir_.path()).filePath(QStringLiteral("Voices"));
        QDir().mkpath(voices_);
        // The mixed-case name on disk makes the lookup ignore case. The two phrases differ in
        // length, 120 and 60 ms, so the one chosen shows in the hold time.
        Write(QStringLiteral("Effect_Card.WAV"), SilentWave(40));
        Write(QStringLiteral("ru_man_draw.wav"), SilentWave(120));
        Write(QStringLiteral("ru_woman_draw.wav"), SilentWave(60));
        // The length is given because the bytes hold zeros, where the copy would otherwise stop;
        // the file has the RIFF and WAVE marks but no format chunk.
        Write(QStringLiteral("broken.wav"), QByteArray("RIFF\x04\x00\x00\x00WAVEjunk", 16));
        // A file beside the folder that no sound name may reach.
        QFile outside(QDir(dir_.path()).filePath(QStringLiteral("outside.wav")));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write(SilentWave(40));

        // The texts hold the sound names in lower case, whatever the case on disk.
        texts_[951] = "effect_card.wav";
        texts_[954] = "missing.wav";
        texts_[964] = "broken.wav";
        texts_[1014] = "ru_man_draw.wav";
        texts_[1015] = "ru_woman_draw.wav";
    }

    // An ASSERT here leaves only Write, not the test that called it.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(voices_).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString Path(const QString& name) const { return QDir(voices_).filePath(name); }

    QTemporaryDir dir_;
    QString voices_;
    LanguageTexts texts_;
};

TEST_F(SoundPlayerTest, FindsFilesIgnoringCaseAndOnlyInsideTheFolder)
{
    // With SoundOutput::None nothing sounds, but the player's requests and started files are
    // recorded for the checks.
    const SoundPlayer player(voices_, SoundOutput::None);
    EXPECT_EQ(player.FindFile(QStringLiteral("effect_card.wav")), Path(QStringLiteral("Effect_Card.WAV")));
    EXPECT_EQ(player.FindFile(QStringLiteral("RU_MAN_DRAW.WAV")), Path(QStringLiteral("ru_man_draw.wav")));
    // A name that is missing or empty, that climbs out through "..", or that is an absolute path
    // all find nothing.
    for (const QString& name : {QStringLiteral("missing.wav"), QStringLiteral("../outside.wav"), QString(),
                                QStringLiteral(".."), QStringLiteral("/etc/hostname")})
        EXPECT_TRUE(player.FindFile(name).isEmpty()) << name.toStdString();
    EXPECT_TRUE(SoundPlayer(QDir(dir_.path()).filePath(QStringLiteral("nowhere")), SoundOutput::None)
                    .FindFile(QStringLiteral("effect_card.wav"))
                    .isEmpty());
}

TEST_F(SoundPlayerTest, KnowsTheLengthOfAWaveAndNothingOfABrokenOne)
{
    // 1920 data bytes at 16000 bytes a second make 120 ms.
    EXPECT_EQ(SoundPlayer::DurationMs(Path(QStringLiteral("ru_man_draw.wav"))), 120);
    EXPECT_EQ(SoundPlayer::DurationMs(Path(QStringLiteral("broken.wav"))), 0);
    EXPECT_EQ(SoundPlayer::DurationMs(Path(QStringLiteral("missing.wav"))), 0);
}

TEST_F(SoundPlayerTest, PlaysTheEffectWhenEffectsAreOn)
{
    SoundPlayer player(voices_, SoundOutput::None);
    Rng rng;
    Settings settings;
    // Effect values 0 and 2 ask for no sound; 1 and 3 ask for the card effect.
    for (int effectSetting : {0, 2}) {
        settings.Effect = static_cast<std::int16_t>(effectSetting);
        EXPECT_EQ(player.PlayEffect(settings, texts_, rng, 1, -1), 0);
    }
    EXPECT_TRUE(player.Requests().empty());
    for (int effectSetting : {1, 3}) {
        // The second round expects exactly one request and one started file again.
        player.ClearRequests();
        settings.Effect = static_cast<std::int16_t>(effectSetting);
        EXPECT_EQ(player.PlayEffect(settings, texts_, rng, 1, -1), 0) << "an effect does not hold the caller";
        ASSERT_EQ(player.Requests().size(), 1u);
        EXPECT_EQ(player.Requests()[0].name, QStringLiteral("effect_card.wav"));
        EXPECT_FALSE(player.Requests()[0].sync);
        EXPECT_EQ(player.Started(), std::vector<QString>{Path(QStringLiteral("Effect_Card.WAV"))});
    }
}

TEST_F(SoundPlayerTest, APhraseHoldsTheCallerForItsLength)
{
    SoundPlayer player(voices_, SoundOutput::None);
    Rng rng;
    Settings settings;
    settings.Effect = 3;
    settings.Sex = 1;
    // Sex 1 with phrase 6 picks the woman's phrase, and the caller is held for its 60 ms.
    EXPECT_EQ(player.PlayEffect(settings, texts_, rng, 1, 6), 60);
    ASSERT_EQ(player.Requests().size(), 2u);
    EXPECT_EQ(player.Requests()[1].name, QStringLiteral("ru_woman_draw.wav"));
    EXPECT_TRUE(player.Requests()[1].sync);
    EXPECT_EQ(player.Requests()[1].holdMs, 60);
    // The effect starts and the phrase cuts it off at once.
    EXPECT_EQ(player.Started(), (std::vector<QString>{Path(QStringLiteral("Effect_Card.WAV")),
                                                      Path(QStringLiteral("ru_woman_draw.wav"))}));
}

TEST_F(SoundPlayerTest, MissingAndBrokenFilesAreSilenceAndHoldNothing)
{
    SoundPlayer player(voices_, SoundOutput::None);
    // Both files are synchronous, yet neither holds: the missing one has no path, and the broken
    // one has no length.
    EXPECT_EQ(player.PlayFiles({{"missing.wav", true}, {"broken.wav", true}}), 0);
    ASSERT_EQ(player.Requests().size(), 2u);
    EXPECT_TRUE(player.Requests()[0].path.isEmpty());
    EXPECT_EQ(player.Requests()[1].path, Path(QStringLiteral("broken.wav")));
    EXPECT_EQ(player.Requests()[1].holdMs, 0);
    EXPECT_EQ(player.Started(), std::vector<QString>{Path(QStringLiteral("broken.wav"))});
}

TEST_F(SoundPlayerTest, ASoundAfterASynchronousOneWaitsForItsEnd)
{
    SoundPlayer player(voices_, SoundOutput::None);
    // The phrase holds for 120 ms; the effect behind it starts only from the event loop, once the
    // phrase is over.
    EXPECT_EQ(player.PlayFiles({{"ru_man_draw.wav", true}, {"effect_card.wav", false}}), 120);
    EXPECT_EQ(player.Started(), std::vector<QString>{Path(QStringLiteral("ru_man_draw.wav"))});
    EXPECT_TRUE(WaitFor([&] { return player.Started().size() == 2; }));
    EXPECT_EQ(player.Started().back(), Path(QStringLiteral("Effect_Card.WAV")));
}

TEST_F(SoundPlayerTest, TheNextCallCutsOffWhatStillWaits)
{
    SoundPlayer player(voices_, SoundOutput::None);
    player.PlayFiles({{"ru_man_draw.wav", true}, {"effect_card.wav", false}});
    // The second call drops the effect still queued after the first phrase.
    player.PlayFiles({{"ru_woman_draw.wav", true}});
    // Long enough for the cut-off effect to have started had it not been dropped.
    WaitFor([] { return false; }, 400);
    EXPECT_EQ(player.Started(), (std::vector<QString>{Path(QStringLiteral("ru_man_draw.wav")),
                                                      Path(QStringLiteral("ru_woman_draw.wav"))}));
}

TEST_F(SoundPlayerTest, NetworkSoundFollowsTheSetting)
{
    SoundPlayer player(voices_, SoundOutput::None);
    Settings settings;
    player.PlayNetSound(settings, texts_);
    EXPECT_TRUE(player.Requests().empty());
    settings.SoundMessage = 1;
    player.PlayNetSound(settings, texts_);
    ASSERT_EQ(player.Requests().size(), 1u);
    // The network sound's name is broken.wav, so the request is recorded though the file can't be
    // played.
    EXPECT_EQ(player.Requests()[0].name, QStringLiteral("broken.wav"));
    EXPECT_FALSE(player.Requests()[0].sync);
}

// The real output on a machine without an audio device (as on CI) or with one: a broken file, a
// missing one and a good one must neither fail nor hang.
TEST_F(SoundPlayerTest, TheAudioDeviceNeverFailsTheProgram)
{
    // Real output: the three calls must come back and be recorded whether or not a device is
    // there.
    SoundPlayer player(voices_, SoundOutput::Device);
    player.PlayFiles({{"broken.wav", false}});
    player.PlayFiles({{"missing.wav", true}});
    player.PlayFiles({{"ru_man_draw.wav", false}});
    WaitFor([] { return false; }, 300);
    player.Stop();
    EXPECT_EQ(player.Requests().size(), 3u);
}

}  // namespace
}  // namespace karvolint
