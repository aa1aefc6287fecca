// Where the About box's contact label leads: the README that ships beside the
// program, whichever way the program was installed.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/AboutDesign.h"

TEST(AboutDesign, TheContactLabelOpensTheReadmeBesideTheProgram) {
  const struct {
    std::set<std::string> files;
    std::string readme;
  } cases[] = {
      {{"/zip/README.TXT", "/zip/README.md"}, "/zip/README.TXT"},
      {{"/zip/README.md"}, "/zip/README.md"},
      {{"/zip/../share/doc/bankscriber/README.md"}, "/zip/../share/doc/bankscriber/README.md"},
      {{"/elsewhere/README.TXT"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    const auto isFile = [&](const std::string& path) { return c.files.count(path) > 0; };
    EXPECT_EQ(AboutReadme("/zip/", isFile), c.readme);
  }
  // A program whose folder the system does not tell looks nowhere.
  EXPECT_EQ(AboutReadme("", [](const std::string&) { return true; }), "");
}
