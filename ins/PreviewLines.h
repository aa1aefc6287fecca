#pragma once
// The built text as the preview shows it, the clipboard takes it and Save
// writes it: split into lines, less one trailing empty line.

#include <algorithm>
#include <cstring>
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

// Ends every line of text in CR LF within its own block, which holds size
// bytes, the size the lines take so. Each line moves to its place from the
// last to the first: a line never ends in more than CR LF, so no line's place
// lies before where it is, and nothing is written over a line not yet moved.
inline void EndLinesInCrLfInPlace(std::string& text, std::size_t size) {
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  std::size_t read = std::min(text.find('\0'), text.size()), write = size;
  text.resize(std::max(text.size(), size));
  char* const bytes = text.data();
  while (read > 0) {
    std::size_t end = read;
    if (isBreak(bytes[end - 1])) end -= bytes[end - 1] == '\n' && end >= 2 && bytes[end - 2] == '\r' ? 2 : 1;
    std::size_t start = end;
    while (start > 0 && !isBreak(bytes[start - 1])) --start;
    write -= 2;
    bytes[write] = '\r';
    bytes[write + 1] = '\n';
    write -= end - start;
    std::memmove(bytes + write, bytes + start, end - start);
    read = start;
  }
  text.resize(size);
}

// The same lines as one text, every line ending in CR LF. Made in the built
// text's own block when that has room, as InsText leaves it, so that a large
// document is not held twice.
inline std::string PreviewText(std::string built) {
  std::size_t needed = 0;
  ForEachLine(built, [&](std::string_view line) { needed += line.size() + 2; });
  std::string text;
  if (needed <= built.capacity()) {
    EndLinesInCrLfInPlace(built, needed);
    text = std::move(built);
  } else {
    // Reserved to the byte: a block no larger than needed fits more holes.
    text.reserve(needed);
    ForEachLine(built, [&](std::string_view line) {
      text += line;
      text += "\r\n";
    });
  }
  // An empty last line is its CR LF alone, after the line feed of the one before.
  const std::size_t size = text.size();
  if (size == 2 || (size > 2 && text[size - 3] == '\n')) text.resize(size - 2);
  return text;
}
