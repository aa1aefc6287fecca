/*
 * Reads each card's bank files and gathers what they name into one instrument document, or into
 * its text. BuildDocument walks the cards in order: each file goes through ReadBank into names of
 * its own, PlaceBank moves those sections into two tables shared by the whole document, and the
 * card keeps only lines that point into them. A card with a synthesizer goes through
 * AddSynthCardNames, which calls back into the same ReadBank. ReadBank turns a failed read into a
 * question; an abort there, or a cancelled progress step, ends the build with no document.
 */
#include "ins/DocumentBuilder.h"

#include "base/MessageText.h"
#include "ins/BankBody.h"
#include "ins/BankRecords.h"
#include "ins/BuildProgress.h"
#include "ins/InsText.h"
#include "ins/NameText.h"
#include "ins/NoteNames.h"
#include "ins/OneLineNames.h"
#include "ins/PatchNames.h"
#include "ins/PresetIndex.h"
#include "ins/SectionTable.h"
#include "ins/SharedBanks.h"
#include "ins/SynthCardNames.h"
#include "ins/UniqueNames.h"

DocumentBuilder::DocumentBuilder(std::span<const Card> cards, Prompt& prompt, const FileOpener& files)
    : cards_(cards), prompt_(prompt), files_(files) {}

DocumentBuilder::DocumentBuilder(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files)
    : prompt_(prompt), files_(files) {
  owned_.reserve(cards.size());
  for (const TCardEntry& card : cards) owned_.push_back(Card{card});
  // The span is taken only after the last push_back, so that it covers the finished vector.
  cards_ = owned_;
}

namespace {

// The bank's sections into the document's tables; its definition lines, now
// pointing at where those sections stand, to the card's.
void PlaceBank(BankNames& bank, SectionTable& patches, SectionTable& notes, CardDefinitions& card) {
  // PlaceAll answers with one table index for each section of the bank. Until then a line's
  // section counts within its own bank: with patchAt {5, 2}, a patch line of section 1 comes out
  // pointing at 2.
  const std::vector<std::uint32_t> patchAt = patches.PlaceAll(std::move(bank.patchSections));
  const std::vector<std::uint32_t> noteAt = notes.PlaceAll(std::move(bank.noteSections));
  const auto point = [&](std::vector<DefinitionRef>& from, std::vector<DefinitionRef>& into) {
    for (DefinitionRef ref : from) {
      // Patch and note sections are numbered apart, so the line's kind picks the list to look in.
      ref.section = (ref.kind == DefinitionRef::Patch ? patchAt : noteAt)[ref.section];
      into.push_back(ref);
    }
  };
  point(bank.melodic, card.melodic);
  point(bank.drum, card.drum);
}

}  // namespace

std::optional<InstrumentDocument> DocumentBuilder::BuildDocument(NoteNameMode mode) {
  InstrumentDocument document;
  document.mode = mode;
  // These live across all cards: the lines of every card index the same two tables, and a heading
  // must differ from those of earlier cards.
  SectionTable patches, notes;
  UniqueNames headings;
  TBuildProgress progress(cards_, prompt_);

  for (std::size_t c = 0; c < cards_.size(); ++c) {
    const TCardEntry& card = cards_[c].entry;
    CardNote& note = document.cards.emplace_back();
    note.name = card.name;
    CardDefinitions definitions;
    const std::optional<SynthPlay>& play = cards_[c].play;
    if (play) {
      const auto readBank = [&](const BankLanding& landing, const std::string& path, BankNames& names) {
        // A cancelled step counts as an Abort answer, and the file is then not opened.
        if (!progress.Next(path)) return BankResult::Aborted;
        return ReadBank(mode, landing, path, names);
      };
      const auto readPresets = [&](const std::string& path) { return ReadFontPresets(files_, path); };
      BankNames bank;
      const SynthCardResult read = AddSynthCardNames(card, *play, readBank, readPresets, bank);
      if (read.aborted) return std::nullopt;
      // read.read runs parallel to card.banks; a file that was not read gets no note.
      for (std::size_t i = 0; i < read.read.size(); ++i)
        if (read.read[i]) note.banks.push_back({card.banks[i].number, card.banks[i].path});
      note.remarks = SynthCardRemarks(*play);
      PlaceBank(bank, patches, notes, definitions);
    }
    // The files' banks wait for the card's last file: two files may give
    // one bank.
    std::vector<BankNames> files;
    // A card with a synthesizer had its banks read above, so it takes the empty span here and
    // files stays empty.
    for (const TBankEntry& entry : play ? std::span<const TBankEntry>() : std::span<const TBankEntry>(card.banks)) {
      if (!progress.Next(entry.path)) return std::nullopt;
      BankNames bank;
      const BankResult result = ReadBank(mode, entry.number, entry.path, bank);
      if (result == BankResult::Aborted) return std::nullopt;
      if (result == BankResult::Done) note.banks.push_back({entry.number, entry.path});
      // A skipped file still adds its entry, an empty one, because ReadBank left bank untouched.
      files.push_back(std::move(bank));
    }
    if (HaveSharedBanks(files)) {
      BankNames joined = JoinSharedBanks(files, HeadingName(OneLineName(card.name)));
      // Emptied so that the loop below does not place the same banks again after the joined one.
      files.clear();
      PlaceBank(joined, patches, notes, definitions);
    }
    for (BankNames& bank : files) PlaceBank(bank, patches, notes, definitions);
    // A card without lines claims no heading, though its note stays in document.cards.
    if (!definitions.melodic.empty() || !definitions.drum.empty()) {
      // Square brackets would end the heading; two cards of one name would
      // give two definitions of one name.
      definitions.heading = headings.Claim(WithoutBrackets(OneLineName(card.name)));
      definitions.bankSelMethod = BankSelMethod(play);
      document.definitions.push_back(std::move(definitions));
    }
  }
  if (document.Empty()) return std::nullopt;
  document.patchSections = patches.Take();
  document.noteSections = notes.Take();
  return document;
}

std::string DocumentBuilder::Build(NoteNameMode mode) {
  std::optional<InstrumentDocument> document = BuildDocument(mode);
  return document ? InsText(std::move(*document)) : std::string();
}

// Reading one bank file into its sections and definition lines.
namespace {

// Kept apart because ReadBank words its question differently for each, and asks for a reason only
// when the file did not open.
enum class BankFailure { None, CannotOpen, Corrupted };

// The file is open only until its preset data is read, and the block lives
// only as long as this call, so neither outlasts a failure.
BankFailure ReadLines(const FileOpener& files, NoteNameMode mode, const BankLanding& landing,
                      const std::string& fileName, BankNames& names) {
  try {
    // Declared outside the inner block because the records below are located in its data, which
    // must outlast the file.
    BankBody body;
    {
      std::unique_ptr<ReadOnlyFile> file = files.Open(fileName);
      if (!file) return BankFailure::CannotOpen;
      body = ReadBankBody(*file);
    }
    const BankRecords records = LocateRecords(body.Data());
    const PresetIndex index(records);
    const std::vector<VisitedBank> banks = VisitedBanks(index.Banks(), landing);
    const std::string baseName = BaseName(fileName);
    AddPatchNames(records, index, banks, baseName, names);
    // Bodies below version 2 give patch names only.
    if (body.version >= 2) AddNoteNames(records, index, mode, banks, baseName, names);
    return BankFailure::None;
  } catch (const CorruptedBank&) {
    // The data can prove bad at a late step, when names already holds part of the file, so the
    // caller must pass names it can throw away.
    return BankFailure::Corrupted;
  }
}

}  // namespace

BankResult DocumentBuilder::ReadBank(NoteNameMode mode, std::int32_t bankNumber, const std::string& fileName,
                               BankNames& names) const {
  return ReadBank(mode, CardLanding(bankNumber), fileName, names);
}

BankResult DocumentBuilder::ReadBank(NoteNameMode mode, const BankLanding& landing, const std::string& fileName,
                               BankNames& names) const {
  BankFailure failure;
  {
    // Filled apart and moved out only on success, so a file that breaks off halfway changes
    // nothing for the caller. The block ends before the prompt, which frees the partial names
    // while the user decides.
    BankNames read;
    failure = ReadLines(files_, mode, landing, fileName, read);
    if (failure == BankFailure::None) {
      names = std::move(read);
      return BankResult::Done;
    }
  }
  std::string why;
  if (failure == BankFailure::CannotOpen) why = files_.WhyNotOpened(fileName);
  const std::string question = failure == BankFailure::CannotOpen
                                   ? "Can't open " + MessageText(fileName) + (why.empty() ? "" : "\n" + why) +
                                         "\nDo you want to SKIP processing this file?"
                                   : "Corrupted file " + MessageText(fileName) + "\nDo you want to SKIP processing it?";
  return prompt_.AskYesAbort(question) == Reply::Abort ? BankResult::Aborted : BankResult::Skipped;
}
