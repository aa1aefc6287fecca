/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with a message for the
 * user. ParseCommandLine goes through the arguments once from left to right: it splits off a
 * joined value, checks the option's name, then stores the result, with small parsers turning value
 * texts into modes, formats, answers and banks. Order matters for the card sources, which are kept
 * as given, and for --bank, which needs an earlier --card. What depends on several options, such
 * as the output format, is settled after the loop, so those options may come in any order.
 */
#include "cli/CommandLine.h"

#include <iterator>

#include "cards/UserCards.h"

// The formats are written out by hand here, while ParseFormat takes them from SaveTypeNames, so a
// format added there has to be added to this text too.
const char* const Usage =
    "Writes the patch and note names of cards and synthesizers as .ins, .midnam, .reabank or .idf files.\n"
    "\n"
    "Usage: bankscriber-cli [--mode M] [--on-error skip|abort] [--format F] [--any-extension]\n"
    "                       [--raw | --banks] [-o FILE]\n"
    "                       (--detect | --cards FILE | --card NAME [--bank N=PATH ...]\n"
    "                        | --qsynth FILE | --fluidsynth FILE | --omnimidi FILE) ...\n"
    "       bankscriber-cli --help | --version\n"
    "\n"
    "  --mode M         note names for: 0 or drums (drum banks only, the default),\n"
    "                   1 or auto (autodetected drums), 2 or multi (all multilayered)\n"
    "  --on-error A     answer every question about a bad bank file: skip or abort\n"
    "  --format F       ins (Cakewalk), midnam (MIDI Name Document), reaper (a .reabank\n"
    "                   named by -o, note-name files beside it) or muse (MusE instrument\n"
    "                   definitions); without it the extension of -o FILE (.ins, .midnam,\n"
    "                   .reabank, .idf) chooses, else ins\n"
    "  --any-extension  write --format F (or --raw, --banks) to -o FILE even when FILE's\n"
    "                   extension names another format\n"
    "  --raw            write the text exactly as built (mixed line ends)\n"
    "  --banks          write the listing of cards and banks instead\n"
    "  -o FILE          write to FILE, replacing it only once the whole text is written;\n"
    "                   - is standard output, the default\n"
    "  --help, --version  this text, or the program's version\n"
    "Cards, listed in the order given; at least one is needed:\n"
    "  --detect         the machine's cards: AWE cards, synthesizers, then your own cards\n"
    "                   from the window's cards file (BANKSCRIBER_CARDS=/nonexistent leaves\n"
    "                   them out)\n"
    "  --cards FILE     the cards a user's cards file describes, as the window keeps them\n"
    "  --card NAME      start a card\n"
    "  --bank N=PATH    a bank file loaded at MIDI bank number N on the card started last\n"
    "  --qsynth FILE    the SoundFonts of each engine in a Qsynth settings file (Qsynth.conf)\n"
    "  --fluidsynth FILE  the SoundFonts a FluidSynth command file loads\n"
    "  --omnimidi FILE  the SoundFonts of an OmniMIDI list (.json or .omlist)\n"
    "An option's value may also follow it as --option=VALUE (-oFILE); -- ends the options.\n"
    "A bank and program that two files of one card define is a warning on standard error.\n";

namespace {

NoteNameMode ParseMode(const std::string& text) {
  if (text == "0" || text == "drums") return NoteNameMode::DrumBanks;
  if (text == "1" || text == "auto") return NoteNameMode::AutoDrums;
  if (text == "2" || text == "multi") return NoteNameMode::Multilayered;
  throw UsageError("Unknown mode '" + text + "': use 0, 1, 2, drums, auto or multi");
}

SaveType ParseFormat(const std::string& text) {
  for (const SaveTypeName& name : SaveTypeNames)
    if (text == name.format) return name.type;
  // "ins, midnam or reaper"
  std::string known;
  const std::size_t count = std::size(SaveTypeNames);
  // The test for the first name comes before the one for the last, so a table of one name gets no
  // " or " in front of it.
  for (std::size_t i = 0; i < count; ++i)
    known += std::string(i == 0 ? "" : i + 1 == count ? " or " : ", ") + SaveTypeNames[i].format;
  throw UsageError("Unknown format '" + text + "': use " + known);
}

Reply ParseAnswer(const std::string& text) {
  // Skipping is Reply::Yes because the prompt's question is whether to skip the file; see
  // ConsolePrompt::AskYesAbort.
  if (text == "skip") return Reply::Yes;
  if (text == "abort") return Reply::Abort;
  throw UsageError("Unknown answer '" + text + "' for --on-error: use skip or abort");
}

// Unlike the cards file, nothing is trimmed: "3 =x.sf2" is refused for the blank after 3, and "3=
// x.sf2" keeps the blank in the path. With "=x.sf2" the empty number is what gets reported.
TBankEntry ParseBank(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 == text.size())
    throw UsageError("Bad bank '" + text + "': expected N=PATH");
  const std::string_view number = std::string_view(text).substr(0, equals);
  const std::optional<std::int32_t> parsed = ParseBankNumber(number);
  if (!parsed) throw UsageError(BadBankNumberMessage(number));
  return {*parsed, text.substr(equals + 1)};
}

// A card needs a name here as in the cards file and the window.
const std::string& CardName(const std::string& name) {
  if (name.empty()) throw UsageError(WhyNameCannotBeKept(name));
  return name;
}

// Searches from the end past sources of other kinds, so in "--card A --detect --bank 1=x.sf2" the
// bank goes to A. The pointer holds only until the vector next grows.
TCardEntry* LastGivenCard(std::vector<CardSource>& cards) {
  for (auto source = cards.rbegin(); source != cards.rend(); ++source)
    if (auto* card = std::get_if<TCardEntry>(&*source)) return card;
  return nullptr;
}

// The options that take a value; every other option takes none.
bool TakesValue(const std::string& option) {
  // A name listed here or in IsOption also needs its branch in ParseCommandLine, whose last else
  // takes whatever is left as --bank.
  for (const char* name : {"--mode", "--on-error", "--format", "--cards", "--card", "--bank", "--qsynth",
                           "--fluidsynth", "--omnimidi", "-o"})
    if (option == name) return true;
  return false;
}

bool IsOption(const std::string& option) {
  for (const char* name : {"--help", "-h", "--version", "--detect", "--raw", "--banks", "--any-extension"})
    if (option == name) return true;
  return TakesValue(option);
}

// The format the run writes: the one asked for, else the one the output
// file's name chooses. A name that chooses another format than the one asked
// for is refused unless the user insists.
SaveType OutputFormatOf(const CommandLine& line, std::optional<SaveType> asked, const char* textOption,
                        bool anyExtension) {
  if (!line.outputFile) return asked.value_or(SaveType::Ins);
  const std::optional<SaveType> named = SaveTypeOfName(*line.outputFile);
  if (!named) return asked.value_or(SaveType::Ins);
  // --raw and --banks write ins text, so they count as asking for ins. This has to come before the
  // next line: otherwise "--raw -o x.midnam" would quietly take the format of the name instead of
  // being refused.
  if (textOption && !asked) asked = SaveType::Ins;
  // Without a format asked for, the file's name decides, and --any-extension changes nothing.
  if (!asked) return *named;
  if (*named != *asked && !anyExtension)
    throw UsageError(*line.outputFile + " names a " + SaveTypeFormat(*named) + " file, but " +
                     (textOption ? std::string(textOption) : "--format " + std::string(SaveTypeFormat(*asked))) +
                     " writes " + SaveTypeFormat(*asked) + ": rename it, or add --any-extension");
  return *asked;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool raw = false, banks = false, anyExtension = false;
  // Stays empty until --format is seen, so that a format asked for can be told from the default
  // once -o is known. When --format is repeated, the last one counts.
  std::optional<SaveType> format;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      // No argument has a meaning without an option, so -- may only come last.
      if (i + 1 < arguments.size()) throw UsageError("Unexpected argument '" + arguments[i + 1] + "' after --");
      break;
    }
    // The option's name, and its value when it is joined to it.
    std::string option = argument;
    std::optional<std::string> joined;
    // Only the first = splits, so "--bank=3=x.sf2" has the value "3=x.sf2". "--mode=" joins an
    // empty value and does not reach for the next argument. With a single dash the = belongs to
    // the value: "-o=x" names the file "=x".
    if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
      option = argument.substr(0, equals);
      joined = argument.substr(equals + 1);
    } else if (argument.starts_with("-o") && argument.size() > 2) {
      option = "-o";
      joined = argument.substr(2);
    }
    // A lone - means standard output only as the value of -o, which value() reads; standing by
    // itself it is refused here, as is an empty argument.
    if (!argument.starts_with("-") || argument == "-")
      throw UsageError("Unexpected argument '" + argument + "': every card and file is given by an option");
    if (!IsOption(option)) throw UsageError("Unknown option '" + option + "'");
    if (joined && !TakesValue(option)) throw UsageError("Option " + option + " takes no value");
    // Call it at most once for an option: without a joined value it moves i on to the next
    // argument. That argument is taken whatever it looks like, so "--mode --raw" fails with
    // "--raw" as an unknown mode.
    auto value = [&]() -> const std::string& {
      if (joined) return *joined;
      if (i + 1 >= arguments.size()) throw UsageError("Missing value after " + option);
      return arguments[++i];
    };
    if (option == "--help" || option == "-h") line.help = true;
    else if (option == "--version") line.version = true;
    else if (option == "--mode") line.mode = ParseMode(value());
    else if (option == "--on-error") line.onError = ParseAnswer(value());
    else if (option == "--detect") line.cards.emplace_back(DetectedCards{});
    else if (option == "--cards") line.cards.push_back(CardsFile{value()});
    else if (option == "--format") format = ParseFormat(value());
    else if (option == "--any-extension") anyExtension = true;
    else if (option == "--qsynth") line.cards.push_back(SynthFile{SynthFile::Qsynth, value()});
    else if (option == "--fluidsynth") line.cards.push_back(SynthFile{SynthFile::FluidSynth, value()});
    else if (option == "--omnimidi") line.cards.push_back(SynthFile{SynthFile::OmniMidi, value()});
    else if (option == "--raw") raw = true;
    else if (option == "--banks") banks = true;
    else if (option == "-o") {
      const std::string& file = value();
      if (file.empty()) throw UsageError("-o needs a file name, or - for standard output");
      // Standard output is kept as no file at all, so "-o -" also undoes an earlier -o FILE.
      line.outputFile = file == "-" ? std::nullopt : std::optional<std::string>(file);
    } else if (option == "--card") line.cards.push_back(TCardEntry{CardName(value()), {}});
    else {
      // IsOption has let the name through and the branches above have taken the others, so this is
      // --bank.
      const std::string& bank = value();
      TCardEntry* card = LastGivenCard(line.cards);
      if (!card) throw UsageError("--bank " + bank + " comes before any --card");
      if (card->banks.size() == MaxCardBanks) throw UsageError("A card holds at most 256 banks");
      card->banks.push_back(ParseBank(bank));
    }
  }
  // Returns before the checks below, so --help needs no card. Mistakes found in the loop are still
  // thrown, as with "--help --mode x".
  if (line.help || line.version) return line;
  if (raw && banks) throw UsageError("--raw and --banks cannot go together");
  // Covers a format given by --format; one that comes from the file's name is compared in
  // OutputFormatOf.
  if (format && *format != SaveType::Ins && (raw || banks))
    throw UsageError(std::string(raw ? "--raw" : "--banks") + " goes with the ins format only");
  line.format = OutputFormatOf(line, format, raw ? "--raw" : banks ? "--banks" : nullptr, anyExtension);
  // Can only be tested once the format is settled. OutputFiles in cli/main.cpp reads outputFile
  // for this format without looking whether it is set, and "-o -" leaves it unset.
  if (line.format == SaveType::Reaper && !line.outputFile)
    throw UsageError("--format reaper writes several files: name the bank file with -o FILE");
  line.output = raw ? OutputKind::Raw : banks ? OutputKind::Banks : OutputKind::Preview;
  // Counts the sources given, not the cards they yield: a --detect that finds nothing passes here
  // and is dealt with in main.
  if (line.cards.empty())
    throw UsageError("No card given: use --detect, --cards FILE, --card NAME --bank N=PATH, or a synthesizer's file");
  return line;
}
