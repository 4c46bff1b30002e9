/*
 * Keeps one pixmap that loading replaces, canvas() enlarges and painting shows; the box takes its
 * size only with autoSize on.
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

bool PictureBox::loadFromFile(const QString &fileName)
{
    QPixmap loaded;
    if (!loaded.load(fileName) || loaded.isNull())
        return false;
    m_picture = loaded;
    if (m_autoSize)
        resize(m_picture.size());
    update();
    return true;
}

QPixmap &PictureBox::canvas()
{
    // The larger of each dimension: a 100 by 50 picture in an 80 by 60 box grows to 100 by 60.
    const QSize needed = m_picture.size().expandedTo(size());
    if (needed != m_picture.size()) {
        QPixmap grown(needed);
        grown.fill(Qt::white);
        QPainter painter(&grown);
        painter.drawPixmap(0, 0, m_picture);
        // The painter must let go of the new pixmap before it is assigned.
        painter.end();
        m_picture = grown;
    }
    return m_picture;
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    // Without a picture the box keeps its size instead of collapsing to nothing.
    if (on && !m_picture.isNull())
        resize(m_picture.size());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawPixmap(0, 0, m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // so that the release comes here
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the box cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
