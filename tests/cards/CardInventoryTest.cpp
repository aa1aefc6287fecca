// The card inventory and its listing.

#include <gtest/gtest.h>

#include "cards/CardInventory.h"

namespace {

TEST(CardInventory, ListsEveryCardAndBankInOrder) {
  const CardInventory control({{"SB AWE32 [620]", {{0, "c:\\awe\\synthgm.sf2"}, {7, "d:\\My Banks\\x.sf2"}}},
                             {"SB AWE32 [620]", {{128, "c:\\awe\\synthgm.sf2"}, {1000, "y"}, {-1, "z"}}},
                             {"Empty", {}}});
  EXPECT_EQ(control.CardCount(), 3);
  EXPECT_EQ(control.Cards()[1].entry.banks[2].number, -1);
  // Bank numbers are padded with zeros to at least three digits but not cut: 7 becomes 007, 1000
  // keeps its four digits, and -1 is listed as its unsigned 32-bit value, 4294967295. A card
  // without banks still gets its name line.
  EXPECT_EQ(control.BanksText(),
            "SB AWE32 [620]\r\n  000 - c:\\awe\\synthgm.sf2\r\n  007 - d:\\My Banks\\x.sf2\r\n"
            "SB AWE32 [620]\r\n  128 - c:\\awe\\synthgm.sf2\r\n  1000 - y\r\n  4294967295 - z\r\n"
            "Empty\r\n");
  EXPECT_EQ(CardInventory().BanksText(), "");
}

TEST(CardInventory, ACardHoldsExactly256Banks) {
  std::vector<TBankEntry> banks;
  // Numbers run in steps of three, so a number cannot be mistaken for its index: entry 255 holds
  // 765.
  for (int j = 0; j < 256; ++j) banks.push_back({j * 3, "b" + std::to_string(j)});
  const CardInventory control({{"Card", banks}});
  const TCardEntry& card = control.Cards()[0].entry;
  ASSERT_EQ(card.banks.size(), 256u);
  EXPECT_EQ(card.banks[255].number, 765);
  EXPECT_EQ(card.banks[255].path, "b255");
  // The 257th bank must be refused on both ways in, the constructor and Add.
  banks.push_back({0, "one too many"});
  EXPECT_THROW(CardInventory({{"Card", banks}}), std::length_error);
  CardInventory gathered;
  EXPECT_THROW(gathered.Add(Card{{"Card", banks}}), std::length_error);
}

}  // namespace
