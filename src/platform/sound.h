#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// A WAVE sound kept in memory for the whole run.
struct WaveSound
{
    QString name;
    QByteArray data;
};

// Takes the WAVE resource ":/sounds/<name>.wav" into memory.
WaveSound loadWaveResource(const QString &name);

// Plays a sound asynchronously; a sound started later cuts it short.
// Without an audio device nothing is heard and nothing is reported.
void playSound(const WaveSound &sound);
// The system's simple beep and its question sound.
void beep();
void questionBeep();

// Tests hear the sounds instead: the sink receives the sound's name ("beep"
// and "question" for the two system sounds, "music:play" and "music:stop"
// for the media player). An empty function restores the audio output.
void setSoundSink(std::function<void(const QString &what)> sink);

struct _Mix_Music;

// Music from a file (MIDI through a General MIDI sound font, or WAVE).
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // False when the file cannot be opened as music.
    bool open(const QString &file);
    // Goes on from where stop() left it; from the start once it had reached its end.
    void play();
    // Stops, keeping the position.
    void stop();
    void close();
    bool isOpen() const { return m_music != nullptr; }

private:
    _Mix_Music *m_music = nullptr;
    bool m_paused = false;
};
