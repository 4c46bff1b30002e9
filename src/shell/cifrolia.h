#pragma once

class QApplication;

// Creates the game's windows once, in their fixed order; the main window first.
void crear_ventanas();
// The application entry after the application object exists: the title, the
// windows, the main window shown and the message loop. Returns the exit code.
int ejecutar_cifrolia(QApplication &app);
