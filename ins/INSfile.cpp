#include "ins/INSfile.h"

#include <algorithm>
#include <string_view>

#include "ins/BankSections.h"
#include "ins/BuildProgress.h"
#include "ins/Formats.h"
#include "ins/InstrumentTables.h"
#include "ins/OneLineNames.h"
#include "ins/SynthCardLines.h"
#include "ins/UniqueNames.h"

TINSfile::TINSfile(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files)
    : Cards(cards), prompt_(prompt), files_(files) {}

namespace {

// A card's definition: its heading and settings, its lines, and an empty line.
void AddDefinition(LineList& defs, std::string_view heading, std::string_view channels, LineList& lines,
                   int bankSelMethod = 1) {
  defs.Add("[", heading, channels, "]");
  defs.Add("BankSelMethod=", bankSelMethod);
  defs.Add("Control=Awe32/64 Controllers");
  defs.Add("RPN=Awe32/64 RPN");
  defs.Add("NRPN=Awe32/64 NRPN");
  defs.AppendLines(std::move(lines));
  defs.Add("");
}

// The parts are the bulk of the document: each lets its buffer go once it is
// in the output, so that the document is not held twice.
void MoveInto(std::string& output, LineList& lines) {
  output += lines.Text();
  lines = LineList();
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
  {
    // The builders' tables and buffers go before the output is joined.
    BankLines bank;  // the lines of the bank just read
    LineList cardMelodicDefs, cardDrumDefs;
    NamePart patchPart(PatchNames), notePart(NoteNames);
    UniqueNames headings;
    TBuildProgress progress(Cards, prompt_);

    for (std::size_t c = 0; c < Cards.size(); ++c) {
      const TCardEntry& card = Cards[c];
      output += ";  " + OneLineName(card.name) + "\n";
      const std::optional<SynthPlay>& play = c < plays_.size() ? plays_[c] : std::nullopt;
      if (play) {
        const auto readBank = [&](std::int32_t number, const std::string& path, BankLines& lines) {
          if (!progress.Next(path)) return int{brAbort};
          return ReadBank(mode, number, path, lines.patchNames, lines.noteNames, lines.melodicDefs, lines.drumDefs);
        };
        const auto readPresets = [&](const std::string& path) { return ReadFontPresets(files_, path); };
        const SynthCardResult read = AddSynthCardLines(card, *play, readBank, readPresets, bank);
        if (read.aborted) return {};
        output += SynthCardComment(card, *play, read.read);
        PlaceBankSections(bank, patchPart, notePart);
        cardMelodicDefs.AppendLines(std::move(bank.melodicDefs));
        cardDrumDefs.AppendLines(std::move(bank.drumDefs));
      }
      for (const TBankEntry& entry : play ? std::span<const TBankEntry>() : std::span<const TBankEntry>(card.banks)) {
        if (!progress.Next(entry.path)) return {};
        const int result = ReadBank(mode, entry.number, entry.path, bank.patchNames, bank.noteNames,
                                    bank.melodicDefs, bank.drumDefs);
        if (result == brAbort) return {};
        if (result == brDone)
          output += ";     " + BankNumberText(entry.number) + " - " + OneLineName(entry.path) + "\n";
        PlaceBankSections(bank, patchPart, notePart);
        cardMelodicDefs.AppendLines(std::move(bank.melodicDefs));
        cardDrumDefs.AppendLines(std::move(bank.drumDefs));
      }
      if (!cardMelodicDefs.Empty() || !cardDrumDefs.Empty()) {
        // Square brackets would end the heading; two cards of one name would
        // give two definitions of one name.
        const std::string heading = headings.Claim(WithoutBrackets(OneLineName(card.name)));
        const int method = play && play->bankSelect == BankSelectMode::Mma ? 0 : 1;
        if (!cardMelodicDefs.Empty()) AddDefinition(MelodicDefs, heading, " / x", cardMelodicDefs, method);
        if (!cardDrumDefs.Empty()) AddDefinition(DrumDefs, heading, " / 10", cardDrumDefs, method);
      }
      cardMelodicDefs.Clear();
      cardDrumDefs.Clear();
    }
  }

  if (MelodicDefs.Empty() && DrumDefs.Empty()) return {};
  const std::string_view head = ModeComment(mode);
  const std::string_view joints[] = {";\n\n", Separator, ".Patch Names\n", "\n", Separator, ".Note Names\n",
                                     "\n", FixedTables, Separator, ".Instrument Definitions\n\n"};
  std::size_t size = output.size() + head.size() + PatchNames.Text().size() + NoteNames.Text().size() +
                     MelodicDefs.Text().size() + DrumDefs.Text().size();
  for (const std::string_view joint : joints) size += joint.size();
  output.reserve(size);
  output.append(head).append(joints[0]).append(joints[1]).append(joints[2]);
  MoveInto(output, PatchNames);
  output.append(joints[3]).append(joints[4]).append(joints[5]);
  MoveInto(output, NoteNames);
  output.append(joints[6]).append(joints[7]).append(joints[8]).append(joints[9]);
  MoveInto(output, MelodicDefs);
  MoveInto(output, DrumDefs);
  return output;
}
