// Sounds and music on a machine without an audio device: silence, no message, no crash.

#include "support/harness.h"

#include "platform/messages.h"
#include "platform/sound.h"

#include <QTemporaryDir>
#include <csignal>
#include <dlfcn.h>

namespace {

bool disposicion_por_defecto(int senal)
{
    struct sigaction actual = {};
    return sigaction(senal, nullptr, &actual) == 0 && !(actual.sa_flags & SA_SIGINFO)
        && actual.sa_handler == SIG_DFL;
}

// The audio library's audio part is up: the sounds went through the real mixer.
bool audio_iniciado()
{
    void *sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!sdl)
        return false;
    using WasInit = quint32 (*)(quint32);
    const auto was_init = reinterpret_cast<WasInit>(dlsym(sdl, "SDL_WasInit"));
    const bool iniciado = was_init && (was_init(0x10 /* SDL_INIT_AUDIO */) & 0x10);
    dlclose(sdl);
    return iniciado;
}

} // namespace

class TestSonido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sonidos_sin_dispositivo();
    void senales_tras_un_sonido();
    void musica_sin_dispositivo();
    void cleanupTestCase() { QCOMPARE(m_mensajes, 0); }

private:
    int m_mensajes = 0;
};

void TestSonido::initTestCase()
{
    // No such audio driver: the machine has no device at all.
    qputenv("SDL_AUDIODRIVER", "ninguno");
    setMessageResponder([this](const MessageRequest &) { ++m_mensajes; return idOk; });
    // As the game starts: the test runner's own crash handler off these two,
    // which the audio library would otherwise find taken and leave alone.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void TestSonido::sonidos_sin_dispositivo()
{
    const WaveSound tecla = loadWaveResource(QStringLiteral("tecla"));
    QVERIFY(tecla.data.startsWith("RIFF"));
    for (int i = 0; i < 3; ++i) {
        playSound(tecla);
        playSound(loadWaveResource(QStringLiteral("fallo_numero")));
        beep();
        questionBeep();
    }
    // Data that is no WAVE must be ignored as quietly as a missing device.
    playSound(WaveSound{QStringLiteral("vacio"), QByteArray("no es un WAVE")});
}

// The game still ends on SIGINT and SIGTERM once the audio library is up.
void TestSonido::senales_tras_un_sonido()
{
    playSound(loadWaveResource(QStringLiteral("fallo_numero")));
    QVERIFY(audio_iniciado());
    QVERIFY(disposicion_por_defecto(SIGINT));
    QVERIFY(disposicion_por_defecto(SIGTERM));
}

void TestSonido::musica_sin_dispositivo()
{
    QTemporaryDir dir;
    const QString midi = dir.filePath(QStringLiteral("acierto.mid"));
    QFile f(midi);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("4d546864000000060000000100604d54726b0000000c00903c4060803c4000ff2f00"));
    // Closed first, so the player finds the complete file on disk.
    f.close();
    MediaPlayer player;
    QVERIFY(player.open(midi));
    player.play();
    player.stop();
    // Playing again after stop() must work on the same open file, without another open().
    player.play();
    player.close();
    QVERIFY(!player.isOpen());
    player.play(); // closed: nothing happens
    const QString texto = dir.filePath(QStringLiteral("texto.mid"));
    QFile t(texto);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("no es musica");
    t.close();
    // The .mid name is not enough: open() judges the content and reports failure.
    QVERIFY(!player.open(texto));
}

CIFROLIA_TEST_MAIN(TestSonido)
#include "test_sonido.moc"
