#pragma once
// The command line of bankscriber-cli (see Usage): options only, each value
// after its option or joined to it ("--mode=auto", "-ofile"), "--" ending
// them. The cards are listed in the order their options are given.

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cards/CardInventory.h"
#include "commands/SaveRules.h"
#include "ins/BankReading.h"
#include "platform/Prompt.h"

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OutputKind { Preview, Raw, Banks };

// Where cards come from: given on the command line, the machine's, or those
// of a user's cards file.
struct DetectedCards {};
struct CardsFile {
  std::string path;
};
// A software synthesizer's settings file.
struct SynthFile {
  enum Kind { Qsynth, FluidSynth, OmniMidi } kind;
  std::string path;
};
using CardSource = std::variant<TCardEntry, DetectedCards, CardsFile, SynthFile>;

struct CommandLine {
  NoteNameMode mode = NoteNameMode::DrumBanks;
  std::optional<Reply> onError;  // answers every question when set
  OutputKind output = OutputKind::Preview;
  // The file format written: --format's, else the one -o's extension names,
  // else Cakewalk's .ins.
  SaveType format = SaveType::Ins;
  std::optional<std::string> outputFile;  // nothing for standard output
  std::vector<CardSource> cards;
  bool help = false;
  bool version = false;
};

// UsageError with a one-line message for the user when the arguments make no
// sense.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help; its first line says what the program does.
extern const char* const Usage;
// What follows a usage error's message.
inline constexpr const char* TryHelp = "Try 'bankscriber-cli --help'.";
