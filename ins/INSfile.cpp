/*
 * Builds the instrument document from the cards and, through Build, its .ins text. Each file's
 * names are read into a BankNames first and only then placed, because placing changes section
 * numbers from the bank's own to those of the document's tables. Cards with a synthesizer are read
 * by AddSynthCardNames, the others file by file, and both ways end in PlaceBank. An abort or a
 * cancelled progress step at any file drops the whole document, not just that card.
 */
#include "ins/INSfile.h"

#include "ins/BuildProgress.h"
#include "ins/InsText.h"
#include "ins/OneLineNames.h"
#include "ins/SectionTable.h"
#include "ins/SharedBanks.h"
#include "ins/SynthCardNames.h"
#include "ins/UniqueNames.h"

TINSfile::TINSfile(std::span<const Card> cards, Prompt& prompt, const FileOpener& files)
    : Cards(cards), prompt_(prompt), files_(files) {}

TINSfile::TINSfile(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files)
    : prompt_(prompt), files_(files) {
  owned_.reserve(cards.size());
  for (const TCardEntry& card : cards) owned_.push_back(Card{card});
  // Set last, when owned_ has stopped growing and the span can cover all of it.
  Cards = owned_;
}

namespace {

// The bank's sections into the document's tables; its definition lines, now
// pointing at where those sections stand, to the card's.
void PlaceBank(BankNames& bank, SectionTable& patches, SectionTable& notes, CardDefinitions& card) {
  const std::vector<std::uint32_t> patchAt = patches.PlaceAll(std::move(bank.patchSections));
  const std::vector<std::uint32_t> noteAt = notes.PlaceAll(std::move(bank.noteSections));
  const auto point = [&](std::vector<DefinitionRef>& from, std::vector<DefinitionRef>& into) {
    for (DefinitionRef ref : from) {
      // ref.section is an index into the bank's own list and becomes one into the document's
      // table: if noteAt is {4, 7}, a note line of section 0 now points at 4. ref is a copy, so
      // the bank's line keeps its old number.
      ref.section = (ref.kind == DefinitionRef::Patch ? patchAt : noteAt)[ref.section];
      into.push_back(ref);
    }
  };
  point(bank.melodic, card.melodic);
  point(bank.drum, card.drum);
}

}  // namespace

std::optional<InstrumentDocument> TINSfile::BuildDocument(TNoteNameMode mode) {
  InstrumentDocument document;
  document.mode = mode;
  SectionTable patches, notes;
  UniqueNames headings;
  TBuildProgress progress(Cards, prompt_);

  for (std::size_t c = 0; c < Cards.size(); ++c) {
    const TCardEntry& card = Cards[c].entry;
    CardNote& note = document.cards.emplace_back();
    note.name = card.name;
    CardDefinitions definitions;
    const std::optional<SynthPlay>& play = Cards[c].play;
    if (play) {
      const auto readBank = [&](const BankLanding& landing, const std::string& path, BankNames& names) {
        // Progress is told before the file is read, so cancelling here saves reading it.
        if (!progress.Next(path)) return brAbort;
        return ReadBank(mode, landing, path, names);
      };
      const auto readPresets = [&](const std::string& path) { return ReadFontPresets(files_, path); };
      BankNames bank;
      const SynthCardResult read = AddSynthCardNames(card, *play, readBank, readPresets, bank);
      if (read.aborted) return std::nullopt;
      for (std::size_t i = 0; i < read.read.size(); ++i)
        if (read.read[i]) note.banks.push_back({card.banks[i].number, card.banks[i].path});
      note.remarks = SynthCardRemarks(*play);
      PlaceBank(bank, patches, notes, definitions);
    }
    // The files' banks wait for the card's last file: two files may give
    // one bank.
    std::vector<BankNames> files;
    // With a synthesizer this span is empty, as AddSynthCardNames has already been through the
    // card's banks; a second pass would count each file twice in the progress.
    for (const TBankEntry& entry : play ? std::span<const TBankEntry>() : std::span<const TBankEntry>(card.banks)) {
      if (!progress.Next(entry.path)) return std::nullopt;
      BankNames bank;
      const TBankResult result = ReadBank(mode, entry.number, entry.path, bank);
      if (result == brAbort) return std::nullopt;
      if (result == brDone) note.banks.push_back({entry.number, entry.path});
      files.push_back(std::move(bank));
    }
    if (HaveSharedBanks(files)) {
      // Banks that several files share are joined before they reach the tables, under a name made
      // from the card's.
      BankNames joined = JoinSharedBanks(files, HeadingName(OneLineName(card.name)));
      files.clear();
      PlaceBank(joined, patches, notes, definitions);
    }
    for (BankNames& bank : files) PlaceBank(bank, patches, notes, definitions);
    if (!definitions.melodic.empty() || !definitions.drum.empty()) {
      // Square brackets would end the heading; two cards of one name would
      // give two definitions of one name.
      definitions.heading = headings.Claim(WithoutBrackets(OneLineName(card.name)));
      definitions.bankSelMethod = BankSelMethod(play);
      document.definitions.push_back(std::move(definitions));
    }
  }
  if (document.Empty()) return std::nullopt;
  // The tables are given up only after the last card, since PlaceBank adds to them until then.
  document.patchSections = patches.Take();
  document.noteSections = notes.Take();
  return document;
}

std::string TINSfile::Build(TNoteNameMode mode) {
  std::optional<InstrumentDocument> document = BuildDocument(mode);
  return document ? InsText(std::move(*document)) : std::string();
}
