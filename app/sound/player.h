#pragma once
// Plays the wave files of the folder Voices/ beside the program: the table's effects, the computer
// opponent's phrases and the network sounds. One sound plays at a time; the next cuts it off. A
// missing file, a broken file or a machine without an audio device is silence, never an error.

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

#include "core/persist/language_texts.h"
#include "core/persist/settings.h"
#include "core/sound/effects.h"
#include "core/table/rng.h"

class QSoundEffect;

namespace karvolint {

// Whether the player sends sound to the audio device; tests choose None to stay silent even on a
// machine that has one.
enum class SoundOutput { Device, None };

// One file the player was asked for.
struct SoundRequest {
    QString name;  // as the language file gives it
    QString path;  // the file found for it in Voices/, empty when there is none
    bool sync = false;
    // How long a synchronous sound holds what follows it: its playing time when the file was found
    // and could be read, else 0.
    int holdMs = 0;
};

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QString voicesFolder, SoundOutput output = SoundOutput::Device,
                         QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the files in order. An asynchronous sound starts and the next follows at once, cutting
    // it off; a synchronous one holds the files after it for its length. Returns how long the caller
    // should wait before its next step, the sum of the synchronous lengths. A new call cuts off
    // whatever is still playing or waiting.
    int PlayFiles(const std::vector<SoundFile>& files);

    // PlayEffect(effect, phrase) with the settings and language in use; the phrase's variant is
    // drawn from the clock in whole seconds. Returns how long the caller should wait.
    int PlayEffect(const Settings& settings, const LanguageTexts& texts, Rng& rng, int effect, int phrase);

    // The partner's network sound chosen by SoundMessage, if any.
    void PlayNetSound(const Settings& settings, const LanguageTexts& texts);

    // Cuts off the sound that plays and drops those still waiting.
    void Stop();

    // The file in Voices/ whose name equals `name` ignoring case (an exact match first), or an empty
    // string. Only names of the folder's own files can match, so no name reaches outside it.
    QString FindFile(const QString& name) const;

    // How long a synchronous play of a wave file holds the table, in milliseconds: its playing time,
    // at most a few seconds, or 0 when it cannot be read as a wave file.
    static int DurationMs(const QString& path);

    // Every file asked for since the last ClearRequests, in order, and the paths actually started.
    const std::vector<SoundRequest>& Requests() const { return requests_; }
    const std::vector<QString>& Started() const { return started_; }
    void ClearRequests();

private:
    void Start(const QString& path);

    QString voicesFolder_;
    SoundOutput output_;
    QSoundEffect* effect_ = nullptr;
    // Bumped by every PlayFiles and Stop, so that sounds still waiting from an earlier call know
    // they were cut off.
    std::uint64_t generation_ = 0;
    std::vector<SoundRequest> requests_;
    std::vector<QString> started_;
};

}  // namespace karvolint
