// Start-up benchmark: the game's real start-up path, then exit.
// The application object, the windows, the main window shown, the first tick
// handled with the players window answered (cancelled), then the loop ends.

#include "platform/application.h"
#include "shell/cifrolia.h"
#include "shell/jugadors.h"
#include "shell/menu.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    Application app(argc, argv);
    // Answer the players window as soon as the first tick shows it, then leave.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (Form_jugadores && Form_jugadores->isShowingModal()) {
            Form_jugadores->Close();
            answer.stop();
            QTimer::singleShot(0, [&] {
                std::printf("arranque: %lld ms\n", static_cast<long long>(clock.elapsed()));
                QCoreApplication::exit(0);
            });
        }
    });
    answer.start(1);
    return ejecutar_cifrolia(app);
}
