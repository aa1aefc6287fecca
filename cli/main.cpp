// bankscriber-cli: the instrument definition of cards and banks given on the
// command line, for scripts and for users without a card.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/ConsolePrompt.h"
#include "cards/MachineCards.h"
#include "cards/SynthDetection.h"
#include "cards/UserCards.h"
#include "commands/Inventory.h"
#include "commands/MainCommands.h"
#include "commands/SaveRules.h"
#include "ins/ProgramVersion.h"
#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "ins/MidnamText.h"
#include "ins/MuseText.h"
#include "ins/ReaperText.h"
#include "platform/FileNames.h"
#include "platform/PathStatus.h"
#include "platform/ProgramArguments.h"
#include "platform/StandardStreams.h"
#include "platform/WholeFile.h"

namespace {

// A message on standard error, in the program's name.
void Say(const std::string& line) { WriteText(stderr, MessagePrefix + line + "\n"); }

// A detection that failed and has said why.
struct DetectionFailed {};

// The machine's cards, as the window's Banks command finds them: the AWE
// cards, the synthesizers, then the user's own. A failure of the detection is
// reported here and ends the program; a cards file that cannot be read leaves
// the user's cards out, as in the window.
void AddMachineCards(CardInventory& cards, Prompt& prompt) {
  std::unique_ptr<CardInventory> found;
  try {
    found = DetectMachineCards(*ThisMachine(), prompt);
  } catch (const std::exception& error) {
    Say(error.what());
    throw DetectionFailed{};
  }
  std::vector<TCardEntry> own;
  try {
    own = ReadUserCardsFile(MachineCardFiles().userCards);
  } catch (const UserCardsError& error) {
    Say(std::string(error.what()) + "; your own cards are left out");
  }
  cards.Add(std::move(*MachineInventory(std::move(*found), std::move(own))));
}

// When --detect found nothing and no other option gave a card: what was
// looked for and where, and the ways on.
void SayNothingFound() {
  const LookedFor looked = WhatWasLookedFor(*ThisMachine(), UserCardsPath());
  for (std::size_t i = 0; i < looked.lines.size(); ++i) {
    if (i == 0) Say(looked.lines[i]);
    else WriteText(stderr, looked.lines[i] + "\n");
  }
  WriteText(stderr,
            "Add bank files in the window (drop .sf2, .sbk or .sf3 files on it, or right-click: Add bank\n"
            "files...), or name them here: --card NAME --bank N=PATH\n");
}

// Why a cards file named on the command line, which has to exist, cannot be
// read: "there is no such file" when it is missing, else the system's reason;
// empty when it is there.
std::string WhyNotThere(const std::string& path) {
  const PathStatus status = StatusOf(path);
  if (status.kind == PathStatus::Kind::Missing) return "there is no such file";
  return status.kind == PathStatus::Kind::Unknown ? status.reason : std::string();
}

std::vector<TCardEntry> FileCards(const std::string& path) {
  if (const std::string why = WhyNotThere(path); !why.empty()) throw UserCardsError("Can't read " + path + ": " + why);
  return ReadUserCardsFile(path);
}

// The cards of a synthesizer's settings file named on the command line.
void AddSynthFileCards(CardInventory& cards, const SynthFile& file) {
  switch (file.kind) {
    case SynthFile::Qsynth:
      for (SynthCard& synth : QsynthFileCards(file.path)) cards.Add(std::move(synth).Record());
      break;
    case SynthFile::FluidSynth: cards.Add(FluidSynthFileCard(file.path).Record()); break;
    case SynthFile::OmniMidi: cards.Add(OmniMidiFileCard(file.path).Record()); break;
  }
}

// Every card in the order of the options that name them.
CardInventory Inventory(const CommandLine& line, Prompt& prompt) {
  CardInventory cards;
  for (const CardSource& source : line.cards) {
    if (const auto* card = std::get_if<TCardEntry>(&source))
      cards.Add(Card{*card});
    else if (const auto* file = std::get_if<CardsFile>(&source))
      for (TCardEntry& card : FileCards(file->path)) cards.Add(Card{std::move(card)});
    else if (const auto* synth = std::get_if<SynthFile>(&source))
      AddSynthFileCards(cards, *synth);
    else
      AddMachineCards(cards, prompt);
  }
  return cards;
}

bool Detects(const CommandLine& line) {
  return std::any_of(line.cards.begin(), line.cards.end(),
                     [](const CardSource& source) { return std::holds_alternative<DetectedCards>(source); });
}

// Every file the text or listing is made from, each with what it is: the
// bank files, the synthesizers' settings files, the files detection reads,
// and the cards and settings files named on the command line.
InputFiles RunInputFiles(const CommandLine& line, const CardInventory& cards) {
  InputFiles inputs = InventoryInputFiles(cards, Detects(line) ? MachineCardFiles() : CardFiles{});
  for (const CardSource& source : line.cards) {
    if (const auto* file = std::get_if<CardsFile>(&source)) inputs.push_back({file->path, CardsFileKind});
    if (const auto* file = std::get_if<SynthFile>(&source)) inputs.push_back({file->path, SynthSettingsFileKind});
  }
  return inputs;
}

// The files to write, the first one to the output; nothing when the text is
// empty. REAPER's note-name files are named to go beside the bank file.
// A list of one file, its text moved in: a list built from braces would copy it.
std::vector<NamedText> OneFile(std::string text) {
  std::vector<NamedText> files(1);
  files.front().text = std::move(text);
  return files;
}

std::vector<NamedText> OutputFiles(const CommandLine& line, const CardInventory& cards, ConsolePrompt& prompt) {
  if (line.output == OutputKind::Banks) return OneFile(cards.BanksText());
  DocumentBuilder builder(cards.Cards(), prompt);
  std::optional<InstrumentDocument> document = builder.BuildDocument(line.mode);
  if (!document) return {};
  if (line.format == SaveType::Ins)
    return OneFile(
        InsText(std::move(*document), line.output == OutputKind::Raw ? InsLineEnds::AsBuilt : InsLineEnds::Saved));
  if (line.format == SaveType::Midnam) return OneFile(MidnamText(*document));
  if (line.format == SaveType::Muse) return OneFile(MuseText(*document));
  std::vector<NamedText> files = ReaperFiles(*document, *line.outputFile);
  // Bank files alone: say so, and where kits may be found.
  if (std::all_of(files.begin(), files.end(), [](const NamedText& file) { return file.fileName.ends_with(".reabank"); }))
    Say(line.mode == NoteNameMode::DrumBanks
            ? "No note names were written: the drum bank holds no drum kit; --mode auto finds kits in other banks"
            : "No note names were written: no preset lays out its keys in this mode");
  for (NamedText& file : files) file.fileName = std::string(PathPart(*line.outputFile)) + file.fileName;
  files.front().fileName.clear();
  return files;
}

// A file beside the output that would take the place of a file the text is
// made from.
std::optional<std::string> OverInputFile(const std::vector<NamedText>& files, const InputFiles& inputs) {
  for (std::size_t i = 1; i < files.size(); ++i)
    if (const auto input = InputFileAt(inputs, files[i].fileName))
      return "Can't save file " + files[i].fileName + ": " + OverInputFileReason(*input);
  return std::nullopt;
}

std::string WhyEmpty(const CommandLine& line, const CardInventory& cards, const ConsolePrompt& prompt) {
  if (line.output == OutputKind::Banks) return "No cards to list";
  if (prompt.aborted) return "Aborted: no instrument definition written";
  return NothingToDefineText(cards);
}

// Writes the text to the output file, or to standard output without one;
// what went wrong goes to standard error.
int WriteOutput(const CommandLine& line, const std::string& text, const InputFiles& inputs) {
  if (!line.outputFile) {
    const std::string failure = WriteToDescriptor(STDOUT_FILENO, text);
    if (failure.empty()) return 0;
    Say("Can't write the output: " + failure);
    return 1;
  }
  const std::string failure = WriteWholeFile(*line.outputFile, text, inputs);
  if (failure.empty()) return 0;
  Say("Can't save file " + *line.outputFile + ": " + failure);
  return 1;
}

// The output, with REAPER's note-name files written before it (see
// WriteFileSet); what went wrong, and what was written then, go to standard
// error.
int WriteFiles(const CommandLine& line, const std::vector<NamedText>& files, const InputFiles& inputs) {
  if (files.size() == 1 || !line.outputFile) return WriteOutput(line, files.front().text, inputs);
  std::vector<FileToWrite> beside;
  beside.reserve(files.size() - 1);
  for (std::size_t i = 1; i < files.size(); ++i) beside.push_back({files[i].fileName, files[i].text});
  const FileSetResult result = WriteFileSet({*line.outputFile, files.front().text}, beside, inputs);
  if (!result.failure.empty()) Say("Can't save file " + result.failedPath + ": " + result.failure);
  if (const std::string note = FileSetNote(result, *line.outputFile); !note.empty()) Say(note);
  return result.failure.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  SetBinaryOutput();
  CommandLine line;
  try {
    line = ParseCommandLine(ProgramArguments(argc, argv));
  } catch (const UsageError& error) {
    Say(error.what());
    WriteText(stderr, std::string(TryHelp) + "\n");
    return 2;
  }
  if (line.help || line.version) {
    std::fputs(line.help ? Usage : "bankscriber-cli " BANKSCRIBER_VERSION "\n", stdout);
    return 0;
  }

  try {
    // Questions are asked only of a user at a terminal.
    ConsolePrompt prompt(line.onError, InputIsTerminal() ? stdin : nullptr, stderr);
    const CardInventory cards = Inventory(line, prompt);
    if (Detects(line) && cards.CardCount() == 0) {
      SayNothingFound();
      return 1;
    }
    // Refused before the build, and checked again on the file written: the
    // text would take the place of a file it is made from.
    const InputFiles inputs = RunInputFiles(line, cards);
    if (line.outputFile) {
      if (const auto input = InputFileAt(inputs, *line.outputFile)) {
        Say("Can't save file " + *line.outputFile + ": " + OverInputFileReason(*input));
        return 1;
      }
    }
    if (line.output != OutputKind::Banks)
      for (const std::vector<std::string>& card : InventoryWarnings(cards))
        for (const std::string& warning : card) Say(warning);
    const std::vector<NamedText> files = OutputFiles(line, cards, prompt);
    if (files.empty() || files.front().text.empty()) {
      // One message a line.
      const std::string why = WhyEmpty(line, cards, prompt);
      for (std::size_t start = 0, end; start < why.size(); start = end + 1) {
        end = std::min(why.find('\n', start), why.size());
        Say(why.substr(start, end - start));
      }
      return 1;
    }
    if (const auto refused = OverInputFile(files, inputs)) {
      Say(*refused);
      return 1;
    }
    return WriteFiles(line, files, inputs);
  } catch (const DetectionFailed&) {
    return 1;
  } catch (const std::exception& error) {
    Say(error.what());
    return 1;
  }
}
