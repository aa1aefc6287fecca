#pragma once
// The command line of bankscriber-cli:
//   bankscriber-cli [--mode M] [--on-error skip|abort] [--raw | --banks] [-o FILE]
//                   --card NAME --bank N=PATH [--bank N=PATH ...] [--card NAME ...]

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/AweControl.h"
#include "platform/Prompt.h"

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OutputKind { Preview, Raw, Banks };

struct CommandLine {
  int mode = 0;
  std::optional<Reply> onError;  // answers every question when set
  OutputKind output = OutputKind::Preview;
  std::optional<std::string> outputFile;
  std::vector<TCardEntry> cards;
  bool help = false;
};

// UsageError with a message for the user when the arguments make no sense.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const Usage;
