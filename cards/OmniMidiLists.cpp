// OmniMIDI's SoundFont lists: version 2's JSON and the older .omlist blocks.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "cards/AweControl.h"
#include "cards/SynthCards.h"
#include "base/MessageText.h"
#include "base/Utf8.h"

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
  if (card.card.banks.size() == TAweCard::MaxBanks) throw SynthSettingsError(where + ": more than 256 SoundFonts listed");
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

// A small JSON reader: enough to walk the list, strict about its syntax, and
// bounded in depth so that no nesting exhausts the stack.
class Json {
 public:
  Json(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

  [[noreturn]] void Fail(const std::string& why) const {
    int line = 1;
    for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
    throw SynthSettingsError(MessageText(fileName_) + ", line " + std::to_string(line) + ": " + why);
  }
  void Blanks() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }
  char Peek() {
    Blanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  bool AtEnd() { return Peek() == '\0' && at_ >= text_.size(); }

  std::string String() {
    Expect('"');
    std::string out;
    for (;;) {
      if (at_ >= text_.size()) Fail("a string is not closed");
      const char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) Fail("a string is not closed");
      const char e = text_[at_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': Unicode(out); break;
        case '"': case '\\': case '/': out += e; break;
        default: Fail("an unknown escape in a string");
      }
    }
  }

  // A number, true or false, as an integer; false for anything else, which is
  // passed over.
  std::optional<long long> Scalar(int depth) {
    const char c = Peek();
    if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t start = at_;
      while (at_ < text_.size() && std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos) ++at_;
      long long value = 0;
      const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
      if (error != std::errc() || end != text_.data() + at_) Fail("a number that is no whole number");
      return value;
    }
    if (Word("true")) return 1;
    if (Word("false")) return 0;
    Skip(depth);
    return std::nullopt;
  }

  // Passes over any value.
  void Skip(int depth) {
    if (depth > 64) Fail("nested too deep");
    const char c = Peek();
    if (c == '"') String();
    else if (c == '{') Members(depth + 1, [&](const std::string&) { Skip(depth + 1); });
    else if (c == '[') Elements(depth + 1, [&] { Skip(depth + 1); });
    else if (Word("null") || Word("true") || Word("false")) {}
    else if (c == '-' || (c >= '0' && c <= '9')) Scalar(depth);
    else Fail("a value expected");
  }

  template <class Each>
  void Members(int depth, Each each) {
    if (depth > 64) Fail("nested too deep");
    Expect('{');
    if (Take('}')) return;
    do {
      const std::string key = (Blanks(), String());
      Expect(':');
      each(key);
    } while (Take(','));
    Expect('}');
  }

  template <class Each>
  void Elements(int depth, Each each) {
    if (depth > 64) Fail("nested too deep");
    Expect('[');
    if (Take(']')) return;
    do each(); while (Take(','));
    Expect(']');
  }

 private:
  bool Word(std::string_view word) {
    Blanks();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  void Unicode(std::string& out) {
    auto unit = [&] {
      std::uint32_t code = 0;
      if (at_ + 4 > text_.size()) Fail("a short \\u escape");
      const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
      if (error != std::errc() || end != text_.data() + at_ + 4) Fail("a bad \\u escape");
      at_ += 4;
      return code;
    };
    std::uint32_t code = unit();
    if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
      at_ += 2;
      const std::uint32_t low = unit();
      code = low >= 0xDC00 && low <= 0xDFFF ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }

  std::string_view text_;
  const std::string& fileName_;
  std::size_t at_ = 0;
};

int Small(long long value) { return value < -1 ? -1 : value > 16383 ? 16383 : static_cast<int>(value); }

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
