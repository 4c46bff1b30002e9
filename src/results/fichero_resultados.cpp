/*
 * Reads, creates, extends and saves results files, moving records between disk and the shared
 * array resultados. A path passes from desde_carpeta_resultados through ruta_resultados to a
 * dialog loop, which repeats until an operation returns nonzero or the user cancels. Files are
 * accepted by their header before any record is used, and names are converted to the OEM code page
 * on writing and back on reading. Operations report their own errors and return 0 on failure,
 * while successful writes set the shared saved flags. preparar_cabecera_resultados has to run
 * before the first write.
 */
#include "results/fichero_resultados.h"

#include "platform/codepage.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"
#include "platform/savefile.h"
#include "platform/sound.h"
#include "results/Resultados.h"

#include <QDate>
#include <QFileInfo>
#include <bit>
#include <cstring>

// The records go to disk as they lie in memory: packed and little-endian.
static_assert(std::endian::native == std::endian::little);

TResultados_jugador cabecera_resultados = {};
QFile fichero_resultados;

namespace {

constexpr char firma[] = "ZUNK CIFROLIA RES"; // with its terminator: the 18 bytes checked
// The header is as long as one record, so record i starts at (i + 1) * registro: with 72 bytes,
// record 2 starts at byte 216.
constexpr qint64 registro = sizeof(TResultados_jugador);

const QString texto_no_leido = QStringLiteral("E R R O R\n\nProblemas al abrir o leer archivo.");
const QString texto_ajeno =
    QStringLiteral("E R R O R\n\nEl fichero no es de Resultados\no no pertenece a esta serie.");
const QString texto_largo = QStringLiteral("ATENCION\n\nEl fichero de Resultados ya es muy largo.\n"
                                           "Debe guardar en otro archivo, con otro nombre.");
const QString texto_no_creado =
    QStringLiteral("E R R O R\n\nEl fichero no existe.\nProblemas para crear archivo nuevo.");
const QString texto_no_grabado = QStringLiteral("E R R O R\n\nProblemas para crear o grabar en archivo.");
const QString texto_no_guardado =
    QStringLiteral("Error.\n\nProblemas para guardar resultados.\n\nPrueba con otro archivo");

// The hourglass for the length of one operation; it is taken away before any
// box is shown, so that the user is not shown a busy cursor over a question.
class CursorEspera
{
public:
    CursorEspera() { cursor_espera(0); }
    ~CursorEspera() { quitar(); }
    // A copy would take the hourglass away a second time.
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
    void quitar()
    {
        // May be called more than once: an error path takes the cursor away early, and the
        // destructor then finds nothing left to do.
        if (m_puesto)
            cursor_espera(1);
        m_puesto = false;
    }

private:
    bool m_puesto = true;
};

// Returns 0 so that a caller can show the error and report failure in one return statement.
int error_resultados(CursorEspera &cursor, QWidget *owner, const QString &texto)
{
    cursor.quitar();
    beep();
    messageBox(owner, texto, titulo_programa, MsgIcon::Error);
    return 0;
}

int aviso_no_guardado(CursorEspera &cursor)
{
    cursor.quitar();
    showMessage(texto_no_guardado);
    return 0;
}

TFecha fecha_de_hoy()
{
    const QDate hoy = QDate::currentDate();
    return TFecha{hoy.year(), static_cast<int8_t>(hoy.day()), static_cast<int8_t>(hoy.month())};
}

// Keeps a failed read apart from a file that was read but is not a results file, because the user
// gets a different message for each.
enum class Cabecera { valida, ilegible, ajena };

Cabecera leer_cabecera(QIODevice &f)
{
    char bytes[registro];
    const qint64 n = f.read(bytes, registro);
    if (n < 0)
        return Cabecera::ilegible;
    // A file shorter than a header cannot be one of ours.
    if (n < registro)
        return Cabecera::ajena;
    // Just the signature is compared; the date and the rest of the header are not checked. On
    // success the device stands at the first record.
    return std::memcmp(bytes, firma, sizeof firma) == 0 ? Cabecera::valida : Cabecera::ajena;
}

bool escribir(QIODevice &f, const TResultados_jugador &r)
{
    // A partial write counts as a failure.
    return f.write(reinterpret_cast<const char *>(&r), registro) == registro;
}

// The current records, each name in the OEM code page.
bool escribir_registros(QIODevice &f)
{
    for (int p = 0; p < num_jugadores && p < max_jugadores; ++p) {
        // The conversion works on a copy, so the names in memory stay in the Windows code page for
        // the window. With no players nothing is written, and that counts as success.
        TResultados_jugador copia = resultados[p];
        ansiToOem(copia.nombre, sizeof copia.nombre);
        if (!escribir(f, copia))
            return false;
    }
    return true;
}

bool cerrar_sin_error(QFile &f)
{
    f.close();
    // Closing writes out what is still buffered, so an error there can be seen only afterwards.
    return f.error() == QFileDevice::NoError;
}

int anotar_guardado()
{
    resultados_guardados = 1;
    ultimo_fichero_valido = 1;
    return 1;
}

// A new file: the header and the records, or no file at all.
bool crear_con_registros(QFile &fichero)
{
    const bool escrito = escribir(fichero, cabecera_resultados) && escribir_registros(fichero);
    // Closing comes first in the condition so that it happens even when writing failed; the file
    // is then removed already closed.
    if (cerrar_sin_error(fichero) && escrito)
        return true;
    fichero.remove();
    return false;
}

// The records written at the boundary after the last whole record, over any
// short tail left there; on a failure the file is put back as it was.
bool agnadir_en_limite(const QString &ruta, qint64 registros)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 tamagno = fichero.size();
    // The first byte after the header and the whole records. A file of 300 bytes has 3 records of
    // 72, so the limit is 288 and the tail holds 12 bytes.
    const qint64 limite = registro * (registros + 1);
    const QByteArray cola = fichero.seek(limite) ? fichero.read(tamagno - limite) : QByteArray();
    // Without the complete tail the file could not be put back, so nothing is written unless it
    // was read in full.
    if (cola.size() != tamagno - limite || !fichero.seek(limite))
        return false;
    if (escribir_registros(fichero) && cerrar_sin_error(fichero))
        return true;
    // The file is still open if a write failed but already closed if closing failed; in the second
    // case it has to be opened again to undo the change.
    if (fichero.isOpen() || fichero.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // Cuts off whatever was added beyond the old size; the saved tail then goes back over the
        // bytes that were overwritten.
        fichero.resize(tamagno);
        if (fichero.seek(limite))
            fichero.write(cola);
        fichero.close();
    }
    return false;
}

// The save dialog, again until the operation succeeds or the user cancels;
// the chosen name goes into ruta_resultados before each try.
int dialogo_guardar(QWidget *owner, const std::function<int()> &operacion)
{
    FileDialog &dialogo = Form_Resultados->SaveDialog_resultados;
    // Offers the current ruta_resultados at first, which desde_carpeta_resultados has set to the
    // *.rmt pattern. After a failed try the dialog comes up again.
    dialogo.setFileName(ruta_resultados);
    while (dialogo.execute(owner)) {
        ruta_resultados = dialogo.fileName();
        if (operacion())
            return 1;
    }
    return 0;
}

} // namespace

void preparar_cabecera_resultados()
{
    // Cleared as a whole first, so that the bytes after the signature go to disk as zeros, apart
    // from the date.
    cabecera_resultados = TResultados_jugador{};
    std::memcpy(cabecera_resultados.nombre, firma, sizeof firma);
    cabecera_resultados.fecha = fecha_de_hoy();
    resultados[0].fecha = cabecera_resultados.fecha;
}

int comprobar_fichero_resultados(QWidget *owner, const QString &ruta)
{
    CursorEspera cursor;
    // A QFile takes a new name only while closed, and an earlier operation may have left this one
    // open.
    fichero_resultados.close();
    fichero_resultados.setFileName(ruta);
    if (!fichero_resultados.open(QIODevice::ReadOnly))
        return error_resultados(cursor, owner, texto_no_leido);
    const Cabecera cabecera = leer_cabecera(fichero_resultados);
    if (cabecera == Cabecera::valida)
        return 1;
    // On failure the file is closed before the message appears; only a return of 1 leaves it open
    // for the caller.
    fichero_resultados.close();
    return error_resultados(cursor, owner, cabecera == Cabecera::ilegible ? texto_no_leido : texto_ajeno);
}

int abrir_fichero_resultados(QWidget *owner)
{
    FileDialog &dialogo = Form_Resultados->OpenDialog_resultados;
    dialogo.setFileName(ruta_resultados);
    while (dialogo.execute(owner)) {
        // A file that fails the check brings the dialog back after its message, and
        // ruta_resultados changes only once a file has passed.
        if (comprobar_fichero_resultados(owner, dialogo.fileName())) {
            ruta_resultados = dialogo.fileName();
            return 1;
        }
    }
    return 0;
}

int leer_registro_resultados(QIODevice &f, TResultados_jugador &destino)
{
    // Read into a local record, so destino is left untouched when the result is 0 or -1.
    TResultados_jugador leido;
    const qint64 n = f.read(reinterpret_cast<char *>(&leido), registro);
    // A read that breaks off can still return some bytes; without this check it would pass for the
    // end of the file. Devices that are not files are judged by the byte count alone.
    const auto *fichero = qobject_cast<QFileDevice *>(&f);
    if (n < 0 || (fichero && fichero->error() == QFileDevice::ReadError))
        return -1;
    if (n < registro)
        return 0;
    // A name that fills its field is ended at its last byte.
    if (!std::memchr(leido.nombre, '\0', sizeof leido.nombre))
        leido.nombre[sizeof leido.nombre - 1] = '\0';
    // Converted after the terminator is in place, so the name is already ended within its field.
    oemToAnsi(leido.nombre, sizeof leido.nombre);
    destino = leido;
    return 1;
}

int leer_registros_resultados(QIODevice &f, TResultados_jugador (&destino)[max_jugadores])
{
    int i = 0;
    // Stops when the array is full, so further records in the file are ignored. A file with just a
    // header gives 0.
    while (i < max_jugadores) {
        const int r = leer_registro_resultados(f, destino[i]);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        ++i;
    }
    return i;
}

int leer_resultados(QWidget *owner)
{
    if (!abrir_fichero_resultados(owner))
        return 0;
    CursorEspera cursor;
    // Reached once a valid file is open: cancelling the dialog keeps the current players, but from
    // here on they are gone even if reading fails.
    borrar_resultados();
    borrar_puntos();
    reiniciar_tablas();
    // Taken only whole: a read that fails part-way leaves the players cleared.
    TResultados_jugador leidos[max_jugadores];
    const int n = leer_registros_resultados(fichero_resultados, leidos);
    fichero_resultados.close();
    if (n <= 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        resultados[i] = leidos[i];
        // puntos_jugadores is shifted by one against resultados: the name of record 0 goes to
        // entry 1.
        copiar_nombre(puntos_jugadores[i + 1].nombre, resultados[i].nombre);
    }
    num_jugadores = n;
    return n;
}

int agnadir_resultados_dialogo(QWidget *owner)
{
    return dialogo_guardar(owner, [owner] { return agnadir_resultados(owner); });
}

// Creates the file if there is none; otherwise checks the header and the number of records before
// anything is written to it.
int agnadir_resultados(QWidget *owner)
{
    CursorEspera cursor;
    const QString ruta = ruta_resultados;
    QFile fichero(ruta);
    if (!QFileInfo(ruta).isFile()) {
        // Never over a file of that name that appeared meanwhile.
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return error_resultados(cursor, owner, texto_no_creado);
        return crear_con_registros(fichero) ? anotar_guardado() : aviso_no_guardado(cursor);
    }
    if (!fichero.open(QIODevice::ReadOnly))
        return aviso_no_guardado(cursor);
    const Cabecera cabecera = leer_cabecera(fichero);
    // Whole-number division leaves out a short tail: (300 - 72) / 72 gives 3. For a file shorter
    // than the header the value is never used, since leer_cabecera has already rejected it.
    const qint64 registros = (fichero.size() - registro) / registro;
    // The checks are done on a read-only file; agnadir_en_limite opens the same path again for
    // writing.
    fichero.close();
    if (cabecera == Cabecera::ilegible)
        return aviso_no_guardado(cursor);
    if (cabecera == Cabecera::ajena)
        return error_resultados(cursor, owner, texto_ajeno);
    // The old and new records together must stay below max_jugadores; a sum equal to it is refused
    // too.
    if (registros + num_jugadores >= max_jugadores)
        return error_resultados(cursor, owner, texto_largo);
    return agnadir_en_limite(ruta, registros) ? anotar_guardado() : aviso_no_guardado(cursor);
}

int guardar_resultados_dialogo(QWidget *owner)
{
    return dialogo_guardar(owner, [owner] { return guardar_resultados(owner, ruta_resultados); });
}

int guardar_resultados(QWidget *owner, const QString &ruta)
{
    CursorEspera cursor;
    // An empty path is reported as a file that could not be opened, without calling saveFile.
    const SaveResult guardado = ruta.isEmpty() ? SaveResult::NotOpened : saveFile(ruta, [](QIODevice &f) {
        return escribir(f, cabecera_resultados) && escribir_registros(f);
    });
    if (guardado == SaveResult::NotOpened)
        return error_resultados(cursor, owner, texto_no_grabado);
    if (guardado == SaveResult::NotWritten)
        return aviso_no_guardado(cursor);
    // Remembered only after a complete save, so that Guardar1Click writes to this file next time.
    ultimo_fichero_resultados = ruta;
    return anotar_guardado();
}

void borrar_resultados()
{
    const TFecha hoy = fecha_de_hoy();
    for (TResultados_jugador &r : resultados) {
        r = TResultados_jugador{};
        r.fecha = hoy;
    }
    if (Form_Resultados)
        Form_Resultados->ui.Label_archivo->clear();
    num_jugadores = 0;
    jugador_actual = 0;
    // An empty set of players has nothing to save, so it counts as saved; the last file, though,
    // is no longer valid for saving without a dialog.
    resultados_guardados = 1;
    ultimo_fichero_valido = 0;
}

void borrar_resultados_jugador(int indice)
{
    if (indice < 0 || indice >= max_jugadores)
        return;
    // Only the counters are zeroed; the name and date stay, and the results count as unsaved from
    // now on.
    TResultados_jugador &r = resultados[indice];
    std::memset(r.aciertos, 0, sizeof r.aciertos);
    std::memset(r.fallos, 0, sizeof r.fallos);
    resultados_guardados = 0;
}

int desde_carpeta_resultados(const std::function<int()> &operacion)
{
    volver_a_directorio_inicial();
    QString carpeta = directorio_inicial;
    if (carpeta.endsWith(QLatin1Char('/')))
        carpeta.chop(1);
    ruta_resultados = carpeta + QStringLiteral("/resultad/*.rmt");
    const int resultado = operacion();
    // The operation may have changed the current folder, for instance through a file dialog.
    volver_a_directorio_inicial();
    return resultado;
}

void mostrar_nombre_archivo_resultados(const QString &formato)
{
    QLabel *etiqueta = Form_Resultados->ui.Label_archivo;
    etiqueta->setText(formato.arg(nombre_de_archivo(ruta_resultados)));
    etiqueta->setVisible(true);
}
