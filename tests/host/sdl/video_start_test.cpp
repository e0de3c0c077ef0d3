// While SDL's video starts, Xlib finds an empty compose table and SDL no session bus; before
// and after, the environment is the user's, whether a variable was set or not.
#include "host/sdl/video_start.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace zorva::sdl {
namespace {

std::optional<std::string> Get(const char* name) {
  const char* v = getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(VideoStartEnvironmentTest, AnEmptyComposeTableAndNoBusOnlyWhileItLasts) {
  struct Case {
    const char* what;
    std::optional<std::string> compose, bus;
  } cases[] = {{"neither set", {}, {}},
               {"both set", "/home/me/.XCompose", "unix:path=/run/user/1000/bus"},
               {"one set", {}, "unix:path=/run/user/1000/bus"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, value] :
         {std::pair{"XCOMPOSEFILE", c.compose}, std::pair{"DBUS_SESSION_BUS_ADDRESS", c.bus}}) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    {
      const VideoStartEnvironment lean;
      const std::optional<std::string> compose = Get("XCOMPOSEFILE");
      ASSERT_TRUE(compose);
      EXPECT_NE(compose, c.compose);
      ASSERT_TRUE(std::filesystem::is_regular_file(*compose)) << *compose;
      EXPECT_EQ(std::filesystem::file_size(*compose), 0u);
      EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    }
    EXPECT_EQ(Get("XCOMPOSEFILE"), c.compose);
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.bus);
  }
  unsetenv("XCOMPOSEFILE");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace zorva::sdl
