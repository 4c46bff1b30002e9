#pragma once

// Band reports in the manner of the classic report libraries: a report holds
// a page-header band and a detail band, each a widget whose labels and shapes
// are printed where they stand in the band. The report asks its owner for
// data before every detail band, stacks the bands on pages of its paper,
// keeps what each band showed at that moment, and shows the pages in a
// preview window from which the user prints them on the process's printer.
//
// Lengths of the paper and margins are tenths of a millimetre; everything
// else (band heights, positions in a band, font sizes) is in design pixels,
// 96 to the inch, as the window descriptions give them.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;
class ReportPreview;

class ReportBand : public QWidget
{
    Q_OBJECT
public:
    enum BandType { PageHeader, Detail };
    Q_ENUM(BandType)

private:
    Q_PROPERTY(BandType bandType READ bandType WRITE setBandType)

public:
    explicit ReportBand(QWidget *parent = nullptr);

    BandType bandType() const { return m_type; }
    void setBandType(BandType type) { m_type = type; }

private:
    BandType m_type = Detail;
};

// One printed element, as it was when its band was printed.
struct ReportItem
{
    enum Kind { Text, Figure };
    Kind kind = Text;
    QString name; // the element's object name
    QRectF rect;  // on the page
    // Texts (labels; a word-wrapped label is a memo, broken anywhere if need be).
    QString text;
    QFont font;
    QColor color;
    Qt::Alignment alignment;
    bool wordWrap = false;
    // Figures (shapes).
    bool ellipse = false;
    QColor brushColor;
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
    QColor penColor;
    int penWidth = 1;
};

// One band printed on a page.
struct ReportBandPrint
{
    QString name;
    ReportBand::BandType type = ReportBand::Detail;
    QRectF rect;
    QList<ReportItem> items;
    // The element of that name, or nullptr when it was hidden or is not in the band.
    const ReportItem *item(const QString &name) const;
};

struct ReportPage
{
    QList<ReportBandPrint> bands;
};

class Report : public QWidget
{
    Q_OBJECT
public:
    enum Orientation { Portrait, Landscape };
    Q_ENUM(Orientation)

private:
    Q_PROPERTY(int paperWidth READ paperWidth WRITE setPaperWidth)
    Q_PROPERTY(int paperHeight READ paperHeight WRITE setPaperHeight)
    Q_PROPERTY(Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin)
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin)
    Q_PROPERTY(int bottomMargin READ bottomMargin WRITE setBottomMargin)
    Q_PROPERTY(QString reportTitle READ reportTitle WRITE setReportTitle)

public:
    explicit Report(QWidget *parent = nullptr);
    ~Report() override;

    int paperWidth() const { return m_paperWidth; }
    void setPaperWidth(int tenths) { m_paperWidth = tenths; }
    int paperHeight() const { return m_paperHeight; }
    void setPaperHeight(int tenths) { m_paperHeight = tenths; }
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o) { m_orientation = o; }
    int leftMargin() const { return m_margins[0]; }
    void setLeftMargin(int tenths) { m_margins[0] = tenths; }
    int topMargin() const { return m_margins[1]; }
    void setTopMargin(int tenths) { m_margins[1] = tenths; }
    int rightMargin() const { return m_margins[2]; }
    void setRightMargin(int tenths) { m_margins[2] = tenths; }
    int bottomMargin() const { return m_margins[3]; }
    void setBottomMargin(int tenths) { m_margins[3] = tenths; }
    // The print job's name.
    QString reportTitle() const { return m_title; }
    void setReportTitle(const QString &title) { m_title = title; }

    // The report's first band of that type, or nullptr.
    ReportBand *band(ReportBand::BandType type) const;
    // The page as it lies in the printer, in design pixels.
    QSizeF pageSize() const;

    // Builds every page: beforePrint once; startPage at every new page,
    // before its header band is printed; needData before every detail band,
    // which is printed while the handler answers true. A detail band that
    // does not fit below the last one opens a new page once its data is in,
    // so that no page is begun for a band that never comes.
    void prepare();
    const QList<ReportPage> &pages() const { return m_pages; }
    // Paints a built page in design pixels, the paper's corner at the origin.
    void renderPage(QPainter &painter, int index) const;

    // Builds the pages and shows them in the preview window. Throws
    // PrinterError when there is no printer to print them on.
    void preview();
    ReportPreview *previewWindow() const { return m_preview; }
    // Prints the pages built on the process's printer, as one job named
    // after the report, with the pages and copies chosen for the printer;
    // the printer's page settings are put back afterwards. Throws
    // PrinterError when the printer fails.
    void print();

signals:
    void beforePrint();
    void startPage();
    void needData(bool &moreData);

private:
    void newPage(qreal &y);
    void printBand(ReportBand *band, qreal &y);
    int m_paperWidth = 2100;
    int m_paperHeight = 2970;
    Orientation m_orientation = Portrait;
    int m_margins[4] = {100, 100, 100, 100};
    QString m_title;
    QList<ReportPage> m_pages;
    ReportPreview *m_preview = nullptr; // a window of its own; like the report, it lives until the program ends
};

// Tenths of a millimetre in design pixels.
qreal reportPixels(int tenths);
