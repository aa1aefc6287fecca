#include "ins/INSfile.h"

#include <algorithm>
#include <string_view>

#include "ins/Formats.h"
#include "ins/InstrumentTables.h"

TINSfile::TINSfile(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files)
    : Cards(cards), prompt_(prompt), files_(files) {}

namespace {

// A card's name in a definition heading: square brackets would end the heading.
std::string HeadingName(std::string name) {
  std::replace(name.begin(), name.end(), '[', '(');
  std::replace(name.begin(), name.end(), ']', ')');
  return name;
}

std::string Definition(const std::string& cardName, const char* channels, const LineList& lines) {
  return "[" + HeadingName(cardName) + channels + "BankSelMethod=1\n" + "Control=Awe32/64 Controllers\n" +
         "RPN=Awe32/64 RPN\n" + "NRPN=Awe32/64 NRPN\n" + lines.Text() + "\n";
}

const char* ModeComment(int mode) {
  switch (mode) {
    case nmDrumBanks: return ";\n;  - note names extracted for drum banks only\n";
    case nmAutoDrums: return ";\n;  - note names extracted for autodetected drums\n";
    case nmMultilayered: return ";\n;  - note names extracted for all multisampled instruments\n";
    default: return "";
  }
}

}  // namespace

std::string TINSfile::Build(int mode) {
  std::string output = std::string(Separator) + ";\n;  ********** Cakewalk instrument file **********\n" +
                       ";  Created by Bankscriber v1.20 for loaded banks:\n;\n";
  LineList bankPatchNames, bankNoteNames, cardMelodicDefs, cardDrumDefs;

  for (const TCardEntry& card : Cards) {
    output += ";  " + card.name + "\n";
    for (const TBankEntry& bank : card.banks) {
      const int result =
          ReadBank(mode, bank.number, bank.path, bankPatchNames, bankNoteNames, cardMelodicDefs, cardDrumDefs);
      if (result == brAbort) return {};
      if (result == brDone) output += ";     " + BankNumberText(bank.number) + " - " + bank.path + "\n";
      // A bank file's names stand once, however many banks load it; a skipped
      // file counts as done too.
      if (DoneFiles.IndexOf(bank.path) < 0) {
        DoneFiles.Add(bank.path);
        PatchNames.AppendLines(std::move(bankPatchNames));
        NoteNames.AppendLines(std::move(bankNoteNames));
      }
      bankPatchNames.Clear();
      bankNoteNames.Clear();
    }
    if (!cardMelodicDefs.Empty()) MelodicDefs.AppendText(Definition(card.name, " / x]\n", cardMelodicDefs));
    if (!cardDrumDefs.Empty()) DrumDefs.AppendText(Definition(card.name, " / 10]\n", cardDrumDefs));
    cardMelodicDefs.Clear();
    cardDrumDefs.Clear();
  }

  if (MelodicDefs.Empty() && DrumDefs.Empty()) return {};
  const std::string_view sections[] = {ModeComment(mode), ";\n\n", Separator, ".Patch Names\n", PatchNames.Text(),
                                       "\n", Separator, ".Note Names\n", NoteNames.Text(), "\n", FixedTables,
                                       Separator, ".Instrument Definitions\n\n", MelodicDefs.Text(), DrumDefs.Text()};
  std::size_t size = output.size();
  for (const std::string_view section : sections) size += section.size();
  output.reserve(size);
  for (const std::string_view section : sections) output += section;
  return output;
}
