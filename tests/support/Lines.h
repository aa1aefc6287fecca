#pragma once
// Comparing line lists with the lines a test expects.

#include <string>
#include <vector>

#include "ins/LineList.h"

inline std::vector<std::string> Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
  return lines;
}

inline std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}
