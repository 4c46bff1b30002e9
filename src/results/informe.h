#pragma once

#include "platform/form.h"
#include "platform/report.h"

#include <QList>
#include <cstdint>

class QLabel;

// Paging of a sheet report: one per sheet kind, shared by every report window
// of that kind; the counters are back at 0 once a report is complete.
struct TPaginacion_hoja
{
    explicit TPaginacion_hoja(int32_t bandas)
        : bandas_por_pagina(bandas)
        , filas_por_pagina(bandas)
    {
    }

    int32_t bandas_por_pagina; // G, detail bands per page
    int32_t filas_por_pagina;  // R, the first R bands of a page carry exercises
    int32_t banda_actual = 0;  // detail bands produced so far
    int32_t fila_en_pagina = 0; // position of the next band in its page, 0..G-1
    int32_t total_bandas = 0;  // num_paginas x G
    QString texto_soluciones;  // the current page's answers
};

// Base of the four sheet windows: the paging of their report QuickReport1,
// whose page header is QRBand1 and whose detail band QRBand2 holds the
// number labels (named QRLabel_c...), the fixed signs (the other labels and
// the shapes) and the answers memo. The windows themselves are never shown.
class TInforme : public Form
{
    Q_OBJECT
public:
    Report *informe() const { return m_informe; }
    // Builds the report and opens its preview (throws when it cannot).
    void QuickReport1Preview();

    void QuickReport1StartPage();
    void QuickReport1NeedData(bool &MoreData);

protected:
    // owner keeps the window until it goes itself.
    TInforme(QWidget *owner, TPaginacion_hoja &paginacion);
    // After setupUi: finds the band's labels, connects the report's events
    // and applies the window's settings.
    void preparar_informe(Report *informe, QLabel *memo);

    // At each page start, before the rows per page are worked out.
    virtual void empezar_pagina() {}
    // Draws one band's exercises into its labels; returns their answers.
    virtual QString dibujar_banda() = 0;

    TPaginacion_hoja &paginacion;

private:
    Report *m_informe = nullptr;
    QLabel *m_memo = nullptr;
    QList<QLabel *> m_numeros;
    QList<QWidget *> m_signos;
};

// A number from [lo, hi]: random(hi + 1) drawn again until it is at least lo.
int32_t sacar_numero(int32_t lo, int32_t hi);
