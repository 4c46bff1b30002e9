#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;
class Report;

// The window that shows a report's built pages one at a time, with paging,
// three zooms and a button that prints them on the process's printer.
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    enum Zoom { WholePage, PageWidth, ActualSize };

    explicit ReportPreview(Report *report);

    // Shows the first page, maximised.
    void showPages();
    int currentPage() const { return m_page; }
    void setCurrentPage(int index);
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    // Screen pixels per design pixel of the page shown.
    qreal scale() const;
    // Prints every page; a failure is told in the plain message form.
    void printPages();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *addButton(const QString &name, const QString &text, const QString &tip);
    void placeScrollBar();
    void updatePage();
    Report *m_report;
    int m_page = 0;
    Zoom m_zoom = WholePage;
    QLabel *m_pageLabel = nullptr;
    QScrollArea *m_area = nullptr;
    QWidget *m_view = nullptr;
    QWidget *m_toolbar = nullptr;
};
