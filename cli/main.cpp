// bankscriber-cli: the instrument definition of cards and banks given on the
// command line, for scripts and for users without a card.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "cli/CommandLine.h"
#include "cli/ConsolePrompt.h"
#include "cards/MachineCards.h"
#include "cards/SynthDetection.h"
#include "cards/UserCards.h"
#include "commands/SaveRules.h"
#include "ins/FontPresets.h"
#include "ins/INSfile.h"
#include "ins/PreviewLines.h"
#include "platform/WholeFile.h"

namespace {

// A detection that failed and has said why.
struct DetectionFailed {};

// The cards as they are gathered, each with how its synthesizer plays it.
struct Gathered {
  std::vector<TCardEntry> cards;
  std::vector<std::optional<SynthPlay>> plays;
  std::vector<std::string> sources;

  void Add(TCardEntry card, std::optional<SynthPlay> play = std::nullopt, std::string source = {}) {
    cards.push_back(std::move(card));
    plays.push_back(std::move(play));
    sources.push_back(std::move(source));
  }
  void Add(SynthCard synth) { Add(std::move(synth.card), synth.Play(), std::move(synth.source)); }
};

// The machine's cards, as the window's Banks command finds them; a failure is
// reported here and ends the program.
void AddMachineCards(Gathered& gathered, Prompt& prompt) {
  try {
    const std::unique_ptr<TAweControl> found = DetectMachineCards(*ThisMachine(), prompt);
    for (int i = 0; i < found->CardCount(); ++i) {
      const auto& plays = found->Plays();
      gathered.Add(found->Cards()[static_cast<std::size_t>(i)],
                   static_cast<std::size_t>(i) < plays.size() ? plays[static_cast<std::size_t>(i)] : std::nullopt,
                   found->Source(i));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    throw DetectionFailed{};
  }
}

// The cards of a cards file named on the command line, which has to exist.
std::vector<TCardEntry> FileCards(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) throw UserCardsError("Can't read " + path + ": there is no such file");
  return ReadUserCardsFile(path);
}

// The cards of a synthesizer's settings file named on the command line.
void AddSynthFileCards(Gathered& gathered, const SynthFile& file) {
  switch (file.kind) {
    case SynthFile::Qsynth:
      for (SynthCard& synth : QsynthFileCards(file.path)) gathered.Add(std::move(synth));
      break;
    case SynthFile::FluidSynth: gathered.Add(FluidSynthFileCard(file.path)); break;
    case SynthFile::OmniMidi: gathered.Add(OmniMidiFileCard(file.path)); break;
  }
}

// Every card in the order of the options that name them.
std::unique_ptr<TAweControl> Inventory(const CommandLine& line, Prompt& prompt) {
  Gathered gathered;
  for (const CardSource& source : line.cards) {
    if (const auto* card = std::get_if<TCardEntry>(&source))
      gathered.Add(*card);
    else if (const auto* file = std::get_if<CardsFile>(&source))
      for (TCardEntry& card : FileCards(file->path)) gathered.Add(std::move(card));
    else if (const auto* synth = std::get_if<SynthFile>(&source))
      AddSynthFileCards(gathered, *synth);
    else
      AddMachineCards(gathered, prompt);
  }
  return std::make_unique<TAweControl>(std::move(gathered.cards), std::move(gathered.plays), std::move(gathered.sources));
}

bool Detects(const CommandLine& line) {
  return std::any_of(line.cards.begin(), line.cards.end(),
                     [](const CardSource& source) { return std::holds_alternative<DetectedCards>(source); });
}

// Questions are asked only of a user at a terminal. On Windows the null
// device counts as a terminal for isatty, so the console is asked instead.
bool InputIsTerminal() {
#ifdef _WIN32
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

std::string OutputText(const CommandLine& line, const TAweControl& cards, ConsolePrompt& prompt) {
  if (line.output == OutputKind::Banks) return cards.BanksText();
  TINSfile document(cards.Cards(), prompt);
  document.PlayAs(cards.Plays());
  const std::string built = document.Build(line.mode);
  return line.output == OutputKind::Raw ? built : PreviewText(built);
}

std::string WhyEmpty(const CommandLine& line, const ConsolePrompt& prompt) {
  if (line.output == OutputKind::Banks) return "No cards to list";
  if (prompt.aborted) return "Aborted: no instrument definition written";
  return "Nothing to define: no bank gave a patch";
}

// Writes the text to the output file, or to standard output without one;
// what went wrong goes to standard error.
int WriteOutput(const CommandLine& line, const std::string& text) {
  if (!line.outputFile) {
    const std::string failure = WriteToDescriptor(STDOUT_FILENO, text);
    if (failure.empty()) return 0;
    std::cerr << "Can't write the output: " << failure << "\n";
    return 1;
  }
  const std::string failure = WriteWholeFile(*line.outputFile, text);
  if (failure.empty()) return 0;
  std::cerr << "Can't save file " << *line.outputFile << ": " << failure << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
#ifdef _WIN32
  // The text goes out byte for byte, its CR LF line ends as they are.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  CommandLine line;
  try {
    line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "bankscriber-cli: " << error.what() << "\n" << Usage;
    return 2;
  }
  if (line.help) {
    std::cout << Usage;
    return 0;
  }

  try {
    ConsolePrompt prompt(line.onError, InputIsTerminal() ? &std::cin : nullptr, std::cerr);
    const auto cards = Inventory(line, prompt);
    if (Detects(line) && cards->CardCount() == 0) {
      std::cerr << "No AWE32 or AWE64 card found\n";
      return 1;
    }
    // Refused before anything is read or written: the text would take the
    // place of one of its own bank files.
    if (line.outputFile) {
      if (const auto bank = BankFileAt(cards->Cards(), *line.outputFile)) {
        std::cerr << "Can't save file " << *line.outputFile << ": " << OverBankFileReason(*bank) << "\n";
        return 1;
      }
    }
    if (line.output != OutputKind::Banks)
      for (const TCardEntry& card : cards->Cards())
        for (const std::string& warning : CollisionWarnings(card)) std::cerr << warning << "\n";
    const std::string text = OutputText(line, *cards, prompt);
    if (text.empty()) {
      std::cerr << WhyEmpty(line, prompt) << "\n";
      return 1;
    }
    return WriteOutput(line, text);
  } catch (const DetectionFailed&) {
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "Error: " << error.what() << "\n";
    return 1;
  }
}
