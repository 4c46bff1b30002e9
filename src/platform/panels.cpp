/*
 * Paints two decorative widgets from their current properties; nothing is cached, so a setter's
 * update() is enough to change the look.
 */
#include "platform/panels.h"

#include <QPainter>

ColorBevel::ColorBevel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColorBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor topLeft = m_raised ? m_highlight : m_shadow;
    const QColor bottomRight = m_raised ? m_shadow : m_highlight;
    const int w = width();
    const int h = height();
    // Each pass draws a one-pixel frame one pixel further in: in a 10 by 10 box the second runs
    // from 1 to 8. The bottom and right lines come last and take the shared corners.
    for (int i = 0; i < m_lineWidth; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(i, i, w - 1 - i, i);
        painter.drawLine(i, i, i, h - 1 - i);
        painter.setPen(bottomRight);
        painter.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        painter.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
    }
}

GradientBackground::GradientBackground(QWidget *parent)
    : QWidget(parent)
{
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, m_vertical ? 0 : width(), m_vertical ? height() : 0);
    gradient.setColorAt(0, m_begin);
    gradient.setColorAt(1, m_end);
    painter.fillRect(rect(), gradient);
}
