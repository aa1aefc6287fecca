#pragma once
// The instrument definition document: every card's banks read into one
// Cakewalk instrument definition text.

#include <cstdint>
#include <optional>
#include <vector>
#include <span>
#include <string>

#include "ins/BankReading.h"
#include "ins/CardBanks.h"
#include "ins/NameSections.h"
#include "ins/SynthPlay.h"
#include "ins/VisitedBanks.h"
#include "platform/Prompt.h"
#include "platform/ReadOnlyFile.h"

class DocumentBuilder {
 public:
  // Holds the cards without owning them; asks the prompt about bad bank
  // files and reads them through files. A card that no synthesizer plays
  // keeps every file's names, as a card of the card software does.
  DocumentBuilder(std::span<const Card> cards, Prompt& prompt, const FileOpener& files = DiskFiles());
  // Cards that no synthesizer plays, copied.
  DocumentBuilder(std::span<const TCardEntry> cards, Prompt& prompt, const FileOpener& files = DiskFiles());

  // The whole text as saved (see InsText), or an empty text when the user aborted or cancelled the
  // build or nothing could be defined. Call it once per object.
  std::string Build(NoteNameMode mode);

  // The document as data, or nothing when the user aborted or cancelled the
  // build or nothing could be defined. Build writes it as .ins text.
  std::optional<InstrumentDocument> BuildDocument(NoteNameMode mode);

  // Reads one bank file loaded at bankNumber into its patch-name and
  // note-name sections and its melodic and drum definition lines. A file
  // that cannot be read becomes a question: Abort gives BankResult::Aborted, any other
  // answer BankResult::Skipped, and then names are left as they were.
  BankResult ReadBank(NoteNameMode mode, std::int32_t bankNumber, const std::string& fileName,
                       BankNames& names) const;
  // The same for the banks landing puts on the card, each where it lands.
  BankResult ReadBank(NoteNameMode mode, const BankLanding& landing, const std::string& fileName,
                       BankNames& names) const;

 private:
  std::vector<Card> owned_;
  std::span<const Card> cards_;
  Prompt& prompt_;
  const FileOpener& files_;
};
