#pragma once

#include <span>
#include <string>

namespace pelloric::app {

// The Qt platform the game asks for, or empty to leave the choice to Qt.
// The game's windows keep fixed places and a message board that follows the
// main window, which Wayland does not let a program do: where an X display is
// at hand and the player has chosen nothing, the game runs on it (XWayland in
// a Wayland session). `args` are the program's arguments after its name;
// null environment values stand for unset variables.
std::string ChoosePlatform(const char* qpaPlatformEnv, const char* displayEnv,
                           std::span<const char* const> args);

}  // namespace pelloric::app
