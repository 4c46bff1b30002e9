/*
 * Prints players' results in landscape, one numbered line per record, from memory or from a
 * results file. Both public entry points hold a Preparacion during the job and hand imprimir two
 * functions: one fetches the next record, the other draws the page header. imprimir works out the
 * columns, opens the document, draws the header and loops over the records. The column positions
 * and linea_impresion are globals shared by header, record lines and page breaks, so the columns
 * must be computed before the first header, and each printed row moves linea_impresion down for
 * the next.
 */
#include "results/impresion_resultados.h"

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/pendinginput.h"
#include "platform/printer.h"
#include "results/fichero_resultados.h"

#include <functional>

int32_t columnas_impresion[12] = {};
int32_t linea_impresion = 0;
const int32_t margen_impresion = 20;
// Month numbers index the table directly, 3 giving Mar, because entry 0 holds the blanks.
const QString meses[13] = {
    QStringLiteral("   "), QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Abr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Sep"),
    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic"),
};

namespace {

constexpr int32_t linea_inicial = 20;

// The next record to print into the argument; false when there is none.
using Registros = std::function<bool(TResultados_jugador &)>;

// From the hourglass and the landscape pages on to the end of a printing,
// whichever way it ends: the user's orientation and cursor come back.
class Preparacion
{
public:
    // The orientation is saved in the initializer list, before the body replaces it. cursor_espera
    // takes 0 for the hourglass and 1 for the normal cursor.
    Preparacion()
        : m_orientacion(printer().orientation())
    {
        cursor_espera(0);
        printer().setOrientation(QPageLayout::Landscape);
    }
    ~Preparacion()
    {
        printer().setOrientation(m_orientacion);
        cursor_espera(1);
    }
    Preparacion(const Preparacion &) = delete;
    Preparacion &operator=(const Preparacion &) = delete;

private:
    QPageLayout::Orientation m_orientacion;
};

// The left third is kept for number, date and name; the other two hold six columns each. A width
// of 3000 gives t = 1000 and s = 166, so hits go at 1000, 1166, 1332 and so on, misses at 2000,
// 2166, 2332.
void calcular_columnas(int32_t ancho)
{
    const int32_t t = ancho / 3;
    const int32_t s = t / 6;
    for (int k = 0; k < 6; ++k) {
        columnas_impresion[k] = t + k * s;
        columnas_impresion[6 + k] = 2 * t + k * s;
    }
}

// Leaves the font at size 10 without underline, which the record lines rely on: they set just
// colour and alignment.
void cabecera_pagina(const QString &segunda_linea)
{
    Printer &p = printer();
    const int32_t ancho = p.pageWidth();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    p.setFontColor(Qt::black);
    p.setFontStyle(Printer::Underline);
    p.setTextAlign(Printer::AlignLeft);
    const QString titulo = QStringLiteral("Juego con las MULTIPLICACIONES, archivo de RESULTADOS");
    p.textOut(ancho / 2 - p.textWidth(titulo) / 2, linea_impresion, titulo);
    linea_impresion += p.textHeight(titulo) + 20;

    p.setFontStyle(0);
    p.setFontSize(10);
    p.textOut(margen_impresion, linea_impresion, segunda_linea);
    linea_impresion += p.textHeight(segunda_linea) + 20;

    p.setTextAlign(Printer::AlignCenter);
    // Column 3 of the six lies about halfway across its third, so the heading is centred over its
    // group.
    p.textOut(columnas_impresion[3], linea_impresion, QStringLiteral("A C I E R T O S"));
    p.setFontColor(Qt::red);
    p.textOut(columnas_impresion[9], linea_impresion, QStringLiteral("F A L L O S"));
    linea_impresion += p.textHeight(QStringLiteral("F A L L O S")) + 15;

    p.setFontColor(Qt::black);
    p.setTextAlign(Printer::AlignLeft);
    p.textOut(margen_impresion, linea_impresion, QStringLiteral(" Número, fecha y nombre:"));
    struct Titulo
    {
        const char *texto;
        int32_t desplazamiento;
    };
    static constexpr Titulo titulos[6] = {{"Tablas:", 0},  {"x 1 cifra:", -20}, {"x 2 cifras:", 0},
                                          {"x 3-4 cifras:", -20}, {"C.Mental:", 0}, {"TOTAL:", 0}};
    for (int primera : {0, 6}) {
        for (int k = 0; k < 6; ++k)
            p.textOut(columnas_impresion[primera + k] + titulos[k].desplazamiento, linea_impresion,
                      QString::fromLatin1(titulos[k].texto));
        p.setFontColor(Qt::red);
    }
    linea_impresion += p.textHeight(QStringLiteral("TOTAL")) + 20;
    p.drawLine(0, linea_impresion, ancho, linea_impresion);
    linea_impresion += 20;
}

QString mes_impreso(int8_t mes)
{
    // A month outside 0 to 12, such as 13 or -1, prints as blanks instead of indexing outside the
    // table.
    return mes >= 0 && mes <= 12 ? meses[mes] : meses[0];
}

// Five counters at their columns and their total at the sixth; the last text printed.
QString imprimir_contadores(const int32_t (&contadores)[num_categorias], const int32_t *columnas)
{
    for (int k = 0; k < num_categorias; ++k)
        printer().textOut(columnas[k], linea_impresion, QString::asprintf("%5d", contadores[k]));
    const QString total = QString::asprintf("%5lld", static_cast<long long>(suma_contadores(contadores)));
    printer().textOut(columnas[num_categorias], linea_impresion, total);
    return total;
}

void nueva_pagina(void (*cabecera)())
{
    // The y returns to the top before the header is drawn, since the header starts at
    // linea_impresion.
    printer().newPage();
    linea_impresion = linea_inicial;
    cabecera();
}

// Asked when the user pressed a key or clicked since the last line: true stops.
bool detener(QWidget *owner)
{
    cursor_espera(1);
    const MsgAnswer respuesta = messageBox(owner, QStringLiteral("\n¿ Detener la impresión de Resultados ?\n"),
                                           titulo_programa, MsgIcon::Question, MsgButtons::YesNo, idNo);
    cursor_espera(0);
    return respuesta == idYes;
}

// Pulls records until siguiente returns false. Exceptions pass through to the caller, which
// chooses how to end the document.
void imprimir(QWidget *owner, const Registros &siguiente, void (*cabecera)())
{
    Printer &p = printer();
    const int32_t alto = p.pageHeight();
    const int32_t ancho = p.pageWidth();
    p.setTitle(QStringLiteral("Resultados Cifrolia"));
    calcular_columnas(ancho);
    p.beginDoc();
    linea_impresion = linea_inicial;
    cabecera();
    // True once the page holds a record. It keeps a fresh page, with nothing but its header, from
    // being left at once when even one line does not fit.
    bool lineas_en_pagina = false;
    int numero = 1;
    TResultados_jugador registro;
    while (siguiente(registro)) {
        // A line that would run past the printable page starts the next one.
        if (lineas_en_pagina && linea_impresion + p.textHeight(QStringLiteral("0")) > alto)
            nueva_pagina(cabecera);
        imprimir_linea_resultado(registro, numero++);
        lineas_en_pagina = true;
        if (userInputPending() && detener(owner)) {
            p.textOut(margen_impresion, linea_impresion + 25, QStringLiteral("------ Impresión detenida -------"));
            p.abort();
            return;
        }
        // Works together with the check before the line. With a page 2000 high and text 40 high, a
        // y of 1975 breaks here; 1965 passes this test but is caught there, as 1965 + 40 exceeds
        // 2000.
        if (linea_impresion > alto - 30) {
            nueva_pagina(cabecera);
            lineas_en_pagina = false;
        }
    }
    linea_impresion += 20;
    p.drawLine(0, linea_impresion, ancho, linea_impresion);
    p.endDoc();
}

} // namespace

void cabecera_pagina_actuales()
{
    cabecera_pagina(QStringLiteral("Resultados actuales en memoria."));
}

void cabecera_pagina_archivo()
{
    cabecera_pagina(QStringLiteral("Archivo: ") + nombre_de_archivo(ruta_resultados));
}

void imprimir_linea_resultado(const TResultados_jugador &registro, int numero)
{
    Printer &p = printer();
    p.setFontColor(Qt::black);
    p.setTextAlign(Printer::AlignLeft);
    const QString nombre = fromAnsi(registro.nombre, sizeof registro.nombre);
    // Record 3 of day 5, month 2 begins with "3 (5/Feb/" after its padding. Names are padded to 24
    // characters, and longer ones are not cut.
    p.textOut(margen_impresion, linea_impresion,
              QString::asprintf(" %2d (%d/", numero, registro.fecha.dia) + mes_impreso(registro.fecha.mes)
                  + QString::asprintf("/%d) ", registro.fecha.agno) + nombre.leftJustified(24));
    imprimir_contadores(registro.aciertos, columnas_impresion);
    p.setFontColor(Qt::red);
    const QString ultimo = imprimir_contadores(registro.fallos, columnas_impresion + 6);
    linea_impresion += p.textHeight(ultimo) + 25;
}

void imprimir_resultados_actuales(QWidget *owner)
{
    QString error;
    {
        Preparacion preparacion;
        int p = 0;
        try {
            // The index is captured by reference, so successive calls walk through the players
            // from 0 and stop at the smaller of the two limits.
            imprimir(owner, [&p](TResultados_jugador &r) {
                if (p >= num_jugadores || p >= max_jugadores)
                    return false;
                r = resultados[p++];
                return true;
            }, cabecera_pagina_actuales);
        } catch (const std::exception &e) {
            printer().abort();
            error = QString::fromUtf8(e.what());
        }
    }
    // Told once the orientation and the cursor are back.
    if (!error.isEmpty())
        showMessage(error);
}

void imprimir_resultados_archivo(QWidget *owner)
{
    if (!abrir_fichero_resultados(owner))
        return;
    {
        Preparacion preparacion;
        try {
            imprimir(owner, [](TResultados_jugador &r) {
                // A result other than 1 counts as the end of the records.
                return leer_registro_resultados(fichero_resultados, r) == 1;
            }, cabecera_pagina_archivo);
        } catch (const std::exception &) {
            // What was printed so far goes out, without a word.
            try {
                if (printer().printing())
                    printer().endDoc();
            } catch (const std::exception &) {
                printer().abort();
            }
        }
    }
    // Reached after a full printing, a stop by the user or an exception handled above.
    fichero_resultados.close();
}
