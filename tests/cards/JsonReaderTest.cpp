// The JSON reader against a public suite of JSON texts (nst/JSONTestSuite,
// kept in tests/data/JSONTestSuite with its licence): every text the
// standard accepts is read, every one it refuses is refused with a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "cards/JsonReader.h"
#include "cards/SynthCards.h"
#include "tests/support/CardEntries.h"

namespace fs = std::filesystem;

namespace {

TEST(JsonReader, ReadsWhatTheStandardAcceptsAndRefusesTheRest) {
  int accepted = 0, refused = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(BANKSCRIBER_SOURCE_DIR "/tests/data/JSONTestSuite/test_parsing")) {
    const std::string name = file.path().filename().string();
    std::ostringstream text;
    text << std::ifstream(file.path(), std::ios::binary).rdbuf();
    std::string error;
    try {
      CheckJson(text.str(), name);
    } catch (const SynthSettingsError& e) {
      error = e.what();
    }
    // i_ files are the implementation's choice: either answer will do, as
    // long as it comes.
    if (name.starts_with("y_")) {
      EXPECT_EQ(error, "") << name;
      ++accepted;
    } else if (name.starts_with("n_")) {
      EXPECT_TRUE(error.starts_with(name + ", line ")) << name << ": " << error;
      ++refused;
    }
  }
  EXPECT_EQ(accepted, 95);
  EXPECT_EQ(refused, 188);
}

// Fractions and exponents anywhere, and a byte order mark before the text.
TEST(OmniMidiLists, FractionsExponentsAndAByteOrderMarkAreRead) {
  const SynthCard card = ParseOmniMidiJson(
      "\xEF\xBB\xBF{\"version\": 2.1, \"SoundFonts\": [{\"path\": \"/a.sf2\", \"volume\": 0.5, \"dbank\": 3.75},"
      " {\"path\": \"/b.sf2\", \"dbank\": 1E1, \"gain\": -1.5e-3}, {\"path\": \"/c.sf2\", \"dbank\": 1e400}]}",
      "A.json", "OmniMIDI A");
  EXPECT_EQ(card.card.banks, (std::vector<TBankEntry>{{3, "/a.sf2"}, {10, "/b.sf2"}, {16383, "/c.sf2"}}));
  EXPECT_EQ(ParseOmniMidiEngine("\xEF\xBB\xBF{\"OmniMIDI\": {\"Renderer\": 1.0, \"Volume\": 0.25}}", "settings.json"),
            OmniMidiEngine::FluidSynth);
  EXPECT_EQ(ParseOmniMidiEngine("{\"OmniMIDI\": {\"Renderer\": 0.9}}", "settings.json"), OmniMidiEngine::Bassmidi);
}

// A number is cut toward zero from its digits: exact where a double rounds,
// and the range's end past it.
TEST(JsonReader, NumbersAreCutTowardZeroFromTheirDigits) {
  const std::pair<const char*, long long> cases[] = {
      {"3.75", 3},
      {"-3.75", -3},
      {"0.9999999999999999999", 0},
      {"2.9999999999999999999", 2},
      {"1E1", 10},
      {"12.5e1", 125},
      {"125e-1", 12},
      {"-1.5e-3", 0},
      {"0e999999999", 0},
      {"1e400", std::numeric_limits<long long>::max()},
      {"-1e400", std::numeric_limits<long long>::min()},
      {"9223372036854775807", std::numeric_limits<long long>::max()},
      {"9223372036854775807.9", std::numeric_limits<long long>::max()},
      {"-9223372036854775808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::numeric_limits<long long>::max()},
      {"92233720368547758.07e2", 9223372036854775807},
      {"1e-400", 0},
  };
  for (const auto& [text, whole] : cases) {
    const std::string document = std::string("[") + text + "]";
    Json json(document, "n.json");
    std::optional<long long> value;
    json.Elements(0, [&] { value = json.Scalar(1); });
    EXPECT_EQ(value, whole) << text;
  }
}

}  // namespace
