/*
 * Drives a sheet report band by band. Each page start recomputes the page's capacity and the total
 * of bands; each request for data then clears the band, has the derived sheet draw exercises if
 * the row is in use, and collects their answers. The answers go into the memo at the last band of
 * the page, if the user asked for them.
 */
#include "results/informe.h"

#include "platform/rng.h"
#include "platform/shape.h"
#include "results/paginas.h"
#include "shell/comun.h"

#include <QLabel>

TInforme::TInforme(QWidget *owner, TPaginacion_hoja &paginacion)
    : Form(owner)
    , paginacion(paginacion)
{
}

void TInforme::preparar_informe(Report *informe, QLabel *memo)
{
    m_informe = informe;
    m_memo = memo;
    for (QObject *hijo : informe->band(ReportBand::Detail)->children()) {
        auto *label = qobject_cast<QLabel *>(hijo);
        if (label && label->objectName().startsWith(QLatin1String("QRLabel_c")))
            m_numeros << label;
        else if ((label && label != memo) || qobject_cast<Shape *>(hijo))
            m_signos << static_cast<QWidget *>(hijo);
    }
    connect(informe, &Report::startPage, this, &TInforme::QuickReport1StartPage);
    connect(informe, &Report::needData, this, &TInforme::QuickReport1NeedData);
    prepareForm();
}

void TInforme::QuickReport1Preview()
{
    m_informe->preview();
}

void TInforme::QuickReport1StartPage()
{
    // Comes first because a sheet may change bandas_por_pagina here, and the total below depends
    // on it.
    empezar_pagina();
    const int32_t cabecera = m_informe->band(ReportBand::PageHeader)->height();
    const int32_t banda = m_informe->band(ReportBand::Detail)->height();
    // Integer steps: a zone of 2970, a header of 170 and a band of 200 give 14, then 532 / 100 = 5
    // rows. The minimum is 1.
    paginacion.filas_por_pagina = qMax(((longitud_zona - cabecera) / banda) * 38 / 100, 1);
    paginacion.total_bandas = num_paginas * paginacion.bandas_por_pagina;
}

void TInforme::QuickReport1NeedData(bool &MoreData)
{
    for (QLabel *numero : m_numeros)
        numero->setText(QString());
    if (paginacion.fila_en_pagina == 0) {
        m_memo->setText(QString());
        paginacion.texto_soluciones.clear();
    }
    for (QWidget *signo : m_signos)
        signo->hide();
    if (paginacion.fila_en_pagina < paginacion.filas_por_pagina) {
        for (QWidget *signo : m_signos)
            signo->show();
        paginacion.texto_soluciones += dibujar_banda();
    }
    if (++paginacion.fila_en_pagina >= paginacion.bandas_por_pagina) {
        paginacion.fila_en_pagina = 0;
        if (Form_paginas->ui.RadioButton_soluciones->isChecked())
            m_memo->setText(paginacion.texto_soluciones);
    }
    // With 2 pages of 6 bands the 13th call ends the report. It has already advanced
    // fila_en_pagina, hence both resets.
    if (++paginacion.banda_actual > paginacion.total_bandas) {
        // This band is not printed: the report ends, ready for the next one.
        MoreData = false;
        paginacion.banda_actual = 0;
        paginacion.fila_en_pagina = 0;
    } else {
        MoreData = true;
    }
}

// Needs lo <= hi, or the loop cannot end. For 10 to 99, draws of 0 to 9 are repeated.
int32_t sacar_numero(int32_t lo, int32_t hi)
{
    int32_t n;
    do
        n = random(hi + 1);
    while (n < lo);
    return n;
}
