#pragma once

#include <QPixmap>
#include <QWidget>

// A picture on a window, with a canvas to draw on. The picture is shown at
// its own size from the top-left corner, or stretched to the box; autoSize
// makes the box take the size of each picture loaded. A click of the left
// button is reported.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Replaces the picture with the file's; false, the picture unchanged,
    // when the file is missing or is no picture.
    bool loadFromFile(const QString &fileName);
    const QPixmap &picture() const { return m_picture; }

    // The picture to draw on, grown to at least the size of the box (what is
    // already drawn stays; new room is white). Call update() after drawing.
    QPixmap &canvas();

    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; update(); }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_autoSize = false;
};
