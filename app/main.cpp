/*
 * Picks a Qt platform before the application object exists, then runs the game's windows between
 * start-up and shut-down around Qt's event loop.
 */
#include <QApplication>

#include <cstdlib>
#include <string>

#include "app/platform.h"
#include "windows/app.h"

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed.
    const std::string platform = pelloric::app::ChoosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
        {const_cast<const char* const*>(argv) + 1, std::size_t(argc > 0 ? argc - 1 : 0)});
    // An empty choice leaves QT_QPA_PLATFORM as it was, so the player's setting or Qt's default
    // stands.
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());

    QApplication app(argc, argv);
    pelloric::win::StartUp();
    const int status = QApplication::exec();
    pelloric::win::ShutDown();
    return status;
}
