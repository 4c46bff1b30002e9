#include "shell/muchos_aciertos.h"

#include "platform/screen.h"
#include "shell/comun.h"

#include <QPainter>
#include <array>

TForm_muchos_aciertos *Form_muchos_aciertos = nullptr;

int32_t cara_lista = 1;
int32_t numero_cara = 1;
int32_t efecto_cara = 1;
int32_t ancho_cara = 0;
int32_t alto_cara = 0;

namespace {

constexpr int num_efectos = 8;
constexpr uint32_t pausa_paso = 100;

// The window's place and size, as the effects move them.
enum Medida { izquierda, arriba, anchura, altura };
using Lados = std::array<int, 4>;

// Where an opening effect puts each of them first: 0, the screen's width or
// height, or that plus one face.
enum Inicio { cero, pantalla, pantalla_y_cara };
// The test made before every step: the measure above 0, or below the screen's.
enum Hasta { mayor_que_cero, menor_que_pantalla };

struct Movimiento
{
    Lados paso;          // faces per step: w across, h down
    bool sube_si_queda;  // after the step, Top -= h while Top > 0
    Medida medida;
    Hasta hasta;
};

struct Efecto
{
    std::array<Inicio, 4> inicio;
    Movimiento abrir;
    Movimiento cerrar;
};

constexpr Efecto efecto_subir{{cero, pantalla, pantalla_y_cara, pantalla_y_cara},
                              {{0, -1, 0, 0}, false, arriba, mayor_que_cero},
                              {{0, 1, 0, 0}, false, arriba, menor_que_pantalla}};

constexpr std::array<Efecto, num_efectos> efectos{{
    // The screen slides up from below.
    efecto_subir,
    // It slides in from the right.
    {{pantalla, cero, pantalla_y_cara, pantalla_y_cara},
     {{-1, 0, 0, 0}, false, izquierda, mayor_que_cero},
     {{1, 0, 0, 0}, false, izquierda, menor_que_pantalla}},
    efecto_subir,
    // It unrolls downward from the top edge.
    {{cero, cero, pantalla_y_cara, cero},
     {{0, 0, 0, 1}, false, altura, menor_que_pantalla},
     {{0, 0, 0, -1}, false, altura, mayor_que_cero}},
    // It grows from the top-right corner.
    {{pantalla, cero, cero, cero},
     {{-1, 0, 1, 1}, false, izquierda, mayor_que_cero},
     {{1, 0, 0, -1}, false, altura, mayor_que_cero}},
    // It grows rightward while rising from the bottom-left.
    {{cero, pantalla, cero, pantalla_y_cara},
     {{0, 0, 1, 0}, true, anchura, menor_que_pantalla},
     {{0, 1, -1, 0}, false, anchura, mayor_que_cero}},
    // It slides in diagonally from the bottom-right.
    {{pantalla, pantalla, pantalla_y_cara, pantalla_y_cara},
     {{-1, 0, 0, 0}, true, izquierda, mayor_que_cero},
     {{1, 1, 0, 0}, false, izquierda, menor_que_pantalla}},
    // It grows from the top-left corner.
    {{cero, cero, cero, cero},
     {{0, 0, 1, 1}, false, anchura, menor_que_pantalla},
     {{0, 0, -1, -1}, false, anchura, mayor_que_cero}},
}};

bool horizontal(int medida)
{
    return medida == izquierda || medida == anchura;
}

int de_la_cara(int medida)
{
    return horizontal(medida) ? ancho_cara : alto_cara;
}

int de_la_pantalla(int medida)
{
    const QSize s = screenSize();
    return horizontal(medida) ? s.width() : s.height();
}

QString archivo_de_cara(int32_t numero)
{
    return QString::asprintf("caras/cara%d.bmp", numero);
}

const Efecto &efecto_actual()
{
    return efectos[(efecto_cara - 1) % num_efectos];
}

// The size as the effects gave it: no answer of the window system undoes a step.
Lados lados_de(const Form *ventana)
{
    return {ventana->Left(), ventana->Top(), ventana->Width(), ventana->Height()};
}

void poner(Form *ventana, const Lados &l)
{
    ventana->setBounds(l[izquierda], l[arriba], l[anchura], l[altura]);
}

// Steps the window while the movement's test holds, each step painted at
// once and held for a moment (no input is handled meanwhile).
void mover(Form *ventana, const Movimiento &m)
{
    const int limite = m.hasta == mayor_que_cero ? 0 : de_la_pantalla(m.medida);
    auto sigue = [&] {
        const int v = lados_de(ventana)[m.medida];
        return m.hasta == mayor_que_cero ? v > limite : v < limite;
    };
    while (sigue()) {
        Lados l = lados_de(ventana);
        for (int i = 0; i < 4; ++i)
            l[i] += m.paso[i] * de_la_cara(i);
        if (m.sube_si_queda && l[arriba] > 0)
            l[arriba] -= alto_cara;
        poner(ventana, l);
        ventana->updateNow();
        esperar(pausa_paso);
    }
}

void abrir(Form *ventana, const Efecto &e)
{
    Lados l;
    for (int i = 0; i < 4; ++i) {
        const Inicio inicio = e.inicio[i];
        l[i] = inicio == cero ? 0 : de_la_pantalla(i) + (inicio == pantalla_y_cara ? de_la_cara(i) : 0);
    }
    poner(ventana, l);
    ventana->raise();
    mover(ventana, e.abrir);
    // Now surely on screen: it takes the keys that close it.
    ventana->activateWindow();
}

} // namespace

TForm_muchos_aciertos::TForm_muchos_aciertos(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &TForm_muchos_aciertos::Timer1Timer);
    connect(ui.Image_fondopantalla, &PictureBox::clicked, this, &TForm_muchos_aciertos::Image_fondopantallaClick);
    connect(ui.Image_central, &PictureBox::clicked, this, &TForm_muchos_aciertos::Image_fondopantallaClick);
    prepareForm();
    // The effects put the window anywhere, partly off the screen too, and it
    // must cover every window, the reward window always on top included: the
    // window manager is kept out of it.
    setWindowFlags(windowFlags() | Qt::X11BypassWindowManagerHint);
}

void TForm_muchos_aciertos::FormShow()
{
    setBounds(Left(), Top(), 0, 0);
    Timer1.start();
}

void TForm_muchos_aciertos::Timer1Timer()
{
    Timer1.stop();
    // A tick that builds no face closes the window: it must not stay open unseen.
    if (cara_lista == 0) {
        Close();
        return;
    }
    QString nombre = archivo_de_cara(numero_cara);
    if (!existe_archivo(nombre)) {
        numero_cara = 1;
        nombre = archivo_de_cara(numero_cara);
    }
    // When the face could not be loaded the window has closed, and a face
    // may still be built next time.
    if (mostrar_cara(nombre) == 1)
        cara_lista = 0;
    ++numero_cara;
}

int32_t TForm_muchos_aciertos::mostrar_cara(const QString &nombre_archivo)
{
    if (cara_lista == 0)
        return 0;
    setBounds(0, 0, 0, 0);
    updateNow();
    if (!cargar_cara(nombre_archivo)) {
        Close();
        return 0;
    }
    alto_cara = ui.Image_fondopantalla_tmp->picture().height();
    ancho_cara = ui.Image_fondopantalla_tmp->picture().width();
    const QSize pantalla = screenSize();
    ui.Image_fondopantalla->setGeometry(0, 0, pantalla.width() + ancho_cara, pantalla.height() + alto_cara);
    embaldosar();
    abrir(this, efecto_actual());
    return 1;
}

bool TForm_muchos_aciertos::cargar_cara(const QString &nombre_archivo)
{
    if (!ui.Image_fondopantalla_tmp->loadFromFile(nombre_archivo))
        return false;
    ui.Image_central->resize(ui.Image_fondopantalla_tmp->picture().size() * 2);
    ui.Panel_central->resize(ui.Image_central->size() + QSize(16, 16));
    if (!ui.Image_central->loadFromFile(nombre_archivo))
        return false;
    const QSize pantalla = screenSize();
    ui.Panel_central->move(pantalla.width() / 2 - ui.Panel_central->width() / 2,
                           pantalla.height() / 2 - ui.Panel_central->height() / 2);
    return true;
}

// Tiles from (1, 1) to past the far edges.
void TForm_muchos_aciertos::embaldosar()
{
    PictureBox *fondo = ui.Image_fondopantalla;
    const QPixmap &cara = ui.Image_fondopantalla_tmp->picture();
    QPainter painter(&fondo->canvas());
    int x = 1;
    int y = 1;
    while (y < fondo->height()) {
        if (x > fondo->width()) {
            x = 1;
            y += alto_cara;
        }
        painter.drawPixmap(x, y, cara);
        x += ancho_cara;
    }
    painter.end();
    fondo->update();
}

void TForm_muchos_aciertos::Image_fondopantallaClick()
{
    Close();
}

void TForm_muchos_aciertos::FormKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    key = 0;
    Close();
}

void TForm_muchos_aciertos::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Closed before its tick: no face comes after the showing, and there is
    // none on screen to take away.
    const bool sin_tick = Timer1.isActive();
    Timer1.stop();
    // Before any face was loaded the step is 0 and no effect could end.
    if (!sin_tick && ancho_cara > 0 && alto_cara > 0)
        mover(this, efecto_actual().cerrar);
    efecto_cara = efecto_cara % num_efectos + 1;
    cara_lista = 1;
}
