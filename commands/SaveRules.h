#pragma once
// The save dialog's settings and the rules around it that are not about
// widgets: where it first opens and what a failed save says.

#include <optional>
#include <span>
#include <string>

#include "ins/CardBanks.h"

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

// The bank file among the cards' that target is, by the file system's
// identity and not by name: a link or a second name of a bank file is that
// file. Saving there would destroy a file the text is built from.
std::optional<std::string> BankFileAt(std::span<const TCardEntry> cards, const std::string& target);
// Why a save onto that bank file is refused: "It is the bank file ...".
std::string OverBankFileReason(const std::string& bankFile);
// The window's error: "Can't save file ...", and the reason on a second line.
std::string OverBankFileMessage(const std::string& path, const std::string& bankFile);
