#pragma once
// The part of Save .INS after the preview: the dialog's first folder, the
// dialog, and writes that keep the old files when they fail.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardInventory.h"
#include "commands/MainServices.h"
#include "commands/MessageLayer.h"
#include "commands/SaveRules.h"
#include "ins/NameSections.h"
#include "ins/ReaperText.h"

// What the user chose in the save dialog.
struct SaveChoice {
  SaveChoice(std::string name, SaveType chosenType = SaveType::Ins) : path(std::move(name)), type(chosenType) {}

  std::string path;
  SaveType type;
};

// What there is to save: the shown .ins text, and the document it was
// written from (nothing when the build gave none).
struct SaveContent {
  std::string_view insText;
  const InstrumentDocument* document = nullptr;
};

class SaveDialogLayer {
 public:
  virtual ~SaveDialogLayer() = default;
  // The chosen file's full name and type, or nothing when the user cancelled.
  virtual std::optional<SaveChoice> Execute(const TSaveDialogState& state) = 0;
};

// Looks the first folder up while it is empty, runs the dialog, remembers the
// chosen name and type and writes the files of that type there. No file the
// text is built from (a bank file of cards, the user's cards file, the
// registry file, a synthesizer's settings) is ever written over: one such
// file among them and none is written. A failed write shows the warning with
// the system's reason and what was written, and ends the save. While files
// are written they are told to busy's progress, whose Cancel ends the save
// with the chosen file as it was.
// The chosen folder and type are kept for the next run; what was written is
// said on return: the chosen file's path and how many note-name files went
// beside it, nothing when the save did not happen, failed or was cancelled.
struct Saved {
  std::string path;
  std::size_t besideIt = 0;
};
std::optional<Saved> SaveThroughDialog(const SaveContent& content, const CardInventory& cards, TSaveDialogState& state,
                                       const MainServices& services, SaveDialogLayer& dialog, MessageLayer& messages,
                                       const std::function<std::unique_ptr<Prompt>()>& busy = {});
// The window's caption after a save: where the file went, and on REAPER's
// type how many note-name files went beside it.
std::string SavedCaption(const Saved& saved);

// The files a save of this type writes at path, the chosen file first; for
// REAPER the note-name files follow in path's folder. Empty when the type
// needs the document and there is none.
std::vector<NamedText> SaveFiles(const SaveContent& content, SaveType type, const std::string& path);
// Why a type other than .ins cannot be saved from a build that gave no document.
inline constexpr const char* NoDocumentReason = "Only the Cakewalk instrument definition was built";

// The files a window's text is built from, each with what it is.
InputFiles WindowInputFiles(const CardInventory& cards, const MainServices& services);
