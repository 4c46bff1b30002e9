#pragma once

// The state every window reads and writes, and the routines they share.
// One instance of each variable for the whole run, on the window thread.

#include "platform/rng.h"
#include "platform/sound.h"

#include <QString>
#include <cstddef>
#include <cstdint>

class QWidget;

#pragma pack(push, 1)
struct TFecha
{
    int32_t agno;
    int8_t dia;
    int8_t mes; // 1..12; 0 = no month
};

// One player's results; also the record of the results file.
struct TResultados_jugador
{
    char nombre[26]; // NUL-terminated, Windows code page
    TFecha fecha;
    int32_t aciertos[5]; // by TCategoria
    int32_t fallos[5];
};

// One entry of the points table; also the record of the scores file.
struct TPuntos_jugador
{
    char nombre[20]; // NUL-terminated, Windows code page
    int32_t puntuacion;
};
#pragma pack(pop)

static_assert(sizeof(TResultados_jugador) == 72);
static_assert(sizeof(TPuntos_jugador) == 24);

enum TCategoria : int32_t {
    cat_tablas = 0,
    cat_1cifra = 1,
    cat_2cifras = 2,
    cat_3_4cifras = 3,
    cat_cmental = 4,
};
constexpr int num_categorias = 5;

enum TTipoCuenta : int32_t {
    cuenta_ninguna = 0,
    cuenta_tablas = 1,
    cuenta_1cifra_sin = 2,
    cuenta_1cifra_con = 3,
    cuenta_2cifras = 4,
    cuenta_3cifras = 5,
    cuenta_4cifras = 6,
    cuenta_cmental1 = 7,
    cuenta_cmental2 = 8,
    cuenta_1cifra_sin_dif = 22,
    cuenta_1cifra_con_dif = 33,
};

constexpr int max_jugadores = 50;
constexpr int32_t max_contador = 32700;

// Players: player p's results are resultados[p - 1], his points puntos_jugadores[p];
// entry 0 of the points is the group.
extern TResultados_jugador resultados[max_jugadores];
extern TPuntos_jugador puntos_jugadores[max_jugadores + 1];
extern int32_t num_jugadores;
extern int32_t jugador_actual;

// The exercise, the options and the clock.
extern int32_t tipo_cuenta;
extern int32_t cambio_turno_auto;
extern int32_t editar_llevadas;
extern int32_t marcar_activos;
extern int32_t tabla_max;
extern int32_t segundos_juego;
extern int32_t reloj_activo;

// Flags, folders, help and sounds.
extern int32_t resultados_guardados;
extern int32_t ultimo_fichero_valido;
extern int32_t salida_permitida;
extern int32_t unidad_inicial;
extern QString directorio_inicial;
extern int32_t contexto_ayuda;
extern const QString titulo_programa;
extern const QString archivo_ayuda;
extern int32_t aciertos_para_premio;
extern int32_t musica_abierta;
extern WaveSound wav_acierto;
extern WaveSound wav_fallo;
extern WaveSound wav_tecla;

// Paths and print settings of the results and the printed sheets.
extern QString ruta_resultados;
extern QString ultimo_fichero_resultados;
extern int32_t num_paginas;
extern int32_t cifras_factor1;
extern int32_t cifras_factor2;
extern int32_t longitud_zona;

// The category an exercise kind counts in, or -1 for none.
int categoria_de_cuenta(int32_t tipo);

void anotar_acierto();
void anotar_fallo();
void premiar_acierto();
void sonido_fallo();
void sonido_tecla();
void musica_acierto(int on);
void esperar(uint32_t ms);
void cursor_espera(int n);
int existe_archivo(const QString &ruta);
QString nombre_de_archivo(const QString &ruta);
void mostrar_tiempo();
void mostrar_puntos();
void mostrar_jugador_actual();
void cerrar_cuenta_actual();
void terminar_juego();
void mostrar_ayuda(QWidget *ventana, int tema);
QString separar_caracteres(QString &resultado, const QString &texto, const QString &separador);
void borrar_puntos();
void reiniciar_tablas();

// The start drive and folder made current again.
void volver_a_directorio_inicial();

// A name into a fixed field: cut to fit, always NUL-terminated; the source
// is read no further than its own field.
void copiar_nombre(char *destino, std::size_t tamagno, const char *origen, std::size_t tamagno_origen);
template <std::size_t D, std::size_t S>
void copiar_nombre(char (&destino)[D], const char (&origen)[S])
{
    copiar_nombre(destino, D, origen, S);
}
// A typed name without the blanks and control characters around it.
QString sin_blancos(const QString &texto);
// Sets player p's name (1-based) in both tables, in the Windows code page.
void poner_nombre_jugador(int p, const QString &nombre);
// Sum of a record's five counters, wide enough for any values read from a file.
int64_t suma_contadores(const int32_t (&contadores)[num_categorias]);
