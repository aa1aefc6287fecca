#pragma once
// The document as data. A name section is a name and its entries: the patch
// names of one bank of a bank file, or the note names of one preset. A card's
// definitions refer to sections by index; they never hold names themselves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of a section: a name for a program, or for a run of keys that play
// one sample (first and last equal for a program or a single key).
struct NameEntry {
  std::uint16_t first = 0, last = 0;
  std::uint32_t begin = 0, end = 0;  // the name, in the section's text
};

class NameSection {
 public:
  NameSection() = default;
  explicit NameSection(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Rename(std::string name) { name_ = std::move(name); }

  // Appends an entry; the pieces of its name are joined.
  template <class... Pieces>
  void Add(std::uint16_t first, std::uint16_t last, const Pieces&... pieces) {
    const auto begin = static_cast<std::uint32_t>(text_.size());
    (text_.append(std::string_view(pieces)), ...);
    entries_.push_back({first, last, begin, static_cast<std::uint32_t>(text_.size())});
  }

  const std::vector<NameEntry>& Entries() const { return entries_; }
  std::string_view Text(const NameEntry& entry) const {
    return std::string_view(text_).substr(entry.begin, entry.end - entry.begin);
  }

 private:
  std::string name_;
  std::string text_;
  std::vector<NameEntry> entries_;
};

// A line of a definition: the patch names of a MIDI bank, or the note names of
// one program of a MIDI bank. section indexes the patch or note sections.
struct DefinitionRef {
  enum Kind : std::uint8_t { Patch, Key } kind = Patch;
  std::int32_t bank = 0;
  std::uint16_t program = 0;  // Key only
  std::uint32_t section = 0;
};

// What one bank file gives: its sections, and the definition lines that refer
// to them, melodic and drum channel apart.
struct BankNames {
  std::vector<NameSection> patchSections, noteSections;
  std::vector<DefinitionRef> melodic, drum;
};

// One card's definitions: the name they stand under, and their lines from all
// the card's banks in bank order.
struct CardDefinitions {
  std::string heading;
  std::vector<DefinitionRef> melodic, drum;
};

// The facts of the comment lines: the cards, and the banks read of each.
struct ReadBankNote {
  std::int32_t number = 0;
  std::string path;
};
struct CardNote {
  std::string name;
  std::vector<ReadBankNote> banks;
};

// The whole instrument definition: every section once, and each card's
// definitions (cards without definition lines have none).
struct InstrumentDocument {
  int mode = 0;
  std::vector<CardNote> cards;
  std::vector<NameSection> patchSections, noteSections;
  std::vector<CardDefinitions> definitions;

  bool Empty() const { return definitions.empty(); }
};
