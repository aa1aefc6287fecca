#include "ins/NameText.h"

#include <algorithm>

#include "ins/OneLineNames.h"
#include "platform/FileNames.h"

std::string NameText(const std::uint8_t* field) {
  const std::uint8_t* end = std::find(field, field + NameFieldSize, 0);
  auto printable = [](std::uint8_t c) { return c > 32; };
  const std::uint8_t* first = std::find_if(field, end, printable);
  while (end > first && !printable(end[-1])) --end;
  return OneLineName(std::string(first, end));
}

std::string BaseName(std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  return WithoutBrackets(OneLineName(std::string(name.substr(0, name.rfind('.')))));
}
