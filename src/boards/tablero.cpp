/*
 * Takes a board from creation through showing and judging to closing. After iniciar(), a showing
 * places the window if it is the first and then calls the virtual nueva_cuenta(), so a derived
 * board's own version sets the exercise. A change in an answer box runs the judge the board handed
 * over, which scores through acierto(), fallo() or their pieces. The totals and the first-showing
 * flag are references in m_datos and live outside the board.
 */
#include "boards/tablero.h"

#include "platform/messages.h"
#include "platform/rng.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"
#include "shell/menu.h"

#include <QLabel>
#include <QPixmap>

namespace {
const QString fondo_tableros = QStringLiteral("fondo3.bmp");
constexpr uint32_t pausa_acierto = 300;
} // namespace

int32_t leer_entero(const QString &texto)
{
    bool ok = false;
    const int32_t v = texto.toInt(&ok, 10);
    // toInt() tolerates surrounding spaces, so the trimmed comparison turns " 7" into -1, while
    // "007" still gives 7.
    return ok && texto.trimmed() == texto ? v : -1;
}

Tablero::Tablero(const DatosTablero &datos, QWidget *owner)
    : Form(owner)
    , m_datos(datos)
{
}

void Tablero::iniciar()
{
    m_aciertos = findChild<QLabel *>(QStringLiteral("Label_aciertos"));
    m_fallos = findChild<QLabel *>(QStringLiteral("Label_fallos"));
    Q_ASSERT(m_aciertos && m_fallos);
    prepareForm();
    FormCreate();
}

void Tablero::FormCreate()
{
    // The file test comes first, so a missing picture is passed over silently and the message is
    // kept for a file that fails to load.
    if (m_datos.clase == ClaseTablero::escrito && existe_archivo(fondo_tableros)) {
        QPixmap fondo;
        if (fondo.load(fondo_tableros))
            findChild<QLabel *>(QStringLiteral("Image1"))->setPixmap(fondo);
        else
            showMessage(QStringLiteral("Imagen de mapa de bits no válida."));
    }
    if (m_datos.clase != ClaseTablero::tablas)
        randomize();
}

void Tablero::juzgar_cambios(AnswerBox *caja, std::function<void()> juzgar, bool filtrar)
{
    if (filtrar)
        caja->setKeyPressHandler(digitKeyFilter);
    connect(caja, &QLineEdit::textChanged, this, [juzgar = std::move(juzgar)](const QString &texto) {
        // The board's own clearing of the box is no answer.
        if (texto.isEmpty())
            return;
        sonido_tecla();
        juzgar();
    });
}

void Tablero::FormShow()
{
    colocar_primera_vez();
    nueva_cuenta();
}

void Tablero::colocar_primera_vez()
{
    if (m_datos.primera_vez == 0)
        return;
    // With the main window at 200, 150 and an offset of 100, 110 the board lands at 300, 260.
    place(Form_menu->Left() + m_datos.x, Form_menu->Top() + m_datos.y);
    m_datos.primera_vez = 0;
}

void Tablero::nueva_cuenta()
{
    if (m_datos.clase != ClaseTablero::tablas)
        tipo_cuenta = m_datos.tipo;
    mostrar_totales();
    empezar_reloj();
}

void Tablero::FormClose(CloseAction &)
{
    reloj_activo = 0;
    tipo_cuenta = cuenta_ninguna;
    Form_menu->ui.GIFImage1->setAnimate(true);
}

void Tablero::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    contexto_ayuda = m_datos.tema;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}

void Tablero::mostrar_totales()
{
    m_aciertos->setText(QString::number(m_datos.aciertos));
    m_fallos->setText(QString::number(m_datos.fallos));
}

void Tablero::contar_acierto()
{
    // m_datos is const, but aciertos is a reference, so this raises the unit's own variable.
    ++m_datos.aciertos;
    m_aciertos->setText(QString::number(m_datos.aciertos));
}

void Tablero::contar_fallo()
{
    ++m_datos.fallos;
    m_fallos->setText(QString::number(m_datos.fallos));
}

void Tablero::acierto()
{
    contar_acierto();
    anotar_acierto();
    esperar(pausa_acierto);
}

void Tablero::fallo(QLineEdit *caja)
{
    sonido_fallo();
    // The modal window holds execution here, so the miss total changes only once it is closed.
    Form_aviso_error->ShowModal();
    contar_fallo();
    anotar_fallo();
    if (caja) {
        // Clearing fires textChanged with an empty text, which juzgar_cambios() ignores, so no
        // second judgement follows.
        caja->clear();
        caja->setFocus();
    }
}

void Tablero::empezar_reloj()
{
    reloj_activo = 1;
    segundos_juego = 0;
}

void Tablero::cambiar_turno()
{
    if (cambio_turno_auto)
        Form_menu->Button_jugadorsiguienteClick();
}
