// OmniMIDI's SoundFont lists: version 2's JSON and the older .omlist blocks.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "cards/CardInventory.h"
#include "cards/JsonReader.h"
#include "cards/SynthCards.h"
#include "base/MessageText.h"

namespace {

// One list entry's fields, as both formats name them.
struct Entry {
  std::string path;
  bool enabled = true;
  PresetRemap remap;
  int destinationLsb = 0;
};

// What an entry says to the card. BASSMIDI's whole-SoundFont entry puts the
// file's banks at its destination bank as an offset; a source bank or preset
// moves only those sounds; a destination bank LSB other than 0 is reached
// only by a controller 32 the card's definition never sends. FluidSynth
// loads every enabled entry whole, at no offset.
void AddEntry(SynthCard& card, const Entry& entry, const std::string& where) {
  if (!entry.enabled || entry.path.empty()) return;
  const bool fluidSynth = card.winner == WinningFont::LastLoaded;
  if (!fluidSynth && entry.destinationLsb != 0) return;
  if (card.card.banks.size() == MaxCardBanks) throw SynthSettingsError(where + ": more than 256 SoundFonts listed");
  const PresetRemap& r = entry.remap;
  const bool whole = fluidSynth || (r.fileBank < 0 && r.fileProgram < 0 && r.midiProgram < 0);
  card.card.banks.push_back({whole && !fluidSynth ? std::max(r.midiBank, 0) : 0, entry.path});
  card.remaps.push_back(whole ? std::nullopt : std::optional<PresetRemap>(r));
}

SynthCard StartCard(const std::string& fileName, const std::string& cardName, OmniMidiEngine engine) {
  SynthCard card;
  card.card.name = cardName;
  card.origin = {fileName, {fileName}};
  // BASSMIDI, the driver's default engine, gives the earlier entry priority;
  // FluidSynth the SoundFont it loaded last.
  card.winner = engine == OmniMidiEngine::FluidSynth ? WinningFont::LastLoaded : WinningFont::FirstListed;
  // The driver sets FluidSynth to read bank select as XG does.
  card.bankSelect = engine == OmniMidiEngine::FluidSynth ? BankSelectMode::Xg : BankSelectMode::Gs;
  return card;
}

// Clamps before narrowing, so 20000 becomes 16383 and -5 becomes -1. Every negative input stays
// negative, which AddEntry reads as "not given".
int Small(long long value) { return value < -1 ? -1 : value > 16383 ? 16383 : static_cast<int>(value); }

// Keys are the JSON names; ParseOmniMidiList translates its own to these first. An unknown key
// changes nothing.
void SetField(Entry& entry, const std::string& key, long long value) {
  if (key == "enabled") entry.enabled = value != 0;
  else if (key == "sbank") entry.remap.fileBank = Small(value);
  else if (key == "spreset") entry.remap.fileProgram = Small(value);
  else if (key == "dbank") entry.remap.midiBank = Small(value);
  else if (key == "dpreset") entry.remap.midiProgram = Small(value);
  else if (key == "dbanklsb") entry.destinationLsb = Small(value);
}

}  // namespace

SynthCard ParseOmniMidiJson(std::string_view text, const std::string& fileName, const std::string& cardName,
                            OmniMidiEngine engine) {
  SynthCard card = StartCard(fileName, cardName, engine);
  Json json(text, fileName);
  bool listed = false;
  json.Members(0, [&](const std::string& key) {
    if (key != "SoundFonts") return json.Skip(1);
    listed = true;
    json.Elements(1, [&] {
      Entry entry;
      json.Members(2, [&](const std::string& field) {
        if (field == "path") {
          if (json.Peek() != '"') json.Fail("the path is not a string");
          entry.path = json.String();
        } else if (const std::optional<long long> value = json.Scalar(3)) {
          SetField(entry, field, *value);
        }
      });
      AddEntry(card, entry, fileName);
    });
  });
  if (!json.AtEnd()) json.Fail("text after the list");
  if (!listed) throw SynthSettingsError(MessageText(fileName) + ": no \"SoundFonts\" list");
  return card;
}

SynthCard ParseOmniMidiList(std::string_view text, const std::string& fileName, const std::string& cardName,
                            OmniMidiEngine engine) {
  SynthCard card = StartCard(fileName, cardName, engine);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::optional<Entry> entry;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string where = MessageText(fileName) + ", line " + std::to_string(number);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line == "sf.start") {
      if (entry) throw SynthSettingsError(where + ": sf.start inside an entry");
      entry.emplace();
      continue;
    }
    if (!entry) throw SynthSettingsError(where + ": a line outside an sf.start ... sf.end entry");
    if (line == "sf.end") {
      AddEntry(card, *entry, where);
      entry.reset();
      continue;
    }
    const std::size_t equals = line.find(" = ");
    if (!line.starts_with("sf.") || equals == std::string_view::npos)
      throw SynthSettingsError(where + ": expected sf.<field> = <value>");
    const std::string key(line.substr(3, equals - 3));
    const std::string value(line.substr(equals + 3));
    if (key == "path") {
      entry->path = value;
      continue;
    }
    static const std::map<std::string, std::string> fields = {{"enabled", "enabled"}, {"srcb", "sbank"},
                                                              {"srcp", "spreset"},    {"desb", "dbank"},
                                                              {"desblsb", "dbanklsb"}, {"desp", "dpreset"}};
    const auto field = fields.find(key);
    if (field == fields.end()) continue;  // xgdrums and fields of later versions
    long long number64 = 0;
    const auto [end2, error] = std::from_chars(value.data(), value.data() + value.size(), number64);
    if (error != std::errc() || end2 != value.data() + value.size())
      throw SynthSettingsError(where + ": '" + MessageText(value) + "' is not a whole number");
    SetField(*entry, field->second, number64);
  }
  if (entry) throw SynthSettingsError(MessageText(fileName) + ": the last entry has no sf.end");
  return card;
}

OmniMidiEngine ParseOmniMidiEngine(std::string_view text, const std::string& fileName) {
  Json json(text, fileName);
  // Stays empty when no renderer is given or its value is no number; an empty optional never
  // equals 1, so the result is then BASSMIDI.
  std::optional<long long> renderer;
  json.Members(0, [&](const std::string& key) {
    if (key != "OmniMIDI") return json.Skip(1);
    json.Members(1, [&](const std::string& field) {
      if (field != "Renderer") return json.Skip(2);
      renderer = json.Scalar(2);
    });
  });
  if (!json.AtEnd()) json.Fail("text after the settings");
  // The driver numbers its engines: 0 BASSMIDI, 1 FluidSynth, 2 XSynth, ...
  return renderer == 1 ? OmniMidiEngine::FluidSynth : OmniMidiEngine::Bassmidi;
}
