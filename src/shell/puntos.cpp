#include "shell/puntos.h"

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <bit>

// The records go to disk as they lie in memory: packed and little-endian.
static_assert(std::endian::native == std::endian::little);

TForm_puntos *Form_puntos = nullptr;
TPersiana persiana_puntos = {};
QString directorio_puntos;
TPuntos_jugador mejores_fichero[num_mejores] = {};
TMejor_jugador mejores[num_mejores] = {};

namespace {

constexpr int tema_puntos = 503;
const QString archivo_puntos = QStringLiteral("puntos.mtp");
const QColor negro(0, 0, 0);
const QColor azul(0, 0, 0xFF);
const QColor rojo(0xFF, 0, 0);

// Starts from the label's own font, so its family and size stay.
void poner_letra(QLabel *label, bool destacado)
{
    QFont letra = label->font();
    letra.setBold(destacado);
    letra.setUnderline(destacado);
    label->setFont(letra);
}

} // namespace

TForm_puntos::TForm_puntos(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    // Index i in both arrays is the line that shows mejores[i].
    nombres = {ui.Label_j1, ui.Label_j2, ui.Label_j3, ui.Label_j4, ui.Label_j5,
               ui.Label_j6, ui.Label_j7, ui.Label_j8, ui.Label_j9, ui.Label_j10};
    puntos = {ui.Label_p1, ui.Label_p2, ui.Label_p3, ui.Label_p4, ui.Label_p5,
              ui.Label_p6, ui.Label_p7, ui.Label_p8, ui.Label_p9, ui.Label_p10};
    Timer_persiana.setObjectName(QStringLiteral("Timer_persiana"));
    Timer_persiana.setInterval(100);
    connect(&Timer_persiana, &QTimer::timeout, this, &TForm_puntos::Timer_persianaTimer);
    connect(ui.Button_guardar, &QPushButton::clicked, this, &TForm_puntos::Button_guardarClick);
    connect(ui.Button_cerrar, &QPushButton::clicked, this, &TForm_puntos::Button_cerrarClick);
    prepareForm();
    FormCreate();
}

void TForm_puntos::FormCreate()
{
    persiana_al_crear(this, persiana_puntos, Timer_persiana);
}

void TForm_puntos::FormShow()
{
    preparar_mejores();
    persiana_al_mostrar(this, Timer_persiana);
}

void TForm_puntos::Timer_persianaTimer()
{
    persiana_al_tick(this, persiana_puntos, Timer_persiana);
}

void TForm_puntos::FormClose(CloseAction &)
{
    persiana_al_cerrar(this, persiana_puntos, Timer_persiana);
}

void TForm_puntos::Button_guardarClick()
{
    guardar_mejores(archivo_puntos);
}

void TForm_puntos::Button_cerrarClick()
{
    Close();
}

void TForm_puntos::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    contexto_ayuda = tema_puntos;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}

void leer_mejores(const QString &nombre_archivo)
{
    for (TPuntos_jugador &m : mejores_fichero)
        m = TPuntos_jugador{};
    const QString ruta = directorio_puntos + nombre_archivo;
    QFile fichero(ruta);
    // Only a regular file: a pipe would wait for a writer.
    if (QFileInfo(ruta).isFile() && fichero.open(QIODevice::ReadOnly)) {
        // A record cut short by the end of the file, like a read error,
        // leaves its line and the following ones empty.
        for (TPuntos_jugador &m : mejores_fichero) {
            TPuntos_jugador leido;
            if (fichero.read(reinterpret_cast<char *>(&leido), sizeof leido) != qint64(sizeof leido))
                break;
            copiar_nombre(m.nombre, leido.nombre); // ended within its field
            m.puntuacion = leido.puntuacion;
        }
    }
    for (TPuntos_jugador &m : mejores_fichero)
        oemToAnsi(m.nombre, sizeof m.nombre);
}

// The comparison is strict, so on a tie the entry already listed stays ahead: with 90, 70, 50, a
// new 70 gets index 2 and 50 moves to index 3. A score of 0 cannot displace an empty line.
int32_t insertar_mejor(TPuntos_jugador entrada)
{
    for (int32_t i = 0; i < num_mejores; ++i) {
        if (mejores[i].puntuacion < entrada.puntuacion) {
            // Runs from the bottom up so that each record is copied before it is overwritten. The
            // last one drops out, and nuevo moves along with its record.
            for (int32_t j = num_mejores - 1; j > i; --j)
                mejores[j] = mejores[j - 1];
            copiar_nombre(mejores[i].nombre, entrada.nombre);
            mejores[i].puntuacion = entrada.puntuacion;
            mejores[i].nuevo = 1;
            return i;
        }
    }
    return -1;
}

void preparar_mejores()
{
    // Starting again from the file discards entries merged at an earlier showing and not saved.
    leer_mejores(archivo_puntos);
    for (int i = 0; i < num_mejores; ++i) {
        copiar_nombre(mejores[i].nombre, mejores_fichero[i].nombre);
        mejores[i].puntuacion = mejores_fichero[i].puntuacion;
        mejores[i].nuevo = 0;
    }
    bool alguno = false;
    // Element 0 is the group's entry and competes only when there are at least two players; the
    // players themselves start at 1.
    if (num_jugadores >= 2)
        alguno = insertar_mejor(puntos_jugadores[0]) >= 0;
    // The call stands before the || so that it runs for each player even once alguno is true.
    for (int32_t p = 1; p <= num_jugadores && p <= max_jugadores; ++p)
        alguno = insertar_mejor(puntos_jugadores[p]) >= 0 || alguno;
    Form_puntos->ui.Button_guardar->setEnabled(alguno);
    mostrar_mejores();
}

void mostrar_mejores()
{
    for (int i = 0; i < num_mejores; ++i) {
        QLabel *nombre = Form_puntos->nombres[i];
        QLabel *puntos = Form_puntos->puntos[i];
        const bool nuevo = mejores[i].nuevo == 1;
        nombre->setText(fromAnsi(mejores[i].nombre, sizeof mejores[i].nombre));
        puntos->setText(QString::asprintf("%ld", long(mejores[i].puntuacion)));
        // Set on unmarked lines too, since the labels keep the style of the previous showing.
        poner_letra(nombre, nuevo);
        setFontColor(nombre, nuevo ? rojo : negro);
        setFontColor(puntos, nuevo ? rojo : azul);
    }
}

void guardar_mejores(const QString &nombre_archivo)
{
    // ansiToOem converts in place, so it works on a copy and mejores stays displayable. The nuevo
    // mark is not stored.
    TPuntos_jugador registros[num_mejores] = {};
    for (int i = 0; i < num_mejores; ++i) {
        copiar_nombre(registros[i].nombre, mejores[i].nombre);
        registros[i].puntuacion = mejores[i].puntuacion;
        ansiToOem(registros[i].nombre, sizeof registros[i].nombre);
    }
    const SaveResult guardado = saveFile(directorio_puntos + nombre_archivo, [&registros](QIODevice &f) {
        return f.write(reinterpret_cast<const char *>(registros), sizeof registros) == qint64(sizeof registros);
    });
    if (guardado == SaveResult::NotOpened)
        return; // tried again with the button, which stays enabled
    // The button stays enabled here too, but this failure is reported.
    if (guardado == SaveResult::NotWritten) {
        showMessage(QStringLiteral("Error.\n\nNo se ha podido grabar el archivo de puntuaciones."));
        return;
    }
    Form_puntos->ui.Button_guardar->setEnabled(false);
}
