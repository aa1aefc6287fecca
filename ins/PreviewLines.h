#pragma once
// The built text as the preview shows it, the clipboard takes it and Save
// writes it: split into lines, less one trailing empty line.

#include <string_view>

#include "ins/LineList.h"

inline LineList PreviewLines(std::string_view built) {
  LineList lines;
  lines.SetText(built);
  // The document ends in an empty line; the preview drops just that one.
  if (!lines.Empty() && lines[lines.Count() - 1].empty()) lines.Delete(lines.Count() - 1);
  return lines;
}
