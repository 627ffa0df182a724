/*
 * Table-driven tests of ChoosePlatform. Each Case gives the two environment values (nullopt for an
 * unset variable), the arguments after the program name, and the expected platform, where empty
 * means Qt chooses. The test turns the strings into the C pointers ChoosePlatform takes, and the
 * suite names each instance after its description.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/platform.h"

namespace pelloric::app {
namespace {

struct Case {
    const char* what;
    // nullopt reaches ChoosePlatform as a null pointer. An empty string is set but empty, which
    // ChoosePlatform also treats as no value.
    std::optional<std::string> qpaPlatform;
    std::optional<std::string> display;
    std::vector<std::string> args;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ChoosePlatformTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChoosePlatformTest, ChoosesXcbOnlyWhereThePlayerLeftItOpenAndXIsAtHand) {
    const Case& c = GetParam();
    // The pointers point into c.args and stay valid while c is in use.
    std::vector<const char*> args;
    for (const std::string& a : c.args) args.push_back(a.c_str());
    EXPECT_EQ(ChoosePlatform(c.qpaPlatform ? c.qpaPlatform->c_str() : nullptr,
                             c.display ? c.display->c_str() : nullptr, args),
              c.expected);
}

// A "-platform" that is the last argument, or one joined to its name with '=', still gives "xcb":
// only a "-platform" or "--platform" with another argument after it counts.
const Case kCases[] = {
    {"x display, nothing chosen", std::nullopt, ":0", {}, "xcb"},
    {"x display, other arguments", std::nullopt, ":1", {"-style", "Fusion", "-reverse"}, "xcb"},
    {"no x display", std::nullopt, std::nullopt, {}, ""},
    {"empty x display", std::nullopt, "", {}, ""},
    {"environment chooses", "wayland", ":0", {}, ""},
    {"environment chooses offscreen without x", "offscreen", std::nullopt, {}, ""},
    {"empty environment is no choice", "", ":0", {}, "xcb"},
    {"argument chooses", std::nullopt, ":0", {"-platform", "wayland"}, ""},
    {"double-dash argument chooses", std::nullopt, ":0", {"--platform", "wayland"}, ""},
    {"argument after others", std::nullopt, ":0", {"-reverse", "-platform", "offscreen"}, ""},
    {"equals spelling is ignored by qt", std::nullopt, ":0", {"-platform=wayland", "-reverse"}, "xcb"},
    {"double-dash equals spelling too", std::nullopt, ":0", {"--platform=wayland", "-reverse"}, "xcb"},
    {"platform without a name", std::nullopt, ":0", {"-platform"}, "xcb"},
    {"platform theme is not a platform", std::nullopt, ":0", {"-platformtheme", "gtk3"}, "xcb"},
    {"platform name as a plain argument", std::nullopt, ":0", {"platform", "wayland"}, "xcb"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChoosePlatformTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.what;
                             // gtest accepts only letters, digits and underscores in names, so "x
                             // display, nothing chosen" becomes x_display__nothing_chosen.
                             // Descriptions must still differ after this.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace pelloric::app
