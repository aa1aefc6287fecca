/*
 * Carries a save from the dialog to the caption text. The choice is recorded first, then turned
 * into a list of texts with the chosen file at the front, checked against the input files, and
 * only then written. That front position matters throughout: the rest become the files beside it,
 * and the chosen one goes to WriteFileSet on its own. Each early return gives nothing, so a Saved
 * value means the write reported neither a cancel nor a failure.
 */
#include "commands/SaveCommand.h"

#include <algorithm>

#include "commands/Inventory.h"
#include "commands/SaveMemory.h"
#include "ins/MidnamText.h"
#include "ins/MuseText.h"
#include "platform/FileNames.h"
#include "platform/FileSet.h"

namespace {

std::vector<NamedText> OneFile(const std::string& path, std::string text) {
  std::vector<NamedText> files(1);
  files.front() = {path, std::move(text)};
  return files;
}

// The first file of the list that would take the place of an input file.
std::optional<std::pair<std::string, InputFile>> OverInputFile(const std::vector<NamedText>& files,
                                                               const InputFiles& inputs) {
  for (const NamedText& file : files)
    if (const std::optional<InputFile> input = InputFileAt(inputs, file.fileName))
      return std::pair(file.fileName, *input);
  return std::nullopt;
}

}  // namespace

std::vector<NamedText> SaveFiles(const SaveContent& content, SaveType type, const std::string& path) {
  if (type == SaveType::Ins) return OneFile(path, std::string(content.insText));
  if (!content.document) return {};
  if (type == SaveType::Midnam) return OneFile(path, MidnamText(*content.document));
  if (type == SaveType::Muse) return OneFile(path, MuseText(*content.document));
  // Each name gets path's folder in front, then the first is replaced by the exact path chosen.
  // For /m/a.reabank, a second file named x.txt becomes /m/x.txt. front() needs ReaperFiles to
  // give at least one file.
  std::vector<NamedText> files = ReaperFiles(*content.document, path);
  for (NamedText& file : files) file.fileName = std::string(PathPart(path)) + file.fileName;
  files.front().fileName = path;
  return files;
}

std::optional<Saved> SaveThroughDialog(const SaveContent& content, const CardInventory& cards, TSaveDialogState& state,
                                       const MainServices& services, SaveDialogLayer& dialog, MessageLayer& messages,
                                       const std::function<std::unique_ptr<Prompt>()>& busy) {
  const SaveMemory last = ReadSaveMemory(services.saveMemoryFile);
  // The kept type is taken in once per state, so a later save in the same window keeps the type
  // chosen there.
  if (!state.recalled && last.type) state.type = *last.type;
  state.recalled = true;
  if (state.initialFolder.empty())
    state.initialFolder = InitialSaveFolder(services.cakewalkCommand(), last.folder, services.documentsFolder);
  const std::optional<SaveChoice> chosen = dialog.Execute(state);
  if (!chosen) return std::nullopt;
  state.fileName = chosen->path;
  state.type = chosen->type;
  // Kept before the checks and the write, so a refused or failed save still remembers its folder
  // and type.
  KeepSaveMemory(services.saveMemoryFile, {std::string(PathPart(chosen->path)), chosen->type});
  const InputFiles inputs = WindowInputFiles(cards, services);
  const std::vector<NamedText> files = SaveFiles(content, chosen->type, chosen->path);
  if (files.empty()) {
    messages.ShowError("Can't save file " + chosen->path + "\n" + NoDocumentReason);
    return std::nullopt;
  }
  if (const auto over = OverInputFile(files, inputs)) {
    messages.ShowError(OverInputFileMessage(over->first, over->second));
    return std::nullopt;
  }
  // Each written whole beside its target and then put in its place, the
  // chosen file last, so a failed save never costs the user the file that
  // was there; the inputs are checked again on the files actually written.
  std::vector<FileToWrite> beside;
  // An empty list has returned above; here size() - 1 would wrap round to a huge count.
  beside.reserve(files.size() - 1);
  for (std::size_t i = 1; i < files.size(); ++i) beside.push_back({files[i].fileName, files[i].text});
  FileSetResult result;
  {
    // The block ends the progress before any warning box opens. When there is no progress,
    // WriteFileSet gets an empty callback, so shown never runs on a null pointer.
    const std::unique_ptr<Prompt> progress = busy ? busy() : nullptr;
    // With two files beside, done 0 and 1 name those, and done 2 names the chosen file as item 3.
    const FileSetProgress shown = [&](std::size_t done, std::size_t total) {
      const std::string& name = done < beside.size() ? beside[done].path : files.front().fileName;
      return progress->Progress(static_cast<int>(done + 1), static_cast<int>(total), name);
    };
    result = WriteFileSet({files.front().fileName, files.front().text}, beside, inputs,
                          progress ? shown : FileSetProgress());
  }
  if (result.cancelled) return std::nullopt;  // the user ended it: nothing to explain
  const std::string note = beside.empty() ? std::string() : FileSetNote(result, files.front().fileName);
  if (!result.failure.empty()) {
    messages.ShowWarning(SaveFailureMessage(result.failedPath, result.failure) + (note.empty() ? "" : "\n" + note));
    return std::nullopt;
  }
  // A note without a failure means the files beside were skipped; the save still counts, with
  // besideIt 0.
  if (!note.empty()) messages.ShowWarning(note);
  // REAPER's bank files of single cards go beside it too; the caption counts
  // the note-name files.
  const auto noteFiles = std::count_if(beside.begin(), beside.end(),
                                       [](const FileToWrite& file) { return !file.path.ends_with(".reabank"); });
  return Saved{chosen->path, result.besideSkipped ? 0 : static_cast<std::size_t>(noteFiles)};
}

std::string SavedCaption(const Saved& saved) {
  std::string caption = std::string(MainCaption) + " - saved " + saved.path;
  if (saved.besideIt > 0)
    caption += " and " + std::to_string(saved.besideIt) + (saved.besideIt == 1 ? " note-name file" : " note-name files") +
               " beside it";
  return caption;
}

InputFiles WindowInputFiles(const CardInventory& cards, const MainServices& services) {
  return InventoryInputFiles(cards, {services.userCardsFile, services.registryFile});
}
