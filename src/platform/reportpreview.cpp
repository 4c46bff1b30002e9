/*
 * Shows a report's built pages one at a time in a window and prints them on request. Buttons and
 * keys change the current page or the zoom through setCurrentPage() and setZoom(). Both end in
 * updatePage(), which sizes the view to the page at scale(). The view keeps no page or zoom of its
 * own but asks the window for them at each paint. The window never builds pages, so the report has
 * to be prepared before showPages() is called.
 */
#include "platform/reportpreview.h"

#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/report.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pageGap = 12; // grey border around the page
const QColor deskColour(128, 128, 128);

// Paints the preview's current page on a grey desk.
class PageView : public QWidget
{
public:
    explicit PageView(const Report *report, const ReportPreview *preview)
        : m_report(report)
        , m_preview(preview)
    {
        setObjectName(QStringLiteral("PageView"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), deskColour);
        // Without pages there is nothing for renderPage() to index, so only the desk is painted.
        if (m_report->pages().isEmpty())
            return;
        const qreal scale = m_preview->scale();
        const QSizeF page = m_report->pageSize() * scale;
        // Centred across, but never closer to the edge than the border. A page 794 wide in a view
        // of 1000 starts at 103.
        const QRectF sheet(QPointF(qMax<qreal>(pageGap, (width() - page.width()) / 2), pageGap), page);
        // The shadow goes first, and the white sheet then covers all but a strip of 4 pixels to
        // the right and below.
        painter.fillRect(sheet.translated(4, 4), Qt::black);
        painter.fillRect(sheet, Qt::white);
        // renderPage() draws in design pixels from the paper's corner, so the origin moves to the
        // sheet first and the scale follows.
        painter.translate(sheet.topLeft());
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        m_report->renderPage(painter, m_preview->currentPage());
    }

private:
    const Report *m_report;
    const ReportPreview *m_preview;
};

} // namespace

ReportPreview::ReportPreview(Report *report)
    : QWidget(report, Qt::Window)
    , m_report(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Vista preliminar - %1").arg(report->reportTitle()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new QWidget(this);
    // addButton() appends to this layout, so it has to exist before the first button, and the
    // order of the calls below is the order on screen.
    auto *tools = new QHBoxLayout(m_toolbar);
    tools->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_toolbar);

    connect(addButton(QStringLiteral("Button_pagina_entera"), QStringLiteral("Página &entera"),
                      QStringLiteral("Ver la página entera")),
            &QToolButton::clicked, this, [this] { setZoom(WholePage); });
    connect(addButton(QStringLiteral("Button_ancho_pagina"), QStringLiteral("&Ancho de página"),
                      QStringLiteral("Ver la página a lo ancho de la ventana")),
            &QToolButton::clicked, this, [this] { setZoom(PageWidth); });
    connect(addButton(QStringLiteral("Button_tamano_real"), QStringLiteral("100 %"),
                      QStringLiteral("Ver la página a su tamaño")),
            &QToolButton::clicked, this, [this] { setZoom(ActualSize); });
    tools->addSpacing(16);
    connect(addButton(QStringLiteral("Button_primera"), QStringLiteral("|<"), QStringLiteral("Primera página")),
            &QToolButton::clicked, this, [this] { setCurrentPage(0); });
    // Stepping past either end needs no check here, because setCurrentPage() limits the index.
    connect(addButton(QStringLiteral("Button_anterior"), QStringLiteral("<"), QStringLiteral("Página anterior")),
            &QToolButton::clicked, this, [this] { setCurrentPage(m_page - 1); });
    m_pageLabel = new QLabel(m_toolbar);
    m_pageLabel->setObjectName(QStringLiteral("Label_pagina"));
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_pageLabel);
    connect(addButton(QStringLiteral("Button_siguiente"), QStringLiteral(">"), QStringLiteral("Página siguiente")),
            &QToolButton::clicked, this, [this] { setCurrentPage(m_page + 1); });
    connect(addButton(QStringLiteral("Button_ultima"), QStringLiteral(">|"), QStringLiteral("Última página")),
            &QToolButton::clicked, this, [this] { setCurrentPage(int(m_report->pages().size()) - 1); });
    tools->addSpacing(16);
    connect(addButton(QStringLiteral("Button_imprimir"), QStringLiteral("&Imprimir"),
                      QStringLiteral("Imprimir todas las páginas")),
            &QToolButton::clicked, this, &ReportPreview::printPages);
    connect(addButton(QStringLiteral("Button_cerrar"), QStringLiteral("&Cerrar"),
                      QStringLiteral("Cerrar la vista preliminar")),
            &QToolButton::clicked, this, &QWidget::close);
    tools->addStretch();

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("ScrollArea_pagina"));
    // A page narrower than the window lies in the middle of the desk.
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    // The area's own background takes the colour that the view paints, so no seam shows where the
    // view ends.
    QPalette desk = m_area->palette();
    desk.setColor(QPalette::Dark, deskColour);
    m_area->setPalette(desk);
    // The view only stores the pointer to this unfinished window. It gets its size from
    // updatePage().
    m_view = new PageView(report, this);
    m_area->setWidget(m_view);
    layout->addWidget(m_area, 1);
    resize(800, 600);
}

QToolButton *ReportPreview::addButton(const QString &name, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(m_toolbar);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    // A click leaves the keyboard focus where it was instead of moving it to the button.
    button->setFocusPolicy(Qt::NoFocus);
    m_toolbar->layout()->addWidget(button);
    return button;
}

void ReportPreview::showPages()
{
    // The pages may have been rebuilt and be fewer than before, so the old index is not kept. The
    // zoom is.
    m_page = 0;
    updatePage();
    showMaximized();
    raise();
    activateWindow();
}

void ReportPreview::setCurrentPage(int index)
{
    // With 5 pages, index 5 becomes 4 and -1 becomes 0. The inner qMax keeps the upper bound at 0
    // when there are no pages.
    m_page = qBound(0, index, qMax(0, int(m_report->pages().size()) - 1));
    updatePage();
}

void ReportPreview::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    updatePage();
}

qreal ReportPreview::scale() const
{
    const QSizeF page = m_report->pageSize();
    switch (m_zoom) {
    case WholePage: {
        // Measured as if no scroll bar were shown, then reduced by the borders and the width of a
        // vertical bar. The result therefore does not depend on whether the bar is visible at the
        // moment.
        const QSize room = m_area->maximumViewportSize()
                           - QSize(2 * pageGap + m_area->verticalScrollBar()->sizeHint().width(), 2 * pageGap);
        // The tighter side decides. A4 upright is about 794 by 1123, so in a room of 960 by 676
        // the ratios are 1.21 and 0.60, and 0.60 is used. The floor of 0.05 keeps the scale
        // positive when the window is smaller than its borders.
        return qMax(0.05, qMin(room.width() / page.width(), room.height() / page.height()));
    }
    case PageWidth:
        // The vertical scroll bar is settled by now (placeScrollBar).
        return qMax(0.05, (m_area->viewport()->width() - 2 * pageGap) / page.width());
    case ActualSize:
        break;
    }
    // Design pixels are 96 to the inch, so a screen of 120 gives 1.25.
    return logicalDpiX() / 96.0;
}

// At page width the page's width depends on whether the vertical scroll bar
// takes room, and that on the page's height: the bar is put first, from the
// page's height at the whole width of the window.
void ReportPreview::placeScrollBar()
{
    Qt::ScrollBarPolicy policy = Qt::ScrollBarAsNeeded;
    if (m_zoom == PageWidth) {
        const QSizeF page = m_report->pageSize();
        const QSize room = m_area->maximumViewportSize();
        // In a room of 1000 by 700, an upright A4 page 976 wide is 1380 high, or 1404 with its
        // borders, so the bar is switched on. Fixing it on or off stops the bar and the page width
        // from changing each other in turn.
        const int height = int(page.height() * (room.width() - 2 * pageGap) / page.width()) + 2 * pageGap;
        policy = height > room.height() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    }
    // The other zooms go back to the automatic bar, which also undoes what page width had fixed.
    m_area->setVerticalScrollBarPolicy(policy);
}

void ReportPreview::updatePage()
{
    const int pages = int(m_report->pages().size());
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(m_page + 1).arg(pages));
    // Has to come before scale(), which at page width reads the viewport that this call may
    // narrow.
    placeScrollBar();
    const QSizeF page = m_report->pageSize() * scale();
    // Both borders are added to each side's length, matching the offset at which the view paints
    // the sheet.
    m_view->resize(int(page.width()) + 2 * pageGap, int(page.height()) + 2 * pageGap);
    // Turning to another page at the same zoom leaves the size unchanged, and the resize alone
    // would not repaint.
    m_view->update();
}

void ReportPreview::printPages()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Prints the pages as they were built, without asking the report's owner for data again.
        m_report->print();
        QApplication::restoreOverrideCursor();
    } catch (const PrinterError &e) {
        // The waiting cursor goes before the message opens, so the user does not answer it under
        // an hourglass.
        QApplication::restoreOverrideCursor();
        showMessage(e.message());
    }
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        setCurrentPage(m_page + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentPage(m_page - 1);
        break;
    case Qt::Key_Home:
        setCurrentPage(0);
        break;
    case Qt::Key_End:
        setCurrentPage(int(m_report->pages().size()) - 1);
        break;
    case Qt::Key_Escape:
        // Closing only hides the window, as it is not set to be deleted on close, and the report
        // can show it again.
        close();
        break;
    default:
        // Keys not used here go on to the base class, which lets them travel further.
        QWidget::keyPressEvent(event);
    }
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Two of the zooms follow the window's size, so the page is fitted again at each change.
    updatePage();
}
