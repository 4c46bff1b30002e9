#pragma once

// Results files (.rmt): a 72-byte header that marks the file as ours, then one
// TResultados_jugador per player, names in the OEM code page. Reading,
// appending and saving them, with their dialog loops and the results flags.

#include "shell/comun.h"

#include <QFile>
#include <QString>
#include <functional>

class QIODevice;
class QWidget;

// The header of every file this run writes: the signature and the date the
// program was started.
extern TResultados_jugador cabecera_resultados;
// The one open results file; open only inside one operation, or handed open
// after its header by abrir_fichero_resultados to its caller, which closes it.
extern QFile fichero_resultados;

// Builds the header (at the results window's creation) and gives its date to
// the first player's record.
void preparar_cabecera_resultados();

// Opens path as fichero_resultados and checks its header; 1 leaves the file
// open after the header.
int comprobar_fichero_resultados(QWidget *owner, const QString &ruta);
// The open dialog, again until a results file is chosen (1) or cancel (0).
int abrir_fichero_resultados(QWidget *owner);

// One record from f, its name ended within its field and converted to the
// Windows code page: 1 read, 0 no whole record left, -1 a read error.
int leer_registro_resultados(QIODevice &f, TResultados_jugador &registro);
// The records after the header, at most max_jugadores: their number, or -1
// when reading failed.
int leer_registros_resultados(QIODevice &f, TResultados_jugador (&destino)[max_jugadores]);

// Replaces the players by those of a chosen file; the number read.
int leer_resultados(QWidget *owner);
int agnadir_resultados_dialogo(QWidget *owner);
// Adds the current records to the file ruta_resultados, creating it with the header.
int agnadir_resultados(QWidget *owner);
int guardar_resultados_dialogo(QWidget *owner);
// Writes a new file at ruta: the header and the current records.
int guardar_resultados(QWidget *owner, const QString &ruta);

void borrar_resultados();
void borrar_resultados_jugador(int indice);

// Runs a results-file command from the start folder: drive and folder made
// current, ruta_resultados set to the folder's "resultad/*.rmt" pattern, and
// drive and folder made current again afterwards. Returns what it returned.
int desde_carpeta_resultados(const std::function<int()> &operacion);

// The results window's file label = formato with the chosen file's name and
// extension in place of %1, and shown.
void mostrar_nombre_archivo_resultados(const QString &formato);
