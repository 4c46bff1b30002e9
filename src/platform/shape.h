#pragma once

#include <QColor>
#include <QWidget>

// A plain figure filling its box: a rectangle or an ellipse, with a brush
// (colour and style; Qt::NoBrush leaves it unfilled) and a pen (colour and
// width) whose stroke lies inside the box. By default a white rectangle with
// a black outline one pixel wide.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Rectangle, Ellipse };
    Q_ENUM(Kind)

private:
    Q_PROPERTY(Kind shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)

public:
    explicit Shape(QWidget *parent = nullptr);

    Kind shape() const { return m_shape; }
    void setShape(Kind kind);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_shape = Rectangle;
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
};
