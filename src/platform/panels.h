#pragma once

#include <QColor>
#include <QWidget>

// A bevel frame drawn over whatever lies beneath it: raised, the light edge
// at the top and left and the shadow at the bottom and right; lowered, the
// other way round. It lets every mouse event through.
class ColorBevel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool raised READ raised WRITE setRaised)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
public:
    explicit ColorBevel(QWidget *parent = nullptr);

    bool raised() const { return m_raised; }
    void setRaised(bool on) { m_raised = on; update(); }
    QColor highlightColor() const { return m_highlight; }
    void setHighlightColor(const QColor &c) { m_highlight = c; update(); }
    QColor shadowColor() const { return m_shadow; }
    void setShadowColor(const QColor &c) { m_shadow = c; update(); }
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int w) { m_lineWidth = qMax(1, w); update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_raised = true;
    QColor m_highlight{Qt::white};
    QColor m_shadow{Qt::darkGray};
    int m_lineWidth = 2;
};

// A background filled with a gradient from beginColor to endColor, top to
// bottom (or left to right when not vertical); the same two colours give a
// plain panel.
class GradientBackground : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor beginColor READ beginColor WRITE setBeginColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical)
public:
    explicit GradientBackground(QWidget *parent = nullptr);

    QColor beginColor() const { return m_begin; }
    void setBeginColor(const QColor &c) { m_begin = c; update(); }
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &c) { m_end = c; update(); }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_begin{Qt::white};
    QColor m_end{Qt::gray};
    bool m_vertical = true;
};
