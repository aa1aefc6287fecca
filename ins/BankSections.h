#pragma once
// A bank file's name sections into the document. Every Patch and Key line
// must name a section that the document writes, and every section name must
// stand once, with one content: a file read again adds the sections it needs
// that are not there yet, and a section whose name another file's section
// took stands under a name of its own.

#include "ins/BankLines.h"
#include "ins/NamePart.h"

// Takes the bank's patch-name and note-name sections into the two parts and
// points its Patch and Key lines at the names the sections stand under.
void PlaceBankSections(BankLines& bank, NamePart& patchNames, NamePart& noteNames);
