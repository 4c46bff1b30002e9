/*
 * Draws a caption letter by letter, with height and colour following a sine wave that a timer
 * moves on. Each tick advances the frame counter and asks for a repaint, which computes the wave
 * from the counter alone. Showing the widget restarts the wave and hiding it stops the timer.
 */
#include "platform/textanimator.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

// Frames the wave takes to run once through a letter, and the phase between
// two neighbouring letters.
constexpr int frames_per_wave = 24;
// A full turn of 2 pi holds about nine such steps, so crests lie some nine letters apart.
constexpr double letter_phase = 0.7;

QColor blend(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

} // namespace

TextAnimator::TextAnimator(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &TextAnimator::nextFrame);
}

void TextAnimator::setText(const QString &text)
{
    m_text = text;
    update();
}

void TextAnimator::setHighlightColor(const QColor &color)
{
    m_highlight = color;
    update();
}

void TextAnimator::nextFrame()
{
    ++m_frame;
    update();
}

void TextAnimator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The room above the centred text: a height of 40 with 20 for the font lifts a letter by up to
    // 10, just to the top edge.
    const int lift = qMax(0, (height() - metrics.height()) / 2);
    int x = (width() - metrics.horizontalAdvance(m_text)) / 2;
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    const QColor base = palette().color(QPalette::WindowText);
    // One full turn takes 24 frames, or 1.2 seconds at the default 50 ms.
    const double phase = 2 * std::numbers::pi * m_frame / frames_per_wave;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QString letter = m_text.mid(i, 1);
        // 0 at rest, 1 at the crest of the wave.
        const double wave = (1 + std::sin(phase - letter_phase * double(i))) / 2;
        painter.setPen(blend(base, m_highlight, wave));
        painter.drawText(x, baseline - int(std::lround(lift * wave)), letter);
        x += metrics.horizontalAdvance(letter);
    }
}

void TextAnimator::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // so that the release comes here
}

void TextAnimator::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget is no click, so the user can drag away to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TextAnimator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_frame = 0;
    m_timer.start();
}

void TextAnimator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
