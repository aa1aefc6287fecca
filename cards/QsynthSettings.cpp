// Qsynth's settings: the SoundFonts of each engine with their bank offsets.

#include <charconv>

#include "base/MessageText.h"
#include "cards/CardInventory.h"
#include "cards/SynthCards.h"
#include "cards/QtSettingsFile.h"
#include "cards/QtSettingsRegistry.h"

namespace {

// Qsynth's own limits for a bank offset.
constexpr int MaxBankOffset = 16384;

// A missing or empty offset counts as 0. Any other text has to be a number from its first
// character to its last, without blanks or a plus sign.
int BankOffset(const QtSettingText& values, const std::string& key, const std::string& fileName) {
  const std::optional<std::string> text = values(key);
  if (!text || text->empty()) return 0;
  int offset = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), offset);
  // std::from_chars stops without an error at the first character that is no digit, so "12x" gives
  // 12 and it takes the comparison of end to refuse it. A minus sign is read too, hence the test
  // for offsets below 0. 16384 itself passes.
  if (error != std::errc() || end != text->data() + text->size() || offset < 0 || offset > MaxBankOffset)
    throw SynthSettingsError(MessageText(fileName) + ", " + MessageText(key) + ": bank offset '" + MessageText(*text) + "' is not a whole number from 0 to 16384");
  return offset;
}

// prefix is "" for the default engine, else "Engine/<name>/".
SynthCard Engine(const QtSettingText& values, const std::string& prefix, const std::string& name,
                 const CardOrigin& origin) {
  const std::string& fileName = origin.source;
  SynthCard card;
  card.card.name = "Qsynth: " + name;
  card.origin = origin;
  card.winner = WinningFont::LastLoaded;
  // "gm" stands in for a missing key alone. A key present with empty text reaches BankSelectByName
  // as an unknown name and throws.
  const std::string mode = values(prefix + "Settings/MidiBankSelect").value_or("gm");
  const std::optional<BankSelectMode> select = BankSelectByName(mode);
  if (!select) throw SynthSettingsError(MessageText(fileName) + ", " + MessageText(prefix) + "Settings/MidiBankSelect: unknown bank select mode '" + MessageText(mode) + "'");
  card.bankSelect = *select;
  // Qsynth stops at the first number without a SoundFont.
  for (int n = 1;; ++n) {
    const std::string number = std::to_string(n);
    const std::optional<std::string> path = values(prefix + "SoundFonts/SoundFont" + number);
    if (!path || path->empty()) break;
    // Tested before the bank is added, so a card can fill all MaxCardBanks places and it is the
    // next SoundFont that throws.
    if (card.card.banks.size() == MaxCardBanks)
      throw SynthSettingsError(MessageText(fileName) + ": engine " + MessageText(name) + " lists more than 256 SoundFonts");
    card.card.banks.push_back({BankOffset(values, prefix + "SoundFonts/BankOffset" + number, fileName), *path});
    // The empty remap keeps remaps in step with banks: entry i of one belongs to bank i of the
    // other.
    card.remaps.emplace_back();
  }
  return card;
}

}  // namespace

std::vector<SynthCard> ParseQsynthSettings(std::string_view text, const std::string& fileName) {
  const QtIniValues values = ParseQtIni(text, fileName);
  return QsynthCards([&values](const std::string& key) { return values.Text(key); }, {fileName, {fileName}});
}

std::vector<SynthCard> QsynthRegistryCards(const RegistryKey& settings, const std::string& keyName) {
  return QsynthCards([&settings](const std::string& key) { return ReadQtRegistryText(settings, key); }, {keyName, {}});
}

std::vector<SynthCard> QsynthCards(const QtSettingText& values, const CardOrigin& origin) {
  const std::string& fileName = origin.source;
  std::vector<SynthCard> cards;
  cards.push_back(Engine(values, "", "Qsynth1", origin));
  for (int n = 1;; ++n) {
    const std::optional<std::string> name = values("Engines/Engine" + std::to_string(n));
    if (!name || name->empty()) break;
    // The name is looked up before the number is tested, so Engine256 is accepted and Engine257
    // throws. With the default engine the result can hold 257 cards.
    if (n > 256) throw SynthSettingsError(MessageText(fileName) + ": more than 256 engines");
    // An Engine1 entry of "Qsynth2" gives the prefix "Engine/Qsynth2/", and so the key
    // "Engine/Qsynth2/SoundFonts/SoundFont1" for its first SoundFont.
    cards.push_back(Engine(values, "Engine/" + *name + "/", *name, origin));
  }
  return cards;
}

std::optional<BankSelectMode> BankSelectByName(std::string_view name) {
  if (name == "gm") return BankSelectMode::Gm;
  if (name == "gs") return BankSelectMode::Gs;
  if (name == "gm2") return BankSelectMode::Gm2;
  if (name == "xg") return BankSelectMode::Xg;
  if (name == "mma") return BankSelectMode::Mma;
  return std::nullopt;
}
