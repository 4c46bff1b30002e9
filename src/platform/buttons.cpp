/*
 * Paints push buttons entirely by hand, without the widget style. Each paintEvent works from back
 * to front: it fills the face, draws the edge lines over it, then the caption, then the focus
 * mark, because a later fill would cover what came before. The pressed state reaches the edge
 * lines and the caption separately, and both must agree for the button to look pushed in.
 */
#include "platform/buttons.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

void paintCaption(QPainter &painter, QPushButton *button, const QRect &rect)
{
    const QColor text = button->isEnabled() ? button->palette().color(QPalette::ButtonText)
                                            : button->palette().color(QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    painter.setFont(button->font());
    // The caption moves one pixel right and down while the button is held, matching the swapped
    // edge colours.
    const QRect area = button->isDown() ? rect.translated(1, 1) : rect;
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, button->text());
}

void paintFocus(QPainter &painter, QPushButton *button)
{
    if (!button->hasFocus())
        return;
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so -5 leaves
    // the same gap as 4: on a width of 100 the dots run from column 4 to 95.
    painter.drawRect(button->rect().adjusted(4, 4, -5, -5));
}

} // namespace

void paintButtonFrame(QPainter &painter, const QRect &rect, bool sunken)
{
    const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = sunken ? QColor(255, 255, 255) : QColor(64, 64, 64);
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light lines, so the two shared corners, bottom left and top right, take the
    // dark colour.
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

GradButton::GradButton(QWidget *parent)
    : QPushButton(parent)
{
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    setAutoDefault(false);
}

void GradButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_begin);
    gradient.setColorAt(1, m_end);
    painter.fillRect(rect(), gradient);
    paintButtonFrame(painter, rect(), isDown());
    paintCaption(painter, this, rect().adjusted(4, 2, -4, -2));
    paintFocus(painter, this);
}

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor face = isEnabled() ? m_color : m_color.lighter(115);
    if (m_gradient) {
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, face);
        shade.setColorAt(1, face.darker(170));
        painter.fillRect(rect(), shade);
    } else {
        painter.fillRect(rect(), face);
    }
    paintButtonFrame(painter, rect(), isDown());
    QRect caption = rect().adjusted(3, 1, -3, -1);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // isDown() counts as 0 or 1, so the icon follows the caption's pressed shift. Unpressed, a
        // 16-pixel icon in a button 30 high stands at 3 + 6 = 9 across and 7 down, and the
        // caption's area starts at 9 + 16 + 2 = 27.
        const QPoint at(caption.left() + 6 + isDown(), (height() - size.height()) / 2 + isDown());
        painter.drawPixmap(at, icon().pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled));
        caption.setLeft(at.x() + size.width() + 2);
    }
    paintCaption(painter, this, caption);
    paintFocus(painter, this);
}
