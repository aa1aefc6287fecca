// FluidSynth's command files: the SoundFonts they load, in order, and the
// bank select mode they set.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/MessageText.h"
#include "cards/CardInventory.h"
#include "cards/SynthCards.h"
#include "platform/SettingsFile.h"

namespace {

// FluidSynth splits a line into words as GLib's g_shell_parse_argv does:
// spaces and tabs part words, quotes group them, a backslash outside single
// quotes takes the next character as it is, and a '#' that starts the line
// or follows a space begins a comment. Nothing when a quote is left open or
// the line ends in a backslash: FluidSynth runs no command then.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size() || (line[i] == '#' && (i == 0 || line[i - 1] == ' '))) return words;
    std::string word;
    while (i < line.size() && !IsBlank(line[i])) {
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
      } else if (c == '\\') {
        if (i == line.size()) return std::nullopt;
        word += line[i++];
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
}

// FluidSynth reads numbers with atoi: blanks, a sign and digits, the value
// taken as strtol takes it (held at the range of a long) and then cut to an
// int, so that 4294967297 is 1 where a long has 64 bits.
int Atoi(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  constexpr std::int64_t LongMax = std::numeric_limits<long>::max();  // 32 bits on Windows
  const std::uint64_t limit = static_cast<std::uint64_t>(LongMax) + (negative ? 1 : 0);
  std::uint64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
  return static_cast<int>(static_cast<std::uint32_t>(bits));
}

// "unload" takes only a word of digits, signs and points, as FluidSynth's
// fluid_is_number has it.
bool IsNumberWord(std::string_view word) {
  return word.find_first_not_of("0123456789+-.") == std::string_view::npos;
}

// FluidSynth reads a command file line by line into a buffer of 1024
// bytes: a line of 1023 bytes or more ends the file there.
constexpr std::size_t MaxLineBytes = 1022;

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
  explicit CommandReader(const FluidSynthMachine& machine) : machine_(machine) {}

  // Lines end at line feeds only: FluidSynth drops every CR, so that a file
  // with CR line ends is one long line to it.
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
      if (line.size() > MaxLineBytes) break;
      std::string command(line);
      std::erase(command, '\r');
      Command(command, MessageText(file.fileName) + ", line " + std::to_string(number));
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
    const std::optional<std::vector<std::string>> words = Words(line);
    if (!words) throw SynthSettingsError(where + ": a quote is not closed, or the line ends in a backslash");
    const std::vector<std::string>& w = *words;
    if (w.empty()) return;
    if (w[0] == "load") Load(w, where);
    else if (w[0] == "source" && w.size() >= 2) Source(w[1], where);
    else if (w[0] == "unload" && w.size() >= 2 && IsNumberWord(w[1]))
      std::erase_if(fonts_, [id = Atoi(w[1])](const Loaded& f) { return f.id == id; });
    else if (w[0] == "set" && w.size() >= 3 && w[1] == "synth.midi-bank-select") {
      const std::optional<BankSelectMode> mode = BankSelectByName(w[2]);
      if (!mode) throw SynthSettingsError(where + ": unknown bank select mode '" + MessageText(w[2]) + "'");
      mode_ = *mode;
    }
    // Every other command changes nothing that is named here.
  }

  void Load(const std::vector<std::string>& w, const std::string& where) {
    if (w.size() < 2 || w[1].empty()) throw SynthSettingsError(where + ": load without a SoundFont file");
    // load FILE [reset] [bankofs]: FluidSynth takes the offset only when all
    // three are given, and expands "~/" (not on Windows).
    const std::string path = !machine_.home.empty() && w[1].starts_with("~/") ? machine_.home + w[1].substr(1) : w[1];
    if (machine_.loads && !machine_.loads(path)) return;
    if (fonts_.size() == MaxCardBanks) throw SynthSettingsError(where + ": more than 256 SoundFonts loaded");
    const int offset = w.size() == 4 ? Atoi(w[3]) : 0;
    fonts_.push_back({++lastId_, {offset, path}});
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
    std::optional<std::string> text = machine_.readFile(path);
    if (text) Read({path, std::move(*text)});
  }

  const FluidSynthMachine& machine_;
  std::vector<std::string> read_;     // every file read, in order
  std::vector<std::string> reading_;  // the files being read, each sourced by the one before
  std::vector<Loaded> fonts_;
  int lastId_ = 0;
  BankSelectMode mode_ = BankSelectMode::Gs;  // FluidSynth's default
};

}  // namespace

SynthCard ParseFluidSynthCommands(const std::vector<SettingsText>& files, const FluidSynthMachine& machine) {
  CommandReader reader(machine);
  for (const SettingsText& file : files) reader.Read(file);
  return std::move(reader).Card();
}
