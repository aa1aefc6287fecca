#pragma once
// The save dialog's settings and the rules around it that are not about
// widgets: where it first opens and what a failed save says.

#include <optional>
#include <span>
#include <string>

#include "ins/CardBanks.h"
#include "platform/InputFiles.h"

inline constexpr const char* SaveDefaultExt = "ins";
inline constexpr const char* SaveFirstFileName = "Bankdump.ins";
// Display text and pattern pairs.
inline constexpr const char* SaveFilter = "Cakewalk Instrument Files (*.ins)|*.ins|All Files (*.*)|*.*";
inline constexpr const char* CakewalkCommandKey = "\\Software\\CLASSES\\Cakewalk.Document\\shell\\open\\command";

// What the save dialog remembers while the window lives.
struct TSaveDialogState {
  std::string initialFolder;  // empty until first looked up
  std::string fileName = SaveFirstFileName;
};

// The folder the dialog first opens: Cakewalk's own folder, taken from the
// command that opens its documents, up to its last backslash or colon (on
// Linux also slash; a quoted path keeps its opening quote); the program's
// folder when the key does not open.
std::string InitialSaveFolder(const std::optional<std::string>& cakewalkCommand, const std::string& programFolder);

// The warning of a failed save, with the system's reason on a line of its own.
std::string SaveFailureMessage(const std::string& path, const std::string& reason);

// The bank files of the cards, each an input file that no save may replace.
InputFiles BankInputFiles(std::span<const TCardEntry> cards);
// The window's error: "Can't save file ...", and why on a second line.
std::string OverInputFileMessage(const std::string& path, const InputFile& input);
