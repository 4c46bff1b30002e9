/*
 * Paints a push button entirely by itself, while QPushButton keeps handling clicks, focus and the
 * pressed state. Each repaint reads that state afresh and lays down the face, the glow, the border
 * and the caption in that order, so later layers cover earlier ones. Nothing is remembered between
 * repaints.
 */
#include "platform/xpbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kRadius = 3.5;
const QColor kBorder(0x70, 0x70, 0x70);
const QColor kActiveBorder(0x00, 0x3C, 0xC8);
const QColor kActiveGlow(0x9C, 0xC2, 0xF5);
} // namespace

XpButton::XpButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    // Makes Qt repaint the button when the mouse enters or leaves; without it the border chosen
    // from underMouse() could stay stale.
    setAttribute(Qt::WA_Hover);
}

void XpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the one-pixel border falls on whole pixels: on a button 80
    // wide the path runs from 0.5 to 79.5.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(face, kRadius, kRadius);

    QLinearGradient gradient(0, 0, 0, height());
    if (isDown()) {
        gradient.setColorAt(0, QColor(0xE2, 0xE2, 0xDA));
        gradient.setColorAt(1, QColor(0xF4, 0xF4, 0xF0));
    } else {
        gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        gradient.setColorAt(0.6, QColor(0xF2, 0xF2, 0xEE));
        gradient.setColorAt(1, QColor(0xD8, 0xD8, 0xD0));
    }
    painter.fillPath(path, isEnabled() ? QBrush(gradient) : QBrush(QColor(0xF4, 0xF3, 0xEE)));

    const bool active = isEnabled() && (underMouse() || hasFocus());
    if (active) {
        painter.setPen(QPen(kActiveGlow, 2));
        painter.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), kRadius - 1, kRadius - 1);
    }
    painter.setPen(QPen(active ? kActiveBorder : kBorder, 1));
    painter.drawPath(path);

    const QColor text = isEnabled() ? palette().color(QPalette::ButtonText)
                                    : palette().color(QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    painter.setFont(font());
    const QRect caption = rect().adjusted(4, 2, -4, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, this->text());
}
