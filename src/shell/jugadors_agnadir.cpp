/*
 * Edits the list of players: names are typed one by one, read from a text file or saved to one, up
 * to max_lista. They stay in ListBox1, with num_lista as their count, until xpButton_aceptaClick
 * writes them to the shared tables. Reading a file already changes num_jugadores and
 * jugador_actual, so FormShow keeps both values and FormClose puts them back on cancel. Reading in
 * mode 1 also wipes the results, which cancel cannot restore, so from then on the dialog closes
 * only by accepting.
 */
#include "shell/jugadors_agnadir.h"

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/savefile.h"
#include "platform/sound.h"
#include "results/fichero_resultados.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QFile>
#include <QFileInfo>

TForm_jugadores_agnadir *Form_jugadores_agnadir = nullptr;
int32_t num_lista = 0;
QString ruta_lista_jugadores;

namespace {

constexpr int tema_agnadir = 523;
// A line is read with room for this many characters and its line end.
constexpr qsizetype largo_linea = 23;

const QString caption_lista = QStringLiteral("Jugadores");
const QString texto_no_grabado = QStringLiteral("\n¡¡ ERROR !!\n\nError en la grabación del archivo.\n");
const QString texto_no_creado = QStringLiteral("¡¡Error!!\n\nError en la grabación del archivo.\n");
const QString texto_no_abierto = QStringLiteral("\n¡¡ ERROR !!\n\nError en la lectura del archivo.\n");
const QString texto_no_encontrado =
    QStringLiteral("\n¡¡ ERROR !!\n\nEl fichero de precios y niveles no se ha encontrado.\n");
const QString texto_no_leido = QStringLiteral("\n¡¡ ERROR !!\n\nProblema al leer en fichero.\n");
const QString caption_no_leido = QStringLiteral("jugadores");

// Longer lines are cut, so a list may hold long names, but not this much
// before its 49th: a file that needs more is not a list.
constexpr qint64 largo_lista = max_lista * qint64(1024);

// larga means that the byte allowance of the whole reading is used up, not that one line was long;
// such a line is merely cut.
enum class Linea { leida, fin, error, larga };

// One line into texto, its line end (LF, or CR LF) taken off. A line longer
// than largo_linea is cut there and the rest of it passed over; a last line
// without line end is not taken (fin). Each byte read counts against quedan.
Linea leer_linea(QIODevice &f, QByteArray &texto, qint64 &quedan)
{
    texto.clear();
    qsizetype leidos = 0;
    for (;;) {
        char c;
        const qint64 n = f.read(&c, 1);
        if (n < 0)
            return Linea::error;
        if (n == 0)
            return Linea::fin;
        // Bytes of a cut line count too, so a file without any line end stops here instead of
        // being read through.
        if (--quedan < 0)
            return Linea::larga;
        if (c == '\n')
            break;
        // Keeps one byte more than a name may have, so that the CR of a full line is there to be
        // taken off: 23 letters and CR make 24 bytes, and 23 remain.
        if (++leidos <= largo_linea + 1)
            texto.append(c);
    }
    // In a longer line a CR in the 24th place is not part of the line end; the truncation below
    // removes it anyway.
    if (leidos <= largo_linea + 1 && texto.endsWith('\r'))
        texto.chop(1);
    texto.truncate(largo_linea);
    return Linea::leida;
}

// Up to cuantos names from f, in order; how the reading ended.
Linea leer_nombres(QIODevice &f, int32_t cuantos, QStringList &nombres)
{
    qint64 quedan = largo_lista;
    QByteArray texto;
    Linea linea = Linea::leida;
    // The number of names is tested first, so no line is read beyond the limit; with cuantos at 0
    // the file is not touched and the result is leida.
    while (nombres.size() < cuantos && (linea = leer_linea(f, texto, quedan)) == Linea::leida)
        nombres << fromAnsi(texto.constData(), texto.size());
    return linea;
}

// A list that could not be read: the question sound and the error box; result 0.
int32_t fallo_de_lectura(QWidget *owner, const QString &texto, const QString &caption)
{
    questionBeep();
    messageBox(owner, texto, caption, MsgIcon::Error);
    return 0;
}

// The buffer has a byte for each character and one for the NUL. The returned copy ends at the
// first NUL, so no padding gets into the file.
QByteArray en_ansi(const QString &texto)
{
    QByteArray bytes(texto.size() + 1, '\0');
    toAnsi(texto, bytes.data(), bytes.size());
    return QByteArray(bytes.constData());
}

} // namespace

TForm_jugadores_agnadir::TForm_jugadores_agnadir(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    for (FileDialog *dialogo : {&SaveDialog, &OpenDialog}) {
        dialogo->setFilter(QStringLiteral("Archivo de texto (*.txt)|*.txt"));
        dialogo->setDefaultExt(QStringLiteral("txt"));
    }
    SaveDialog.setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog.setTitle(QStringLiteral("Guardar como"));
    SaveDialog.setOptions(FileDialog::OverwritePrompt);
    OpenDialog.setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog.setTitle(QStringLiteral("Abrir"));
    connect(ui.xpButton_agnadir, &QPushButton::clicked, this, &TForm_jugadores_agnadir::xpButton_agnadirClick);
    connect(ui.xpButton_acepta, &QPushButton::clicked, this, &TForm_jugadores_agnadir::xpButton_aceptaClick);
    connect(ui.xpButton_cancel, &QPushButton::clicked, this, &TForm_jugadores_agnadir::xpButton_cancelClick);
    connect(ui.xpButton_agnadir_lista, &QPushButton::clicked, this,
            &TForm_jugadores_agnadir::xpButton_agnadir_listaClick);
    connect(ui.xpButton_leer_lista, &QPushButton::clicked, this, &TForm_jugadores_agnadir::xpButton_leer_listaClick);
    connect(ui.xpButton_guarda_lista, &QPushButton::clicked, this,
            &TForm_jugadores_agnadir::xpButton_guarda_listaClick);
    setDefaultButton(ui.xpButton_agnadir);
    prepareForm();
    FormCreate();
}

void TForm_jugadores_agnadir::FormCreate()
{
    volver_a_directorio_inicial();
    QString carpeta = directorio_inicial;
    if (carpeta.endsWith(QLatin1Char('/')))
        carpeta.chop(1);
    // The pattern is the name both dialogs start with, until a list has been read or saved and its
    // path takes over.
    ruta_lista_jugadores = carpeta + QStringLiteral("/resultad/*.txt");
}

void TForm_jugadores_agnadir::FormShow()
{
    // Kept for FormClose, since reading a list changes both before the user accepts.
    jugadores_al_mostrar = num_jugadores;
    turno_al_mostrar = jugador_actual;
    ui.Edit_jugador->clear();
    ui.Edit_jugador->setEnabled(true);
    ui.xpButton_agnadir->setEnabled(true);
    ui.xpButton_cancel->setEnabled(true);
    ui.Edit_jugador->setFocus();
    ui.ListBox1->clear();
    for (int32_t p = 1; p <= num_jugadores && p <= max_jugadores; ++p)
        ui.ListBox1->addItem(fromAnsi(resultados[p - 1].nombre, sizeof resultados[p - 1].nombre));
    num_lista = ui.ListBox1->count();
    // The single player of a program just started does not count.
    if (num_lista == 1 && ui.ListBox1->item(0)->text() == QLatin1String("Sin nombre")) {
        ui.ListBox1->clear();
        num_lista = 0;
    }
    mostrar_cuenta();
}

void TForm_jugadores_agnadir::FormClose(CloseAction &action)
{
    if (modalResult() == mrOk)
        return;
    // A new list has replaced the players: only accepting it leaves the dialog.
    if (!ui.xpButton_cancel->isEnabled()) {
        action = CloseAction::None;
        return;
    }
    // Takes back what an appended list did: with 3 players and 2 names read the count is 5, and
    // cancelling makes it 3 again. The names in the tables need no undoing, as only accepting
    // writes them.
    num_jugadores = jugadores_al_mostrar;
    jugador_actual = turno_al_mostrar;
}

void TForm_jugadores_agnadir::mostrar_cuenta()
{
    ui.Label3->setText(QStringLiteral("Actualmente,  %1  jugadores").arg(num_lista));
}

void TForm_jugadores_agnadir::cerrar_entrada()
{
    ui.xpButton_agnadir->setEnabled(false);
    ui.Edit_jugador->setEnabled(false);
}

void TForm_jugadores_agnadir::xpButton_agnadirClick()
{
    // The list may already be full here, since reading a file can fill it without closing the
    // entry.
    if (num_lista >= max_lista) {
        cerrar_entrada();
        return;
    }
    const QString nombre = sin_blancos(ui.Edit_jugador->text());
    // A blank entry adds nothing, but the box is still emptied for the next name.
    if (!nombre.isEmpty()) {
        ui.ListBox1->addItem(nombre);
        ++num_lista;
        if (num_lista >= max_lista)
            cerrar_entrada();
    }
    mostrar_cuenta();
    ui.Edit_jugador->clear();
    // The name just added may have been the last one allowed, and then the box is disabled.
    if (ui.Edit_jugador->isEnabled())
        ui.Edit_jugador->setFocus();
}

void TForm_jugadores_agnadir::xpButton_aceptaClick()
{
    // Row 0 of the list becomes player 1. Only the names are written, so the counters and points
    // already in the tables stay with their position.
    if (num_lista > 0) {
        for (int i = 0; i < ui.ListBox1->count() && i < max_jugadores; ++i)
            poner_nombre_jugador(i + 1, ui.ListBox1->item(i)->text());
        num_jugadores = num_lista;
    } else {
        num_jugadores = 1;
        // FormShow recognises this name when it stands alone and leaves it out of the list at the
        // next showing.
        poner_nombre_jugador(1, QStringLiteral("Sin nombre"));
    }
    Form_menu->activar_botones_turno();
    // The turn stays with the same player number if it is still in range; player 4 of a list now 3
    // long gives way to player 1.
    if (jugador_actual < 1 || jugador_actual > num_jugadores)
        jugador_actual = 1;
    mostrar_jugador_actual();
    setModalResult(mrOk);
}

void TForm_jugadores_agnadir::xpButton_cancelClick()
{
    setModalResult(mrCancel);
}

void TForm_jugadores_agnadir::xpButton_agnadir_listaClick()
{
    // Mode 0 appends to the list, mode 1 replaces it and starts a new game.
    leer_lista_dialogo(0);
    mostrar_cuenta();
}

void TForm_jugadores_agnadir::xpButton_leer_listaClick()
{
    // The question offers to go back, so Yes leaves without reading and No goes on. It is asked
    // only while there are unsaved results.
    if (resultados_guardados == 0
        && messageBox(this,
                      QStringLiteral("¡¡ Atención !!\n\nEsta opción inicia una NUEVA JUGADA.\n\n"
                                     "Por tanto, borra los jugadores actuales y sus resultados, que no han "
                                     "sido guardados en disco.\n\n"
                                     "¿Desea volver para guardarlos, antes de abrir lista de jugadores nuevos?"),
                      titulo_programa, MsgIcon::Question, MsgButtons::YesNo)
            == idYes)
        return;
    leer_lista_dialogo(1);
    mostrar_cuenta();
}

void TForm_jugadores_agnadir::xpButton_guarda_listaClick()
{
    guardar_lista_dialogo();
}

int32_t TForm_jugadores_agnadir::guardar_lista_dialogo()
{
    SaveDialog.setFileName(ruta_lista_jugadores);
    // After a failed save the dialog comes back for another choice; only a cancelled dialog gives
    // 0. The path is remembered only once a save has succeeded.
    while (SaveDialog.execute(this)) {
        if (guardar_lista(SaveDialog.fileName())) {
            ruta_lista_jugadores = SaveDialog.fileName();
            return 1;
        }
    }
    return 0;
}

int32_t TForm_jugadores_agnadir::guardar_lista(const QString &ruta)
{
    cursor_espera(0);
    QByteArray texto;
    for (int i = 0; i < ui.ListBox1->count(); ++i)
        texto += en_ansi(ui.ListBox1->item(i)->text()) + "\r\n";
    // The text is complete before the file is touched, and a write of fewer bytes than its size
    // counts as a failure.
    const SaveResult guardado = saveFile(ruta, [&texto](QIODevice &f) { return f.write(texto) == texto.size(); });
    cursor_espera(1);
    if (guardado == SaveResult::Saved)
        return 1;
    // NotWritten gets its own text and no beep; any other failure beeps and uses the text for a
    // file that could not be created.
    const bool abierto = guardado == SaveResult::NotWritten;
    if (!abierto)
        beep();
    messageBox(this, abierto ? texto_no_grabado : texto_no_creado, caption_lista, MsgIcon::Error);
    return 0;
}

int32_t TForm_jugadores_agnadir::leer_lista_dialogo(int32_t modo)
{
    OpenDialog.setFileName(ruta_lista_jugadores);
    // Works like the save loop: leer_lista shows its own error and returns 0, which brings the
    // dialog back.
    while (OpenDialog.execute(this)) {
        if (leer_lista(OpenDialog.fileName(), modo)) {
            ruta_lista_jugadores = OpenDialog.fileName();
            return 1;
        }
    }
    return 0;
}

int32_t TForm_jugadores_agnadir::leer_lista(const QString &ruta, int32_t modo)
{
    cursor_espera(0);
    QFile fichero(ruta);
    // Only a regular file can be a list: a pipe would wait for a writer and a
    // device may never end.
    if (!QFileInfo(ruta).isFile() || !fichero.open(QIODevice::ReadOnly)) {
        cursor_espera(1);
        // A file that is there but will not open is not a missing one.
        return fallo_de_lectura(this, QFileInfo::exists(ruta) ? texto_no_abierto : texto_no_encontrado,
                                caption_lista);
    }
    // The names are gathered apart from the list box, so a file that turns out not to be a list
    // can be refused before anything is cleared.
    QStringList nombres;
    // Mode 1 may fill the whole list, mode 0 only the free places: with 10 names listed, at most
    // max_lista - 10 are read.
    const Linea lectura = leer_nombres(fichero, modo == 1 ? max_lista : max_lista - num_lista, nombres);
    if (lectura == Linea::larga) {
        // Not a list: the players stay as they are.
        cursor_espera(1);
        return fallo_de_lectura(this, texto_no_leido, caption_no_leido);
    }
    if (modo == 1) {
        ui.ListBox1->clear();
        num_lista = 0;
        borrar_resultados();
        borrar_puntos();
        reiniciar_tablas();
        // Also the sign FormClose looks at: with this button disabled it refuses any close but
        // accepting.
        ui.xpButton_cancel->setEnabled(false);
    }
    ui.ListBox1->addItems(nombres);
    num_lista += nombres.size();
    cursor_espera(1);
    if (lectura == Linea::error)
        return fallo_de_lectura(this, texto_no_leido, caption_no_leido);
    // An empty file in mode 1 leaves the count at 0, and no player is valid until accepting puts
    // in a single "Sin nombre".
    num_jugadores = num_lista;
    if (num_lista > 0)
        jugador_actual = 1;
    return 1;
}

void TForm_jugadores_agnadir::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    // Any key makes this window's topic the current one; only F1 opens the help.
    contexto_ayuda = tema_agnadir;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}
