#include "shell/comun.h"

#include "boards/cmental1.h"
#include "boards/cmental2.h"
#include "boards/multip1.h"
#include "boards/multip1_con.h"
#include "boards/multip1_con_dif.h"
#include "boards/multip1_dif.h"
#include "boards/multip2.h"
#include "boards/multip3.h"
#include "boards/multip4.h"
#include "boards/tablas.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/cursors.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "shell/acierto.h"
#include "shell/menu.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

TResultados_jugador resultados[max_jugadores] = {};
TPuntos_jugador puntos_jugadores[max_jugadores + 1] = {};
int32_t num_jugadores = 1;
int32_t jugador_actual = 1;

int32_t tipo_cuenta = cuenta_ninguna;
int32_t cambio_turno_auto = 1;
int32_t editar_llevadas = 1;
int32_t marcar_activos = 1;
int32_t tabla_max = 9;
int32_t segundos_juego = 0;
int32_t reloj_activo = 0;

// 1 = nothing to save; anotar sets 0, and terminar_juego then asks before leaving.
int32_t resultados_guardados = 1;
int32_t ultimo_fichero_valido = 0;
int32_t salida_permitida = 0;
int32_t unidad_inicial = 0;
QString directorio_inicial;
int32_t contexto_ayuda = 0;
const QString titulo_programa = QStringLiteral("La Cifrolia");
const QString archivo_ayuda = QStringLiteral("cifrolia.chm");
int32_t aciertos_para_premio = 0;
int32_t musica_abierta = 0;
WaveSound wav_acierto;
WaveSound wav_fallo;
WaveSound wav_tecla;

QString ruta_resultados;
QString ultimo_fichero_resultados;
int32_t num_paginas = 0;
int32_t cifras_factor1 = 0;
int32_t cifras_factor2 = 0;
int32_t longitud_zona = 2970;

namespace {

// The board window of an exercise kind, or none.
Form *ventana_de_cuenta(int32_t tipo)
{
    switch (tipo) {
    case cuenta_tablas: return Form_tablas;
    case cuenta_1cifra_sin: return Form_multip1;
    case cuenta_1cifra_con: return Form_multip1_con;
    case cuenta_2cifras: return Form_multip2;
    case cuenta_3cifras: return Form_multip3;
    case cuenta_4cifras: return Form_multip4;
    case cuenta_cmental1: return Form_cmental1;
    case cuenta_cmental2: return Form_cmental2;
    case cuenta_1cifra_sin_dif: return Form_multip1_dif;
    case cuenta_1cifra_con_dif: return Form_multip1_con_dif;
    default: return nullptr;
    }
}

// Tests the player count as well as the table size: the count can be 0 while jugador_actual is
// still 1, and then no player is valid.
bool jugador_valido()
{
    return jugador_actual >= 1 && jugador_actual <= num_jugadores && jugador_actual <= max_jugadores;
}

// Saturates: 32699 becomes 32700 and stays there, and a larger value is brought down to it.
void contar(int32_t &contador)
{
    contador = contador >= max_contador ? max_contador : contador + 1;
}

// The common steps of scoring one answer of the current player.
void anotar(int32_t puntos, int32_t (TResultados_jugador::*contadores)[num_categorias])
{
    // Without a valid player nothing is scored and resultados_guardados keeps its value.
    if (!jugador_valido())
        return;
    // The total has no floor: a wrong answer at 0 leaves -1, which pintar_puntos shows in red.
    puntos_jugadores[jugador_actual].puntuacion += puntos;
    mostrar_puntos();
    const int categoria = categoria_de_cuenta(tipo_cuenta);
    // A kind without a category still changes the points, but -1 must not index the counters. The
    // pointer to member selects aciertos or fallos.
    if (categoria >= 0)
        contar((resultados[jugador_actual - 1].*contadores)[categoria]);
    mostrar_jugador_actual();
    resultados_guardados = 0;
}

QString puntos_actuales()
{
    return jugador_valido() ? QString::number(puntos_jugadores[jugador_actual].puntuacion)
                            : QStringLiteral("0");
}

void pintar_puntos()
{
    // Zero is not negative: a total of 0, or no valid player, is shown in blue.
    const bool negativo = jugador_valido() && puntos_jugadores[jugador_actual].puntuacion < 0;
    QLabel *label = Form_menu->ui.Label_puntos;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, negativo ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF));
    label->setPalette(palette);
    label->setText(puntos_actuales());
}

} // namespace

// Several kinds share a category: 2, 3, 22 and 33 all give cat_1cifra, 5 and 6 give cat_3_4cifras.
// The result serves as an index, so test for -1 first.
int categoria_de_cuenta(int32_t tipo)
{
    switch (tipo) {
    case cuenta_tablas: return cat_tablas;
    case cuenta_1cifra_sin:
    case cuenta_1cifra_con:
    case cuenta_1cifra_sin_dif:
    case cuenta_1cifra_con_dif: return cat_1cifra;
    case cuenta_2cifras: return cat_2cifras;
    case cuenta_3cifras:
    case cuenta_4cifras: return cat_3_4cifras;
    case cuenta_cmental1:
    case cuenta_cmental2: return cat_cmental;
    default: return -1;
    }
}

// Two points for a right answer against one lost for a wrong one: three right and one wrong make
// 5.
void anotar_acierto()
{
    anotar(2, &TResultados_jugador::aciertos);
}

void anotar_fallo()
{
    anotar(-1, &TResultados_jugador::fallos);
}

// Keeps its own count, apart from the score. When it reaches 5 the music starts before the modal
// window and stops once ShowModal returns; then the count starts again from 0.
void premiar_acierto()
{
    ++aciertos_para_premio;
    playSound(wav_acierto);
    if (aciertos_para_premio >= 5) {
        musica_acierto(1);
        Form_Acierto->ShowModal();
        musica_acierto(0);
        aciertos_para_premio = 0;
    }
    Form_menu->ui.GIFImage2->setAnimate(true);
}

void sonido_fallo()
{
    playSound(wav_fallo);
}

void sonido_tecla()
{
    playSound(wav_tecla);
}

void musica_acierto(int on)
{
    if (musica_abierta != 1)
        return;
    if (on)
        Form_menu->MediaPlayer1.play();
    else
        Form_menu->MediaPlayer1.stop();
}

void esperar(uint32_t ms)
{
    // Nothing is handled meanwhile: the thread sleeps between looks at the clock.
    const uint32_t inicio = tickCount();
    // The unsigned difference stays right when the tick count wraps: a start of 0xFFFFFFF0 and a
    // reading of 0x10 give 32 ms.
    while (static_cast<uint32_t>(tickCount() - inicio) < ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Zero turns the wait cursor on, any other value turns it off. Each 0 needs a later 1 on every way
// out.
void cursor_espera(int n)
{
    setWaitCursor(n == 0);
}

int existe_archivo(const QString &ruta)
{
    if (!QFileInfo(ruta).isFile())
        return 0;
    // Opening it proves that it can be read, not just that it is there; the file closes again when
    // the object goes out of scope.
    QFile file(ruta);
    return file.open(QIODevice::ReadOnly) ? 1 : 0;
}

QString nombre_de_archivo(const QString &ruta)
{
    return QFileInfo(ruta).fileName();
}

// 125 seconds are shown as "  2 : 05". Minutes stop at 999 to keep the field three digits wide,
// while the seconds go on.
void mostrar_tiempo()
{
    int32_t m = 0;
    int32_t s = segundos_juego;
    if (s >= 60) {
        m = s / 60;
        s = s % 60;
    }
    if (m > 999)
        m = 999;
    Form_menu->ui.Label_tiempo->setText(QString::asprintf("%3d : %02d", m, s));
}

void mostrar_puntos()
{
    pintar_puntos();
}

// With no valid player the name is empty and both counts and the points show 0, so no table is
// read out of range.
void mostrar_jugador_actual()
{
    const bool valido = jugador_valido();
    const TResultados_jugador *r = valido ? &resultados[jugador_actual - 1] : nullptr;
    Form_menu->ui.Label_nombrejugador->setText(
        r ? fromAnsi(r->nombre, sizeof r->nombre) : QString());
    pintar_puntos();
    Form_menu->ui.Label_pacertadas->setText(QString::number(r ? suma_contadores(r->aciertos) : 0));
    Form_menu->ui.Label_pfalladas->setText(QString::number(r ? suma_contadores(r->fallos) : 0));
}

// The window is found through tipo_cuenta, so the kind is cleared only after Close.
void cerrar_cuenta_actual()
{
    if (Form *ventana = ventana_de_cuenta(tipo_cuenta))
        ventana->Close();
    tipo_cuenta = cuenta_ninguna;
    reloj_activo = 0;
}

void terminar_juego()
{
    if (resultados_guardados == 0) {
        // Yes means going back to save: the game stays open and nothing has changed.
        const MsgAnswer volver = messageBox(
            Form_menu,
            QStringLiteral("\nLos resultados actuales no se han guardado.\n"
                           "¿ Deseas volver para poder guardarlos (Opción 'Control de resultados) ?\n"),
            titulo_programa, MsgIcon::Question, MsgButtons::YesNo);
        if (volver == idYes)
            return;
    }
    // Set before Close, so the flag is already 1 while the window closes.
    salida_permitida = 1;
    if (musica_abierta == 1)
        Form_menu->MediaPlayer1.close();
    Form_menu->Close();
}

void mostrar_ayuda(QWidget *ventana, int tema)
{
    Q_UNUSED(ventana);
    runHelpViewer(tema, archivo_ayuda);
}

// The separator goes between characters, not after the last: "123" with "-" gives "1-2-3". The
// text is built apart, so texto may be the same string as resultado.
QString separar_caracteres(QString &resultado, const QString &texto, const QString &separador)
{
    QString construido;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        construido += texto.at(i);
        if (i + 1 < texto.size())
            construido += separador;
    }
    resultado = construido;
    return resultado;
}

void borrar_puntos()
{
    for (TPuntos_jugador &p : puntos_jugadores)
        p = TPuntos_jugador{};
    copiar_nombre(puntos_jugadores[0].nombre, "Grupo sin nombre");
}

void reiniciar_tablas()
{
    tablas_borrar_contadores();
}

void volver_a_directorio_inicial()
{
    setCurrentDrive(unidad_inicial);
    setCurrentFolder(directorio_inicial);
}

void copiar_nombre(char *destino, std::size_t tamagno, const char *origen, std::size_t tamagno_origen)
{
    // With a size of 0, tamagno - 1 below would wrap to a huge value.
    if (tamagno == 0)
        return;
    // Bounded by both fields: a 26-byte source into a 20-byte field copies at most 19 bytes. The
    // zero fill then supplies the terminator and wipes what is left of a former name.
    const std::size_t n = strnlen(origen, std::min(tamagno - 1, tamagno_origen));
    std::memcpy(destino, origen, n);
    std::memset(destino + n, 0, tamagno - n);
}

// Strips codes up to 32 at both ends and keeps inner blanks. A text of blanks alone gives an empty
// string, which the player windows take as no name.
QString sin_blancos(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fin > inicio && texto.at(fin - 1).unicode() <= u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

// Player 3 goes to resultados[2] and puntos_jugadores[3]; a number outside 1..max_jugadores is
// ignored. The two name fields differ in size, so each call passes its own.
void poner_nombre_jugador(int p, const QString &nombre)
{
    if (p < 1 || p > max_jugadores)
        return;
    toAnsi(nombre, resultados[p - 1].nombre, sizeof resultados[p - 1].nombre);
    toAnsi(nombre, puntos_jugadores[p].nombre, sizeof puntos_jugadores[p].nombre);
}

int64_t suma_contadores(const int32_t (&contadores)[num_categorias])
{
    int64_t suma = 0;
    for (int32_t c : contadores)
        suma += c;
    return suma;
}
