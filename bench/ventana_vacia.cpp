// Baseline for the start-up benchmark: a bare Qt window shown, then exit.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(637, 478);
    window.show();
    QTimer::singleShot(10, [&] {
        std::printf("ventana vacia: %lld ms\n", static_cast<long long>(clock.elapsed()));
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
