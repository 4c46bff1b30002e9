#include "shell/efectos.h"

#include "platform/form.h"
#include "platform/screen.h"

#include <QTimer>

namespace {

void poner_estado_normal(Form *form)
{
    form->setWindowState(form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

} // namespace

// The steps are counted from the height the game gave the window, never from
// what the window manager says back: its answers come late, and an old one
// would undo a step. A window held short of a step ends where it is held.
void abrir_persiana(Form *form, int32_t ancho, int32_t alto, bool actualizar)
{
    poner_estado_normal(form);
    form->setWidth(ancho);
    form->updateNow();
    for (int32_t altura = form->Height(); altura < alto;) {
        altura += paso_alto;
        form->setHeight(altura);
        if (actualizar)
            form->updateNow();
        pausa_efecto();
    }
}

void cerrar_persiana(Form *form, int32_t ancho, int32_t alto, bool actualizar)
{
    Q_UNUSED(ancho);
    poner_estado_normal(form);
    for (int32_t altura = form->Height(); altura > alto;) {
        altura -= paso_alto;
        form->setHeight(altura);
        if (actualizar)
            form->updateNow();
        pausa_efecto();
    }
}

void pausa_efecto()
{
}

void persiana_al_crear(Form *form, TPersiana &persiana, QTimer &timer)
{
    timer.stop();
    persiana.ancho = form->Width();
    persiana.alto = form->Height();
    persiana.autoscroll = false;
    form->setHeight(1);
    form->setWidth(1);
    persiana.ancho_cerrado = form->Width();
    persiana.alto_cerrado = form->Height();
    if (form->property("position").toString() == QLatin1String("screenCenter")) {
        form->setProperty("position", QStringLiteral("designed"));
        const QSize pantalla = screenSize();
        form->place(pantalla.width() / 2 - persiana.ancho / 2, pantalla.height() / 2 - persiana.alto / 2);
    }
}

void persiana_al_mostrar(Form *form, QTimer &timer)
{
    poner_estado_normal(form);
    timer.start();
}

void persiana_al_tick(Form *form, const TPersiana &persiana, QTimer &timer)
{
    timer.stop();
    abrir_persiana(form, persiana.ancho, persiana.alto, false);
}

// A blind not yet opened when its window closes is not opened while hidden:
// the next showing would have none.
void persiana_al_cerrar(Form *form, const TPersiana &persiana, QTimer &timer)
{
    timer.stop();
    cerrar_persiana(form, persiana.ancho_cerrado, persiana.alto_cerrado, true);
}
