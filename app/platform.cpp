#include "app/platform.h"

#include <string_view>

namespace pelloric::app {

namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// Qt takes "-platform NAME" and "--platform NAME" only; it ignores
// "-platform=NAME" and a "-platform" without a name after it.
bool PlatformArgument(std::span<const char* const> args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string_view arg = args[i] != nullptr ? args[i] : "";
        if (arg == "-platform" || arg == "--platform") return true;
    }
    return false;
}

}  // namespace

std::string ChoosePlatform(const char* qpaPlatformEnv, const char* displayEnv,
                           std::span<const char* const> args) {
    if (Set(qpaPlatformEnv) || PlatformArgument(args) || !Set(displayEnv)) return {};
    return "xcb";
}

}  // namespace pelloric::app
