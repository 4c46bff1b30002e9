/*
 * Paints a push button in layers: drop shadow, shaded face, caption. The face's place follows from
 * the shadow offset and the pressed state, while clicks are tested against the whole widget.
 */
#include "platform/shadowbutton.h"

#include <QPainter>
#include <QPainterPath>

ShadowButton::ShadowButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    // The corners are left unpainted, so what lies behind must show through.
    setAttribute(Qt::WA_TranslucentBackground);
}

QRectF ShadowButton::faceRect() const
{
    // The face leaves room for its shadow below and to the right; pressed, it
    // moves most of the way onto it.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5 - m_offset, -0.5 - m_offset);
    // An offset of 3 sinks the face by 2, an offset of 1 by 1, and 0 leaves it still.
    const qreal sink = isDown() ? m_offset - (m_offset > 1 ? 1 : 0) : 0;
    return face.translated(sink, sink);
}

bool ShadowButton::hitButton(const QPoint &pos) const
{
    // The whole button, shadow included: its corners are too small to miss.
    return rect().contains(pos);
}

void ShadowButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceRect();
    // Half the shorter side is the limit, where the ends become half circles.
    const qreal radius = qMin<qreal>(m_radius, qMin(face.width(), face.height()) / 2);

    if (!isDown() && m_offset > 0) {
        QColor shadow = m_shadow;
        shadow.setAlpha(160);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(face.translated(m_offset, m_offset), radius, radius);
    }

    const QColor base = isEnabled() ? m_face : m_face.lighter(120);
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    // Pressed, the gradient is flatter, so the face looks less raised.
    light.setColorAt(0, base.lighter(isDown() ? 105 : 130));
    light.setColorAt(0.5, base);
    light.setColorAt(1, base.darker(isDown() ? 105 : 115));
    painter.setPen(QPen(base.darker(170), 1));
    painter.setBrush(light);
    painter.drawRoundedRect(face, radius, radius);

    const QColor text = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
}
