#pragma once

// Printed results lists: the records in memory or those of a results file,
// straight to the printer in landscape, one line per record under a header
// repeated on every page. The user may stop the printing after any line.

#include "shell/comun.h"

#include <QString>

class QWidget;

// The x of the five hit counters and their total, then of the five miss
// counters and theirs, from the page width at each printing.
extern int32_t columnas_impresion[12];
// The y of the next line on the page.
extern int32_t linea_impresion;
extern const int32_t margen_impresion;
// A record's month as printed: blanks for no month.
extern const QString meses[13];

void imprimir_resultados_actuales(QWidget *owner);
// Lets the user choose a results file and prints its records; the caller has
// set up the start folder of the dialog.
void imprimir_resultados_archivo(QWidget *owner);

void cabecera_pagina_actuales();
void cabecera_pagina_archivo();
// One record line at linea_impresion, which moves down past it.
void imprimir_linea_resultado(const TResultados_jugador &registro, int numero);
