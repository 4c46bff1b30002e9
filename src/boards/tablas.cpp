/*
 * Runs the drill as a loop driven by the answer box. tablas_nueva_tabla picks a table and fills
 * the products and the question order, and tablas_preguntar places the box. Edit_resChange then
 * judges the text and moves to the next question or, after the last, has terminar_tabla settle the
 * result and start the loop again. The state sits in globals, and the free functions reach the
 * window through Form_tablas, which must be set before they run. The table's miss count links one
 * round to the next, so it is zeroed only once the next table has been settled.
 */
#include "boards/tablas.h"

#include "platform/animatedpicture.h"
#include "platform/rng.h"
#include "shell/acierto.h"
#include "shell/aviso_error.h"
#include "shell/comun.h"

#include <QLabel>

TForm_tablas *Form_tablas = nullptr;
int32_t tablas_primera_vez = 1;
int32_t tablas_aciertos = 0;
int32_t tablas_fallos = 0;
int32_t tablas_repetir = 1;
int32_t tablas_avanzar = 1;
int32_t tablas_cambio_turno = turno_por_tabla;
int32_t tablas_modo = modo_hasta_maximo;
int32_t tablas_orden = orden_al_azar;
// Only index 0 starts marked, so a draw of 0 is rejected from the first draw on.
std::array<int32_t, 12> tablas_usadas = {1};
int32_t tablas_usadas_cuenta = 0;
// Counts wrong answers, not questions: the same product missed twice adds two.
int32_t tablas_errores_tabla = 0;
int32_t tablas_tabla = 0;
std::array<int32_t, 11> tablas_productos = {};
// Multipliers in the order they are asked. tablas_pregunta is a position in this array, while
// tablas_productos is indexed by the multiplier itself.
std::array<int32_t, 11> tablas_preguntas = {};
int32_t tablas_pregunta = 0;
int32_t tablas_vueltas_gif = 0;

namespace {

const DatosTablero datos_tablas{ClaseTablero::tablas, cuenta_tablas, 508, 120, 120,
                                tablas_primera_vez, tablas_aciertos, tablas_fallos};

constexpr int32_t ultima_pregunta = 10;
// More misses than these in a table: the warning, the repetition, and the turn kept.
constexpr int32_t fallos_tolerados = 3;
// Draws of the modes 0 and 20 before their marks clear.
constexpr int32_t serie_sin_repetir = 8;
// Draws of the random question order; the multipliers not drawn follow in order.
constexpr int sorteos_orden = 8;
constexpr int32_t vueltas_animacion = 2;

const QColor color_respuesta(0, 0, 255);
const QColor color_fallo(255, 0, 0);

// A table index 0..10 not marked yet (index 0 always is), then marked.
int32_t sortear_sin_repetir()
{
    // The loop ends because elegir_tabla clears the marks after the eighth draw: at most seven of
    // the indexes 1..10 are taken when a draw begins.
    int32_t r = 0;
    do
        r = random(11);
    while (tablas_usadas[r] == 1);
    tablas_usadas[r] = 1;
    ++tablas_usadas_cuenta;
    return r;
}

int32_t elegir_tabla()
{
    // A fixed table is its own mode number, so the default case leaves n as it is. In
    // modo_hasta_20 a draw of 3 gives table 13; modo_hasta_maximo can also give table 0 and may
    // repeat.
    int32_t n = tablas_modo;
    switch (tablas_modo) {
    case modo_hasta_10: n = sortear_sin_repetir(); break;
    case modo_hasta_20: n = sortear_sin_repetir() + 10; break;
    case modo_hasta_maximo: n = random(tabla_max + 1); break;
    default: break;
    }
    // The eighth draw brings the count to 8, which is over 7, and the marks clear. The ninth may
    // therefore repeat any earlier table, even the last one.
    if (tablas_usadas_cuenta > serie_sin_repetir - 1) {
        tablas_usadas_cuenta = 0;
        tablas_usadas.fill(0);
        tablas_usadas[0] = 1;
    }
    return n;
}

// Whatever the order, each multiplier 0..10 ends up in tablas_preguntas exactly once.
void ordenar_preguntas()
{
    switch (tablas_orden) {
    case orden_creciente:
        for (int32_t i = 0; i <= ultima_pregunta; ++i)
            tablas_preguntas[i] = i;
        break;
    case orden_decreciente:
        for (int32_t i = 0; i <= ultima_pregunta; ++i)
            tablas_preguntas[i] = ultima_pregunta - i;
        break;
    default: {
        // A draw that falls on a multiplier already taken is lost.
        std::array<bool, 11> tomado{};
        // k is the next free place. Draws 4, 9, 4, 0, 7, 9, 2, 5 leave 4 9 0 7 2 5, and the loop
        // below adds 1 3 6 8 10, so k always ends at 11.
        int k = 0;
        for (int s = 0; s < sorteos_orden; ++s) {
            const int32_t m = random(11);
            if (!tomado[m]) {
                tomado[m] = true;
                tablas_preguntas[k++] = m;
            }
        }
        for (int32_t m = 0; m <= ultima_pregunta; ++m) {
            if (!tomado[m])
                tablas_preguntas[k++] = m;
        }
        break;
    }
    }
}

QString titulo_tabla()
{
    return QStringLiteral("Tabla del ") + QString::number(tablas_tabla);
}

int32_t multiplicador_preguntado()
{
    return tablas_preguntas[tablas_pregunta];
}

// After the eleventh right product: the table's misses decide what follows.
void terminar_tabla()
{
    TForm_tablas *f = Form_tablas;
    if (tablas_errores_tabla > fallos_tolerados)
        tablas_aviso_muchos_fallos();
    if (tablas_errores_tabla == 0) {
        Form_Acierto->ShowModal();
        f->ui.GIFImage1->setAnimate(true);
    }
    // Only a fixed table advances, for example from mode 7 to 8; the random modes keep their
    // number.
    if (tablas_avanzar != 0 && tablas_modo != modo_hasta_10 && tablas_modo != modo_hasta_20
        && tablas_modo != modo_hasta_maximo)
        ++tablas_modo;
    // Three misses still pass the turn, four keep it. With turno_por_numero the last answer has
    // already passed it in Edit_resChange, so it must not move again here.
    if (tablas_errores_tabla <= fallos_tolerados && tablas_cambio_turno == turno_por_tabla)
        Tablero::cambiar_turno();
    // Comes last because it zeroes the misses that the decisions above read.
    tablas_nueva_tabla();
}

} // namespace

TForm_tablas::TForm_tablas(QWidget *owner)
    : Tablero(datos_tablas, owner)
{
    ui.setupUi(this);
    // The labels are looked up by object name, so setupUi must have run and the names in the .ui
    // file must match. Appending in order makes the list index equal the multiplier.
    for (int i = 0; i <= ultima_pregunta; ++i) {
        filas << findChild<QLabel *>(QStringLiteral("Label_%1").arg(i));
        productos << findChild<QLabel *>(QStringLiteral("Label_r%1").arg(i));
    }
    m_modos = {{ui.Hastanummaximo, modo_hasta_maximo}, {ui.Todashasta10, modo_hasta_10},
               {ui.Tabladel1, 1},   {ui.Tabladel2, 2},   {ui.Tabladel3, 3},   {ui.Tabladel4, 4},
               {ui.Tabladel5, 5},   {ui.Tabladel6, 6},   {ui.Tabladel7, 7},   {ui.Tabladel8, 8},
               {ui.Tabladel9, 9},   {ui.Tabladel10, 10}, {ui.Tabladel11, 11}, {ui.Tabladel12, 12},
               {ui.Tabladel13, 13}, {ui.Tabladel14, 14}, {ui.Tabladel15, 15}, {ui.Todashasta20, modo_hasta_20}};
    // The init capture copies modo into the lambda, as C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto &[item, modo] : m_modos)
        connect(item, &QAction::triggered, this, [this, modo = modo] { TablasClick(modo); });
    connect(ui.Preguntarenordencreciente1, &QAction::triggered, this,
            &TForm_tablas::Preguntarenordencreciente1Click);
    connect(ui.Preguntarenordendecreciente1, &QAction::triggered, this,
            &TForm_tablas::Preguntarenordendecreciente1Click);
    connect(ui.Preguntaralazar1, &QAction::triggered, this, &TForm_tablas::Preguntaralazar1Click);
    connect(ui.Repetirmismatablasimsdetresfallos1, &QAction::triggered, this,
            &TForm_tablas::Repetirmismatablasimsdetresfallos1Click);
    connect(ui.Avanzartablasiguientesiningnfallo1, &QAction::triggered, this,
            &TForm_tablas::Avanzartablasiguientesiningnfallo1Click);
    connect(ui.Cambiojugadorentabla, &QAction::triggered, this, &TForm_tablas::CambiojugadorentablaClick);
    connect(ui.Cambiojugadorennumero, &QAction::triggered, this, &TForm_tablas::CambiojugadorennumeroClick);
    connect(ui.GIFImage1, &AnimatedPicture::wrapped, this, &TForm_tablas::GIFImage1WrapAnimation);
    juzgar_cambios(ui.Edit_res, [this] { Edit_resChange(); });
    iniciar();
}

void TForm_tablas::nueva_cuenta()
{
    tablas_nueva_tabla();
}

void TForm_tablas::FormShow()
{
    // Opening the window always draws a new table.
    tablas_errores_tabla = 0;
    Tablero::FormShow();
}

void TForm_tablas::FormClose(CloseAction &action)
{
    // Stopping and zeroing here gives the next reward its full two passes, even if the window
    // closes halfway through one.
    ui.GIFImage1->setAnimate(false);
    tablas_vueltas_gif = 0;
    Tablero::FormClose(action);
}

void TForm_tablas::Edit_resChange()
{
    // For 7 x 8 the text "5" waits, "56" is right, "54" is a miss and "560" is ignored. An empty
    // box is shorter than any product, so clearing it never counts as a miss.
    const QString esperado = QString::number(tablas_productos[multiplicador_preguntado()]);
    const QString texto = ui.Edit_res->text();
    if (texto == esperado) {
        // Must run before tablas_pregunta advances and the box is emptied, since it reads both.
        tablas_mostrar_respuesta();
        contar_acierto();
        anotar_acierto();
        if (tablas_cambio_turno == turno_por_numero)
            cambiar_turno();
        if (tablas_pregunta < ultima_pregunta) {
            ++tablas_pregunta;
            tablas_preguntar();
        } else {
            terminar_tabla();
        }
        return;
    }
    // A shorter number waits for its next digit; a longer one is no answer.
    if (texto.size() != esperado.size())
        return;
    anotar_fallo();
    contar_fallo();
    // tablas_pregunta stays put, so the same product is still the one asked.
    ++tablas_errores_tabla;
    ui.Label_er_tabla->setText(QString::number(tablas_errores_tabla));
    tablas_marcar_fallo();
}

void TForm_tablas::GIFImage1WrapAnimation()
{
    if (++tablas_vueltas_gif >= vueltas_animacion) {
        ui.GIFImage1->setAnimate(false);
        tablas_vueltas_gif = 0;
    }
}

void TForm_tablas::TablasClick(int32_t modo)
{
    tablas_modo = modo;
    tablas_marcar_menu();
}

// The order is laid out only when a table starts, so a change starts one at once and drops the
// answers given so far.
void TForm_tablas::poner_orden(int32_t orden)
{
    tablas_orden = orden;
    ui.Preguntarenordencreciente1->setChecked(orden == orden_creciente);
    ui.Preguntarenordendecreciente1->setChecked(orden == orden_decreciente);
    ui.Preguntaralazar1->setChecked(orden == orden_al_azar);
    tablas_nueva_tabla();
}

void TForm_tablas::Preguntarenordencreciente1Click() { poner_orden(orden_creciente); }
void TForm_tablas::Preguntarenordendecreciente1Click() { poner_orden(orden_decreciente); }
void TForm_tablas::Preguntaralazar1Click() { poner_orden(orden_al_azar); }

void TForm_tablas::Repetirmismatablasimsdetresfallos1Click()
{
    tablas_repetir = tablas_repetir ? 0 : 1;
    ui.Repetirmismatablasimsdetresfallos1->setChecked(tablas_repetir == 1);
}

void TForm_tablas::Avanzartablasiguientesiningnfallo1Click()
{
    tablas_avanzar = tablas_avanzar ? 0 : 1;
    ui.Avanzartablasiguientesiningnfallo1->setChecked(tablas_avanzar == 1);
}

// Needs no new table: the setting is read at the next right answer or at the end of the table.
void TForm_tablas::poner_cambio_turno(int32_t cuando)
{
    tablas_cambio_turno = cuando;
    ui.Cambiojugadorentabla->setChecked(cuando == turno_por_tabla);
    ui.Cambiojugadorennumero->setChecked(cuando == turno_por_numero);
}

void TForm_tablas::CambiojugadorentablaClick() { poner_cambio_turno(turno_por_tabla); }
void TForm_tablas::CambiojugadorennumeroClick() { poner_cambio_turno(turno_por_numero); }

int32_t tablas_nueva_tabla()
{
    TForm_tablas *f = Form_tablas;
    f->mostrar_totales();
    // Tests the misses of the table just left, so it must precede their reset below. A repetition
    // keeps the products and row texts but gets a fresh question order.
    if (tablas_errores_tabla > fallos_tolerados && tablas_repetir != 0) {
        // The same table again, as it stands.
        f->ui.Label_tabla->setText(titulo_tabla() + QStringLiteral(" (repetición)"));
    } else {
        tablas_tabla = elegir_tabla();
        for (int32_t i = 0; i <= ultima_pregunta; ++i) {
            // With table 7, element 8 holds 56 and its row reads "7 x 8 =".
            tablas_productos[i] = i * tablas_tabla;
            f->filas[i]->setText(QString::number(tablas_tabla) + QStringLiteral(" x %1 =").arg(i));
        }
        f->ui.Label_tabla->setText(titulo_tabla());
    }
    // Back to blue, since a product missed in the last round is still red.
    for (QLabel *producto : f->productos) {
        producto->clear();
        setFontColor(producto, color_respuesta);
    }
    f->ui.Edit_res->clear();
    ordenar_preguntas();
    tablas_pregunta = 0;
    tablas_errores_tabla = 0;
    f->ui.Label_er_tabla->setText(QStringLiteral("0"));
    tablas_preguntar();
    Tablero::empezar_reloj();
    return 1;
}

void tablas_preguntar()
{
    QLabel *sitio = Form_tablas->productos[multiplicador_preguntado()];
    AnswerBox *caja = Form_tablas->ui.Edit_res;
    // pos() is relative to the parent widget, so the box covers the product only while both have
    // the same parent.
    caja->move(sitio->pos());
    caja->clear();
    caja->setFocus();
}

void tablas_mostrar_respuesta()
{
    Form_tablas->productos[multiplicador_preguntado()]->setText(Form_tablas->ui.Edit_res->text());
}

void tablas_marcar_fallo()
{
    // The label is still empty at this point; the red shows once the right answer is written into
    // it, and stays until the next table.
    setFontColor(Form_tablas->productos[multiplicador_preguntado()], color_fallo);
}

void tablas_aviso_muchos_fallos()
{
    QLabel *linea1 = Form_aviso_error->ui.Label1;
    QLabel *linea2 = Form_aviso_error->ui.Label2;
    // The window's own texts are kept and put back after it closes, so its other uses do not show
    // the drill's message.
    const QString texto1 = linea1->text();
    const QString texto2 = linea2->text();
    sonido_fallo();
    linea1->setText(QStringLiteral("Has tenido muchos fallos en esta tabla."));
    linea2->setText(QStringLiteral("¡Debes repetirla!"));
    Form_aviso_error->ShowModal();
    linea1->setText(texto1);
    linea2->setText(texto2);
}

void tablas_marcar_menu()
{
    for (const auto &[item, modo] : Form_tablas->modos())
        item->setChecked(modo == tablas_modo);
    tablas_nueva_tabla();
}

void tablas_borrar_contadores()
{
    // Only the totals are zeroed; the labels and the current table's misses stay as they are.
    tablas_aciertos = 0;
    tablas_fallos = 0;
}
