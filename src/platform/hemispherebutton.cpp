/*
 * Draws and hit-tests an elliptic button. Two helpers derive the outer and the face ellipse from
 * the widget's rectangle, so painting and clicking share one outline. Painting goes from the
 * outside in: the bevel ring, the domed face, then the caption on top.
 */
#include "platform/hemispherebutton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kBevel = 2.0;

QRectF outerEllipse(const QRect &r)
{
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

QRectF faceEllipse(const QRect &r, HemisphereButton::Bevel bevel)
{
    // With a bevel, the ring's pen is 2 wide and centred 1.5 inside the rectangle, covering 0.5 to
    // 2.5; the face, inset 3 with a 1-wide pen, begins at 2.5, so the two meet without a gap.
    const qreal inset = bevel == HemisphereButton::BevelNone ? 0.5 : kBevel + 1.0;
    return QRectF(r).adjusted(inset, inset, -inset, -inset);
}
} // namespace

HemisphereButton::HemisphereButton(QWidget *parent)
    : QPushButton(parent)
{
    // Not auto-default, so Enter in a dialog does not pick this button.
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
}

bool HemisphereButton::hitButton(const QPoint &pos) const
{
    QPainterPath ellipse;
    ellipse.addEllipse(outerEllipse(rect()));
    return ellipse.contains(QPointF(pos));
}

void HemisphereButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();

    // The bevel: a lowered one is shaded on its upper left, lit on its lower right.
    if (m_bevel != BevelNone) {
        QLinearGradient ring(r.topLeft(), r.bottomRight());
        const QColor shade(96, 96, 96);
        const QColor light(255, 255, 255);
        ring.setColorAt(0, m_bevel == BevelLowered ? shade : light);
        ring.setColorAt(1, m_bevel == BevelLowered ? light : shade);
        painter.setPen(QPen(QBrush(ring), kBevel));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(outerEllipse(r).adjusted(kBevel / 2, kBevel / 2, -kBevel / 2, -kBevel / 2));
    }

    // The dome: lit from the upper left; pressed, the light falls from the lower right.
    const QRectF face = faceEllipse(r, m_bevel);
    const QColor base = isEnabled() ? m_face : m_face.lighter(115);
    const bool down = isDown();
    // For a face 100 wide starting at x 3, the highlight sits at 38, or at 68 when pressed.
    const QPointF highlight(face.left() + face.width() * (down ? 0.65 : 0.35),
                            face.top() + face.height() * (down ? 0.7 : 0.3));
    QRadialGradient dome(highlight, qMax(face.width(), face.height()) * 0.75, highlight);
    dome.setColorAt(0, base.lighter(down ? 115 : 150));
    dome.setColorAt(0.55, base);
    dome.setColorAt(1, base.darker(150));
    painter.setPen(QPen(base.darker(200), 1));
    painter.setBrush(dome);
    painter.drawEllipse(face);

    const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    painter.setFont(font());
    // The caption moves one pixel right and down with the press.
    const QRectF caption = face.adjusted(6, 2, -6, -2).translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, this->text());
}
