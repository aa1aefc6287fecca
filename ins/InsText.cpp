#include "ins/InsText.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <span>
#include <string_view>

#include "ins/Formats.h"
#include "ins/InstrumentTables.h"
#include "ins/OneLineNames.h"
#include "ins/ProgramVersion.h"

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

// Counts what TextLines would write, so that the output is allocated once.
class CountedLines {
 public:
  template <class... Parts>
  void Add(const Parts&... parts) {
    (Count(parts), ...);
    size += 2;
  }
  std::size_t size = 0;

 private:
  void Count(std::string_view part) { size += part.size(); }
  void Count(const char* part) { size += std::string_view(part).size(); }
  template <std::integral Number>
  void Count(Number number) {
    char digits[16];
    size += static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(number)).ptr - digits);
  }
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

const char* ModeComment(TNoteNameMode mode) {
  switch (mode) {
    case nmDrumBanks: return ";\n;  - note names extracted for drum banks only\n";
    case nmAutoDrums: return ";\n;  - note names extracted for autodetected drums\n";
    case nmMultilayered: return ";\n;  - note names extracted for all multisampled instruments\n";
    default: return "";
  }
}

template <class Lines>
void AddDefinitions(Lines& defs, const InstrumentDocument& document) {
  for (const CardDefinitions& card : document.definitions)
    if (!card.melodic.empty()) AddDefinition(defs, card, " / x", card.melodic, document);
  for (const CardDefinitions& card : document.definitions)
    if (!card.drum.empty()) AddDefinition(defs, card, " / 10", card.drum, document);
}

// Appends the pieces to text.
void AppendAll(std::string& text, std::span<const std::string_view> pieces) {
  for (const std::string_view piece : pieces) text.append(piece);
}

// The bytes of the pieces, and one for each line feed in them: the preview
// ends those lines in CR LF.
std::size_t PreviewSize(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size() + std::count(piece.begin(), piece.end(), '\n');
  return size;
}

}  // namespace

std::string InsText(InstrumentDocument document) {
  std::string output = std::string(Separator) + ";\n;  ********** Cakewalk instrument file **********\n" +
                       ";  Created by Bankscriber v" BANKSCRIBER_VERSION " for loaded banks:\n;\n";
  for (const CardNote& card : document.cards) {
    output += ";  " + OneLineName(card.name) + "\n";
    for (const ReadBankNote& bank : card.banks)
      output += ";     " + BankNumberText(bank.number) + " - " + OneLineName(bank.path) + "\n";
    for (const std::string& remark : card.remarks) output += ";     " + remark + "\n";
  }
  output.append(ModeComment(document.mode)).append(";\n\n").append(Separator).append(".Patch Names\n");
  const std::string_view noteNamesHead[] = {"\n", Separator, ".Note Names\n"};
  const std::string_view definitionsHead[] = {"\n", FixedTables, Separator, ".Instrument Definitions\n\n"};
  CountedLines counted;
  AddSections(counted, document.patchSections);
  AddSections(counted, document.noteSections);
  AddDefinitions(counted, document);
  // The output is allocated once, before anything else of this text, so
  // that it may take the place the bank's walks left, and with room for the
  // preview to be made in it. The lines written below end in CR LF already.
  const std::string_view head[] = {output};
  const std::size_t size = PreviewSize(head) + counted.size + PreviewSize(noteNamesHead) + PreviewSize(definitionsHead);
  output.reserve(size);
  // The definitions before the sections they name, so that each name part
  // can go as soon as it is in the output: the document is never held twice.
  std::string definitions;
  TextLines defs(definitions);
  AddDefinitions(defs, document);
  TextLines lines(output);
  AddSections(lines, document.patchSections);
  document.patchSections = SectionList();
  AppendAll(output, noteNamesHead);
  AddSections(lines, document.noteSections);
  document.noteSections = SectionList();
  AppendAll(output, definitionsHead);
  output.append(definitions);
  return output;
}
