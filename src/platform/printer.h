#pragma once

// The printer object of the classic toolkits: one process-wide printer with
// its settings, and a canvas to print on while a document is open. All
// coordinates are device units (the printer's pixels) with the origin at the
// top left of the printable page; texts are placed by their top edge.
//
// A document goes out as the print dialog chose: only the pages of its page
// range, as many copies as it asked for, collated or not, and last page first
// if so asked (a printer that makes copies itself is given the pages once,
// the count and the order).

#include <QColor>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPen>
#include <QString>
#include <QtPrintSupport/QPrinter>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;

// What the printer raises when it cannot do what it was asked.
class PrinterError : public std::runtime_error
{
public:
    explicit PrinterError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// One thing done on the printer, as the recording seam sees it.
struct PrintOp
{
    enum Kind { BeginDoc, EndDoc, Abort, NewPage, Text, Line };
    Kind kind = Text;
    int page = 0; // counted from 1 once the document has begun
    int x = 0, y = 0;   // text: the reference point; line: its start
    int x2 = 0, y2 = 0; // line: its end
    QString text;
    bool centred = false; // text centred on x instead of starting there
    QFont font;
    QColor color;
};

class Printer
{
public:
    enum TextAlign { AlignLeft, AlignCenter };
    enum FontStyle { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // The Qt printer behind it, for the print dialog.
    QPrinter &qprinter() { return m_printer; }

    QPageLayout::Orientation orientation() const;
    void setOrientation(QPageLayout::Orientation orientation);
    // The printable page, in device units.
    int pageWidth() const;
    int pageHeight() const;
    QString title() const;
    void setTitle(const QString &title);

    // Pages are counted from the document's first, whether they go out or
    // not; a document none of whose pages goes out sends no job at all.
    void beginDoc();
    void endDoc();
    void newPage();
    // Gives up the document: the print engine is told to cancel the job.
    // Qt's PDF and CUPS engines cannot take a job back, so with them the
    // pages drawn so far still come out, ending where the job was given up.
    void abort();
    bool printing() const { return m_open; }
    bool aborted() const { return m_aborted; }
    int pageNumber() const { return m_page; }
    // Paints on the current page with the document's painter, for whoever
    // draws more than texts and lines; kept for the copies.
    using Stroke = std::function<void(QPainter &)>;
    void paint(Stroke stroke);

    // The canvas's font, its text alignment and its pen.
    void setFontName(const QString &family);
    void setFontSize(int points);
    void setFontStyle(int styles);
    void setFontColor(const QColor &color);
    QFont font() const { return m_font; }
    QColor fontColor() const { return m_color; }
    void setTextAlign(TextAlign align) { m_align = align; }
    void setPen(const QPen &pen) { m_pen = pen; }
    QPen pen() const { return m_pen; }

    void textOut(int x, int y, const QString &text);
    void drawLine(int x1, int y1, int x2, int y2);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // Seam: the pages go into this PDF file instead of the system's printer
    // (an empty name gives the system's printer back).
    void printToFile(const QString &pdfPath);

private:
    void needPrinting() const;
    void record(PrintOp op) const;
    bool pageChosen() const;
    void startPage();
    void endPage();
    void newSheet();
    void printAgain(const QList<Stroke> &page);
    void printReversed();
    QPrinter m_printer{QPrinter::HighResolution};
    std::unique_ptr<QPainter> m_painter; // from the first page sent to the end of the job
    bool m_open = false;
    // The dialog's choices, as the document began: its page range (0 leaves
    // that end open) and the copies left to this object to make.
    int m_from = 0;
    int m_to = 0;
    int m_copies = 1;
    bool m_collate = true;
    bool m_reverse = false;
    QList<Stroke> m_strokes;       // the current page's, kept for the copies or the order
    QList<QList<Stroke>> m_chosen; // the pages sent, for collated copies or to go out last first
    QFont m_font;
    QColor m_color = Qt::black;
    QPen m_pen{Qt::black, 1};
    TextAlign m_align = AlignLeft;
    int m_page = 0;
    bool m_aborted = false;
};

// The one printer of the process.
Printer &printer();

// Tests see every operation as it is done; a recorder that throws makes the
// printer fail at that operation.
void setPrintRecorder(std::function<void(const PrintOp &)> recorder);
