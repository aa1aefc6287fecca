#include "ins/InsText.h"

#include <charconv>
#include <concepts>
#include <span>
#include <string_view>

#include "ins/Formats.h"
#include "ins/InstrumentTables.h"
#include "ins/OneLineNames.h"

namespace {

// The document's own lines go straight into the output, each ending in CR LF,
// as a line list's text form ends them.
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
void AddDefinition(Lines& defs, std::string_view heading, std::string_view channels,
                   std::span<const DefinitionRef> refs, const InstrumentDocument& document) {
  defs.Add("[", heading, channels, "]");
  defs.Add("BankSelMethod=1");
  defs.Add("Control=Awe32/64 Controllers");
  defs.Add("RPN=Awe32/64 RPN");
  defs.Add("NRPN=Awe32/64 NRPN");
  AddDefinitionLines(defs, refs, document.patchSections, document.noteSections);
  defs.Add("");
}

const char* ModeComment(int mode) {
  switch (mode) {
    case 0: return ";\n;  - note names extracted for drum banks only\n";
    case 1: return ";\n;  - note names extracted for autodetected drums\n";
    case 2: return ";\n;  - note names extracted for all multisampled instruments\n";
    default: return "";
  }
}

}  // namespace

std::string InsText(const InstrumentDocument& document) {
  std::string output = std::string(Separator) + ";\n;  ********** Cakewalk instrument file **********\n" +
                       ";  Created by Bankscriber v1.20 for loaded banks:\n;\n";
  for (const CardNote& card : document.cards) {
    output += ";  " + OneLineName(card.name) + "\n";
    for (const ReadBankNote& bank : card.banks)
      output += ";     " + BankNumberText(bank.number) + " - " + OneLineName(bank.path) + "\n";
  }
  output.append(ModeComment(document.mode)).append(";\n\n").append(Separator).append(".Patch Names\n");
  TextLines lines(output);
  for (std::size_t s = 0; s < document.patchSections.Size(); ++s) AddSection(lines, document.patchSections[s]);
  output.append("\n").append(Separator).append(".Note Names\n");
  for (std::size_t s = 0; s < document.noteSections.Size(); ++s) AddSection(lines, document.noteSections[s]);
  output.append("\n").append(FixedTables).append(Separator).append(".Instrument Definitions\n\n");
  for (const CardDefinitions& card : document.definitions)
    if (!card.melodic.empty()) AddDefinition(lines, card.heading, " / x", card.melodic, document);
  for (const CardDefinitions& card : document.definitions)
    if (!card.drum.empty()) AddDefinition(lines, card.heading, " / 10", card.drum, document);
  return output;
}

void AppendBankLines(const BankNames& names, LineList& patchLines, LineList& noteLines, LineList& melodicLines,
                     LineList& drumLines) {
  for (std::size_t s = 0; s < names.patchSections.Size(); ++s) AddSection(patchLines, names.patchSections[s]);
  for (std::size_t s = 0; s < names.noteSections.Size(); ++s) AddSection(noteLines, names.noteSections[s]);
  AddDefinitionLines(melodicLines, names.melodic, names.patchSections, names.noteSections);
  AddDefinitionLines(drumLines, names.drum, names.patchSections, names.noteSections);
}
