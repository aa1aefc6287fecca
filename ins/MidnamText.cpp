/*
 * Builds the XML text by appending to one string, front to back, with nothing inserted later. Each
 * card's definitions become one device: first the channel assignments, then the name sets with
 * their patch banks, then the note lists. Writing the patch banks collects the note sections their
 * patches use, so the note lists can only follow the name sets.
 */
#include "ins/MidnamText.h"

#include <set>
#include <unordered_map>
#include <span>

#include "ins/ForeignText.h"
#include "ins/ProgramVersion.h"

namespace {

class Writer {
 public:
  explicit Writer(const InstrumentDocument& document) : document_(document) {}

  std::string Document() {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN\" "
            "\"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
            "<MIDINameDocument>\n"
            "  <Author>Bankscriber v" BANKSCRIBER_VERSION "</Author>\n";
    for (const CardDefinitions& card : document_.definitions) Device(card);
    out_ += "</MIDINameDocument>\n";
    // A plain return would copy the member, so the move spares a second copy of the whole text. It
    // leaves the writer spent, good for one call.
    return std::move(out_);
  }

 private:
  void Device(const CardDefinitions& card) {
    const std::string model = XmlName(card.heading);
    // The assignments refer to the name sets by these strings, so both places must use the same
    // ones.
    const std::string melodic = model + " / x", drum = model + " / 10";
    out_ += "  <MasterDeviceNames>\n    <Manufacturer>Bankscriber</Manufacturer>\n";
    out_ += "    <Model>" + model + "</Model>\n";
    out_ += "    <CustomDeviceMode Name=\"Default\">\n      <ChannelNameSetAssignments>\n";
    for (int channel = 1; channel <= 16; ++channel) {
      // With only a drum definition, the other fifteen channels get no assignment at all; with
      // only a melodic one, channel 10 takes the melodic set.
      const bool drums = channel == 10 && !card.drum.empty();
      if (!drums && !Melodic(card, channel)) continue;
      out_ += "        <ChannelNameSetAssign Channel=\"" + std::to_string(channel) + "\" NameSet=\"" +
              (drums ? drum : melodic) + "\"/>\n";
    }
    out_ += "      </ChannelNameSetAssignments>\n    </CustomDeviceMode>\n";
    // Indices of the note sections used by either set. A section that melodic and drum patches
    // share is written once, and the lists come out in section order.
    std::set<std::uint32_t> noteLists;
    if (!card.melodic.empty()) NameSet(card, melodic, card.melodic, false, noteLists);
    if (!card.drum.empty()) NameSet(card, drum, card.drum, true, noteLists);
    for (const std::uint32_t section : noteLists) NoteList(document_.noteSections[section]);
    out_ += "  </MasterDeviceNames>\n";
  }

  // The assignments and the availability lists both ask here, so that they agree on who has
  // channel 10.
  static bool Melodic(const CardDefinitions& card, int channel) {
    return !card.melodic.empty() && (channel != 10 || card.drum.empty());
  }

  void NameSet(const CardDefinitions& card, const std::string& name, std::span<const DefinitionRef> refs, bool drums,
               std::set<std::uint32_t>& noteLists) {
    out_ += "    <ChannelNameSet Name=\"" + name + "\">\n      <AvailableForChannels>\n";
    for (int channel = 1; channel <= 16; ++channel) {
      const bool available = drums ? channel == 10 : Melodic(card, channel);
      out_ += "        <AvailableChannel Channel=\"" + std::to_string(channel) + "\" Available=\"" +
              (available ? "true" : "false") + "\"/>\n";
    }
    out_ += "      </AvailableForChannels>\n";
    // The map is keyed by positions in refs, so Bank must get the index i of the same span.
    const KeyLists keys = KeysByPatch(refs);
    for (std::size_t i = 0; i < refs.size(); ++i)
      if (refs[i].kind == DefinitionRef::Patch) Bank(card, refs[i], keys, i, noteLists);
    out_ += "    </ChannelNameSet>\n";
  }

  // The note sections of a set's programs, keyed by patch line and program: a
  // bank file's key lines follow its patch lines and come before the next
  // file's, so a key line belongs to the last patch line of its bank.
  using KeyLists = std::unordered_map<std::uint64_t, std::uint32_t>;
  // The program takes the low 8 bits and must stay below 256, or it would run into the patch
  // index: patch 3, program 5 gives 3 * 256 + 5 = 773.
  static std::uint64_t KeyOf(std::size_t patch, int program) { return std::uint64_t{patch} << 8 | program; }
  static KeyLists KeysByPatch(std::span<const DefinitionRef> refs) {
    KeyLists keys;
    std::unordered_map<std::int32_t, std::size_t> lastPatch;
    for (std::size_t i = 0; i < refs.size(); ++i) {
      // With a patch line of bank 0 at index 0 and another at index 2, each followed by a key line
      // for program 5, the keys are 5 and 517. A key line with no patch line of its bank before it
      // is passed over, and emplace keeps the first of two for the same patch and program.
      if (refs[i].kind == DefinitionRef::Patch) lastPatch[refs[i].bank] = i;
      else if (const auto patch = lastPatch.find(refs[i].bank); patch != lastPatch.end())
        keys.emplace(KeyOf(patch->second, refs[i].program), refs[i].section);
    }
    return keys;
  }

  // The bank select: controller 0 alone, or with the bank method 0 the bank
  // split into controllers 0 and 32 as a synthesizer that reads both joins it.
  static std::string BankSelect(const CardDefinitions& card, std::int32_t bank) {
    const auto control = [](int number, std::int32_t value) {
      return "          <ControlChange Control=\"" + std::to_string(number) + "\" Value=\"" + std::to_string(value) +
             "\"/>\n";
    };
    if (card.bankSelMethod == 0) {
      // Two 7-bit values reach 127 * 128 + 127 = 16383. Bank 300 becomes 2 and 44; a bank out of
      // range gets no command element, but its patch bank is still written.
      if (bank < 0 || bank > 16383) return {};
      return "        <MIDICommands>\n" + control(0, bank / 128) + control(32, bank % 128) + "        </MIDICommands>\n";
    }
    if (bank < 0 || bank > 127) return {};
    return "        <MIDICommands>\n" + control(0, bank) + "        </MIDICommands>\n";
  }

  void Bank(const CardDefinitions& card, const DefinitionRef& ref, const KeyLists& keys, std::size_t patch,
            std::set<std::uint32_t>& noteLists) {
    const NameSectionView section = document_.patchSections[ref.section];
    const std::string name = XmlName(section.Name());
    out_ += "      <PatchBank Name=\"" + name + "\">\n";
    out_ += BankSelect(card, ref.bank);
    out_ += "        <PatchNameList Name=\"" + name + "\">\n";
    for (const NameEntry& entry : section.Entries()) {
      const std::string program = std::to_string(entry.first);
      out_ += "          <Patch Number=\"" + program + "\" Name=\"" + XmlName(section.Text(entry)) +
              "\" ProgramChange=\"" + program + "\"";
      // The list is named from the same section that NoteList later writes, and its index is
      // recorded so that the reference has a list to meet.
      if (const auto notes = keys.find(KeyOf(patch, entry.first)); notes != keys.end()) {
        noteLists.insert(notes->second);
        out_ += ">\n            <UsesNoteNameList Name=\"" + XmlName(document_.noteSections[notes->second].Name()) +
                "\"/>\n          </Patch>\n";
      } else {
        out_ += "/>\n";
      }
    }
    out_ += "        </PatchNameList>\n      </PatchBank>\n";
  }

  void NoteList(const NameSectionView& section) {
    out_ += "    <NoteNameList Name=\"" + XmlName(section.Name()) + "\">\n";
    for (const NameEntry& entry : section.Entries()) {
      const std::string name = XmlName(section.Text(entry));
      // The format takes one element per key, so a run from 36 to 38 gives three notes of the same
      // name.
      for (int key = entry.first; key <= entry.last; ++key)
        out_ += "      <Note Number=\"" + std::to_string(key) + "\" Name=\"" + name + "\"/>\n";
    }
    out_ += "    </NoteNameList>\n";
  }

  // Held by reference, so the document must outlive the writer.
  const InstrumentDocument& document_;
  std::string out_;
};

}  // namespace

std::string MidnamText(const InstrumentDocument& document) { return Writer(document).Document(); }
