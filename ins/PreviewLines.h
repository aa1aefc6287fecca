#pragma once
// The built text as the preview shows it, the clipboard takes it and Save
// writes it: split into lines, less one trailing empty line.

#include <string>
#include <string_view>

#include "ins/LineList.h"

inline LineList PreviewLines(std::string_view built) {
  LineList lines;
  lines.SetText(built);
  // The document ends in an empty line; the preview drops just that one.
  if (!lines.Empty() && lines[lines.Count() - 1].empty()) lines.Delete(lines.Count() - 1);
  return lines;
}

// The same lines as one text, every line ending in CR LF, made without an index.
inline std::string PreviewText(std::string_view built) {
  // Reserved to the byte: a block no larger than needed fits more holes.
  std::size_t needed = 0;
  ForEachLine(built, [&](std::string_view line) { needed += line.size() + 2; });
  std::string text;
  text.reserve(needed);
  ForEachLine(built, [&](std::string_view line) {
    text += line;
    text += "\r\n";
  });
  // An empty last line is its CR LF alone, after the line feed of the one before.
  const std::size_t size = text.size();
  if (size == 2 || (size > 2 && text[size - 3] == '\n')) text.resize(size - 2);
  return text;
}
