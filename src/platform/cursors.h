#pragma once

#include <QCursor>
#include <QString>

class QWidget;

// Screen cursors by number, as the game registers them (the hand is 30).
void registerScreenCursor(int id, const QCursor &cursor);
// Gives every widget of the tree whose int property "screenCursor" names a
// registered cursor that cursor.
void applyScreenCursors(QWidget *root);
// A cursor from a picture resource, its hot spot given in pixels.
QCursor loadCursorResource(const QString &resource, int hotX, int hotY);

// The hourglass for the whole application, and back.
void setWaitCursor(bool on);
