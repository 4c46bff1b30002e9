#pragma once

#include <QLabel>

// A plain-text label drawn as the classic toolkit drew its labels: blanks at
// the end of a line take their room, so that a right-aligned text keeps the
// margin its trailing blanks give it. Each line break starts a line; a
// word-wrapped label whose lines do not fit is drawn as any label.
class PlainLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlainLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
