#pragma once
// The built text as the preview shows it, the clipboard takes it and Save
// writes it: split into lines, less one trailing empty line.

#include <string_view>

#include "ins/LineList.h"

inline LineList PreviewLines(std::string_view built) {
  LineList lines;
  lines.SetText(built);
  // The document's last line is empty, which the saved text leaves out
  // already; a text that still ends in it shows just that one fewer.
  if (!lines.Empty() && lines[lines.Count() - 1].empty()) lines.Delete(lines.Count() - 1);
  return lines;
}
