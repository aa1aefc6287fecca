#pragma once
// The command line of bankscriber-cli:
//   bankscriber-cli [--mode M] [--on-error skip|abort] [--format F] [--raw | --banks] [-o FILE]
//                   (--detect | --cards FILE | --card NAME [--bank N=PATH ...]
//                    | --qsynth FILE | --fluidsynth FILE | --omnimidi FILE) ...
// The cards are listed in the order their options are given.

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cards/AweControl.h"
#include "ins/BankReading.h"
#include "platform/Prompt.h"

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OutputKind { Preview, Raw, Banks };

// The file format written: Cakewalk .ins, MIDI Name Document, REAPER's bank
// file with its note-name files, or MusE's instrument definitions.
enum class OutputFormat { Ins, Midnam, Reaper, Muse };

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
  TNoteNameMode mode = nmDrumBanks;
  std::optional<Reply> onError;  // answers every question when set
  OutputKind output = OutputKind::Preview;
  OutputFormat format = OutputFormat::Ins;
  std::optional<std::string> outputFile;
  std::vector<CardSource> cards;
  bool help = false;
};

// UsageError with a message for the user when the arguments make no sense.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const Usage;
