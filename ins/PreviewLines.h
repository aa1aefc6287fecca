#pragma once
// The built text as the preview shows it, the clipboard takes it and Save
// writes it: split into lines, less one trailing empty line.

#include <string>
#include <string_view>
#include <vector>

#include "ins/LineList.h"

inline LineList PreviewLines(std::string_view built) {
  LineList lines;
  lines.SetText(built);
  // The document ends in an empty line; the preview drops just that one.
  if (!lines.Empty() && lines[lines.Count() - 1].empty()) lines.Delete(lines.Count() - 1);
  return lines;
}

// The same lines as one text, every line ending in CR LF, made without a list.
inline std::string PreviewText(std::string_view built) {
  std::vector<std::string_view> lines;
  ForEachLine(built, [&](std::string_view line) { lines.push_back(line); });
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  text.reserve(built.size() + lines.size());
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}
