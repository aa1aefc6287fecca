// Names from files as messages show them.

#include <gtest/gtest.h>

#include "base/MessageText.h"

namespace {

TEST(MessageText, ControlCharactersAreEscapedAndLongTextCut) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Music\\GM.sf2", "C:\\Music\\GM.sf2"},  // a path as it is
      {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {"a\tb\nc\rd\fe\vf\x7F", "a\\tb\\nc\\rd\\fe\\vf\\x7F"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {std::string(252, 'a'), std::string(252, 'a')},
      {std::string(160, 'a') + std::string(100, 'b') + std::string(60, 'c'),
       std::string(160, 'a') + "..." + std::string(60, 'c') + " (320 bytes)"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MessageText(text), shown);
}

#ifndef _WIN32
// Where names are UTF-8, a name in any language is shown as it is; C1
// controls (which some terminals obey) and broken sequences are escaped, and
// a cut never splits a character.
TEST(MessageText, Utf8KeepsItsCharactersAndEscapesTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xC3\xA9t\xC3\xA9 \xE9\x9F\xB3 \xF0\x9F\x8E\xB9", "\xC3\xA9t\xC3\xA9 \xE9\x9F\xB3 \xF0\x9F\x8E\xB9"},
      {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},             // U+009B, the 8-bit CSI
      {"\x9B" "2J \xC3 \xE0\x80\xAF \xED\xA0\x80", "\\x9B2J \\xC3 \\xE0\\x80\\xAF \\xED\\xA0\\x80"},
      {std::string(159, 'a') + "\xC3\xA9" + std::string(200, 'b'),
       std::string(159, 'a') + "..." + std::string(60, 'b') + " (361 bytes)"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MessageText(text), shown);
}
#endif

}  // namespace
