#pragma once
// The rules every instrument definition text keeps, checked over the text
// itself, as a program that reads it would see it: every line in a form of
// its part, every section name standing once in its part (letter case
// ignored), every heading one that Qtractor and TSE3 read as one, no bank
// (or bank and program) named twice in one definition, and every Patch, Key,
// Control, RPN and NRPN line naming, exactly, a section that the text writes.

#include <string>
#include <string_view>
#include <vector>

// One sentence per broken rule, naming the line; none for a valid text.
std::vector<std::string> DocumentFaults(std::string_view text);
