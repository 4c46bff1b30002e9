// Sounds and music on a machine without an audio device: silence, no message, no crash.

#include "support/harness.h"

#include "platform/messages.h"
#include "platform/sound.h"

#include <QTemporaryDir>

// With no device, each sound call must return normally. Messages are counted over the whole run
// and checked once at the end.
class TestSonido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sonidos_sin_dispositivo();
    void musica_sin_dispositivo();
    void cleanupTestCase() { QCOMPARE(m_mensajes, 0); }

private:
    int m_mensajes = 0;
};

void TestSonido::initTestCase()
{
    // No such audio driver: the machine has no device at all.
    qputenv("SDL_AUDIODRIVER", "ninguno");
    // Replaces the message box by a counter that answers OK, so an unexpected message cannot block
    // the run.
    setMessageResponder([this](const MessageRequest &) { ++m_mensajes; return idOk; });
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
