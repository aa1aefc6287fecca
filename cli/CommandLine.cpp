#include "cli/CommandLine.h"

#include "cards/UserCards.h"
#include "base/TextCase.h"

const char* const Usage =
    "Usage: bankscriber-cli [--mode M] [--on-error skip|abort] [--format F] [--raw | --banks] [-o FILE]\n"
    "                       (--detect | --cards FILE | --card NAME [--bank N=PATH ...]\n"
    "                        | --qsynth FILE | --fluidsynth FILE | --omnimidi FILE) ...\n"
    "\n"
    "Writes the Cakewalk instrument definition of the given cards and banks.\n"
    "  --mode M         note names for: 0 or drums (drum banks only, the default),\n"
    "                   1 or auto (autodetected drums), 2 or multi (all multilayered)\n"
    "  --on-error A     answer every question about a bad bank file: skip or abort\n"
    "  --format F       ins (Cakewalk, the default), midnam (MIDI Name Document),\n"
    "                   reaper (a .reabank named by -o, note-name files beside it)\n"
    "                   or muse (MusE instrument definitions; -o NAME.idf chooses it)\n"
    "  --raw            write the text exactly as built (mixed line ends)\n"
    "  --banks          write the listing of cards and banks instead\n"
    "  -o FILE          write to FILE, replacing it only once the whole text is written\n"
    "Cards, listed in the order given; at least one is needed:\n"
    "  --detect         the machine's cards and banks\n"
    "  --cards FILE     the cards a user's cards file describes, as the window keeps them\n"
    "  --card NAME      start a card\n"
    "  --bank N=PATH    a bank file loaded at MIDI bank number N on the card started last\n"
    "  --qsynth FILE    the SoundFonts of each engine in a Qsynth settings file (Qsynth.conf)\n"
    "  --fluidsynth FILE  the SoundFonts a FluidSynth command file loads\n"
    "  --omnimidi FILE  the SoundFonts of an OmniMIDI list (.json or .omlist)\n"
    "A bank and program that two files of one card define is a warning on standard error.\n";

namespace {

TNoteNameMode ParseMode(const std::string& text) {
  if (text == "0" || text == "drums") return nmDrumBanks;
  if (text == "1" || text == "auto") return nmAutoDrums;
  if (text == "2" || text == "multi") return nmMultilayered;
  throw UsageError("Unknown mode '" + text + "': use 0, 1, 2, drums, auto or multi");
}

OutputFormat ParseFormat(const std::string& text) {
  if (text == "ins") return OutputFormat::Ins;
  if (text == "midnam") return OutputFormat::Midnam;
  if (text == "reaper") return OutputFormat::Reaper;
  if (text == "muse") return OutputFormat::Muse;
  throw UsageError("Unknown format '" + text + "': use ins, midnam, reaper or muse");
}

Reply ParseAnswer(const std::string& text) {
  if (text == "skip") return Reply::Yes;
  if (text == "abort") return Reply::Abort;
  throw UsageError("Unknown answer '" + text + "' for --on-error: use skip or abort");
}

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

TCardEntry* LastGivenCard(std::vector<CardSource>& cards) {
  for (auto source = cards.rbegin(); source != cards.rend(); ++source)
    if (auto* card = std::get_if<TCardEntry>(&*source)) return card;
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool raw = false, banks = false, formatGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError("Missing value after " + option);
      return arguments[++i];
    };
    if (option == "--help" || option == "-h") line.help = true;
    else if (option == "--mode") line.mode = ParseMode(value());
    else if (option == "--on-error") line.onError = ParseAnswer(value());
    else if (option == "--detect") line.cards.emplace_back(DetectedCards{});
    else if (option == "--cards") line.cards.push_back(CardsFile{value()});
    else if (option == "--format") line.format = ParseFormat(value()), formatGiven = true;
    else if (option == "--qsynth") line.cards.push_back(SynthFile{SynthFile::Qsynth, value()});
    else if (option == "--fluidsynth") line.cards.push_back(SynthFile{SynthFile::FluidSynth, value()});
    else if (option == "--omnimidi") line.cards.push_back(SynthFile{SynthFile::OmniMidi, value()});
    else if (option == "--raw") raw = true;
    else if (option == "--banks") banks = true;
    else if (option == "-o") line.outputFile = value();
    else if (option == "--card") line.cards.push_back(TCardEntry{CardName(value()), {}});
    else if (option == "--bank") {
      const std::string& bank = value();
      TCardEntry* card = LastGivenCard(line.cards);
      if (!card) throw UsageError("--bank " + bank + " comes before any --card");
      if (card->banks.size() == TAweCard::MaxBanks) throw UsageError("A card holds at most 256 banks");
      card->banks.push_back(ParseBank(bank));
    } else throw UsageError("Unknown option '" + option + "'");
  }
  // MusE reads only files named .idf: such an output name is that format.
  if (!formatGiven && line.outputFile && line.outputFile->size() > 4 &&
      EqualIgnoringAsciiCase(std::string_view(*line.outputFile).substr(line.outputFile->size() - 4), ".idf"))
    line.format = OutputFormat::Muse;
  if (raw && banks) throw UsageError("--raw and --banks cannot go together");
  if (line.format != OutputFormat::Ins && (raw || banks))
    throw UsageError(std::string(raw ? "--raw" : "--banks") + " goes with the ins format only");
  if (line.format == OutputFormat::Reaper && !line.outputFile && !line.help)
    throw UsageError("--format reaper writes several files: name the bank file with -o FILE");
  line.output = raw ? OutputKind::Raw : banks ? OutputKind::Banks : OutputKind::Preview;
  if (!line.help && line.cards.empty())
    throw UsageError("No card given: use --detect, --cards FILE, --card NAME --bank N=PATH, or a synthesizer's file");
  return line;
}
