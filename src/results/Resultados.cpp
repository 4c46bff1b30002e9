/*
 * Shows the players' records held in the shared array resultados and turns the window's buttons
 * and menus into file, print and reset commands. The position in the name list is the index into
 * that array, so the list is refilled from it whenever FormShow runs. Construction ends by
 * preparing the file header that saving relies on. Saving under a name, appending and printing a
 * file run inside desde_carpeta_resultados, which sets the path their dialogs start from; the
 * first two update the file label when they succeed.
 */
#include "results/Resultados.h"

#include "platform/popupmenu.h"
#include "platform/messages.h"
#include "platform/codepage.h"
#include "results/fichero_resultados.h"
#include "results/impresion_resultados.h"
#include "shell/menu.h"

TForm_Resultados *Form_Resultados = nullptr;

namespace {

constexpr int tema_resultados = 522;

// The options given are added to PathMustExist: the open dialog also asks for an existing file,
// while the save dialog passes 0 so that a new name can be typed.
void preparar_dialogo(FileDialog &dialogo, const char *nombre, const QString &titulo, int opciones)
{
    dialogo.setObjectName(QString::fromLatin1(nombre));
    dialogo.setTitle(titulo);
    dialogo.setDefaultExt(QStringLiteral("rmt"));
    dialogo.setFilter(QStringLiteral("Resultados multiplicar (*.rmt)|*.rmt|Todos los archivos (*.*)|*.*"));
    dialogo.setOptions(FileDialog::PathMustExist | opciones);
}

// The text as a whole number, or the default when it is not one.
int entero_o(const QString &texto, int defecto)
{
    // toInt clears ok for an empty text or one like "12a", and the default is returned; spaces
    // around the number do no harm.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : defecto;
}

} // namespace

TForm_Resultados::TForm_Resultados(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    preparar_dialogo(OpenDialog_resultados, "OpenDialog_resultados",
                     QStringLiteral("Abrir archivo de Resultados"), FileDialog::FileMustExist);
    preparar_dialogo(SaveDialog_resultados, "SaveDialog_resultados",
                     QStringLiteral("Guardar archivo de Resultados"), 0);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    crear_menus();
    connect(ui.ComboBox_nombres, &QComboBox::currentIndexChanged, this, &TForm_Resultados::ComboBox_nombresClick);
    connect(ui.Button_guardar, &QPushButton::clicked, this, &TForm_Resultados::Button_guardarClick);
    connect(ui.Button_imprimir, &QPushButton::clicked, this, &TForm_Resultados::Button_imprimirClick);
    connect(ui.Button_acero, &QPushButton::clicked, this, &TForm_Resultados::Button_aceroClick);
    connect(ui.Button_abrir, &QPushButton::clicked, this, &TForm_Resultados::Button_abrirClick);
    connect(ui.Button_cerrar, &QPushButton::clicked, this, &TForm_Resultados::Button_cerrarClick);
    prepareForm();
    FormCreate();
}

// Builds both menus from one table, whose row order is the order of the entries. The QAction
// members stay null until this has run.
void TForm_Resultados::crear_menus()
{
    struct Opcion
    {
        QMenu *menu;
        // Where the new action is stored; a null here marks the row as a separator, and its other
        // fields but the menu are ignored.
        QAction **accion;
        const char *nombre;
        QString texto;
        QString pista;
        void (TForm_Resultados::*manejador)();
    };
    const Opcion opciones[] = {
        {&PopupMenu_guardar, &Guardar1, "Guardar1", QStringLiteral("&Guardar (en último archivo leído o guardado)"),
         QStringLiteral("Guarda automáticamente en el último archivo abierto. Ojo,  escribe sobre los datos que había antes"),
         &TForm_Resultados::Guardar1Click},
        {&PopupMenu_guardar, nullptr, nullptr, {}, {}, nullptr},
        {&PopupMenu_guardar, &Aadiralarchivo1, "Aadiralarchivo1", QStringLiteral("&Añadir a un archivo..."),
         QStringLiteral("Añade los resultados actuales al final de un archivo de disco"),
         &TForm_Resultados::Aadiralarchivo1Click},
        {&PopupMenu_guardar, &Guardarcomo1, "Guardarcomo1", QStringLiteral("Guar&dar como... (en archivo nuevo)"),
         QStringLiteral("Guarda resultados en un archivo nuevo o con un nuevo nombre"),
         &TForm_Resultados::Guardarcomo1Click},
        {&PopupMenu_imprimir, &Imprimirresultadosactuales1, "Imprimirresultadosactuales1",
         QStringLiteral("Imprimir resultados actuales"),
         QStringLiteral("Imprime los resultados de los jugadores actuales"),
         &TForm_Resultados::Imprimirresultadosactuales1Click},
        {&PopupMenu_imprimir, nullptr, nullptr, {}, {}, nullptr},
        {&PopupMenu_imprimir, &Imprimirresultadosdeunarchivo1, "Imprimirresultadosdeunarchivo1",
         QStringLiteral("Imprimir resultados de un archivo..."),
         QStringLiteral("Imprime resultados guardados en un archivo de disco"),
         &TForm_Resultados::Imprimirresultadosdeunarchivo1Click},
    };
    PopupMenu_guardar.setObjectName(QStringLiteral("PopupMenu_guardar"));
    PopupMenu_imprimir.setObjectName(QStringLiteral("PopupMenu_imprimir"));
    for (const Opcion &o : opciones) {
        if (!o.accion) {
            o.menu->addSeparator();
            continue;
        }
        QAction *accion = o.menu->addAction(o.texto);
        accion->setObjectName(QString::fromLatin1(o.nombre));
        accion->setStatusTip(o.pista);
        connect(accion, &QAction::triggered, this, o.manejador);
        *o.accion = accion;
    }
}

void TForm_Resultados::FormCreate()
{
    // Needed before the first save: until then the header is all zeros, and leer_cabecera would
    // refuse a file written with it.
    preparar_cabecera_resultados();
}

void TForm_Resultados::FormShow()
{
    // Clearing a filled list reports index -1 to ComboBox_nombresClick, which ignores it. The
    // first name added then becomes current by itself and reports index 0.
    ui.ComboBox_nombres->clear();
    for (int p = 0; p < num_jugadores && p < max_jugadores; ++p)
        ui.ComboBox_nombres->addItem(fromAnsi(resultados[p].nombre, sizeof resultados[p].nombre));
    ui.ComboBox_nombres->setCurrentIndex(ui.ComboBox_nombres->count() > 0 ? 0 : -1);
    // Needed when there are no players: no valid index is reported then, and the fields would keep
    // the values of an earlier showing.
    mostrar_resultado(resultados[0]);
}

void TForm_Resultados::mostrar_resultado(TResultados_jugador registro)
{
    ui.Edit_dia->setText(QString::asprintf("%02d", registro.fecha.dia));
    const int mes = registro.fecha.mes;
    // Months run from 1 to 12 and list positions from 0 to 11, so 3 selects position 2. A month
    // outside that range, such as 0, leaves nothing selected.
    ui.ComboBox_meses->setCurrentIndex(mes >= 1 && mes <= 12 ? mes - 1 : -1);
    ui.Edit_agno->setText(QString::number(registro.fecha.agno));
    // The labels stand in the order of the counters in the record: position k here shows
    // aciertos[k], and the next array shows fallos[k] likewise. A new or moved category has to be
    // changed in both.
    QLabel *const aciertos[num_categorias] = {ui.Label_aci_tablas, ui.Label_aci_1cifra, ui.Label_aci_2cifras,
                                              ui.Label_aci_34cifras, ui.Label_aci_cmental};
    QLabel *const fallos[num_categorias] = {ui.Label_fal_tablas, ui.Label_fal_1cifra, ui.Label_fal_2cifras,
                                            ui.Label_fal_34cifras, ui.Label_fal_cmental};
    for (int k = 0; k < num_categorias; ++k) {
        aciertos[k]->setText(QString::number(registro.aciertos[k]));
        fallos[k]->setText(QString::number(registro.fallos[k]));
    }
    ui.Label_aci_total->setText(QString::number(suma_contadores(registro.aciertos)));
    ui.Label_fal_total->setText(QString::number(suma_contadores(registro.fallos)));
}

void TForm_Resultados::ComboBox_nombresClick(int posicion)
{
    // Emptying the list reports no selection: nothing to show then.
    if (posicion < 0 || posicion >= max_jugadores)
        return;
    mostrar_resultado(resultados[posicion]);
}

void TForm_Resultados::abrir_menu(QPushButton *boton, QMenu *menu)
{
    // geometry() is relative to the button's parent, so this mapping holds for buttons placed
    // directly in centralwidget.
    popupRightAligned(menu, ui.centralwidget->mapToGlobal(boton->geometry().topLeft()));
}

void TForm_Resultados::Button_guardarClick()
{
    abrir_menu(ui.Button_guardar, &PopupMenu_guardar);
}

void TForm_Resultados::Button_imprimirClick()
{
    abrir_menu(ui.Button_imprimir, &PopupMenu_imprimir);
}

void TForm_Resultados::Button_aceroClick()
{
    const MsgAnswer respuesta = messageBox(
        this,
        QStringLiteral("¡¡ Atención !!\n\n¿Estas seguro que deseas borrar los resultados del jugador actual\n"
                       "y ponerlos a cero?\n\n"),
        titulo_programa, MsgIcon::Question, MsgButtons::YesNo, idYes);
    // The list position is -1 when there are no players; nothing is erased then, even after a yes.
    const int posicion = ui.ComboBox_nombres->currentIndex();
    if (respuesta != idYes || posicion < 0)
        return;
    borrar_resultados_jugador(posicion);
    // The list position has not changed, so no signal redraws the fields; they are refreshed here
    // by hand.
    mostrar_resultado(resultados[posicion]);
}

// The date of the fields into every record.
void TForm_Resultados::fechar_registros()
{
    // A year or day that is not a number falls back to 1999 or 15.
    const int agno = entero_o(ui.Edit_agno->text(), 1999);
    const int dia = entero_o(ui.Edit_dia->text(), 15);
    // Undoes the shift made in mostrar_resultado: position 2 gives month 3. With nothing selected,
    // -1 gives 0, which is shown again as no selection.
    const int mes = ui.ComboBox_meses->currentIndex() + 1;
    for (int p = 0; p < num_jugadores && p < max_jugadores; ++p)
        resultados[p].fecha = TFecha{agno, static_cast<int8_t>(dia), static_cast<int8_t>(mes)};
}

void TForm_Resultados::Aadiralarchivo1Click()
{
    // Done before the dialog opens, so the records keep the new date even if the user cancels.
    fechar_registros();
    desde_carpeta_resultados([this] {
        const int hecho = agnadir_resultados_dialogo(this);
        if (hecho)
            mostrar_nombre_archivo_resultados(QStringLiteral("Del archivo : '%1'"));
        return hecho;
    });
}

void TForm_Resultados::Guardar1Click()
{
    // Writes without a dialog, over the file last remembered. The flag is 1 after a successful
    // save and 0 after borrar_resultados, so clearing the players also withdraws this command
    // until a file is valid again.
    if (ultimo_fichero_valido == 1) {
        guardar_resultados(this, ultimo_fichero_resultados);
        return;
    }
    beep();
    messageBox(this,
               QStringLiteral("Opción no disponible.\n\nNo se ha leído ningún archivo\no\n"
                              "la última operación de lectura o grabación de resultados\nno se completó o falló.\n\n"
                              "Usa la opción 'Guardar como...'."),
               titulo_programa, MsgIcon::Error);
}

void TForm_Resultados::Guardarcomo1Click()
{
    desde_carpeta_resultados([this] {
        const int hecho = guardar_resultados_dialogo(this);
        // Zero means the user cancelled, and the label keeps its earlier text.
        if (hecho)
            mostrar_nombre_archivo_resultados(QStringLiteral("Jugadores del archivo: '%1'"));
        return hecho;
    });
}

void TForm_Resultados::Imprimirresultadosactuales1Click()
{
    if (PrintDialog1.execute(this))
        imprimir_resultados_actuales(this);
}

void TForm_Resultados::Imprimirresultadosdeunarchivo1Click()
{
    // The printer is chosen before the file; cancelling here means no file is asked for.
    if (!PrintDialog1.execute(this))
        return;
    desde_carpeta_resultados([this] {
        imprimir_resultados_archivo(this);
        // desde_carpeta_resultados takes an operation that returns a number; this one has no
        // result to report, and the value is not used.
        return 0;
    });
}

void TForm_Resultados::Button_abrirClick()
{
    // The menu window does the reading, so Form_menu must already exist.
    Form_menu->Leerjugadoresdearchivo1Click();
}

void TForm_Resultados::Button_cerrarClick()
{
    Close();
}

void TForm_Resultados::FormKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    // Set on any key that arrives here, not just F1, so the shared help context follows this
    // window.
    contexto_ayuda = tema_resultados;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, tema_resultados);
}
