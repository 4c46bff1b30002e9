/*
 * Starts the program: sets its title, name and icon, builds the windows once, shows the menu and
 * runs the event loop until the program ends. The windows reach one another through their global
 * pointers, so these are filled before the loop can deliver a click or a key.
 */
#include "shell/cifrolia.h"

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
#include "boards/ver_tabla.h"
#include "platform/app.h"
#include "results/Resultados.h"
#include "results/paginas.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/directorio.h"
#include "shell/jugadors.h"
#include "shell/jugadors_agnadir.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "shell/numero_max.h"
#include "shell/puntos.h"

#include <QApplication>

// A window's constructor must not use one created further down, whose pointer is still null.
// Handlers may: Form_Acierto opens Form_muchos_aciertos, created after it, but not before a click.
void crear_ventanas()
{
    // The first window is the main one: closing it ends the program. Every
    // other window belongs to it.
    Form_menu = new TForm_menu;
    Form::setMainForm(Form_menu);
    Form_jugadores = new TForm_jugadores(Form_menu);
    Form_Resultados = new TForm_Resultados(Form_menu);
    Form_puntos = new TForm_puntos(Form_menu);
    Form_Acierto = new TForm_Acierto(Form_menu);
    Form_aviso_error = new TForm_aviso_error(Form_menu);
    Form_muchos_aciertos = new TForm_muchos_aciertos(Form_menu);
    Form_numero_max = new TForm_numero_max(Form_menu);
    Form_multip4 = new TForm_multip4(Form_menu);
    Form_multip1 = new TForm_multip1(Form_menu);
    Form_multip1_dif = new TForm_multip1_dif(Form_menu);
    Form_multip1_con = new TForm_multip1_con(Form_menu);
    Form_multip1_con_dif = new TForm_multip1_con_dif(Form_menu);
    Form_multip2 = new TForm_multip2(Form_menu);
    Form_multip3 = new TForm_multip3(Form_menu);
    Form_cmental2 = new TForm_cmental2(Form_menu);
    Form_cmental1 = new TForm_cmental1(Form_menu);
    Form_tablas = new TForm_tablas(Form_menu);
    Form_ver_tabla = new TForm_ver_tabla(Form_menu);
    Form_paginas = new TForm_paginas(Form_menu);
    Form_jugadores_agnadir = new TForm_jugadores_agnadir(Form_menu);
    Form_directorio = new TForm_directorio(Form_menu);
}

int ejecutar_cifrolia(QApplication &app)
{
    setApplicationTitle(titulo_programa);
    QApplication::setApplicationName(QStringLiteral("cifrolia"));
    app.setWindowIcon(QIcon(QStringLiteral(":/images/cifrolia.png")));
    // Needs the QApplication to exist already, as Qt widgets cannot be built without one; app is
    // passed in for that reason too.
    crear_ventanas();
    Form_menu->Show();
    // Blocks until the application quits and passes its exit code to the caller.
    return QApplication::exec();
}
