/*
 * Trims raw name fields to their printable text, gives a preset with a blank field its bank and
 * program numbers instead, and cuts file names down to a base name.
 */
#include "ins/NameText.h"

#include <algorithm>
#include <cstdio>

#include "ins/BankRecords.h"
#include "ins/OneLineNames.h"
#include "platform/FileNames.h"

NameText::NameText(const std::uint8_t* field) {
  const std::uint8_t* end = std::find(field, field + NameFieldSize, 0);
  // The bytes are unsigned, so codes above 127 count as printable.
  auto printable = [](std::uint8_t c) { return c > 32; };
  const std::uint8_t* first = std::find_if(field, end, printable);
  while (end > first && !printable(end[-1])) --end;
  // Inner line breaks only: leading and trailing ones are gone already.
  for (const std::uint8_t* c = first; c != end; ++c) text_[size_++] = *c == '\r' || *c == '\n' ? ' ' : char(*c);
}

PresetName::PresetName(const std::uint8_t* header) {
  const NameText own(header);
  if (!own.View().empty()) {
    size_ = own.View().copy(text_, sizeof text_);
    return;
  }
  // Two 16-bit numbers need at most 11 characters, so nothing is cut; bank 0, program 5 gives
  // 000-005.
  const int length = std::snprintf(text_, sizeof text_, "%.3u-%.3u", unsigned{Word(header + sf::PresetBank)},
                                   unsigned{Word(header + sf::PresetProgram)});
  size_ = static_cast<std::size_t>(length);
}

std::string BaseName(std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  // Without a dot, rfind gives npos and the whole name stays; a.b.sf2 is cut to a.b.
  return WithoutBrackets(OneLineName(std::string(name.substr(0, name.rfind('.')))));
}
