/*
 * Draws a label line by line with widths that count trailing blanks, and hands over to QLabel only
 * when word wrap is on and some line is too wide.
 */
#include "platform/plainlabel.h"

#include <QPainter>
#include <algorithm>

PlainLabel::PlainLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void PlainLabel::paintEvent(QPaintEvent *event)
{
    const QFontMetrics metrics(font());
    const QRect box = contentsRect();
    const QStringList lines = text().split(QLatin1Char('\n'));
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= box.width();
    });
    // Without word wrap, lines that are too wide are still drawn below, unbroken.
    if (!fits && wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int height = int(lines.size()) * metrics.height();
    int y = box.top();
    // bottom() is top + height - 1, hence the + 1: in a box 40 high at 0, two lines of 15 start at
    // 10.
    if (alignment() & Qt::AlignBottom)
        y = box.bottom() + 1 - height;
    else if (alignment() & Qt::AlignVCenter)
        y = box.top() + (box.height() - height) / 2;
    for (const QString &line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int x = box.left();
        if (alignment() & Qt::AlignRight)
            x = box.right() + 1 - width;
        else if (alignment() & Qt::AlignHCenter)
            x = box.left() + (box.width() - width) / 2;
        // drawText takes the baseline, not the top.
        painter.drawText(x, y + metrics.ascent(), line);
        y += metrics.height();
    }
}
