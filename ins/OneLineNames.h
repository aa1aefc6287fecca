#pragma once
// Names as the document may hold them. A name comes from a bank file, a path
// or a card, and a line break or NUL inside it would end its line early, so
// that the rest of the name stood as a line of its own.

#include <string>

// name with every CR, LF and NUL replaced by a space.
std::string OneLineName(std::string name);

// name with every "[" replaced by "(" and every "]" by ")": a name inside a
// section heading must not end the heading.
std::string WithoutBrackets(std::string name);

// name as a section heading holds it: without square brackets (WithoutBrackets)
// and with every "=" made "-", since a reader that looks for "=" in each line
// takes a heading with one for a line of the section before.
std::string HeadingName(std::string name);
