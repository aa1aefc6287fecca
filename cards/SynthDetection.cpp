/*
 * Collects synthesizer cards from the places where the programs keep their settings, or from one
 * file named by the user. FindSynthCards runs each source as a guarded step that adds to one
 * shared SynthSearch, so an exception in one becomes a message and the next still runs. OmniMIDI's
 * engine setting has to be read before its lists, because the engine is passed to their parsers.
 * DetectSynthCards runs that search for the machine and shows its errors, while the FileCard
 * functions let exceptions reach their caller.
 */
#include "cards/SynthDetection.h"

#include "base/MessageText.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SettingsFile.h"

namespace {

std::string Required(const std::string& path) {
  std::optional<std::string> text = ReadSettingsFile(path);
  if (!text) throw SettingsFileError("Can't read " + MessageText(path) + ": there is no such file");
  return std::move(*text);
}

bool LooksLikeJson(std::string_view text) {
  // The bytes of a UTF-8 byte order mark are skipped along with the blanks. Text without a "{"
  // after them, empty text included, is taken for the older list.
  const std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != std::string_view::npos && text[first] == '{';
}

SynthCard OmniMidiCard(const std::string& path, std::string_view text, OmniMidiEngine engine = OmniMidiEngine::Bassmidi) {
  return LooksLikeJson(text) ? ParseOmniMidiJson(text, path, "OmniMIDI A", engine)
                             : ParseOmniMidiList(text, path, "OmniMIDI A", engine);
}

}  // namespace

SynthSearch FindSynthCards(const SynthPlaces& places) {
  SynthSearch search;
  // Every file looked at is kept, before it is read: one that gives no card
  // or an error is still the user's settings.
  const ReadCommandFile read = [&search](const std::string& path) {
    search.read.push_back(path);
    return ReadSettingsFile(path);
  };
  auto guarded = [&search](auto step) {
    try {
      step();
    } catch (const std::exception& error) {
      search.errors.push_back(error.what());
    }
  };
  for (const std::string& path : places.qsynth) {
    guarded([&] {
      // The parser returns its whole vector before the first card is added, so a file that throws
      // leaves no partial set of engines behind.
      if (const std::optional<std::string> text = read(path))
        for (SynthCard& card : ParseQsynthSettings(*text, path)) search.cards.push_back(std::move(card));
    });
  }
  if (places.qsynthRegistry) {
    guarded([&] {
      for (SynthCard& card : QsynthRegistryCards(*places.qsynthRegistry, QsynthRegistryName)) search.cards.push_back(std::move(card));
    });
  }
  guarded([&] {
    // The places are tried from the last to the first, and the first that yields a text ends the
    // loop. If reading one throws, the step ends there and no other is tried.
    std::vector<SettingsText> files;
    // FluidSynth reads the user's command file, or the system's when the
    // user has none: never both.
    for (auto path = places.fluidSynth.rbegin(); path != places.fluidSynth.rend() && files.empty(); ++path)
      if (std::optional<std::string> text = read(*path)) files.push_back({*path, std::move(*text)});
    // Handing over the recording read puts files named by "source" into search.read as well.
    SynthCard card = ParseFluidSynthCommands(files, {read, FluidSynthLoads, places.home});
    if (!card.card.banks.empty()) search.cards.push_back(std::move(card));
  });
  // A settings file that cannot be read is reported; the list is then
  // named as BASSMIDI, the default engine, plays it.
  OmniMidiEngine engine = OmniMidiEngine::Bassmidi;
  std::string engineFile;
  if (!places.omniMidiSettings.empty()) {
    guarded([&] {
      if (const std::optional<std::string> text = read(places.omniMidiSettings)) {
        // Set before parsing, so a settings file that was read but makes no sense is still listed
        // among the files of the OmniMIDI card.
        engineFile = places.omniMidiSettings;
        engine = ParseOmniMidiEngine(*text, engineFile);
      }
    });
  }
  guarded([&] {
    for (const std::string& path : places.omniMidi) {
      if (const std::optional<std::string> text = read(path)) {
        SynthCard card = OmniMidiCard(path, *text, engine);
        if (!engineFile.empty()) card.origin.files.push_back(engineFile);
        search.cards.push_back(std::move(card));
        // This is reached only after a successful parse, but a list that throws also ends the
        // step, so the older list does not replace a broken newer one.
        return;  // the newer list stands in for the older
      }
    }
  });
  return search;
}

std::vector<SynthCard> QsynthFileCards(const std::string& path) { return ParseQsynthSettings(Required(path), path); }

SynthCard FluidSynthFileCard(const std::string& path) {
  // Unlike the search, this returns the card even when it has no banks, and it keeps no record of
  // the files read.
  return ParseFluidSynthCommands({{path, Required(path)}}, {ReadSettingsFile, FluidSynthLoads, FluidSynthHome()});
}

bool FluidSynthLoads(const std::string& path) {
  const std::unique_ptr<ReadOnlyFile> file = DiskFiles().Open(path);
  char head[12];
  // The 12 bytes are the start of a RIFF file: "RIFF", four bytes of size that are not looked at,
  // and the four-character form, which is why "DLS " ends in a blank.
  if (!file || !file->ReadAt(0, head, sizeof head)) return false;
  const std::string_view form(head + 8, 4);
  return std::string_view(head, 4) == "RIFF" && (form == "sfbk" || form == "DLS ");
}

// No engine is passed, so the list is read by BASSMIDI's rules whatever OmniMIDI's own settings
// say.
SynthCard OmniMidiFileCard(const std::string& path) { return OmniMidiCard(path, Required(path)); }

SynthSearch DetectSynthCards(Machine& machine, Prompt& prompt) {
  SynthSearch found = FindSynthCards(MachineSynthPlaces(machine));
  for (const std::string& error : found.errors) prompt.ShowError(error);
  return found;
}
