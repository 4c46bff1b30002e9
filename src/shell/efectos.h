#pragma once

// Windows that open and close like a blind: a strip of full width grows down
// to the window's height, and shrinks up again when it closes.

#include <cstdint>

class Form;
class QTimer;

// The height step of both movements, in pixels.
constexpr int32_t paso_alto = 5;

// The sizes of one blind window, written when the window is created.
struct TPersiana
{
    int32_t ancho;         // designed width
    int32_t alto;          // designed height
    int32_t ancho_cerrado; // the size the window reports once collapsed
    int32_t alto_cerrado;
    bool autoscroll;       // our windows have no automatic scroll bars: always false
};

// Opens the window to ancho and at least alto, in steps of paso_alto.
void abrir_persiana(Form *form, int32_t ancho, int32_t alto, bool actualizar);
// Closes it down to alto; the width is kept.
void cerrar_persiana(Form *form, int32_t ancho, int32_t alto, bool actualizar);
// Between the steps: there is no pause.
void pausa_efecto();

// The four handlers every blind window has. At creation: the window collapsed,
// its sizes kept, and a centred window placed by hand where its full self is centred.
void persiana_al_crear(Form *form, TPersiana &persiana, QTimer &timer);
// At every showing: the timer whose tick opens the window.
void persiana_al_mostrar(Form *form, QTimer &timer);
void persiana_al_tick(Form *form, const TPersiana &persiana, QTimer &timer);
void persiana_al_cerrar(Form *form, const TPersiana &persiana, QTimer &timer);
