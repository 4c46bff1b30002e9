/*
 * Draws a rectangle or an ellipse from stored properties. Each setter stores its value and asks
 * for a repaint, and painting reads them all afresh.
 */
#include "platform/shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setShape(Kind kind)
{
    m_shape = kind;
    update();
}

void Shape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style)
{
    m_brushStyle = style;
    update();
}

void Shape::setPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

void Shape::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape == Ellipse);
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The stroke stays inside the box.
    const qreal half = m_penWidth / 2.0;
    // A stroke is centred on its path: a pen of 4 insets by 2, so a 100 by 50 widget gets a 96 by
    // 46 box.
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (m_shape == Ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}
