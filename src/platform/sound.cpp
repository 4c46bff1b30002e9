#include "platform/sound.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// The audio library is loaded at the first sound, not at start-up: it brings
// dozens of libraries of its own with it.
struct Mixer
{
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_RWFromConstMem) rwFromConstMem;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_SetSoundFonts) setSoundFonts;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_FreeMusic) freeMusic;
};

// The cast takes its type from the slot being filled, so each pointer keeps the signature declared
// in the SDL headers.
template <typename F>
bool resolve(void *library, F &function, const char *name)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library is not there: then nothing is heard.
const Mixer *mixer()
{
    static const Mixer *loaded = []() -> const Mixer * {
        void *library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Mixer m;
        const bool all = resolve(library, m.setHint, "SDL_SetHint")
            && resolve(library, m.initSubSystem, "SDL_InitSubSystem")
            && resolve(library, m.quitSubSystem, "SDL_QuitSubSystem")
            && resolve(library, m.rwFromConstMem, "SDL_RWFromConstMem")
            && resolve(library, m.openAudio, "Mix_OpenAudio")
            && resolve(library, m.setSoundFonts, "Mix_SetSoundFonts")
            && resolve(library, m.allocateChannels, "Mix_AllocateChannels")
            && resolve(library, m.loadWav, "Mix_LoadWAV_RW")
            && resolve(library, m.playChannelTimed, "Mix_PlayChannelTimed")
            && resolve(library, m.loadMusic, "Mix_LoadMUS")
            && resolve(library, m.playingMusic, "Mix_PlayingMusic")
            && resolve(library, m.resumeMusic, "Mix_ResumeMusic")
            && resolve(library, m.haltMusic, "Mix_HaltMusic")
            && resolve(library, m.playMusic, "Mix_PlayMusic")
            && resolve(library, m.pauseMusic, "Mix_PauseMusic")
            && resolve(library, m.freeMusic, "Mix_FreeMusic");
        return all ? &m : nullptr;
    }();
    return loaded;
}

std::function<void(const QString &)> s_sink;

const char *const kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool openDevice()
{
    // Otherwise the library's first init turns SIGINT and SIGTERM into events
    // of its own queue, which nobody reads: the game would no longer end on them.
    mixer()->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mixer()->initSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (mixer()->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    mixer()->quitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Opens the audio once. Without a device the silent driver takes its place,
// so that music can still be opened and checked.
bool audioReady()
{
    static const bool ready = [] {
        if (!mixer())
            return false;
        if (!openDevice()) {
            // SDL reads this variable when the audio subsystem starts, so it must be set before
            // the second attempt; the 1 replaces a value already there.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!openDevice())
                return false;
        }
        // The first font that exists wins; with none of them the mixer keeps its own default.
        for (const char *font : kSoundFonts) {
            if (QFile::exists(QString::fromLatin1(font))) {
                mixer()->setSoundFonts(font);
                break;
            }
        }
        // With a single channel, a new sound on channel 0 replaces the one still playing.
        mixer()->allocateChannels(1);
        return true;
    }();
    return ready;
}

// The cache goes by the address of the bytes, not their content, so the caller must keep them in
// memory unchanged for the rest of the run. A failed load is stored as null too, and is not
// repeated.
Mix_Chunk *chunkFor(const QByteArray &data)
{
    static QHash<const char *, Mix_Chunk *> chunks;
    auto it = chunks.find(data.constData());
    if (it != chunks.end())
        return it.value();
    // The final 1 makes the mixer free the stream wrapper; the sound bytes stay with the caller.
    Mix_Chunk *chunk = mixer()->loadWav(mixer()->rwFromConstMem(data.constData(), int(data.size())), 1);
    chunks.insert(data.constData(), chunk);
    return chunk;
}

void play(const QByteArray &data)
{
    if (!audioReady())
        return;
    if (Mix_Chunk *chunk = chunkFor(data))
        mixer()->playChannelTimed(0, chunk, 0, -1);
}

// A short sine tone as WAVE data, for the system sounds.
QByteArray tone(const std::initializer_list<int> &frequencies, int millisEach)
{
    const int rate = 22050;
    // Whole-number division: 150 ms gives 22050 * 150 / 1000 = 3307 samples, which is 6614 bytes.
    const int samplesEach = rate * millisEach / 1000;
    QByteArray pcm;
    for (int frequency : frequencies) {
        for (int i = 0; i < samplesEach; ++i) {
            // Each tone fades evenly to almost nothing, so it does not end in a click.
            const double fade = 1.0 - double(i) / samplesEach;
            const auto v = qint16(9000 * fade * std::sin(2 * M_PI * frequency * i / rate));
            char le[2];
            qToLittleEndian(v, le);
            pcm.append(le, 2);
        }
    }
    QByteArray wav;
    auto put32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample and bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(quint32(pcm.size()));
    return wav + pcm;
}

// The MIDI decoder takes any data and fails only when it plays: check the
// chunks first, as a sequencer's open would. RIFF files (WAVE) are left to
// their decoder.
bool playableMusic(const QByteArray &data)
{
    if (data.startsWith("RIFF"))
        return true;
    qsizetype pos = 0;
    int tracks = 0;
    while (pos + 8 <= data.size()) {
        const QByteArray id = data.mid(pos, 4);
        const quint32 length = qFromBigEndian<quint32>(data.constData() + pos + 4);
        // The loop condition keeps this difference from going negative, and comparing with what is
        // left avoids adding an unchecked length to the position.
        if (length > quint32(data.size() - pos - 8))
            return false;
        if (pos == 0 && (id != "MThd" || length < 6))
            return false;
        if (id == "MTrk")
            ++tracks;
        pos += 8 + qsizetype(length);
    }
    // The chunks must end exactly at the end of the data. A header of length 6 leads to 14, a
    // track of length 20 to 42: a file of 42 bytes passes, one of 43 does not.
    return pos == data.size() && tracks > 0;
}

void report(const QString &what)
{
    if (s_sink)
        s_sink(what);
}

} // namespace

// A resource that cannot be opened leaves the data empty; the name still reaches a sink, but
// nothing is played.
WaveSound loadWaveResource(const QString &name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    WaveSound sound{name, {}};
    if (file.open(QIODevice::ReadOnly))
        sound.data = file.readAll();
    return sound;
}

void playSound(const WaveSound &sound)
{
    // The sink comes first, so a sound sent to it does not load the audio library.
    if (s_sink) {
        s_sink(sound.name);
        return;
    }
    if (!sound.data.isEmpty())
        play(sound.data);
}

void beep()
{
    // Static, so the tone is made once and its bytes keep the address the chunk cache relies on.
    static const WaveSound sound{QStringLiteral("beep"), tone({880}, 150)};
    playSound(sound);
}

void questionBeep()
{
    static const WaveSound sound{QStringLiteral("question"), tone({660, 990}, 110)};
    playSound(sound);
}

void setSoundSink(std::function<void(const QString &)> sink)
{
    s_sink = std::move(sink);
}

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
{
}

MediaPlayer::~MediaPlayer()
{
    close();
}

bool MediaPlayer::open(const QString &file)
{
    close();
    // The handle stays null here, so later calls to play and stop do nothing although the file
    // counted as opened.
    if (!audioReady())
        return true; // no audio at all: nothing to play, nothing to say
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly) || !playableMusic(source.readAll()))
        return false;
    m_music = mixer()->loadMusic(QFile::encodeName(file).constData());
    return m_music != nullptr;
}

void MediaPlayer::play()
{
    if (!m_music)
        return;
    report(QStringLiteral("music:play"));
    // The mixer counts paused music as playing, so this resumes only a piece that has not ended.
    if (m_paused && mixer()->playingMusic()) {
        mixer()->resumeMusic();
    } else {
        // The mixer has one music stream, so this ends whatever music is playing.
        mixer()->haltMusic();
        mixer()->playMusic(m_music, 1);
    }
    m_paused = false;
}

void MediaPlayer::stop()
{
    if (!m_music)
        return;
    report(QStringLiteral("music:stop"));
    if (mixer()->playingMusic()) {
        mixer()->pauseMusic();
        m_paused = true;
    }
}

void MediaPlayer::close()
{
    if (!m_music)
        return;
    mixer()->haltMusic();
    mixer()->freeMusic(m_music);
    m_music = nullptr;
    m_paused = false;
}
