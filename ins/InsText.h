#pragma once
// The document written as Cakewalk instrument definition text (.ins).

#include <string>

#include "ins/NameSections.h"

// How the text ends its lines. Saved: every line in CR LF, and the document's
// last line, an empty one, left out, as the preview shows it and Save writes
// it. AsBuilt: the fixed pieces in LF, the sections and definitions in CR LF,
// the last empty line kept.
enum class InsLineEnds { Saved, AsBuilt };

// The whole text. Takes the document, whose sections go as they are
// written: pass a copy to keep it.
std::string InsText(InstrumentDocument document, InsLineEnds ends = InsLineEnds::Saved);
