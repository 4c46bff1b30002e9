#pragma once

#include <QColor>
#include <QPushButton>

// A large button painted with a vertical gradient from beginColor (top) to
// endColor (bottom); the caption in the button's font and text colour.
class GradButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor beginColor READ beginColor WRITE setBeginColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
public:
    explicit GradButton(QWidget *parent = nullptr);
    QColor beginColor() const { return m_begin; }
    QColor endColor() const { return m_end; }
    void setBeginColor(const QColor &c) { m_begin = c; update(); }
    void setEndColor(const QColor &c) { m_end = c; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_begin{Qt::white};
    QColor m_end{Qt::gray};
};

// A push button with a face of its own colour, plain or shaded from it
// downwards (gradient); its icon, if any, stands left of the caption.
class ColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool gradient READ gradient WRITE setGradient)
public:
    explicit ColorButton(QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; update(); }
    bool gradient() const { return m_gradient; }
    void setGradient(bool on) { m_gradient = on; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color{0xC0, 0xC0, 0xC0};
    bool m_gradient = false;
};

// Draws a raised (or, pressed, sunken) frame around a button face.
void paintButtonFrame(QPainter &painter, const QRect &rect, bool sunken);
