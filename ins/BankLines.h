#pragma once
// The lines one bank file yields, before they are handed to the caller.

#include "ins/LineList.h"

struct BankLines {
  LineList patchNames;
  LineList noteNames;
  LineList melodicDefs;
  LineList drumDefs;
};
