#pragma once

class QMenu;
class QPoint;

// Pops the menu up right-aligned: it opens leftwards, its right edge at the
// given point of the screen and its top at the point's height.
void popupRightAligned(QMenu *menu, const QPoint &globalPoint);
