/*
 * Opens a menu shifted left by its own width.
 */
#include "platform/popupmenu.h"

#include <QMenu>

void popupRightAligned(QMenu *menu, const QPoint &globalPoint)
{
    // Style and font must be settled before sizeHint() is read.
    menu->ensurePolished();
    menu->popup(globalPoint - QPoint(menu->sizeHint().width(), 0));
}
