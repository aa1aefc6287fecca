#include "ins/InsText.h"

#include <charconv>
#include <concepts>
#include <span>
#include <string_view>

#include "ins/Formats.h"
#include "ins/InstrumentTables.h"
#include "ins/OneLineNames.h"
#include "ins/ProgramVersion.h"
#include "platform/CodePageText.h"

namespace {

// The document's own lines go straight into the output, each ending in CR LF.
class TextLines {
 public:
  explicit TextLines(std::string& text) : text_(text) {}
  template <class... Parts>
  void Add(const Parts&... parts) {
    (Append(parts), ...);
    text_.append("\r\n");
  }

 private:
  void Append(std::string_view part) { text_.append(part); }
  void Append(const char* part) { text_.append(part); }
  template <std::integral Number>
  void Append(Number number) {
    char digits[16];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(number)).ptr);
  }
  std::string& text_;
};

template <class Lines>
void AddSections(Lines& lines, const SectionList& sections);

// A key run names its first key, with the run after the name.
template <class Lines>
void AddSection(Lines& lines, const NameSectionView& section) {
  lines.Add("");
  lines.Add("[", section.Name(), "]");
  for (const NameEntry& entry : section.Entries()) {
    if (entry.first == entry.last)
      lines.Add(entry.first, "=", section.Text(entry));
    else
      lines.Add(entry.first, "=", section.Text(entry), " (", entry.first, "-", entry.last, ")");
  }
}

template <class Lines>
void AddDefinitionLines(Lines& lines, std::span<const DefinitionRef> refs,
                        const SectionList& patchSections, const SectionList& noteSections) {
  for (const DefinitionRef& ref : refs) {
    if (ref.kind == DefinitionRef::Patch)
      lines.Add("Patch[", ref.bank, "]=", patchSections[ref.section].Name());
    else
      lines.Add("Key[", ref.bank, ",", ref.program, "]=", noteSections[ref.section].Name());
  }
}

// A card's definition: its heading and settings, its lines, and an empty line.
template <class Lines>
void AddDefinition(Lines& defs, const CardDefinitions& card, std::string_view channels,
                   std::span<const DefinitionRef> refs, const InstrumentDocument& document) {
  defs.Add("[", card.heading, channels, "]");
  defs.Add("BankSelMethod=", card.bankSelMethod);
  defs.Add("Control=Awe32/64 Controllers");
  defs.Add("RPN=Awe32/64 RPN");
  defs.Add("NRPN=Awe32/64 NRPN");
  AddDefinitionLines(defs, refs, document.patchSections, document.noteSections);
  defs.Add("");
}

template <class Lines>
void AddSections(Lines& lines, const SectionList& sections) {
  for (std::size_t s = 0; s < sections.Size(); ++s) AddSection(lines, sections[s]);
}

const char* ModeComment(NoteNameMode mode) {
  switch (mode) {
    case NoteNameMode::DrumBanks: return ";\n;  - note names extracted for drum banks only\n";
    case NoteNameMode::AutoDrums: return ";\n;  - note names extracted for autodetected drums\n";
    case NoteNameMode::Multilayered: return ";\n;  - note names extracted for all multisampled instruments\n";
  }
  return "";
}

template <class Lines>
void AddDefinitions(Lines& defs, const InstrumentDocument& document) {
  for (const CardDefinitions& card : document.definitions)
    if (!card.melodic.empty()) AddDefinition(defs, card, " / x", card.melodic, document);
  for (const CardDefinitions& card : document.definitions)
    if (!card.drum.empty()) AddDefinition(defs, card, " / 10", card.drum, document);
}

// Appends a fixed piece of the document, whose lines end in LF in the
// source, with the line ends asked for.
void AppendFixed(std::string& text, std::string_view piece, InsLineEnds ends) {
  if (ends == InsLineEnds::AsBuilt) {
    text.append(piece);
    return;
  }
  for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(end + 1))
    text.append(piece.substr(0, end)).append("\r\n");
  text.append(piece);
}

// The most bytes the lines of the sections take: their names and texts, and
// around each the most its line adds ("127=", " (127-127)", brackets, line
// ends). An upper bound is enough for the output's one allocation: pages of
// it that are never written are never used.
std::size_t MostBytes(const SectionList& sections) {
  constexpr std::size_t PerSection = 2 + 4, PerEntry = 4 + 10 + 2;
  return sections.TextSize() + PerSection * sections.Size() + PerEntry * sections.EntryCount();
}

}  // namespace

std::string InsText(InstrumentDocument document, InsLineEnds ends) {
  std::string head = std::string(Separator) + ";\n;  ********** Cakewalk instrument file **********\n" +
                     ";  Created by Bankscriber v" BANKSCRIBER_VERSION " for loaded banks:\n;\n";
  for (const CardNote& card : document.cards) {
    head += ";  " + OneLineName(card.name) + "\n";
    for (const TBankEntry& bank : card.banks)
      head += ";     " + BankNumberText(bank.number) + " - " + OneLineName(bank.path) + "\n";
    for (const std::string& remark : card.remarks) head += ";     " + remark + "\n";
  }
  head.append(ModeComment(document.mode)).append(";\n\n").append(Separator).append(".Patch Names\n");
  const std::string noteNamesHead = "\n" + std::string(Separator) + ".Note Names\n";
  const std::string definitionsHead = "\n" + std::string(FixedTables) + Separator + ".Instrument Definitions\n\n";
  // The definitions before the sections they name, so that each name part
  // can go as soon as it is in the output: the document is never held twice.
  std::string definitions;
  TextLines defs(definitions);
  AddDefinitions(defs, document);
  std::string output;
  output.reserve(2 * (head.size() + noteNamesHead.size() + definitionsHead.size()) + MostBytes(document.patchSections) +
                 MostBytes(document.noteSections) + definitions.size());
  AppendFixed(output, head, ends);
  TextLines lines(output);
  AddSections(lines, document.patchSections);
  document.patchSections = SectionList();
  AppendFixed(output, noteNamesHead, ends);
  AddSections(lines, document.noteSections);
  document.noteSections = SectionList();
  AppendFixed(output, definitionsHead, ends);
  output.append(definitions);
  // The document's last line is empty (a definition's last, or the heading's
  // when there is none): the saved text leaves it out.
  if (ends == InsLineEnds::Saved) output.resize(output.size() - 2);
  // Cakewalk reads the system's code page.
  SpellForCodePageReaders(output);
  return output;
}
