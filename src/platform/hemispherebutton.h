#pragma once

#include <QColor>
#include <QPushButton>

// A round button: a domed face of its own colour inside an elliptic outer
// bevel, its caption in the button's font and text colour. Only the ellipse
// takes clicks. It takes no keyboard focus, so typing stays where it was.
class HemisphereButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
public:
    enum Bevel { BevelNone, BevelLowered, BevelRaised };
    Q_ENUM(Bevel)

    explicit HemisphereButton(QWidget *parent = nullptr);

    QColor faceColor() const { return m_face; }
    void setFaceColor(const QColor &c) { m_face = c; update(); }
    Bevel bevelOuter() const { return m_bevel; }
    void setBevelOuter(Bevel b) { m_bevel = b; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor m_face{0xC0, 0xC0, 0xC0};
    Bevel m_bevel = BevelLowered;
};
