// Baseline for the start-up benchmark: a bare Qt window shown, then exit.
// With --texto the window holds one line of text, which brings up the font
// system as any window with text must.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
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
    if (argc > 1 && QByteArrayView(argv[1]) == "--texto")
        new QLabel(QStringLiteral("La Cifrolia"), &window);
    window.show();
    QTimer::singleShot(10, [&] {
        std::printf("ventana vacia: %lld ms\n", static_cast<long long>(clock.elapsed()));
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
