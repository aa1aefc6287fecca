/*
 * Parses a document with libxml2 and walks its element tree to check it against a DTD, to gather
 * its names into sets, or to find where two programs would read it differently. Each of these
 * parses the text afresh and owns the tree, so the node pointers handed to visitors live only as
 * long as that call. The walks go down one named level at a time, passing over elements that stand
 * elsewhere. Numbers go through std::stoi, which throws when an attribute is missing or not a
 * number.
 */
#include "tests/support/MidnamReader.h"

#include <libxml/parser.h>
#include <libxml/valid.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Holds null when the text is not well-formed. The options silence libxml2's own messages, so null
// is all a caller has to go on.
Document Parse(const std::string& text) {
  return Document(xmlReadMemory(text.data(), static_cast<int>(text.size()), "document.midnam", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                  &xmlFreeDoc);
}

// Has the printf-like shape libxml2 calls for errors and warnings, with the context's userData as
// problems. A message is cut at 511 characters to fit the buffer.
void Collect(void* problems, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  char message[512];
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  *static_cast<std::string*>(problems) += message;
}

// A missing attribute and an empty one both give "". xmlGetProp hands over a copy, which has to be
// freed here.
std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// The type is checked first because blanks and comments between elements are nodes among the
// children too.
bool Is(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Visits direct children in document order. The link to the next is read after visit returns, so
// visit must not free or move the child.
template <class Visit>
void ForEachChild(xmlNode* node, const char* name, Visit visit) {
  for (xmlNode* child = node->children; child; child = child->next)
    if (Is(child, name)) visit(child);
}

std::string Text(xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

}  // namespace

std::string MidnamProblems(const std::string& text) {
  const Document document = Parse(text);
  if (!document) return "not well-formed XML";
  const std::string dtdPath = BANKSCRIBER_SOURCE_DIR "/tests/data/formats/MIDINameDocument10.dtd";
  xmlDtd* dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(dtdPath.c_str()));
  if (!dtd) return "the DTD cannot be read";
  std::string problems;
  xmlValidCtxt* context = xmlNewValidCtxt();
  context->userData = &problems;
  context->error = Collect;
  context->warning = Collect;
  const bool valid = xmlValidateDtd(context, document.get(), dtd) == 1;
  xmlFreeValidCtxt(context);
  xmlFreeDtd(dtd);
  // An empty result has to mean valid, so a failure without a message gets one here. Warnings
  // about a valid document are dropped.
  if (!valid && problems.empty()) problems = "not valid";
  return valid ? std::string() : problems;
}

MidnamNames ReadMidnam(const std::string& text) {
  MidnamNames names;
  const Document document = Parse(text);
  if (!document) return names;
  ForEachChild(xmlDocGetRootElement(document.get()), "MasterDeviceNames", [&](xmlNode* device) {
    std::string model;
    ForEachChild(device, "Model", [&](xmlNode* node) { model = Text(node); });
    names.models.insert(model);
    ForEachChild(device, "ChannelNameSet", [&](xmlNode* set) {
      ForEachChild(set, "PatchBank", [&](xmlNode* bank) {
        // Controller 0 at 1 and controller 32 at 2 give 1 * 128 + 2 = 130. Controller 0 alone
        // gives its plain value, 1, and controller 32 alone leaves -1.
        int msb = -1, lsb = -1;
        ForEachChild(bank, "MIDICommands", [&](xmlNode* commands) {
          ForEachChild(commands, "ControlChange", [&](xmlNode* change) {
            if (Attribute(change, "Control") == "0") msb = std::stoi(Attribute(change, "Value"));
            if (Attribute(change, "Control") == "32") lsb = std::stoi(Attribute(change, "Value"));
          });
        });
        // Controller 32 joins controller 0 into one bank number.
        const int select = msb >= 0 && lsb >= 0 ? msb * 128 + lsb : msb;
        ForEachChild(bank, "PatchNameList", [&](xmlNode* list) {
          ForEachChild(list, "Patch", [&](xmlNode* patch) {
            const int program = std::stoi(Attribute(patch, "ProgramChange"));
            names.patches.insert({Attribute(set, "Name"), select, program, Attribute(patch, "Name")});
            ForEachChild(patch, "UsesNoteNameList", [&](xmlNode* uses) {
              names.uses.insert({Attribute(set, "Name"), select, program, Attribute(uses, "Name")});
            });
          });
        });
      });
    });
    ForEachChild(device, "NoteNameList", [&](xmlNode* list) {
      ForEachChild(list, "Note", [&](xmlNode* note) {
        names.notes.insert({Attribute(list, "Name"), std::stoi(Attribute(note, "Number")), Attribute(note, "Name")});
      });
    });
  });
  return names;
}

namespace {

// The bank a reader joins from the controller changes under node, or -1
// (every bank) without them: controller 0 times 128 plus controller 32.
int CommandBank(xmlNode* commands) {
  // Unlike in ReadMidnam, controller 0 alone at 1 gives 1 << 7 = 128, and an element without bank
  // selects gives 0, not -1.
  if (!commands) return -1;
  int bank = 0;
  ForEachChild(commands, "ControlChange", [&](xmlNode* change) {
    const int value = std::stoi(Attribute(change, "Value"));
    if (Attribute(change, "Control") == "0") bank |= value << 7;
    if (Attribute(change, "Control") == "32") bank |= value;
  });
  return bank;
}

// The first child of the name, or null; ForEachChild cannot stop early, so later ones are visited
// and ignored.
xmlNode* Child(xmlNode* node, const char* name) {
  xmlNode* found = nullptr;
  ForEachChild(node, name, [&](xmlNode* child) { found = found ? found : child; });
  return found;
}

using Assignments = std::map<std::string, std::string>;  // channel to channel name set

// A channel assigned twice keeps its last set. Being a map, the result compares equal whatever the
// order in the document.
Assignments ModeAssignments(xmlNode* mode) {
  Assignments assigned;
  ForEachChild(mode, "ChannelNameSetAssignments", [&](xmlNode* all) {
    ForEachChild(all, "ChannelNameSetAssign",
                 [&](xmlNode* one) { assigned[Attribute(one, "Channel")] = Attribute(one, "NameSet"); });
  });
  return assigned;
}

}  // namespace

std::vector<std::string> ReaderFaults(const std::string& text) {
  std::vector<std::string> faults;
  const Document document = Parse(text);
  if (!document) return {"not well-formed XML"};
  xmlNode* root = xmlDocGetRootElement(document.get());
  std::map<std::string, Assignments> modes;  // the last of each name, as Ardour keeps it
  // Every mode as its own device wrote it, to hold against the winner in modes once all devices
  // are read.
  std::vector<std::pair<std::string, Assignments>> own;
  std::map<std::string, int> sets, lists;
  std::set<std::string> used;
  ForEachChild(root, "MasterDeviceNames", [&](xmlNode* device) {
    ForEachChild(device, "CustomDeviceMode", [&](xmlNode* mode) {
      modes[Attribute(mode, "Name")] = ModeAssignments(mode);
      own.emplace_back(Attribute(mode, "Name"), ModeAssignments(mode));
    });
    ForEachChild(device, "NoteNameList", [&](xmlNode* list) { ++lists[Attribute(list, "Name")]; });
    ForEachChild(device, "ChannelNameSet", [&](xmlNode* set) {
      ++sets[Attribute(set, "Name")];
      ForEachChild(set, "PatchBank", [&](xmlNode* bank) {
        const int bankNumber = CommandBank(Child(bank, "MIDICommands"));
        ForEachChild(bank, "PatchNameList", [&](xmlNode* patches) {
          ForEachChild(patches, "Patch", [&](xmlNode* patch) {
            xmlNode* uses = Child(patch, "UsesNoteNameList");
            if (!uses) return;
            used.insert(Attribute(uses, "Name"));
            // Without commands of its own a patch counts as bank -1 and keeps its program, so it
            // is a fault in a bank numbered 128 but not in a bank that has no MIDICommands either.
            xmlNode* commands = Child(patch, "PatchMIDICommands");
            int program = std::stoi(Attribute(patch, "ProgramChange"));
            if (commands) ForEachChild(commands, "ProgramChange", [&](xmlNode* change) { program = std::stoi(Attribute(change, "Number")); });
            if (CommandBank(commands) != bankNumber || program != std::stoi(Attribute(patch, "ProgramChange")))
              faults.push_back("Qtractor ties the note names of " + Attribute(patch, "Name") + " in " +
                               Attribute(set, "Name") + " to another bank or program");
          });
        });
      });
    });
  });
  // If two devices both have a mode "A" with different channels, modes holds the second, so the
  // first is reported. Equal assignments under one name pass.
  for (const auto& [name, assigned] : own)
    if (modes[name] != assigned) faults.push_back("Ardour gives the device mode " + name + " another device's channels");
  for (const auto& [name, count] : sets)
    if (count > 1) faults.push_back("the channel name set " + name + " stands " + std::to_string(count) + " times");
  for (const auto& [name, count] : lists)
    if (count > 1) faults.push_back("the note name list " + name + " stands " + std::to_string(count) + " times");
  // Checked only after the whole walk, since a list may stand behind the patches that use it or in
  // another device.
  for (const std::string& name : used)
    if (!lists.contains(name)) faults.push_back("the note name list " + name + " is used but stands nowhere");
  return faults;
}
