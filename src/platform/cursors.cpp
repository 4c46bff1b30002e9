/*
 * Keeps one table of cursors by number for the whole process and hands them out to widgets on
 * request. Registration must come before applyScreenCursors, since widgets already visited are not
 * updated afterwards.
 */
#include "platform/cursors.h"

#include <QApplication>
#include <QHash>
#include <QPixmap>
#include <QWidget>

namespace {
QHash<int, QCursor> &registry()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerScreenCursor(int id, const QCursor &cursor)
{
    registry().insert(id, cursor);
}

void applyScreenCursors(QWidget *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QVariant id = w->property("screenCursor");
        // An unregistered number leaves the widget's cursor as it was.
        if (id.isValid() && registry().contains(id.toInt()))
            w->setCursor(registry().value(id.toInt()));
    }
}

QCursor loadCursorResource(const QString &resource, int hotX, int hotY)
{
    const QPixmap picture(resource);
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, hotX, hotY);
}

void setWaitCursor(bool on)
{
    // Qt stacks override cursors, so each call with true needs its own call with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
