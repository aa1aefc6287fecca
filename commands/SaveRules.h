#pragma once
// The save dialog's settings and the rules around it that are not about
// widgets: where it first opens and what a failed save says.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ins/CardBanks.h"
#include "platform/FileSet.h"
#include "platform/InputFiles.h"

inline constexpr const char* SaveDefaultExt = "ins";
inline constexpr const char* SaveFirstFileName = "Bankdump.ins";
// Display text and pattern pairs, one pair per file type in the order of
// SaveType, then every file.
inline constexpr const char* SaveFilter =
    "Cakewalk Instrument Files (*.ins)|*.ins|MIDI Name Documents (*.midnam)|*.midnam|"
    "REAPER Bank Files (*.reabank)|*.reabank|MusE Instrument Definitions (*.idf)|*.idf|All Files (*.*)|*.*";

// The file types Save and the command line write, in the order of the
// filter's pairs.
enum class SaveType { Ins, Midnam, Reaper, Muse };
inline constexpr int SaveTypeCount = 4;

// Each type's extension, which also chooses the type of a file so named, and
// its name for the command line's --format.
struct SaveTypeName {
  SaveType type;
  const char* extension;
  const char* format;
};
inline constexpr SaveTypeName SaveTypeNames[] = {
    {SaveType::Ins, "ins", "ins"},
    {SaveType::Midnam, "midnam", "midnam"},
    {SaveType::Reaper, "reabank", "reaper"},
    {SaveType::Muse, "idf", "muse"},
};

// The extension a name of this type gets when the user types none.
const char* SaveTypeExtension(SaveType type);
// The name --format gives the type.
const char* SaveTypeFormat(SaveType type);
// The type whose extension ends fileName (ASCII case aside); nothing for
// another extension or none.
std::optional<SaveType> SaveTypeOfName(std::string_view fileName);
// The type a dialog's choice saves: the one the name's extension chooses,
// else that of the filter pair numbered from 1, as the dialogs count; "All
// Files" and anything past it give .ins.
SaveType SaveTypeOfFilter(int filterIndex, const std::string& fileName);
// The filter pair numbered from 1 that shows files of this type.
inline int SaveFilterIndex(SaveType type) { return static_cast<int>(type) + 1; }
inline constexpr const char* CakewalkCommandKey = "\\Software\\CLASSES\\Cakewalk.Document\\shell\\open\\command";

// What the save dialog remembers while the window lives.
struct TSaveDialogState {
  std::string initialFolder;  // empty until first looked up
  std::string fileName = SaveFirstFileName;
  SaveType type = SaveType::Ins;  // the type chosen last
  bool recalled = false;          // the last run's choice was taken in
};

// The folder the dialog first opens: Cakewalk's own folder, taken from the
// command that opens its documents, up to its last backslash or colon (on
// Linux also slash; a quoted path keeps its opening quote); when the key does
// not open, the folder chosen last, else the user's documents folder: never
// the program's own folder, which the user can seldom write.
std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& lastFolder,
                              const std::string& documentsFolder);

// The warning of a failed save, with the system's reason on a line of its own.
std::string SaveFailureMessage(const std::string& path, const std::string& reason);

// After a save of a file with others beside it: which files a failure left
// written, or that a target that is no file took none beside it; empty when
// there is nothing to add.
std::string FileSetNote(const FileSetResult& result, const std::string& mainPath);

// The bank files of the cards, each an input file that no save may replace.
InputFiles BankInputFiles(std::span<const Card> cards);
// The window's error: "Can't save file ...", and why on a second line.
std::string OverInputFileMessage(const std::string& path, const InputFile& input);
