// bankscriber-cli: the instrument definition of cards and banks given on the
// command line, for scripts and for users without a card.

#include <unistd.h>

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "cli/CommandLine.h"
#include "cli/ConsolePrompt.h"
#include "cards/Detection.h"
#include "ins/INSfile.h"
#include "ins/PreviewLines.h"
#include "platform/WholeFile.h"

namespace {

// The machine's cards, as the window's Banks command finds them: a failure is
// reported and leaves no cards.
std::unique_ptr<TAweControl> DetectedCards(Prompt& prompt) {
  try {
    return DetectCards(*ThisMachine(), prompt);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return std::make_unique<TAweControl>();
  }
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
  const std::string built = TINSfile(cards.Cards(), prompt).Build(line.mode);
  return line.output == OutputKind::Raw ? built : PreviewText(built);
}

std::string WhyEmpty(const CommandLine& line, const ConsolePrompt& prompt) {
  if (line.output == OutputKind::Banks) return "No cards to list";
  if (prompt.aborted) return "Aborted: no instrument definition written";
  return "Nothing to define: no bank gave a patch";
}

}  // namespace

int main(int argc, char** argv) {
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
    const std::unique_ptr<TAweControl> cards =
        line.detect ? DetectedCards(prompt) : std::make_unique<TAweControl>(line.cards);
    if (line.detect && cards->CardCount() == 0) {
      std::cerr << "No AWE32 or AWE64 card found\n";
      return 1;
    }
    const std::string text = OutputText(line, *cards, prompt);
    if (text.empty()) {
      std::cerr << WhyEmpty(line, prompt) << "\n";
      return 1;
    }
    if (!line.outputFile) {
      std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
      std::cout.flush();
      return std::cout ? 0 : 1;
    }
    const std::string failure = WriteWholeFile(*line.outputFile, text);
    if (!failure.empty()) {
      std::cerr << "Can't save file " << *line.outputFile << ": " << failure << "\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "Error: " << error.what() << "\n";
    return 1;
  }
}
