// The document written for other programs: names made UTF-8 and safe, and
// REAPER's bank and note-name files for a small bank, against files written
// by hand.

#include <gtest/gtest.h>

#include "ins/ForeignText.h"
#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "ins/MidnamText.h"
#include "ins/ProgramVersion.h"
#include "ins/ReaperText.h"
#include "tests/support/FormatFixture.h"
#include "tests/support/Slurp.h"

namespace {

const std::string Expected = BANKSCRIBER_EXPECTED_FORMATS;

TEST(ForeignText, ReadsWhatIsNotUtf8AsWindows1252AndDropsControlCharacters) {
  // The bytes C0 AF ED A0 80 are not valid UTF-8, so they come out as five Windows-1252
  // characters, from C0 as C3 80 to 80 as the euro sign E2 82 AC. The literal with control bytes
  // is split into pieces because a hex escape runs on over following hex digits and would swallow
  // the b and the c.
  const struct {
    std::string name, utf8, xml;
  } cases[] = {
      {"Caf\xE9", "Caf\xC3\xA9", "Caf\xC3\xA9"},                                // Windows-1252 e acute
      {"Caf\xC3\xA9", "Caf\xC3\xA9", "Caf\xC3\xA9"},                            // already UTF-8: kept
      {"\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
      {"a\x01" "b\x1F\x7F" "c\x81", "abc", "abc"},                              // control and unassigned bytes
      {"\xC0\xAF\xED\xA0\x80", "\xC3\x80\xC2\xAF\xC3\xAD\xC2\xA0\xE2\x82\xAC", "\xC3\x80\xC2\xAF\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // overlong, surrogate
      {"\xC2\x85x\xEF\xBF\xBE", "x", "x"},                                      // C1 control and U+FFFE in UTF-8
      {"A&B <C> \"D\" 'E'", "A&B <C> \"D\" 'E'", "A&amp;B &lt;C&gt; &quot;D&quot; &apos;E&apos;"},
      {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A", "\xC3\xA2\xE2\x80\x9A"},               // cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Name(c.name), c.utf8) << c.name;
    EXPECT_EQ(XmlName(c.name), c.xml) << c.name;
  }
}

TEST(SafeFileName, KeepsToWhatWindowsAndLinuxBothAccept) {
  // Separators and control characters become one underscore apiece, while dots and spaces at the
  // end are dropped. Windows reserves device names in either case and with an extension, so
  // com1.txt gets a leading underscore too. The last name is 98 + 2 + 2 = 102 bytes and comes back
  // as 100, its second two-byte letter dropped whole rather than cut in half.
  const struct {
    std::string name, safe;
  } cases[] = {
      {"Standard (FluidR3_GM)", "Standard (FluidR3_GM)"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"kit\x01\t", "kit__"},
      {"dots... ", "dots"},
      {"CON", "_CON"},
      {"com1.txt", "_com1.txt"},
      {"", "_"},
      {std::string(98, 'x') + "\xC3\xA9\xC3\xA9", std::string(98, 'x') + "\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.name), c.safe) << c.name;
}

TEST(ReaperFiles, TinyBankGivesTheHandWrittenBankAndNoteFiles) {
  TinyDocument tiny;
  const std::vector<NamedText> files = ReaperFiles(tiny.document, "/out/tiny.reabank");
  // Fatal on a wrong count, because the lines below index both files.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].fileName, "/out/tiny.reabank");
  EXPECT_EQ(files[0].text, Slurp(Expected + "tiny.reabank"));
  EXPECT_EQ(files[1].fileName, "tiny - Standard (tiny).txt");
  EXPECT_EQ(files[1].text, Slurp(Expected + "tiny - Standard (tiny).txt"));
}

TEST(ReaperFiles, NoteFilesOfNamesThatMeetWhenMadeSafeStandApart) {
  InstrumentDocument document;
  // The slash and the colon both turn into an underscore, so the first two names meet as Kit_1.
  // The third differs from them in case alone, which Windows file systems normally ignore, so it
  // needs a number as well and gets #3.
  for (const char* name : {"Kit/1", "Kit:1", "kit_1"}) {
    document.noteSections.Open(name);
    document.noteSections.Add(36, 36, "Kick");
  }
  CardDefinitions& card = document.definitions.emplace_back();
  card.heading = "AWE";
  for (std::uint32_t s = 0; s < 3; ++s) card.drum.push_back({DefinitionRef::Key, 128, static_cast<std::uint16_t>(s), s});
  const std::vector<NamedText> files = ReaperFiles(document, "b.reabank");
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[1].fileName, "b - Kit_1.txt");
  EXPECT_EQ(files[2].fileName, "b - Kit_1 #2.txt");
  EXPECT_EQ(files[3].fileName, "b - kit_1 #3.txt");
}

// REAPER tells banks apart by MSB and LSB alone: two cards with bank 0 0
// each get a bank file of their own beside the one of all cards; cards
// whose banks differ share the one file. A melodic preset's note-name file
// stands under its program.
TEST(ReaperFiles, CardsWithBanksOfOneNumberGetBankFilesOfTheirOwn) {
  InstrumentDocument document;
  document.patchSections.Open("Bank/0");
  document.patchSections.Add(5, 5, "Piano");
  document.noteSections.Open("Piano keys");
  document.noteSections.Add(60, 60, "C4");
  for (const auto& [heading, bank] : {std::pair{"A/1", 0}, {"B", 0}, {"C", 1}}) {
    CardDefinitions& card = document.definitions.emplace_back();
    card.heading = heading;
    card.melodic = {{DefinitionRef::Patch, bank, 0, 0}, {DefinitionRef::Key, bank, 5, 0}};
  }
  const std::string head = "// REAPER bank file written by Bankscriber v" BANKSCRIBER_VERSION "\n";
  const auto cardText = [](const std::string& heading, int bank) {
    return "\n// " + heading + "\n\nBank " + std::to_string(bank) +
           " 0 Bank/0\n5 Piano\n// program 5: note names in b - Piano keys.txt\n";
  };
  const std::vector<NamedText> files = ReaperFiles(document, "/out/b.reabank");
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[0].text, head + cardText("A/1", 0) + cardText("B", 0) + cardText("C", 1));
  EXPECT_EQ(files[1].fileName, "b - Piano keys.txt");
  EXPECT_EQ(files[2].fileName, "b - A_1.reabank");
  EXPECT_EQ(files[2].text, head + cardText("A/1", 0));
  EXPECT_EQ(files[4].fileName, "b - C.reabank");
  EXPECT_EQ(files[4].text, head + cardText("C", 1));

  document.definitions.erase(document.definitions.begin());
  EXPECT_EQ(ReaperFiles(document, "/out/b.reabank").size(), 2u);
}

// A card whose synthesizer reads controllers 0 and 32 has the bank method 0
// in the .ins and both controllers in the .midnam; others controller 0 alone.
TEST(BankSelect, EachCardsMethodReachesTheInsAndTheMidnam) {
  InstrumentDocument document;
  document.patchSections.Open("Bank/8");
  document.patchSections.Add(0, 0, "Piano");
  // Bank 8 tells the methods apart: method 0 splits it into 8 / 128 = 0 for controller 0 and 8 %
  // 128 = 8 for controller 32, while method 1 sends 8 on controller 0.
  for (const int method : {0, 1}) {
    CardDefinitions& card = document.definitions.emplace_back();
    card.heading = method == 0 ? "Mma" : "Gs";
    card.bankSelMethod = method;
    card.melodic.push_back({DefinitionRef::Patch, 8, 0, 0});
  }
  const std::string ins = InsText(document);
  EXPECT_NE(ins.find("[Mma / x]\r\nBankSelMethod=0\r\n"), std::string::npos);
  EXPECT_NE(ins.find("[Gs / x]\r\nBankSelMethod=1\r\n"), std::string::npos);
  const std::string both = "<ControlChange Control=\"0\" Value=\"0\"/>\n          <ControlChange Control=\"32\" Value=\"8\"/>";
  // Runs from the opening to the closing tag, so a controller 32 command between them would spoil
  // the match.
  const std::string one = "<MIDICommands>\n          <ControlChange Control=\"0\" Value=\"8\"/>\n        </MIDICommands>";
  const std::string midnam = MidnamText(document);
  // The Mma card is added first, so this position divides its part of the document from that of
  // the Gs card.
  const std::size_t gs = midnam.find("<Model>Gs</Model>");
  ASSERT_NE(gs, std::string::npos);
  EXPECT_LT(midnam.find(both), gs);
  EXPECT_EQ(midnam.find(both, gs), std::string::npos);
  EXPECT_GT(midnam.find(one), gs);
}

}  // namespace
