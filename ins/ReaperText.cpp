#include "ins/ReaperText.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>

#include "base/TextCase.h"
#include "ins/ForeignText.h"
#include "ins/ProgramVersion.h"
#include "ins/UniqueNames.h"
#include "platform/FileNames.h"

namespace {

// Windows takes a device name with an extension for the device too, so only the part before the
// first dot counts: "com7.old.txt" gives "COM7" and matches, while "COM10" has five characters and
// does not.
bool IsDeviceName(std::string_view name) {
  const std::string stem = UpperAscii(name.substr(0, name.find('.')));
  static constexpr std::array<std::string_view, 4> Plain{"CON", "PRN", "AUX", "NUL"};
  if (std::find(Plain.begin(), Plain.end(), stem) != Plain.end()) return true;
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}

// A note-name file: a comment, then a line per key.
std::string NoteFile(const NameSectionView& section) {
  std::string text = "# MIDI note/CC name map: " + Utf8Name(section.Name()) + "\n";
  for (const NameEntry& entry : section.Entries()) {
    const std::string name = Utf8Name(section.Text(entry));
    // A range is written out key by key: first 60 and last 62 give three lines with the same name.
    for (int key = entry.first; key <= entry.last; ++key) text += std::to_string(key) + " " + name + "\n";
  }
  return text;
}

class Writer {
 public:
  Writer(const InstrumentDocument& document, const std::string& reabankName)
      : document_(document), stem_(FileStem(reabankName)) {
    // A note file never takes the bank file's own name, however its name is cut.
    const std::string_view own = FileNamePart(reabankName);
    if (own.size() > 4 && EqualIgnoringAsciiCase(own.substr(own.size() - 4), ".txt"))
      fileNames_.Claim(std::string(own.substr(0, own.size() - 4)));
  }

  // REAPER tells banks apart by their MSB and LSB alone: where two cards
  // have a bank of one number, each card also gets a bank file of its own,
  // to load on its tracks.
  std::vector<NamedText> Files(const std::string& reabankName) {
    const std::string head = "// REAPER bank file written by Bankscriber v" BANKSCRIBER_VERSION "\n";
    files_.push_back({reabankName, head});
    std::vector<std::string> cards;
    for (const CardDefinitions& card : document_.definitions) {
      cards.push_back(Card(card));
      files_.front().text += cards.back();
    }
    if (BanksMeet()) {
      for (std::size_t c = 0; c < cards.size(); ++c) {
        const std::string name =
            fileNames_.Claim(SafeFileName(stem_ + " - " + Utf8Name(document_.definitions[c].heading))) + ".reabank";
        files_.push_back({name, head + cards[c]});
      }
    }
    return std::move(files_);
  }

 private:
  static std::string FileStem(const std::string& path) {
    const std::string_view name = FileNamePart(path);
    // Only the last extension goes: "My.Set.reabank" gives "My.Set". Without a dot the whole name
    // stays.
    return std::string(name.substr(0, name.rfind('.')));
  }

  // A bank line's "MSB LSB": the bank in controller 0, or with the bank
  // method 0 split into controllers 0 and 32.
  static std::string BankSelect(const CardDefinitions& card, std::int32_t bank) {
    // With method 0, bank 300 becomes "2 44", as 2 x 128 + 44 = 300; with the others it stays "300
    // 0".
    if (card.bankSelMethod == 0) return std::to_string(bank / 128) + " " + std::to_string(bank % 128);
    return std::to_string(bank) + " 0";
  }

  // A card's lines: its melodic banks, each program with note names followed
  // by the note-name file that names them, then its drum kits as comments.
  std::string Card(const CardDefinitions& card) {
    std::string bank = "\n// " + Utf8Name(card.heading) + "\n";
    std::map<std::pair<std::int32_t, int>, std::uint32_t> notes;  // by bank and program
    for (const DefinitionRef& ref : card.melodic)
      if (ref.kind == DefinitionRef::Key) notes.try_emplace({ref.bank, ref.program}, ref.section);
    for (const DefinitionRef& ref : card.melodic) {
      if (ref.kind == DefinitionRef::Key) continue;
      const NameSectionView section = document_.patchSections[ref.section];
      const std::string select = BankSelect(card, ref.bank);
      seen_[select].insert(&card);
      bank += "\nBank " + select + " " + Utf8Name(section.Name()) + "\n";
      for (const NameEntry& entry : section.Entries()) {
        const std::string program = std::to_string(entry.first);
        bank += program + " " + Utf8Name(section.Text(entry)) + "\n";
        if (const auto found = notes.find({ref.bank, entry.first}); found != notes.end())
          bank += "// program " + program + ": note names in " + NoteFileOf(found->second) + "\n";
      }
    }
    for (const DefinitionRef& ref : card.melodic)
      if (ref.kind == DefinitionRef::Key) NoteFileOf(ref.section);
    Drums(card, bank);
    return bank;
  }

  bool BanksMeet() const {
    for (const auto& [select, cards] : seen_)
      if (cards.size() > 1) return true;
    return false;
  }

  void Drums(const CardDefinitions& card, std::string& bank) {
    for (const DefinitionRef& ref : card.drum) {
      if (ref.kind == DefinitionRef::Patch) {
        const NameSectionView section = document_.patchSections[ref.section];
        bank += "\n// Channel 10, bank " + std::to_string(ref.bank) + ": " + Utf8Name(section.Name()) + "\n";
        for (const NameEntry& entry : section.Entries())
          bank += "// " + std::to_string(entry.first) + " " + Utf8Name(section.Text(entry)) + "\n";
      } else {
        bank += "// Channel 10, bank " + std::to_string(ref.bank) + ", program " + std::to_string(ref.program) +
                ": note names in " + NoteFileOf(ref.section) + "\n";
      }
    }
  }

  // The file of a note section, written once however many programs use it.
  const std::string& NoteFileOf(std::uint32_t section) {
    // The returned reference points into the map, whose elements stay in place when later sections
    // are added.
    const auto known = noteFiles_.find(section);
    if (known != noteFiles_.end()) return known->second;
    const NameSectionView notes = document_.noteSections[section];
    // Claimed after the name is made fit for a file, because replacing characters or cutting to
    // length can make two different names equal.
    std::string name = fileNames_.Claim(SafeFileName(stem_ + " - " + Utf8Name(notes.Name()))) + ".txt";
    files_.push_back({name, NoteFile(notes)});
    return noteFiles_.emplace(section, std::move(name)).first->second;
  }

  const InstrumentDocument& document_;
  std::string stem_;
  std::vector<NamedText> files_;
  std::map<std::string, std::set<const CardDefinitions*>> seen_;  // the cards of each "MSB LSB"
  std::unordered_map<std::uint32_t, std::string> noteFiles_;
  UniqueNames fileNames_;
};

}  // namespace

std::string SafeFileName(std::string_view name) {
  std::string safe;
  for (const char c : name) {
    // The cast keeps bytes of 128 and up, which are negative where char is signed, from counting
    // as control characters.
    const bool reserved = static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    safe += reserved ? '_' : c;
  }
  constexpr std::size_t Most = 100;
  if (safe.size() > Most) {
    // Steps back from a UTF-8 continuation byte: when a two-byte character fills bytes 99 and 100,
    // the cut moves from 100 to 99 and drops it whole.
    std::size_t cut = Most;
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    safe.resize(cut);
  }
  while (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.pop_back();
  // Tested after the trimming, which can empty a name or bare a device name: "..." becomes "_" and
  // "NUL." becomes "_NUL".
  if (safe.empty() || IsDeviceName(safe)) safe.insert(0, "_");
  return safe;
}

std::vector<NamedText> ReaperFiles(const InstrumentDocument& document, const std::string& reabankName) {
  return Writer(document, reabankName).Files(reabankName);
}
