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
    record(operation(PrintOp::BeginDoc));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&m_printer))
        throw PrinterError(QStringLiteral("No se puede imprimir: no hay ninguna impresora disponible."));
    m_painter = std::move(painter);
    m_page = 1;
    m_aborted = false;
}

void Printer::endDoc()
{
    needPrinting();
    record(operation(PrintOp::EndDoc));
    const bool done = m_painter->end();
    m_painter.reset();
    if (!done)
        throw PrinterError(QStringLiteral("No se pudo terminar el documento de impresión."));
}

void Printer::newPage()
{
    needPrinting();
    record(operation(PrintOp::NewPage));
    if (!m_printer.newPage())
        throw PrinterError(QStringLiteral("La impresora no pudo empezar una página nueva."));
    ++m_page;
}

void Printer::abort()
{
    if (!printing())
        return;
    m_aborted = true;
    // The painter ends whatever the recorder does: the job is over.
    const std::unique_ptr<QPainter> painter = std::move(m_painter);
    m_printer.abort();
    painter->end();
    record(operation(PrintOp::Abort));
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
    const int left = m_align == AlignCenter ? x - metrics.horizontalAdvance(text) / 2 : x;
    m_painter->setFont(m_font);
    m_painter->setPen(m_color);
    m_painter->drawText(left, y + metrics.ascent(), text);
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
    m_painter->setPen(m_pen);
    m_painter->drawLine(x1, y1, x2, y2);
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
