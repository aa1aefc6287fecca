// MusE's instrument definitions read back by the rules of MusE's own parser:
// names it would misread, cards whose names meet once written, and the small
// bank's file against one checked by hand.

#include <gtest/gtest.h>

#include "ins/ForeignText.h"
#include "ins/MuseText.h"
#include "tests/support/FormatFixture.h"
#include "tests/support/MuseNames.h"
#include "tests/support/MuseReader.h"
#include "tests/support/Slurp.h"

namespace {

TEST(MuseText, NamesMusesParserWouldMisreadReadBackAsTheOtherFormatsName) {
  for (const MisreadName& c : MisreadNames) {
    SCOPED_TRACE(c.name);
    const std::string expected = Utf8Name(c.name);
    const std::vector<MuseInstrumentRead> read = ReadMuse({MuseText(OneName(c.name, c.name, c.name))});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "Bankscriber " + expected);
    ASSERT_EQ(read[0].patches.size(), 2u);
    for (const MusePatchRead& patch : read[0].patches) {
      EXPECT_EQ(patch.name, expected);
      EXPECT_EQ(patch.group, expected + (patch.drum ? "/128" : "/0"));
    }
    EXPECT_EQ(read[0].patches[0].Number(), 0x00FF'00u);  // bank 0: controller 0 alone
    EXPECT_EQ(read[0].patches[1].Number(), 0xFFFF'05u);  // bank 128: no bank select
    const std::array<std::string, 128>* keys = read[0].DrumMap(9, read[0].patches[1].Number());
    ASSERT_TRUE(keys);
    for (int key = 0; key < 128; ++key)
      EXPECT_EQ((*keys)[key], key != 36 ? "" : c.keyRead.empty() ? expected : c.keyRead) << key;
  }
}

TEST(MuseText, CardsWhoseNamesMeetOnceWrittenAreEachKept) {
  InstrumentDocument document = OneName("AWE\x01", "Piano", "Kick");
  document.definitions.push_back(document.definitions.front());
  document.definitions.back().heading = "AWE";
  const std::vector<MuseInstrumentRead> read = ReadMuse({MuseText(document)});
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].name, "Bankscriber AWE");
  EXPECT_EQ(read[1].name, "Bankscriber AWE #2");
}

TEST(MuseText, TinyBankGivesTheCheckedFile) {
  const TinyDocument tiny;
  EXPECT_EQ(MuseText(tiny.document), Slurp(BANKSCRIBER_EXPECTED_FORMATS "tiny.idf"));
}

}  // namespace
