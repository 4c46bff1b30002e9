#include "boards/ver_tabla.h"

#include <QCloseEvent>
#include <QLabel>

// mostrar_tabla() draws through this pointer, so it must be set before the first change of the
// edit box.
TForm_ver_tabla *Form_ver_tabla = nullptr;
int32_t tabla_vista = 5;
TPersiana persiana_ver_tabla = {};

namespace {

constexpr int32_t ultima_tabla = 99;
constexpr int32_t ultimo_multiplicador = 10;

// The text as a decimal number, or -1 when it is none.
int32_t leer_numero(const QString &texto)
{
    bool ok = false;
    const int32_t n = texto.toInt(&ok, 10);
    return ok ? n : -1;
}

} // namespace

TForm_ver_tabla::TForm_ver_tabla(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    // Appended in order, so the list index is the multiplier. The window description must hold all
    // the labels, since mostrar_tabla() uses the entries directly.
    for (int i = 0; i <= ultimo_multiplicador; ++i) {
        filas << findChild<QLabel *>(QStringLiteral("Label_%1").arg(i));
        productos << findChild<QLabel *>(QStringLiteral("Label_r%1").arg(i));
    }
    Timer_persiana.setObjectName(QStringLiteral("Timer_persiana"));
    Timer_persiana.setInterval(100);
    connect(&Timer_persiana, &QTimer::timeout, this, &TForm_ver_tabla::Timer_persianaTimer);
    ui.Edit_ntabla->setKeyPressHandler(digitKeyFilter);
    connect(ui.Edit_ntabla, &QLineEdit::textChanged, this, &TForm_ver_tabla::Edit_ntablaChange);
    connect(ui.Button_anterior, &QPushButton::clicked, this, &TForm_ver_tabla::Button_anteriorClick);
    connect(ui.Button_siguiente, &QPushButton::clicked, this, &TForm_ver_tabla::Button_siguienteClick);
    connect(ui.Button_menos10, &QPushButton::clicked, this, &TForm_ver_tabla::Button_menos10Click);
    connect(ui.Button_mas10, &QPushButton::clicked, this, &TForm_ver_tabla::Button_mas10Click);
    prepareForm();
    FormCreate();
}

void TForm_ver_tabla::FormCreate()
{
    // Placed before the collapse: it grows down from here.
    place(10, 10);
    persiana_al_crear(this, persiana_ver_tabla, Timer_persiana);
}

void TForm_ver_tabla::FormShow()
{
    // The signal fires only when the text differs, for instance after the box was left empty;
    // otherwise the rows already show this table.
    ui.Edit_ntabla->setText(QString::number(tabla_vista));
    persiana_al_mostrar(this, Timer_persiana);
}

void TForm_ver_tabla::Timer_persianaTimer()
{
    persiana_al_tick(this, persiana_ver_tabla, Timer_persiana);
}

void TForm_ver_tabla::FormClose(CloseAction &)
{
    persiana_al_cerrar(this, persiana_ver_tabla, Timer_persiana);
}

void TForm_ver_tabla::closeEvent(QCloseEvent *event)
{
    // The game closes the viewer through Close(), which comes by no close event.
    event->ignore();
}

void TForm_ver_tabla::Edit_ntablaChange()
{
    // An empty box leaves the table as it is.
    const int32_t n = leer_numero(ui.Edit_ntabla->text());
    // A number above 99 is passed over too, which keeps tabla_vista within 0 to 99.
    if (n < 0 || n > ultima_tabla)
        return;
    tabla_vista = n;
    mostrar_tabla();
}

void TForm_ver_tabla::avanzar(int32_t paso)
{
    tabla_vista += paso;
    // A step past an end lands on the opposite end, without carrying the remainder over: 95 + 10
    // gives 0, and 5 - 10 gives 99.
    if (tabla_vista < 0 || tabla_vista > ultima_tabla)
        tabla_vista = paso < 0 ? ultima_tabla : 0;
    // The text change redraws the rows, so no direct call is needed.
    ui.Edit_ntabla->setText(QString::number(tabla_vista));
}

void TForm_ver_tabla::Button_anteriorClick() { avanzar(-1); }
void TForm_ver_tabla::Button_siguienteClick() { avanzar(1); }
void TForm_ver_tabla::Button_menos10Click() { avanzar(-10); }
void TForm_ver_tabla::Button_mas10Click() { avanzar(10); }

void mostrar_tabla()
{
    if (tabla_vista < 0)
        return;
    TForm_ver_tabla *f = Form_ver_tabla;
    for (int32_t i = 0; i <= ultimo_multiplicador; ++i) {
        f->filas[i]->setText(QString::number(tabla_vista) + QStringLiteral(" x %1 =").arg(i));
        // The largest product is 99 x 10 = 990.
        f->productos[i]->setText(QString::number(tabla_vista * i));
    }
    // Brings the focus back after a button click, so the next number can be typed at once.
    f->ui.Edit_ntabla->setFocus();
}
