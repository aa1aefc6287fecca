#include "ins/MuseText.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>
#include <vector>

#include "ins/ForeignText.h"
#include "ins/PatchKeys.h"
#include "ins/ProgramVersion.h"
#include "ins/UniqueNames.h"

namespace {

constexpr std::uint32_t NoSection = std::numeric_limits<std::uint32_t>::max();

// A patch as MusE tells patches apart: high bank, low bank and program, each
// -1 where nothing is sent.
struct MusePatch {
  int hbank = -1, lbank = -1, program = -1;

  std::uint32_t Number() const {
    const auto byte = [](int value) { return static_cast<std::uint32_t>(value) & 0xFF; };
    return byte(hbank) << 16 | byte(lbank) << 8 | byte(program);
  }
  std::string Attributes() const {
    std::string text;
    if (hbank >= 0) text += " hbank=\"" + std::to_string(hbank) + "\"";
    if (lbank >= 0) text += " lbank=\"" + std::to_string(lbank) + "\"";
    return text + " prog=\"" + std::to_string(program) + "\"";
  }
};

// The bank select of a bank as the card sends it: controller 0 alone, or with
// the bank method 0 controllers 0 and 32 joined; none beyond their reach.
MusePatch PatchOf(const CardDefinitions& card, std::int32_t bank, int program) {
  MusePatch patch;
  patch.program = program;
  if (card.bankSelMethod == 0 && bank >= 0 && bank <= 16383) {
    patch.hbank = bank / 128;
    patch.lbank = bank % 128;
  } else if (card.bankSelMethod != 0 && bank >= 0 && bank <= 127) {
    patch.hbank = bank;
  }
  return patch;
}

// A drum map to write: the patch it belongs to and the note section that
// names its keys, NoSection for a kit without note names.
struct DrumKit {
  MusePatch patch;
  std::uint32_t section;
};

class Writer {
 public:
  explicit Writer(const InstrumentDocument& document) : document_(document) {}

  std::string Document() {
    out_ += "<?xml version=\"1.0\"?>\n<!-- Written by Bankscriber v" BANKSCRIBER_VERSION " -->\n<muse version=\"1.0\">\n";
    for (const CardDefinitions& card : document_.definitions) Instrument(card);
    out_ += "</muse>\n";
    return std::move(out_);
  }

 private:
  void Instrument(const CardDefinitions& card) {
    // Cards apart in the document may meet once their names are written.
    out_ += "  <MidiInstrument name=\"" + instruments_.Claim("Bankscriber " + XmlName(card.heading)) + "\">\n";
    std::vector<DrumKit> melodicKits, drumKits;
    Groups(card, card.melodic, false, melodicKits);
    Groups(card, card.drum, true, drumKits);
    DrumMaps(melodicKits, drumKits);
    out_ += "  </MidiInstrument>\n";
  }

  // A patch group per MIDI bank. Every drum patch gets a drum map; a melodic
  // patch with note names gets a drum patch beside it that has them.
  void Groups(const CardDefinitions& card, std::span<const DefinitionRef> refs, bool drums,
              std::vector<DrumKit>& kits) {
    const PatchKeys keys(refs);
    for (std::size_t i = 0; i < refs.size(); ++i) {
      if (refs[i].kind != DefinitionRef::Patch) continue;
      const NameSectionView section = document_.patchSections[refs[i].section];
      out_ += "    <PatchGroup name=\"" + XmlName(section.Name()) + "\">\n";
      for (const NameEntry& entry : section.Entries()) {
        const MusePatch patch = PatchOf(card, refs[i].bank, entry.first);
        const std::string line = "      <Patch name=\"" + XmlName(section.Text(entry)) + "\"" + patch.Attributes();
        const std::optional<std::uint32_t> notes = keys.Find(i, entry.first);
        if (!drums) out_ += line + "/>\n";
        if (drums || notes) {
          out_ += line + " drum=\"1\"/>\n";
          kits.push_back({patch, notes.value_or(NoSection)});
        }
      }
      out_ += "    </PatchGroup>\n";
    }
  }

  // The melodic presets' drum maps serve every channel; the drum channel's
  // kits have channel 10 to themselves (MusE counts channels from 0), as the
  // synthesizer plays them there alone.
  void DrumMaps(const std::vector<DrumKit>& melodic, const std::vector<DrumKit>& drum) {
    if (melodic.empty() && drum.empty()) return;
    out_ += "    <Drummaps>\n";
    DrumMapList(melodic, "      ");
    if (!drum.empty()) {
      out_ += "      <drumMapChannel channel=\"9\">\n";
      DrumMapList(drum, "        ");
      out_ += "      </drumMapChannel>\n";
    }
    out_ += "    </Drummaps>\n";
  }

  // One drum map per patch MusE can tell apart: it would use only the first
  // of a number.
  void DrumMapList(const std::vector<DrumKit>& kits, const std::string& indent) {
    std::unordered_set<std::uint32_t> written;
    for (const DrumKit& kit : kits)
      if (written.insert(kit.patch.Number()).second) DrumMap(kit, indent);
  }

  void DrumMap(const DrumKit& kit, const std::string& indent) {
    std::array<std::string, 128> names;
    if (kit.section != NoSection) {
      const NameSectionView section = document_.noteSections[kit.section];
      for (const NameEntry& entry : section.Entries()) {
        const std::string name = XmlName(section.Text(entry));
        for (int key = entry.first; key <= entry.last; ++key) names[key] = name;
      }
    }
    out_ += indent + "<entry>\n" + indent + "  <patch_collection" + kit.patch.Attributes() + "/>\n" + indent +
            "  <drummap>\n";
    for (int key = 0; key < 128; ++key)
      out_ += indent + "    <entry pitch=\"" + std::to_string(key) + "\"><name>" + names[key] + "</name></entry>\n";
    out_ += indent + "  </drummap>\n" + indent + "</entry>\n";
  }

  const InstrumentDocument& document_;
  UniqueNames instruments_;
  std::string out_;
};

}  // namespace

std::string MuseText(const InstrumentDocument& document) { return Writer(document).Document(); }
