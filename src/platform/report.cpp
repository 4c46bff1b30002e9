/*
 * Turns band widgets into pages of copied values and draws those pages at whatever scale the
 * painter has. prepare() lets the owner's handlers fill the widgets and copies what they show into
 * m_pages. renderPage() draws from these copies alone, so the preview and the print job agree even
 * after the widgets have changed. print() sends the pages that are already there, so prepare() or
 * preview() has to run first.
 */
#include "platform/report.h"

#include "platform/printer.h"
#include "platform/reportpreview.h"
#include "platform/shape.h"

#include <QLabel>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr qreal designDpi = 96.0;

ReportItem labelItem(const QLabel *label, const QPointF &origin)
{
    ReportItem item;
    item.kind = ReportItem::Text;
    item.name = label->objectName();
    // A label's geometry is relative to its band. Adding the band's corner makes it relative to
    // the paper.
    item.rect = QRectF(label->geometry()).translated(origin);
    item.text = label->text();
    item.font = label->font();
    item.color = label->palette().color(QPalette::WindowText);
    item.alignment = label->alignment();
    item.wordWrap = label->wordWrap();
    return item;
}

ReportItem shapeItem(const Shape *shape, const QPointF &origin)
{
    ReportItem item;
    item.kind = ReportItem::Figure;
    item.name = shape->objectName();
    item.rect = QRectF(shape->geometry()).translated(origin);
    item.ellipse = shape->shape() == Shape::Ellipse;
    item.brushColor = shape->brushColor();
    item.brushStyle = shape->brushStyle();
    item.penColor = shape->penColor();
    item.penWidth = shape->penWidth();
    return item;
}

void paintItem(QPainter &painter, const ReportItem &item)
{
    if (item.kind == ReportItem::Text) {
        QTextOption option(item.alignment);
        option.setWrapMode(item.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        painter.setFont(item.font);
        painter.setPen(item.color);
        painter.drawText(item.rect, item.text, option);
        return;
    }
    painter.setBrush(QBrush(item.brushColor, item.brushStyle));
    // Square caps and miter joins keep the corners of rectangles sharp.
    painter.setPen(QPen(item.penColor, item.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The stroke stays inside the box, as on the screen.
    const qreal half = item.penWidth / 2.0;
    const QRectF box = item.rect.adjusted(half, half, -half, -half);
    if (item.ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

// When the system has no printer, Qt falls back to a PDF file that nobody
// named: nothing can be printed then.
void needPrinter()
{
    const QPrinter &q = printer().qprinter();
    // A PDF file chosen through printToFile() has a name and passes. Only the unnamed one is
    // refused.
    if (!q.isValid() || (q.outputFormat() == QPrinter::PdfFormat && q.outputFileName().isEmpty()))
        throw PrinterError(QStringLiteral("No hay ninguna impresora instalada."));
}

// Puts the printer's page settings and job name back however printing ends.
class PrinterSettingsKeeper
{
public:
    // Has to be created before print() touches the settings, since it saves what it finds.
    PrinterSettingsKeeper()
        : m_layout(printer().qprinter().pageLayout())
        , m_fullPage(printer().qprinter().fullPage())
        , m_title(printer().title())
    {
    }
    ~PrinterSettingsKeeper()
    {
        // Runs on a normal return and while an exception unwinds print() alike.
        printer().qprinter().setFullPage(m_fullPage);
        printer().qprinter().setPageLayout(m_layout);
        printer().setTitle(m_title);
    }
    PrinterSettingsKeeper(const PrinterSettingsKeeper &) = delete;
    PrinterSettingsKeeper &operator=(const PrinterSettingsKeeper &) = delete;

private:
    QPageLayout m_layout;
    bool m_fullPage;
    QString m_title;
};

} // namespace

qreal reportPixels(int tenths)
{
    // An inch is 254 tenths of a millimetre: 254 gives 96 pixels, and a paper width of 2100 gives
    // about 793.7.
    return tenths * designDpi / 254.0;
}

ReportBand::ReportBand(QWidget *parent)
    : QWidget(parent)
{
}

const ReportItem *ReportBandPrint::item(const QString &name) const
{
    // The result points into items, so it is valid only while that list is unchanged. The first
    // match wins when names repeat.
    for (const ReportItem &i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

Report::Report(QWidget *parent)
    : QWidget(parent)
{
}

Report::~Report() = default;

ReportBand *Report::band(ReportBand::BandType type) const
{
    for (ReportBand *b : findChildren<ReportBand *>(Qt::FindDirectChildrenOnly))
        if (b->bandType() == type)
            return b;
    return nullptr;
}

QSizeF Report::pageSize() const
{
    const QSizeF portrait(reportPixels(m_paperWidth), reportPixels(m_paperHeight));
    // The paper is described upright, and landscape swaps its sides.
    return m_orientation == Portrait ? portrait : portrait.transposed();
}

void Report::prepare()
{
    m_pages.clear();
    emit beforePrint();
    qreal y = 0;
    newPage(y);
    ReportBand *detail = band(ReportBand::Detail);
    // Without a detail band needData is never emitted, and the report is the single page begun
    // above.
    if (!detail)
        return;
    const qreal bottom = pageSize().height() - reportPixels(bottomMargin());
    for (;;) {
        // Reset on each round, so a report whose needData has no handler ends at once.
        bool moreData = false;
        emit needData(moreData);
        if (!moreData)
            break;
        // A band taller than the page goes alone on its page.
        const bool pageHasDetail = m_pages.last().bands.last().type == ReportBand::Detail;
        // The height is read after needData, so a handler may resize the band for its row. On the
        // default paper, with a 100 pixel header, y starts at 137.8 and bottom is 1084.7. Four
        // details of 200 reach 937.8, and the fifth would end at 1137.8, so it opens a new page.
        if (y + detail->height() > bottom && pageHasDetail)
            newPage(y);
        printBand(detail, y);
    }
}

void Report::newPage(qreal &y)
{
    m_pages.append(ReportPage{});
    // The handler may still change the header, which is copied only afterwards.
    emit startPage();
    y = reportPixels(topMargin());
    if (ReportBand *header = band(ReportBand::PageHeader))
        printBand(header, y);
}

void Report::printBand(ReportBand *band, qreal &y)
{
    ReportBandPrint printed;
    printed.name = band->objectName();
    printed.type = band->bandType();
    printed.rect = QRectF(reportPixels(leftMargin()), y, band->width(), band->height());
    const QPointF origin = printed.rect.topLeft();
    for (QObject *child : band->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // for each element while the report is not on screen.
        if (!widget || widget->isHidden())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            printed.items << labelItem(label, origin);
        else if (auto *shape = qobject_cast<Shape *>(widget))
            printed.items << shapeItem(shape, origin);
    }
    // Stored as values, because the same band widget is filled again for the next row.
    m_pages.last().bands << printed;
    y += band->height();
}

void Report::renderPage(QPainter &painter, int index) const
{
    // The caller's painter gets its font, pen, brush and hints back.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportBandPrint &printed : m_pages.at(index).bands)
        for (const ReportItem &item : printed.items)
            paintItem(painter, item);
    painter.restore();
}

void Report::preview()
{
    // Checked first, so that without a printer no handler runs and the old pages stay.
    needPrinter();
    prepare();
    if (!m_preview)
        m_preview = new ReportPreview(this);
    m_preview->showPages();
}

void Report::print()
{
    needPrinter();
    Printer &p = printer();
    const PrinterSettingsKeeper keeper;
    QPrinter &q = p.qprinter();
    // Tenths become millimetres: 2100 by 2970 is 210 by 297.
    q.setPageSize(QPageSize(QSizeF(m_paperWidth / 10.0, m_paperHeight / 10.0), QPageSize::Millimeter));
    q.setPageOrientation(m_orientation == Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    // The report places everything from the paper's corner by its own margins.
    q.setFullPage(true);
    p.setTitle(m_title);
    // Left outside the try block: it throws when a document is already open, and aborting here
    // would end that other document.
    p.beginDoc();
    try {
        // At 600 dots per inch the scale is 6.25.
        const qreal scale = q.resolution() / designDpi;
        for (int i = 0; i < m_pages.size(); ++i) {
            if (i > 0)
                p.newPage();
            // The stroke holds only the page index and reads m_pages when it runs, perhaps not
            // until endDoc() makes copies. The pages must not be rebuilt before then.
            p.paint([this, i, scale](QPainter &canvas) {
                // One painter serves the whole job, so without save and restore the scale would
                // multiply from page to page.
                canvas.save();
                canvas.scale(scale, scale);
                renderPage(canvas, i);
                canvas.restore();
            });
        }
        p.endDoc();
    } catch (...) {
        // Closes the document so that the printer can be used again. It does nothing if endDoc()
        // had already closed it.
        p.abort();
        throw;
    }
}
