#pragma once
// What the main window's commands decide, without widgets: the inventory the
// window owns, the listing its tree was drawn from, the mode of the last build
// and the preview lines, which double as the cache of the built text. The
// preview is one text, every line ending in CR LF, with where each line starts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardInventory.h"
#include "ins/BankReading.h"
#include "ins/LineList.h"
#include "ins/NameSections.h"
#include "platform/Prompt.h"

// Makes a fresh inventory of the machine's cards; may throw.
using MakeInventory = std::function<std::unique_ptr<CardInventory>(Prompt&)>;
// What a build gives: the .ins text, and the document it was written from,
// which Save writes in the other formats; a build that only gives text
// leaves those formats nothing to write.
struct BuiltText {
  BuiltText(std::string insText = {}, std::shared_ptr<const InstrumentDocument> from = {})
      : text(std::move(insText)), document(std::move(from)) {}

  std::string text;
  std::shared_ptr<const InstrumentDocument> document;
};
// Builds the instrument definition for an inventory in a note-name mode.
using BuildText = std::function<BuiltText(const CardInventory&, Prompt&, NoteNameMode mode)>;

enum class BanksOutcome { NoCard, Unchanged, Changed };
// How a build ended: its text shown, ended by the user (Abort, or the
// progress cancelled), or empty because no bank gave a patch.
enum class BuildOutcome { Shown, EndedByUser, NothingToDefine };

// One root of the banks tree with its children.
struct TreeCard {
  std::string name;
  std::vector<std::string> banks;
  // The settings file a software synthesizer's card was read from; empty for
  // other cards.
  std::string source;
};

// The tool tip of a software synthesizer's card in the tree.
inline std::string SynthCardTip(const std::string& source) {
  return "A software synthesizer's SoundFonts, read from " + source +
         "\nEach bank and program is named as the synthesizer plays it.";
}

// Why a build that the user did not end shows nothing and saves nothing.
inline constexpr const char* NothingToDefineMessage = "Nothing to define: no bank gave a patch";
// The message of a build that defined nothing, and why when a bank number
// names no MIDI bank: above 128 or below 0 on a card that no synthesizer
// plays.
std::string NothingToDefineText(const CardInventory& cards);
// Why the cards stay as they are while a build reads them.
inline constexpr const char* BuildingMessage =
    "The cards can't change while the instrument definitions are being built.\nTry again once the build has ended.";

class TMainCommands {
 public:
  TMainCommands();

  // Replaces the inventory, also when nothing changed. NoCard found no card
  // at all, which is no error; Changed has emptied the preview, and the tree
  // is to be redrawn.
  BanksOutcome Banks(const MakeInventory& make, Prompt& prompt);
  // Puts in an inventory that the user changed; an empty one is no error.
  // True when its listing changed: the preview is then emptied, and the tree
  // is to be redrawn.
  bool Replace(std::unique_ptr<CardInventory> cards);

  bool HasCards() const { return cards_ && cards_->CardCount() > 0; }
  // A build is reading the inventory: nothing may replace it until the build
  // ends (Banks and Replace then throw std::logic_error).
  bool Building() const { return building_; }
  // The shown lines are the text of a build in this mode.
  bool PreviewIsCurrent(NoteNameMode mode) const { return mode == lastMode_ && !lines_.Empty(); }
  // Builds anew. The lines are empty first and stay empty when the build
  // throws, so that the next Preview builds again.
  BuildOutcome Rebuild(NoteNameMode mode, const BuildText& build, Prompt& prompt);

  // The text for the clipboard: the inventory's listing while the tree is
  // shown, otherwise the preview lines, each ending in CR LF.
  std::string CopyText(bool treeShown) const;
  // The text Save writes, valid until the next command; nothing without a
  // card or without lines.
  std::optional<std::string_view> SaveText() const;
  // The document the shown lines were written from, while they are shown;
  // nothing when the build gave none.
  const InstrumentDocument* SaveDocument() const { return lines_.Empty() ? nullptr : document_.get(); }

  std::vector<TreeCard> Tree() const;
  // After a build that shows: for each card, one line per bank that two of
  // its files define (empty when none does).
  const std::vector<std::vector<std::string>>& CollisionWarnings() const { return warnings_; }
  // The tool tip of card i in the tree: where a synthesizer's card came
  // from, and the banks two of its files define; empty for neither.
  std::string CardTip(int i) const;

  // The three fields of the window, and the preview lines.
  const CardInventory* Cards() const { return cards_.get(); }
  const std::string& LastBanksText() const { return lastBanksText_; }
  NoteNameMode LastMode() const { return lastMode_; }
  const LineList& Lines() const { return lines_; }

 private:
  std::unique_ptr<CardInventory> cards_;
  std::string lastBanksText_;
  NoteNameMode lastMode_ = NoteNameMode::DrumBanks;
  bool building_ = false;
  bool TakeListing();
  void RefuseWhileBuilding() const;

  LineList lines_;
  std::shared_ptr<const InstrumentDocument> document_;
  std::vector<std::vector<std::string>> warnings_;
};

// The example the views show until a command replaces it: the tree explains
// the case of a machine without a card, the list the sections to come.
std::vector<TreeCard> StartingTree();
std::vector<std::string> StartingPreview();
// The tree when nothing at all is found: what was looked for and where, and
// the example of a card when the card software is there to fill one.
std::vector<TreeCard> NothingFoundTree(const std::vector<std::string>& lookedFor, bool cardSoftware);

// The real builder: a DocumentBuilder made for the inventory, built once, released.
BuiltText BuildDocument(const CardInventory& cards, Prompt& prompt, NoteNameMode mode);
