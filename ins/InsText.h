#pragma once
// The document written as Cakewalk instrument definition text (.ins).

#include <string>

#include "ins/LineList.h"
#include "ins/NameSections.h"

// The whole text; the fixed pieces end their lines in LF, the sections and
// definitions in CR LF. Takes the document, whose sections go as they are
// written: pass a copy to keep it.
std::string InsText(InstrumentDocument document);
