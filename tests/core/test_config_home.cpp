// SPDX-License-Identifier: GPL-3.0-or-later
// The user's configuration and state folders by the XDG rules: the environment and the password
// database's home in, the folder out, never a relative one.
#include "core/config_home.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

namespace {

using named_rows::PrintTo; // rows print as their names

struct HomeRow {
    const char* name;
    const char* xdgConfigHome; // "" for unset or empty
    const char* home;
    const char* passwordHome;
    const char* folder; // "" for none
};

class ConfigHome : public testing::TestWithParam<HomeRow> {};

TEST_P(ConfigHome, FollowsTheXdgRules) {
    const HomeRow& r = GetParam();
    const core::ConfigSources sources{QString::fromUtf8(r.xdgConfigHome), QString::fromUtf8(r.home),
                                      QString::fromUtf8(r.passwordHome)};
    EXPECT_EQ(core::configHome(sources).toStdString(), r.folder);
}

// The same rules with $XDG_STATE_HOME and .local/state in the home.
TEST_P(ConfigHome, StateFolderFollowsTheSameRules) {
    const HomeRow& r = GetParam();
    const core::ConfigSources sources{
        {}, QString::fromUtf8(r.home), QString::fromUtf8(r.passwordHome)};
    QString folder = QString::fromUtf8(r.folder);
    folder.replace(QLatin1String("/.config"), QLatin1String("/.local/state"));
    EXPECT_EQ(core::stateHome(QString::fromUtf8(r.xdgConfigHome), sources), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ConfigHome,
    testing::Values(
        HomeRow{"XdgAbsolute", "/srv/cfg/", "/home/ada", "/home/pw", "/srv/cfg"},
        HomeRow{"XdgRelativeIsIgnored", "relative/dir", "/home/ada", "/home/pw",
                "/home/ada/.config"},
        HomeRow{"XdgResourceNameIsRelative", ":cfg", "/home/ada", "", "/home/ada/.config"},
        HomeRow{"XdgUnset", "", "/home/ada", "/home/pw", "/home/ada/.config"},
        HomeRow{"HomeUnsetTakesThePasswordDatabase", "", "", "/home/pw", "/home/pw/.config"},
        HomeRow{"HomeRelativeTakesThePasswordDatabase", "", "ada", "/home/pw", "/home/pw/.config"},
        HomeRow{"HomeIsTheRoot", "", "/", "/home/pw", "/.config"},
        HomeRow{"XdgAbsoluteWithoutAnyHome", "/srv/cfg", "", "", "/srv/cfg"},
        HomeRow{"NoHomeAnywhere", "", "", "", ""},
        HomeRow{"PasswordHomeRelative", "relative", "", "pw", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
