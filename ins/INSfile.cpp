#include "ins/INSfile.h"

#include <algorithm>
#include <string_view>

#include "ins/BankSections.h"
#include "ins/BuildProgress.h"
#include "ins/Formats.h"
#include "ins/InstrumentTables.h"
#include "ins/OneLineNames.h"
#include "ins/UniqueNames.h"

TINSfile::TINSfile(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files)
    : Cards(cards), prompt_(prompt), files_(files) {}

namespace {

std::string Definition(const std::string& heading, const char* channels, const LineList& lines) {
  return "[" + heading + channels + "BankSelMethod=1\n" + "Control=Awe32/64 Controllers\n" +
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
  BankLines bank;  // the lines of the bank just read
  LineList cardMelodicDefs, cardDrumDefs;
  NamePart patchPart(PatchNames), notePart(NoteNames);
  UniqueNames headings;
  TBuildProgress progress(Cards, prompt_);

  for (const TCardEntry& card : Cards) {
    output += ";  " + OneLineName(card.name) + "\n";
    for (const TBankEntry& entry : card.banks) {
      if (!progress.Next(entry.path)) return {};
      const int result = ReadBank(mode, entry.number, entry.path, bank.patchNames, bank.noteNames,
                                  bank.melodicDefs, bank.drumDefs);
      if (result == brAbort) return {};
      if (result == brDone) output += ";     " + BankNumberText(entry.number) + " - " + OneLineName(entry.path) + "\n";
      PlaceBankSections(bank, patchPart, notePart);
      cardMelodicDefs.AppendLines(std::move(bank.melodicDefs));
      cardDrumDefs.AppendLines(std::move(bank.drumDefs));
    }
    if (!cardMelodicDefs.Empty() || !cardDrumDefs.Empty()) {
      // Square brackets would end the heading; two cards of one name would
      // give two definitions of one name.
      const std::string heading = headings.Claim(WithoutBrackets(OneLineName(card.name)));
      if (!cardMelodicDefs.Empty()) MelodicDefs.AppendText(Definition(heading, " / x]\n", cardMelodicDefs));
      if (!cardDrumDefs.Empty()) DrumDefs.AppendText(Definition(heading, " / 10]\n", cardDrumDefs));
    }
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
