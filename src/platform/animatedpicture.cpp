/*
 * Plays a QMovie inside a label, loading it late and watching its frame numbers. setAnimate()
 * starts or stops the movie, and frameChanged() compares each frame with m_lastFrame to report a
 * wrap or to hold the last frame.
 */
#include "platform/animatedpicture.h"

#include <QImageReader>
#include <QMovie>

AnimatedPicture::AnimatedPicture(QWidget *parent)
    : QLabel(parent)
    , m_movie(new QMovie(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_movie, &QMovie::frameChanged, this, &AnimatedPicture::frameChanged);
}

void AnimatedPicture::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_movie->stop();
    m_movie->setFileName(fileName);
    m_loaded = false;
    if (m_autoSize)
        resize(QImageReader(fileName).size());
    if (isVisible())
        ensureLoaded();
    if (m_animate) {
        // Lowered first, because setAnimate() returns at once when the value does not change.
        m_animate = false;
        setAnimate(true);
    }
}

void AnimatedPicture::setAnimate(bool on)
{
    if (on == m_animate)
        return;
    m_animate = on;
    if (on) {
        ensureLoaded();
        // Reset after ensureLoaded(), whose jump to frame 0 also reports a frame.
        m_lastFrame = -1;
        // A paused movie would merely resume on start(); stopping makes it begin at the first
        // frame.
        m_movie->stop();
        m_movie->start();
    } else {
        m_movie->stop();
    }
}

int AnimatedPicture::speed() const
{
    return m_movie->speed();
}

void AnimatedPicture::setSpeed(int percent)
{
    m_movie->setSpeed(percent);
}

void AnimatedPicture::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_fileName.isEmpty())
        resize(QImageReader(m_fileName).size());
}

void AnimatedPicture::showEvent(QShowEvent *event)
{
    ensureLoaded();
    QLabel::showEvent(event);
}

void AnimatedPicture::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_movie->jumpToFrame(0);
    setMovie(m_movie);
}

int AnimatedPicture::frameCount() const
{
    return m_movie->frameCount();
}

int AnimatedPicture::currentFrame() const
{
    return m_movie->currentFrameNumber();
}

void AnimatedPicture::frameChanged(int frame)
{
    const int last = m_movie->frameCount() - 1;
    // The test last > 0 leaves out single pictures and an unknown frame count.
    if (!m_loop && frame == last && last > 0) {
        // Played once: hold the last frame.
        m_animate = false;
        m_movie->setPaused(true);
        return;
    }
    const bool wrap = frame == 0 && last > 0 && m_lastFrame == last;
    // With eight frames, 7 followed by 0 is a wrap. Stored before the signal, so a slot that
    // restarts the picture keeps its reset to -1.
    m_lastFrame = frame;
    if (wrap)
        emit wrapped();
}
