// FluidSynth's command files: the SoundFonts they load, in order, and the
// bank select mode they set.

#include <algorithm>
#include <charconv>

#include "base/MessageText.h"
#include "cards/AweControl.h"
#include "cards/SynthCards.h"
#include "platform/SettingsFile.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A command line split into words as a shell splits it: quotes group words,
// a backslash outside single quotes takes the next character as it is.
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size()) return words;
    std::string word;
    while (i < line.size() && !IsSpace(line[i])) {
      const char c = line[i++];
      if (c == '\'') {
        const std::size_t close = line.find('\'', i);
        if (close == std::string_view::npos) return std::nullopt;
        word.append(line.substr(i, close - i));
        i = close + 1;
      } else if (c == '"') {
        for (;;) {
          if (i == line.size()) return std::nullopt;
          const char q = line[i++];
          if (q == '"') break;
          if (q == '\\' && i < line.size() && std::string_view("\"\\$`").find(line[i]) != std::string_view::npos) word += line[i++];
          else word += q;
        }
      } else if (c == '\\' && i < line.size()) {
        word += line[i++];
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
}

// FluidSynth reads numbers as atoi does: leading digits, else 0.
int LeadingNumber(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct Loaded {
  int id;  // FluidSynth numbers the SoundFonts it loads from 1 on
  TBankEntry bank;
};

// How deep "source" commands may nest, and how many files one card may read
// in all: FluidSynth itself follows a file that sources itself until it runs
// out of files or stack.
constexpr int MaxSourceDepth = 16;
constexpr std::size_t MaxCommandFiles = 64;

class CommandReader {
 public:
  explicit CommandReader(const ReadCommandFile& readFile) : readFile_(readFile) {}

  void Read(const SettingsText& file) {
    read_.push_back(file.fileName);
    reading_.push_back(file.fileName);
    int number = 0;
    std::string_view rest = file.text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      ++number;
      Command(line, MessageText(file.fileName) + ", line " + std::to_string(number));
    }
    reading_.pop_back();
  }

  SynthCard Card() && {
    SynthCard card;
    card.card.name = "FluidSynth";
    for (const std::string& file : read_) card.origin.source += (card.origin.source.empty() ? "" : "; ") + file;
    card.origin.files = std::move(read_);
    card.bankSelect = mode_;
    for (Loaded& font : fonts_) {
      card.card.banks.push_back(std::move(font.bank));
      card.remaps.emplace_back();
    }
    return card;
  }

 private:
  void Command(std::string_view line, const std::string& where) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') return;
    const std::optional<std::vector<std::string>> words = Words(line);
    if (!words) throw SynthSettingsError(where + ": a quote is not closed");
    const std::vector<std::string>& w = *words;
    if (w.empty()) return;
    if (w[0] == "load") Load(w, where);
    else if (w[0] == "source" && w.size() >= 2) Source(w[1], where);
    else if (w[0] == "unload" && w.size() >= 2) std::erase_if(fonts_, [id = LeadingNumber(w[1])](const Loaded& f) { return f.id == id; });
    else if (w[0] == "set" && w.size() >= 3 && w[1] == "synth.midi-bank-select") {
      const std::optional<BankSelectMode> mode = BankSelectByName(w[2]);
      if (!mode) throw SynthSettingsError(where + ": unknown bank select mode '" + MessageText(w[2]) + "'");
      mode_ = *mode;
    }
    // Every other command changes nothing that is named here.
  }

  void Load(const std::vector<std::string>& w, const std::string& where) {
    if (w.size() < 2 || w[1].empty()) throw SynthSettingsError(where + ": load without a SoundFont file");
    if (fonts_.size() == TAweCard::MaxBanks) throw SynthSettingsError(where + ": more than 256 SoundFonts loaded");
    // load FILE [reset] [bankofs]
    const int offset = w.size() >= 4 ? LeadingNumber(w[3]) : 0;
    fonts_.push_back({++lastId_, {offset, w[1]}});
  }

  // "source FILE" reads another command file where it stands. FluidSynth
  // opens it as it is named, a relative name from its current folder, and
  // passes over one that cannot be opened.
  void Source(const std::string& path, const std::string& where) {
    if (std::find(reading_.begin(), reading_.end(), path) != reading_.end())
      throw SynthSettingsError(where + ": source " + MessageText(path) + " reads a file that is reading it");
    if (reading_.size() == MaxSourceDepth)
      throw SynthSettingsError(where + ": source " + MessageText(path) + " nests more than 16 files deep");
    if (read_.size() == MaxCommandFiles) throw SynthSettingsError(where + ": more than 64 command files read");
    std::optional<std::string> text = readFile_(path);
    if (text) Read({path, std::move(*text)});
  }

  const ReadCommandFile& readFile_;
  std::vector<std::string> read_;     // every file read, in order
  std::vector<std::string> reading_;  // the files being read, each sourced by the one before
  std::vector<Loaded> fonts_;
  int lastId_ = 0;
  BankSelectMode mode_ = BankSelectMode::Gs;  // FluidSynth's default
};

}  // namespace

SynthCard ParseFluidSynthCommands(const std::vector<SettingsText>& files, const ReadCommandFile& readFile) {
  CommandReader reader(readFile);
  for (const SettingsText& file : files) reader.Read(file);
  return std::move(reader).Card();
}
