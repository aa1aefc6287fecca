/*
 * Cuts the text into tokens one at a time and feeds them to nested readers, one for each kind of
 * element. All of them draw on the same Tokens object: a reader is entered once its start tag has
 * been taken, and reads on through its own end tag. A token cannot be put back, so an element that
 * a reader has no use for must be consumed whole by Through, or its attributes and children would
 * be taken for the parent's. End and Error both finish a reader's loop, and what was read until
 * then is kept.
 */
#include "tests/support/MuseReader.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// MusE's XML parser as a stream of tokens.
class Tokens {
 public:
  // <a b="1"/> comes as TagStart a, Attribute b, TagEnd a, just as if it had an end tag. <a/>
  // without attributes is a single Flag, with no TagEnd to follow.
  enum Kind { TagStart, TagEnd, Attribute, Text, Flag, Other, End, Error };
  struct Token {
    Token(Kind k = End, std::string n = {}, std::string v = {}) : kind(k), name(std::move(n)), value(std::move(v)) {}
    Kind kind;
    std::string name, value;  // tag or attribute name; attribute value or text
  };

  // Keeps only a view, so the text must outlive this object.
  explicit Tokens(std::string_view text) : text_(text) {}

  Token Next() {
    int c = SkipBlanks(Get());
    // The end of the text is a proper End only when every element is closed.
    if (c == EOF) return {level_ == 0 ? End : Error};
    if (inTag_) return InTag(c);
    if (c == '<') return Markup();
    if (level_ == 0) return {Error};  // text before the first tag, a byte order mark among it
    std::string text;
    for (; c != EOF && c != '<'; c = Get()) {
      // Reads to the ";" however far it is, and puts one character in place of the whole: "&amp;"
      // becomes "&" and "&#233;" becomes "?". A "&" right before a tag stands for itself.
      if (c == '&') {
        c = Get();
        if (c == '<') {
          text += '&';
          break;
        }
        std::string entity(1, static_cast<char>(c));
        for (c = Get(); c != ';' && c != EOF; c = Get()) entity += static_cast<char>(c);
        c = Named(entity).value_or('?');
      }
      text += static_cast<char>(c);
    }
    // Steps back onto the "<" so that the next call finds the markup.
    if (c == '<') --at_;
    return {Text, {}, text};
  }

 private:
  // Gives nothing for an unknown name, numeric references included, because text and attribute
  // values each put a different character in its place.
  static std::optional<char> Named(std::string_view entity) {
    if (entity == "lt") return '<';
    if (entity == "gt") return '>';
    if (entity == "amp") return '&';
    if (entity == "quot") return '"';
    if (entity == "apos") return '\'';
    return std::nullopt;
  }
  // A carriage return is not a blank here, so it counts as part of a word or text.
  static bool Blank(int c) { return c == ' ' || c == '\t' || c == '\n'; }

  // The cast keeps the byte 0xFF apart from EOF. At the end the position stays put, so further
  // calls give EOF again.
  int Get() { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_++]) : EOF; }
  int SkipBlanks(int c) {
    while (Blank(c)) c = Get();
    return c;
  }
  // Characters up to a blank, stop or the end; c becomes the one that ended them.
  std::string Word(int& c, int stop) {
    std::string word;
    for (; !Blank(c) && c != stop && c != EOF; c = Get()) word += static_cast<char>(c);
    return word;
  }

  Token InTag(int c) {
    // The "/" of a "/>" ends the element, which carries no name there, so the one saved in tag_ is
    // given. No other tag can open in between.
    if (c == '/') {
      c = SkipBlanks(Get());
      Word(c, '>');
      if (c != '>') return {Error};
      inTag_ = false;
      --level_;
      return {TagEnd, tag_};
    }
    // The character that ends the name is dropped unchecked as the "=". A blank before the "="
    // would therefore make the "=" the start of an unquoted value.
    Token token{Attribute, Word(c, '='), {}};
    c = SkipBlanks(Get());
    if (c == EOF) return {level_ == 0 ? End : Error};
    if (c == '"') token.value = Quoted(c);
    else token.value = Word(c, '>');
    // A ">" ends the tag but leaves the element open, so level_ stays. Any other character is
    // handed back, as it may be the "/" or the next attribute.
    if (c == '>') inTag_ = false;
    else --at_;
    return token;
  }

  // A value in double quotes, c its opening quote; c becomes the character after it.
  std::string Quoted(int& c) {
    std::string value;
    for (c = Get(); c != '"' && c != EOF; c = Get()) {
      if (c != '&') {
        value += static_cast<char>(c);
        continue;
      }
      std::string entity;
      // A reference has six characters to reach its ";", enough for "quot;" or "#233;". Otherwise
      // the "&" and what was read after it stay as they are, so "R&B" survives.
      int k = 0;
      for (; k < 6; ++k) {
        c = Get();
        if (c == EOF || c == ';') break;
        entity += static_cast<char>(c);
      }
      if (c == EOF || k == 6) value += '&' + entity;
      else value += Named(entity).value_or(';');  // an unknown reference leaves its ";"
      if (c == EOF) break;
    }
    if (c == '"') c = Get();
    return value;
  }

  Token Markup() {
    int c = Get();
    const bool end = c == '/';
    if (end) c = Get();
    if (c == '?' || c == '!') {  // a declaration, processing instruction or comment: skipped
      // A comment runs to "-->", anything else to the first ">". The character found tells which
      // it was, and so how many to step over.
      const std::size_t close = text_.find(c == '!' && text_.substr(at_).starts_with("--") ? "-->" : ">", at_);
      if (close == std::string_view::npos) return {Error};
      at_ = close + (text_[close] == '-' ? 3 : 1);
      return {Other};
    }
    std::string name;
    for (; c != '/' && !Blank(c) && c != '>' && c != EOF; c = Get()) name += static_cast<char>(c);
    c = SkipBlanks(c);
    // The level is untouched, since the element opens and closes at once.
    if (c == '/') return SkipBlanks(Get()) == '>' ? Token{Flag, name} : Token{Error};
    if (c == '>') {
      level_ += end ? -1 : 1;
      return {end ? TagEnd : TagStart, name};
    }
    if (end) return {Error};
    // Hands back the first character of the first attribute for InTag. The level rises already
    // here, and falls at the "/>" or at the separate end tag.
    --at_;
    tag_ = name;
    inTag_ = true;
    ++level_;
    return {TagStart, name};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  // Elements now open; text is accepted only above 0.
  int level_ = 0;
  bool inTag_ = false;
  std::string tag_;
};

using Token = Tokens::Token;
using DrumMap = std::array<std::string, 128>;

// MusE's reading of a number: the leading digits of a decimal, 0 for none.
int Number(const std::string& text) { return std::atoi(text.c_str()); }
// A bank or program byte as MusE keeps it: a signed char, negative for don't care.
int Byte(const std::string& text) { return static_cast<signed char>(Number(text)); }

// Reads on to the end tag named, or to the end; the text read last.
std::string Through(Tokens& tokens, const std::string& name) {
  // The first end tag of that name stops it, even one of an element nested inside.
  std::string text;
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::Text) text = t.value;
    if (t.kind == Tokens::TagEnd && t.name == name) break;
  }
  return text;
}

// Attributes follow the start tag as tokens, and "/>" and </Patch> both arrive as the TagEnd that
// stops the loop. Children are skipped whole, so a name attribute of theirs cannot replace the
// patch's.
MusePatchRead ReadPatch(Tokens& tokens, const std::string& group, int groupIndex) {
  MusePatchRead patch;
  patch.group = group;
  patch.groupIndex = groupIndex;
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::TagStart) Through(tokens, t.name);
    if (t.kind == Tokens::TagEnd && t.name == "Patch") break;
    if (t.kind != Tokens::Attribute) continue;
    if (t.name == "name") patch.name = t.value;
    else if (t.name == "hbank") patch.hbank = Byte(t.value);
    else if (t.name == "lbank") patch.lbank = Byte(t.value);
    else if (t.name == "prog") patch.program = Byte(t.value);
    else if (t.name == "drum") patch.drum = Number(t.value) != 0;
  }
  return patch;
}

// Changes only the keys the entries name; the caller has filled the rest. A later entry for the
// same key wins.
void ReadKeys(Tokens& tokens, DrumMap& map) {
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::TagEnd && t.name == "drummap") return;
    if (t.kind != Tokens::TagStart) continue;
    if (t.name != "entry") {
      Through(tokens, t.name);
      continue;
    }
    // The pitch is an attribute and so is known before the name element comes. Pitch 164 becomes
    // 164 & 0x7F = 36; without a pitch the name is dropped.
    int key = -1;
    for (Token e = tokens.Next(); e.kind != Tokens::End && e.kind != Tokens::Error; e = tokens.Next()) {
      if (e.kind == Tokens::Attribute && e.name == "pitch") key = Number(e.value) & 0x7F;
      if (e.kind == Tokens::TagStart) {
        const std::string text = Through(tokens, e.name);
        if (e.name == "name" && key >= 0) map[key] = text;
      }
      if (e.kind == Tokens::TagEnd && e.name == "entry") break;
    }
  }
}

// One <entry> of a drum map list: its patch and its keys.
std::pair<std::uint32_t, DrumMap> ReadDrumEntry(Tokens& tokens) {
  // The number for any patch, which stays when the entry has no patch_collection. DrumMap falls
  // back on it.
  std::uint32_t patch = 0xFFFFFF;
  DrumMap map;
  map.fill(MuseOwnName);
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::TagEnd && t.name == "entry") break;
    if (t.kind != Tokens::TagStart) continue;
    if (t.name == "drummap") {
      ReadKeys(tokens, map);
    } else if (t.name == "patch_collection") {
      // A byte not given stays 0xFF, as in MusePatchRead::Number, so that the two compare equal:
      // program 5 alone gives 0xFFFF05, and with hbank 1 and lbank 0 it is 0x010005.
      int h = 0xFF, l = 0xFF, p = 0xFF;
      for (Token a = tokens.Next(); a.kind == Tokens::Attribute; a = tokens.Next()) {
        if (a.name == "prog") p = Number(a.value);  // of a range, the first number
        else if (a.name == "lbank") l = Number(a.value);
        else if (a.name == "hbank") h = Number(a.value);
      }
      patch = (h & 0xFF) << 16 | (l & 0xFF) << 8 | (p & 0xFF);
    } else {
      Through(tokens, t.name);
    }
  }
  return {patch, map};
}

// Entries directly under Drummaps go to channel -1, those in a drumMapChannel to its channel. A
// channel gets a list only with its first entry, so an empty drumMapChannel still falls back on
// -1.
void ReadDrumMaps(Tokens& tokens, MuseInstrumentRead& instrument) {
  const auto add = [&](int channel, std::pair<std::uint32_t, DrumMap> entry) {
    instrument.drumMaps[channel].emplace(entry.first, entry.second);  // the first of a number stays
  };
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::TagEnd && t.name == "Drummaps") return;
    if (t.kind != Tokens::TagStart) continue;
    if (t.name == "entry") {
      add(-1, ReadDrumEntry(tokens));
    } else if (t.name == "drumMapChannel") {
      int channel = -1;
      for (Token c = tokens.Next(); c.kind != Tokens::End && c.kind != Tokens::Error; c = tokens.Next()) {
        if (c.kind == Tokens::Attribute && c.name == "channel") channel = Number(c.value);
        if (c.kind == Tokens::TagStart) {
          if (c.name == "entry") add(channel, ReadDrumEntry(tokens));
          else Through(tokens, c.name);
        }
        if (c.kind == Tokens::TagEnd && c.name == "drumMapChannel") break;
      }
    } else {
      Through(tokens, t.name);
    }
  }
}

MuseInstrumentRead ReadInstrument(Tokens& tokens) {
  MuseInstrumentRead instrument;
  // Counts groups without patches too, so groupIndex is the place among all groups of the
  // instrument.
  int groups = 0;
  for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
    if (t.kind == Tokens::TagEnd && t.name == "MidiInstrument") break;
    if (t.kind == Tokens::Attribute && t.name == "name") instrument.name = t.value;
    if (t.kind != Tokens::TagStart) continue;
    if (t.name == "Patch") {
      instrument.patches.push_back(ReadPatch(tokens, {}, 0));  // MusE puts it in the first group
    } else if (t.name == "PatchGroup") {
      std::string group;
      ++groups;
      for (Token g = tokens.Next(); g.kind != Tokens::End && g.kind != Tokens::Error; g = tokens.Next()) {
        if (g.kind == Tokens::Attribute && g.name == "name") group = g.value;
        if (g.kind == Tokens::TagStart) {
          if (g.name == "Patch") instrument.patches.push_back(ReadPatch(tokens, group, groups - 1));
          else Through(tokens, g.name);
        }
        if (g.kind == Tokens::TagEnd && g.name == "PatchGroup") break;
      }
    } else if (t.name == "Drummaps") {
      ReadDrumMaps(tokens, instrument);
    } else {
      Through(tokens, t.name);
    }
  }
  return instrument;
}

}  // namespace

// A channel with a list of its own never looks into the list of -1: if the patch is missing there,
// only that list's 0xFFFFFF map is tried. The pointer leads into drumMaps and lasts as long as
// that map entry.
const std::array<std::string, 128>* MuseInstrumentRead::DrumMap(int channel, std::uint32_t patch) const {
  auto list = drumMaps.find(channel);
  if (list == drumMaps.end()) list = drumMaps.find(-1);
  if (list == drumMaps.end()) return nullptr;
  auto map = list->second.find(patch);
  if (map == list->second.end()) map = list->second.find(0xFFFFFF);
  return map == list->second.end() ? nullptr : &map->second;
}

std::vector<MuseInstrumentRead> ReadMuse(const std::vector<std::string>& files) {
  std::vector<MuseInstrumentRead> kept;
  // Shared by all files, so the first instrument of a name wins across them. "Generic midi" is
  // taken from the start, and a file's instrument of that name is dropped.
  std::set<std::string> names{"Generic midi"};
  for (const std::string& file : files) {
    Tokens tokens(file);
    bool inMuse = false;
    for (Token t = tokens.Next(); t.kind != Tokens::End && t.kind != Tokens::Error; t = tokens.Next()) {
      if (t.kind == Tokens::TagEnd && t.name == "muse" && inMuse) break;
      if (t.kind != Tokens::TagStart) continue;
      // Elements before <muse> are entered rather than skipped, so a <muse> nested in another
      // element is found as well.
      if (!inMuse) {
        inMuse = t.name == "muse";
      } else if (t.name == "MidiInstrument") {
        MuseInstrumentRead instrument = ReadInstrument(tokens);
        if (names.insert(instrument.name).second) kept.push_back(std::move(instrument));
      } else {
        Through(tokens, t.name);
      }
    }
  }
  return kept;
}
