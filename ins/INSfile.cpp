#include "ins/INSfile.h"

#include <algorithm>

#include "ins/BuildProgress.h"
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
  TBuildProgress progress(Cards, prompt_);

  for (const TCardEntry& card : Cards) {
    output += ";  " + card.name + "\n";
    for (const TBankEntry& bank : card.banks) {
      if (!progress.Next(bank.path)) return {};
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
  output += ModeComment(mode);
  output += ";\n\n";
  output += Separator;
  output += ".Patch Names\n";
  PatchNames.AppendTextTo(output);
  output += "\n";
  output += Separator;
  output += ".Note Names\n";
  NoteNames.AppendTextTo(output);
  output += "\n";
  output += FixedTables;
  output += Separator;
  output += ".Instrument Definitions\n\n";
  MelodicDefs.AppendTextTo(output);
  DrumDefs.AppendTextTo(output);
  return output;
}
