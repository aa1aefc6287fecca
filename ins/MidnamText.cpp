#include "ins/MidnamText.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>
#include <vector>

#include "ins/ForeignText.h"
#include "ins/PatchKeys.h"
#include "ins/ProgramVersion.h"

namespace {

// Where the text goes: counted first, so that the document is allocated
// once at its size, then written.
struct CountedText {
  std::size_t size = 0;
  void Put(std::string_view text) { size += text.size(); }
};
struct WrittenText {
  std::string text;
  void Put(std::string_view piece) { text.append(piece); }
};

template <class Out>
class Writer {
 public:
  Writer(const InstrumentDocument& document, Out& out) : document_(document), out_(out) {}

  void Document() {
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN\" "
        "\"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
        "<MIDINameDocument>\n"
        "  <Author>Bankscriber v" BANKSCRIBER_VERSION "</Author>\n");
    written_.assign(document_.noteSections.Size(), false);
    for (const CardDefinitions& card : document_.definitions) Device(card);
    Put("</MIDINameDocument>\n");
  }

 private:
  template <class... Pieces>
  void Put(const Pieces&... pieces) {
    (out_.Put(std::string_view(pieces)), ...);
  }
  void PutNumber(std::int64_t number) {
    char digits[24];
    out_.Put(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, number).ptr - digits));
  }

  // Readers gather device modes, channel name sets and note name lists from
  // the whole document by name, so each device's mode is named after its
  // model, and a note name list that several devices use stands once, in
  // the first of them.
  void Device(const CardDefinitions& card) {
    const std::string model = XmlName(card.heading);
    const std::string melodic = model + " / x", drum = model + " / 10";
    Put("  <MasterDeviceNames>\n    <Manufacturer>Bankscriber</Manufacturer>\n");
    Put("    <Model>", model, "</Model>\n");
    Put("    <CustomDeviceMode Name=\"", model, "\">\n      <ChannelNameSetAssignments>\n");
    for (int channel = 1; channel <= 16; ++channel) {
      const bool drums = channel == 10 && !card.drum.empty();
      if (!drums && !Melodic(card, channel)) continue;
      Put("        <ChannelNameSetAssign Channel=\"");
      PutNumber(channel);
      Put("\" NameSet=\"", drums ? drum : melodic, "\"/>\n");
    }
    Put("      </ChannelNameSetAssignments>\n    </CustomDeviceMode>\n");
    std::vector<std::uint32_t> noteLists;
    if (!card.melodic.empty()) NameSet(card, melodic, card.melodic, false, noteLists);
    if (!card.drum.empty()) NameSet(card, drum, card.drum, true, noteLists);
    std::sort(noteLists.begin(), noteLists.end());
    for (const std::uint32_t section : noteLists) NoteList(document_.noteSections[section]);
    Put("  </MasterDeviceNames>\n");
  }

  // The assignments and the availability lists both ask here, so that they agree on who has
  // channel 10.
  static bool Melodic(const CardDefinitions& card, int channel) {
    return !card.melodic.empty() && (channel != 10 || card.drum.empty());
  }

  void NameSet(const CardDefinitions& card, const std::string& name, std::span<const DefinitionRef> refs, bool drums,
               std::vector<std::uint32_t>& noteLists) {
    Put("    <ChannelNameSet Name=\"", name, "\">\n      <AvailableForChannels>\n");
    for (int channel = 1; channel <= 16; ++channel) {
      const bool available = drums ? channel == 10 : Melodic(card, channel);
      Put("        <AvailableChannel Channel=\"");
      PutNumber(channel);
      Put("\" Available=\"", available ? "true" : "false", "\"/>\n");
    }
    Put("      </AvailableForChannels>\n");
    const PatchKeys keys(refs);
    for (std::size_t i = 0; i < refs.size(); ++i)
      if (refs[i].kind == DefinitionRef::Patch) Bank(card, refs[i], keys, i, noteLists);
    Put("    </ChannelNameSet>\n");
  }

  // The bank select: controller 0 alone, or with the bank method 0 the bank
  // split into controllers 0 and 32 as a synthesizer that reads both joins it.
  // Nothing for a bank that no bank select reaches.
  void BankSelect(const CardDefinitions& card, std::int32_t bank, std::string_view indent) {
    const auto control = [&](int number, std::int32_t value) {
      Put(indent, "  <ControlChange Control=\"");
      PutNumber(number);
      Put("\" Value=\"");
      PutNumber(value);
      Put("\"/>\n");
    };
    if (card.bankSelMethod == 0) {
      control(0, bank / 128);
      control(32, bank % 128);
    } else {
      control(0, bank);
    }
  }
  static bool Selectable(const CardDefinitions& card, std::int32_t bank) {
    return bank >= 0 && bank <= (card.bankSelMethod == 0 ? 16383 : 127);
  }

  // A patch that uses note names carries its own bank select and program
  // change: a reader that finds none hangs the note names on every bank
  // that has the program.
  void Bank(const CardDefinitions& card, const DefinitionRef& ref, const PatchKeys& keys, std::size_t patch,
            std::vector<std::uint32_t>& noteLists) {
    const NameSectionView section = document_.patchSections[ref.section];
    const std::string name = XmlName(section.Name());
    const bool selectable = Selectable(card, ref.bank);
    Put("      <PatchBank Name=\"", name, "\">\n");
    if (selectable) {
      Put("        <MIDICommands>\n");
      BankSelect(card, ref.bank, "        ");
      Put("        </MIDICommands>\n");
    }
    Put("        <PatchNameList Name=\"", name, "\">\n");
    for (const NameEntry& entry : section.Entries()) {
      Put("          <Patch Number=\"");
      PutNumber(entry.first);
      Put("\" Name=\"", XmlName(section.Text(entry)), "\" ProgramChange=\"");
      PutNumber(entry.first);
      Put("\"");
      if (const std::optional<std::uint32_t> notes = keys.Find(patch, entry.first)) {
        if (!written_[*notes]) {
          written_[*notes] = true;
          noteLists.push_back(*notes);
        }
        Put(">\n");
        if (selectable) {
          Put("            <PatchMIDICommands>\n");
          BankSelect(card, ref.bank, "            ");
          Put("              <ProgramChange Number=\"");
          PutNumber(entry.first);
          Put("\"/>\n            </PatchMIDICommands>\n");
        }
        Put("            <UsesNoteNameList Name=\"", XmlName(document_.noteSections[*notes].Name()),
            "\"/>\n          </Patch>\n");
      } else {
        Put("/>\n");
      }
    }
    Put("        </PatchNameList>\n      </PatchBank>\n");
  }

  void NoteList(const NameSectionView& section) {
    Put("    <NoteNameList Name=\"", XmlName(section.Name()), "\">\n");
    for (const NameEntry& entry : section.Entries()) {
      const std::string name = XmlName(section.Text(entry));
      for (int key = entry.first; key <= entry.last; ++key) {
        Put("      <Note Number=\"");
        PutNumber(key);
        Put("\" Name=\"", name, "\"/>\n");
      }
    }
    Put("    </NoteNameList>\n");
  }

  const InstrumentDocument& document_;
  Out& out_;
  std::vector<bool> written_;  // by note section: its list stands in an earlier device
};

}  // namespace

std::string MidnamText(const InstrumentDocument& document) {
  CountedText counted;
  Writer<CountedText>(document, counted).Document();
  WrittenText written;
  written.text.reserve(counted.size);
  Writer<WrittenText>(document, written).Document();
  return std::move(written.text);
}
