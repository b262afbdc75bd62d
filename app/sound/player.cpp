#include "app/sound/player.h"

#include <QAudioDevice>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <span>

#include "core/sound/wave.h"

namespace karvolint {

namespace {

// Wave files of the program last a few seconds; anything far larger is not one of them and is not
// read whole just to learn its length.
constexpr qint64 kLargestWaveBytes = 32 * 1024 * 1024;

}  // namespace

SoundPlayer::SoundPlayer(QString voicesFolder, SoundOutput output, QObject* parent)
    : QObject(parent), voicesFolder_(std::move(voicesFolder)), output_(output)
{
}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::FindFile(const QString& name) const
{
    if (name.isEmpty())
        return {};
    const QDir folder(voicesFolder_);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (entries.contains(name))
        return folder.filePath(name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

int SoundPlayer::DurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestWaveBytes)
        return 0;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(HeldPhraseMs(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                   static_cast<std::size_t>(bytes.size()))));
}

int SoundPlayer::PlayFiles(const std::vector<SoundFile>& files)
{
    const std::uint64_t generation = ++generation_;
    int offsetMs = 0;
    for (const SoundFile& file : files) {
        SoundRequest request;
        request.name = QString::fromStdString(file.name);
        request.path = FindFile(request.name);
        request.sync = file.sync;
        if (request.sync && !request.path.isEmpty())
            request.holdMs = DurationMs(request.path);
        requests_.push_back(request);
        if (request.path.isEmpty()) {
            continue;
        }
        if (offsetMs == 0) {
            Start(request.path);
        } else {
            QTimer::singleShot(offsetMs, this, [this, generation, path = request.path] {
                if (generation == generation_)
                    Start(path);
            });
        }
        offsetMs += request.holdMs;
    }
    return offsetMs;
}

int SoundPlayer::PlayEffect(const Settings& settings, const LanguageTexts& texts, Rng& rng, int effect,
                            int phrase)
{
    const std::vector<SoundPlay> plays =
        karvolint::PlayEffect(settings, effect, phrase, rng, QDateTime::currentSecsSinceEpoch());
    if (plays.empty())
        return 0;
    return PlayFiles(SoundFiles(texts, plays));
}

void SoundPlayer::PlayNetSound(const Settings& settings, const LanguageTexts& texts)
{
    if (const std::optional<SoundPlay> play = karvolint::PlayNetSound(settings))
        PlayFiles(SoundFiles(texts, {*play}));
}

void SoundPlayer::Stop()
{
    ++generation_;
    if (effect_ != nullptr)
        effect_->stop();
}

void SoundPlayer::ClearRequests()
{
    requests_.clear();
    started_.clear();
}

void SoundPlayer::Start(const QString& path)
{
    started_.push_back(path);
    if (output_ == SoundOutput::None)
        return;
    // Without an audio device there is nothing to play on, and the multimedia back ends of some
    // systems fail hard when asked to; the program stays silent instead. A file that does not read
    // as a wave is not handed over either: a sound effect given a new file while a broken one is
    // still loading waits for its loader thread for ever.
    if (QMediaDevices::audioOutputs().isEmpty() || DurationMs(path) <= 0)
        return;
    // The effect is made on first use, so that a program that never plays a sound never opens the
    // audio system.
    if (effect_ == nullptr)
        effect_ = new QSoundEffect(this);
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}

}  // namespace karvolint
