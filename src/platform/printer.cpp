/*
 * Draws each page as a series of strokes, functions that paint on the job's painter. A stroke runs
 * at once when its page is in the chosen range and the order is forward. It is also kept when the
 * page has to be drawn again for copies, or held back for the reverse order. startPage() and
 * endPage() bracket each page, and newSheet() opens the job lazily, so m_painter stays null until
 * a page really goes out. Drawing is accepted only between beginDoc() and endDoc() or abort(), and
 * the recorder is told of each operation before it is carried out, except for abort().
 */
#include "platform/printer.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
std::function<void(const PrintOp &)> s_recorder;

PrintOp operation(PrintOp::Kind kind)
{
    PrintOp op;
    op.kind = kind;
    return op;
}
} // namespace

// toStdString() encodes as UTF-8, which message() decodes again, so accented letters survive the
// trip through what().
PrinterError::PrinterError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

Printer::Printer() = default;
Printer::~Printer() = default;

QPageLayout::Orientation Printer::orientation() const
{
    return m_printer.pageLayout().orientation();
}

void Printer::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer.setPageOrientation(orientation);
}

int Printer::pageWidth() const
{
    // The layout converts its printable area at the printer's current resolution, so the result
    // changes with orientation, margins and resolution. In full page mode it is the whole paper.
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).width();
}

int Printer::pageHeight() const
{
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
}

QString Printer::title() const
{
    return m_printer.docName();
}

void Printer::setTitle(const QString &title)
{
    m_printer.setDocName(title);
}

void Printer::beginDoc()
{
    if (printing())
        throw PrinterError(QStringLiteral("Ya se está imprimiendo."));
    // Recorded before any state changes: a recorder that throws here leaves the printer closed.
    record(operation(PrintOp::BeginDoc));
    m_from = m_printer.fromPage();
    m_to = m_printer.toPage();
    // A printer that makes copies itself also orders the pages itself.
    const bool byHand = !m_printer.supportsMultipleCopies();
    // A printer that makes its own copies gets 1 here, or the copies would be multiplied: 3 asked
    // for would come out as 9.
    m_copies = byHand ? qMax(1, m_printer.copyCount()) : 1;
    m_collate = m_printer.collateCopies();
    m_reverse = byHand && m_printer.pageOrder() == QPrinter::LastPageFirst;
    m_strokes.clear();
    m_chosen.clear();
    m_page = 1;
    m_aborted = false;
    // May throw when the painter cannot begin. m_open is set only afterwards, so a failed start
    // does not count as an open document.
    startPage();
    m_open = true;
}

void Printer::endDoc()
{
    needPrinting();
    record(operation(PrintOp::EndDoc));
    endPage();
    // Collated copies are whole further runs. With 3 copies of pages A and B, A B went out while
    // drawing and this adds A B A B.
    if (m_reverse)
        printReversed();
    else if (m_collate)
        for (int copy = 1; copy < m_copies; ++copy)
            for (const QList<Stroke> &page : std::as_const(m_chosen))
                printAgain(page);
    m_chosen.clear();
    m_open = false;
    // The painter leaves the member before it is ended, so even a failed end leaves nothing behind
    // for the next document. It is null when no page was in the range.
    const std::unique_ptr<QPainter> painter = std::move(m_painter);
    if (painter && !painter->end())
        throw PrinterError(QStringLiteral("No se pudo terminar el documento de impresión."));
}

void Printer::newPage()
{
    needPrinting();
    record(operation(PrintOp::NewPage));
    endPage();
    ++m_page;
    startPage();
}

void Printer::abort()
{
    if (!printing())
        return;
    // The state is cleared before the recorder is called, so the document is closed even if the
    // recorder throws.
    m_aborted = true;
    m_open = false;
    m_strokes.clear();
    m_chosen.clear();
    // The painter ends whatever the recorder does: the job is over.
    if (const std::unique_ptr<QPainter> painter = std::move(m_painter)) {
        m_printer.abort();
        painter->end();
    }
    record(operation(PrintOp::Abort));
}

void Printer::paint(Stroke stroke)
{
    needPrinting();
    // Strokes for pages outside the range are dropped, though textOut() and drawLine() have
    // recorded theirs by now.
    if (!pageChosen())
        return;
    if (!m_reverse)
        stroke(*m_painter);
    // Moved only after it has run, since a moved-from function can no longer be relied on.
    if (m_copies > 1 || m_reverse)
        m_strokes << std::move(stroke);
}

bool Printer::pageChosen() const
{
    // A bound of 0 is open: from 2 to 0 lets out page 2 and all later ones.
    return (m_from == 0 || m_page >= m_from) && (m_to == 0 || m_page <= m_to);
}

void Printer::startPage()
{
    if (pageChosen() && !m_reverse)
        newSheet();
}

// The current page is whole: its copies follow it unless they are collated.
void Printer::endPage()
{
    // With one copy in forward order the page has already been drawn and nothing was kept.
    if (!pageChosen() || (m_copies == 1 && !m_reverse))
        return;
    if (m_collate || m_reverse) {
        m_chosen << m_strokes;
    } else {
        for (int copy = 1; copy < m_copies; ++copy)
            printAgain(m_strokes);
    }
    m_strokes.clear();
}

// A sheet for the next page sent; the job begins with the first.
void Printer::newSheet()
{
    if (!m_painter) {
        auto painter = std::make_unique<QPainter>();
        // The painter is stored only once it has begun, so a non-null m_painter means a running
        // job.
        if (!painter->begin(&m_printer))
            throw PrinterError(QStringLiteral("No se puede imprimir: no hay ninguna impresora disponible."));
        m_painter = std::move(painter);
    } else if (!m_printer.newPage()) {
        throw PrinterError(QStringLiteral("La impresora no pudo empezar una página nueva."));
    }
}

// Last page first: every page was held back until the end.
void Printer::printReversed()
{
    // For pages 1 to 3 in 2 copies, collated gives 3 2 1 3 2 1 and uncollated gives 3 3 2 2 1 1.
    for (int copy = 0; copy < (m_collate ? m_copies : 1); ++copy)
        for (auto page = m_chosen.crbegin(); page != m_chosen.crend(); ++page)
            for (int again = 0; again < (m_collate ? 1 : m_copies); ++again)
                printAgain(*page);
}

void Printer::printAgain(const QList<Stroke> &page)
{
    newSheet();
    for (const Stroke &stroke : page)
        stroke(*m_painter);
}

void Printer::setFontName(const QString &family)
{
    m_font.setFamily(family);
}

void Printer::setFontSize(int points)
{
    m_font.setPointSize(points);
}

void Printer::setFontStyle(int styles)
{
    // All four attributes are set on each call, so a flag left out is switched off: 5 means bold
    // and underlined only.
    m_font.setBold(styles & Bold);
    m_font.setItalic(styles & Italic);
    m_font.setUnderline(styles & Underline);
    m_font.setStrikeOut(styles & StrikeOut);
}

void Printer::setFontColor(const QColor &color)
{
    m_color = color;
}

void Printer::textOut(int x, int y, const QString &text)
{
    needPrinting();
    PrintOp op = operation(PrintOp::Text);
    op.x = x;
    op.y = y;
    op.text = text;
    op.centred = m_align == AlignCenter;
    op.font = m_font;
    op.color = m_color;
    record(op);
    const QFontMetrics metrics(m_font, &m_printer);
    // Centring on x = 1000 a text 300 wide starts it at 850. The metrics are taken for the
    // printer, because screen metrics would give other widths.
    const int left = m_align == AlignCenter ? x - metrics.horizontalAdvance(text) / 2 : x;
    // drawText() places a point on the baseline, so the ascent turns the top edge y into one.
    const QPoint baseline(left, y + metrics.ascent());
    // Font, colour and text are captured by value, so a later copy looks the same after the
    // settings have changed.
    paint([font = m_font, color = m_color, baseline, text](QPainter &canvas) {
        canvas.setFont(font);
        canvas.setPen(color);
        canvas.drawText(baseline, text);
    });
}

void Printer::drawLine(int x1, int y1, int x2, int y2)
{
    needPrinting();
    PrintOp op = operation(PrintOp::Line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = m_pen.color();
    record(op);
    paint([pen = m_pen, line = QLine(x1, y1, x2, y2)](QPainter &canvas) {
        canvas.setPen(pen);
        canvas.drawLine(line);
    });
}

int Printer::textWidth(const QString &text) const
{
    return QFontMetrics(m_font, &m_printer).horizontalAdvance(text);
}

int Printer::textHeight(const QString &text) const
{
    Q_UNUSED(text); // one line: the font's height
    return QFontMetrics(m_font, &m_printer).height();
}

void Printer::printToFile(const QString &pdfPath)
{
    // Read before the output changes and put back last, so that the page settings carry over.
    const QPageLayout layout = m_printer.pageLayout();
    m_printer.setOutputFormat(pdfPath.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    m_printer.setOutputFileName(pdfPath);
    m_printer.setPageLayout(layout);
}

void Printer::needPrinting() const
{
    if (!printing())
        throw PrinterError(QStringLiteral("La impresora no está imprimiendo."));
}

void Printer::record(PrintOp op) const
{
    op.page = m_page;
    if (s_recorder)
        s_recorder(op);
}

Printer &printer()
{
    // Never destroyed: the print engine must not outlive the application's plugins.
    static Printer *thePrinter = new Printer;
    return *thePrinter;
}

void setPrintRecorder(std::function<void(const PrintOp &)> recorder)
{
    s_recorder = std::move(recorder);
}
