#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// An animated caption: a wave runs through its letters, lifting each one in
// turn and shading it from the text colour (the palette's WindowText) to the
// highlight colour. It animates only while it is on screen, shows the parent
// behind it, and reports a click of the left button.
class TextAnimator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    explicit TextAnimator(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor highlightColor() const { return m_highlight; }
    void setHighlightColor(const QColor &color);
    // Milliseconds between two frames of the wave.
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }

    bool isAnimating() const { return m_timer.isActive(); }
    // Frames shown since the animation last started.
    int frame() const { return m_frame; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void nextFrame();
    QString m_text;
    QColor m_highlight{Qt::red};
    QTimer m_timer;
    int m_frame = 0;
};
