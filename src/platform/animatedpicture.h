#pragma once

#include <QLabel>

class QMovie;

// An animated picture (GIF). It animates only while `animate` is on; a picture
// that loops starts over after its last frame and reports each such wrap,
// one that does not loop stops on its last frame. Switching the animation on
// while it runs changes nothing; each new start begins at the first frame.
class AnimatedPicture : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate)
    Q_PROPERTY(bool loop READ loop WRITE setLoop)
    Q_PROPERTY(int speed READ speed WRITE setSpeed)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit AnimatedPicture(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    bool animate() const { return m_animate; }
    void setAnimate(bool on);
    bool loop() const { return m_loop; }
    void setLoop(bool on) { m_loop = on; }
    int speed() const;
    void setSpeed(int percent);
    bool stretch() const { return hasScaledContents(); }
    void setStretch(bool on) { setScaledContents(on); }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    int frameCount() const;
    int currentFrame() const;

signals:
    // The picture has shown its last frame and starts over.
    void wrapped();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The first frame is decoded only when the picture is first seen or started.
    void ensureLoaded();
    void frameChanged(int frame);
    QMovie *m_movie;
    QString m_fileName;
    bool m_animate = false;
    bool m_loop = true;
    bool m_autoSize = false;
    int m_lastFrame = -1;
    bool m_loaded = false;
};
