/*
 * Parses a document's text into a libxml2 tree, then either validates it or walks it into sets.
 * Both entry points parse afresh and own the tree through a unique_ptr, so it is freed on each
 * return. The walk goes down from the root by element name, carrying the name set, bank and
 * program along. The sets drop order and duplicates, so two documents can be compared by content.
 */
#include "tests/support/MidnamReader.h"

#include <libxml/parser.h>
#include <libxml/valid.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Gives null for text that is not well-formed. libxml2's own messages are silenced here, so the
// null is the only sign of failure.
Document Parse(const std::string& text) {
  return Document(xmlReadMemory(text.data(), static_cast<int>(text.size()), "document.midnam", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                  &xmlFreeDoc);
}

// Receives the context's userData as problems and appends to it; a message longer than 511
// characters is cut off.
void Collect(void* problems, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  char message[512];
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  *static_cast<std::string*>(problems) += message;
}

// A missing attribute reads as an empty string, just like an empty one. libxml2 returns a copy
// that the caller must free.
std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

bool Is(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Visits direct children only, so deeper elements need nested calls.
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
  // The DTD is loaded from the source tree and passed in explicitly, so the document is checked
  // against it whatever its own DOCTYPE names.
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
  // Empty means valid to the caller, so a failure without a message needs a text of its own.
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
        // -1 marks a controller that is not set: controllers 0 and 32 at 1 and 2 give 1 * 128 + 2
        // = 130, controller 0 alone at 1 gives 1, and without controller 0 the result is -1.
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
            // std::stoi throws on a missing or non-numeric attribute, which ends the whole read
            // with an exception.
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
