#pragma once
// The document as data. A name section is a name and its entries: the patch
// names of one bank of a bank file, or the note names of one preset. A card's
// definitions refer to sections by index; they never hold names themselves.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ins/BankReading.h"
#include "ins/CardBanks.h"
#include "ins/TextBuffer.h"

// One entry of a section: a name for a program, or for a run of keys that play
// one sample (first and last equal for a program or a single key). Its name
// lies in the section's text.
struct NameEntry {
  std::uint8_t first = 0, last = 0;  // programs and keys are 0 to 127
  std::uint16_t size = 0;
  std::uint32_t begin = 0;
};

// One section of a list, valid while the list is not changed.
class NameSectionView {
 public:
  NameSectionView(std::string_view text, std::size_t nameSize, std::span<const NameEntry> entries)
      : text_(text), nameSize_(nameSize), entries_(entries) {}
  std::string_view Name() const { return text_.substr(0, nameSize_); }
  std::span<const NameEntry> Entries() const { return entries_; }
  std::string_view Text(const NameEntry& entry) const { return text_.substr(entry.begin, entry.size); }

 private:
  std::string_view text_;  // the name, then the entries' names
  std::size_t nameSize_;
  std::span<const NameEntry> entries_;
};

// Sections in order, all in two buffers: a bank of many sections costs no
// allocation per section, the text grows without being held twice, and the
// whole list goes back to the system at once.
class SectionList {
 public:

  // Starts a section; its name is the pieces joined.
  template <class... Pieces>
  void Open(const Pieces&... pieces) {
    sections_.push_back({text_.Size(), 0, entries_.size()});
    (text_.Append(std::string_view(pieces)), ...);
    sections_.back().nameSize = text_.Size() - sections_.back().textAt;
  }

  // Adds an entry to the section started last; its name is the pieces joined.
  template <class... Pieces>
  void Add(int first, int last, const Pieces&... pieces) {
    const std::size_t at = sections_.back().textAt, begin = text_.Size() - at;
    (text_.Append(std::string_view(pieces)), ...);
    if (text_.Size() - at - begin > UINT16_MAX || begin > UINT32_MAX) throw std::length_error("A name is too long");
    entries_.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last),
                        static_cast<std::uint16_t>(text_.Size() - at - begin), static_cast<std::uint32_t>(begin)});
  }

  // Adds a copy of a section under a name.
  void Copy(const NameSectionView& section, std::string_view name) {
    Open(name);
    for (const NameEntry& entry : section.Entries()) Add(entry.first, entry.last, section.Text(entry));
  }

  std::size_t Size() const { return sections_.size(); }
  // The bytes of all names and the entries of all sections.
  std::size_t TextSize() const { return text_.Size(); }
  std::size_t EntryCount() const { return entries_.size(); }
  NameSectionView operator[](std::size_t index) const {
    const Where& where = sections_[index];
    const std::size_t textEnd = index + 1 < sections_.size() ? sections_[index + 1].textAt : text_.Size();
    const std::size_t entriesEnd = index + 1 < sections_.size() ? sections_[index + 1].entriesAt : entries_.size();
    return {text_.View().substr(where.textAt, textEnd - where.textAt), where.nameSize,
            std::span<const NameEntry>(entries_).subspan(where.entriesAt, entriesEnd - where.entriesAt)};
  }

 private:
  struct Where {
    std::size_t textAt, nameSize, entriesAt;
  };
  TextBuffer text_;
  std::vector<NameEntry> entries_;
  std::vector<Where> sections_;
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
  SectionList patchSections, noteSections;
  std::vector<DefinitionRef> melodic, drum;
};

// One card's definitions: the name they stand under, and their lines from all
// the card's banks in bank order.
struct CardDefinitions {
  std::string heading;
  // Cakewalk's BankSelMethod: 0 sends the bank as controllers 0 and 32
  // (bank / 128, bank % 128), 1 as controller 0 alone.
  int bankSelMethod = 1;
  std::vector<DefinitionRef> melodic, drum;
};

// The facts of the comment lines: the cards, and the banks read of each.
struct CardNote {
  std::string name;
  std::vector<TBankEntry> banks;
  std::vector<std::string> remarks;  // how a synthesizer plays the banks
};

// The whole instrument definition: every section once, and each card's
// definitions (cards without definition lines have none).
struct InstrumentDocument {
  NoteNameMode mode = NoteNameMode::DrumBanks;
  std::vector<CardNote> cards;
  SectionList patchSections, noteSections;
  std::vector<CardDefinitions> definitions;

  bool Empty() const { return definitions.empty(); }
};
