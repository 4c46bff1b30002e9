/*
 * Tests for a display before Qt starts, then runs the game and returns its result as the exit
 * code; failures caught here return 1.
 */
#include "platform/application.h"
#include "platform/messages.h"
#include "shell/cifrolia.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

// Without a display Qt would abort; say so plainly instead.
bool display_available()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // A platform other than xcb, such as offscreen, needs no further test. An empty variable
    // counts as unset.
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb")
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!display_available()) {
        std::fputs("La Cifrolia necesita una pantalla gráfica: no hay ninguna disponible (DISPLAY vacío).\n", stderr);
        return 1;
    }
    try {
        Application app(argc, argv);
        // The inner handler can still open a window because app is alive; the outer one covers
        // failures in creating app and falls back to stderr.
        try {
            return ejecutar_cifrolia(app);
        } catch (const std::exception &e) {
            showMessage(QString::fromLocal8Bit(e.what()));
        }
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
