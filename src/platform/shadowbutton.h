#pragma once

#include <QColor>
#include <QPushButton>

// A button with curved corners whose face, of its own colour, stands above a
// drop shadow; pressed, the face sinks onto its shadow. The caption is in the
// button's font and text colour. It takes no keyboard focus, so typing stays
// where it was.
class ShadowButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit ShadowButton(QWidget *parent = nullptr);

    QColor faceColor() const { return m_face; }
    void setFaceColor(const QColor &c) { m_face = c; update(); }
    QColor shadowColor() const { return m_shadow; }
    void setShadowColor(const QColor &c) { m_shadow = c; update(); }
    int shadowOffset() const { return m_offset; }
    void setShadowOffset(int pixels) { m_offset = qMax(0, pixels); update(); }
    int cornerRadius() const { return m_radius; }
    void setCornerRadius(int pixels) { m_radius = qMax(0, pixels); update(); }

    // Where the face is drawn, pressed or not.
    QRectF faceRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor m_face{0xC0, 0xC0, 0xC0};
    QColor m_shadow{0x60, 0x60, 0x60};
    int m_offset = 3;
    int m_radius = 8;
};
