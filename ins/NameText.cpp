#include "ins/NameText.h"

#include <algorithm>
#include <cstdio>

#include "ins/BankRecords.h"
#include "platform/FileNames.h"

std::string_view NameText(const std::uint8_t* field) {
  const std::uint8_t* end = std::find(field, field + NameFieldSize, 0);
  auto printable = [](std::uint8_t c) { return c > 32; };
  const std::uint8_t* first = std::find_if(field, end, printable);
  while (end > first && !printable(end[-1])) --end;
  return std::string_view(reinterpret_cast<const char*>(first), static_cast<std::size_t>(end - first));
}

PresetName::PresetName(const std::uint8_t* header) : text_(NameText(header)) {
  if (!text_.empty()) return;
  const int length = std::snprintf(generated_, sizeof generated_, "%.3u-%.3u", unsigned{Word(header + sf::PresetBank)},
                                   unsigned{Word(header + sf::PresetProgram)});
  text_ = std::string_view(generated_, static_cast<std::size_t>(length));
}

std::string BaseName(std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  return std::string(name.substr(0, name.rfind('.')));
}
