#include "ins/LineList.h"

#include <algorithm>
#include <stdexcept>

void ThrowListIndexError(int index) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

void SplitLines(std::string_view text, std::vector<std::string>& into) {
  const std::size_t end = std::min(text.find('\0'), text.size());
  std::size_t start = 0;
  while (start < end) {
    const std::size_t stop = std::min(text.find_first_of("\r\n", start), end);
    into.emplace_back(text.substr(start, stop - start));
    const bool crlf = stop + 1 < end && text[stop] == '\r' && text[stop + 1] == '\n';
    start = stop + (crlf ? 2 : 1);
  }
}

static char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}
