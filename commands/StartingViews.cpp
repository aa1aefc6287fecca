/*
 * Builds the sample contents for the card tree and the preview, shown in place of real cards and
 * names. The functions keep no state and return fresh lists that callers may change.
 */
#include "commands/MainCommands.h"

// The example card must stay last, since NothingFoundTree takes it with back().
std::vector<TreeCard> StartingTree() {
  return {
      {"ERROR: Can't find AWE32 nor AWE64...", {}, {}},
      {"Otherwise it could look like:", {}, {}},
      {"", {}, {}},
      {"SB AWE32 MIDI Synth [620]",
       {"000 - c:\\awe\\sfbank\\synthgm.sf2", "003 - d:\\mysoundfonts\\mybasses.sf2", "004 - d:\\drums\\tr808.sf2"}, {}},
  };
}

std::vector<TreeCard> NothingFoundTree(const std::vector<std::string>& lookedFor, bool cardSoftware) {
  std::vector<TreeCard> tree;
  for (const std::string& line : lookedFor) tree.push_back({line, {}, {}});
  if (cardSoftware) {
    // This is a copy, so the new name does not reach StartingTree's own text.
    TreeCard example = StartingTree().back();
    example.name = "Example: " + example.name;
    tree.push_back({"", {}, {}});
    tree.push_back(std::move(example));
  }
  return tree;
}

std::vector<std::string> StartingPreview() {
  std::vector<std::string> lines = {
      "ERROR: Can't find AWE32 or AWE64...",
      "Otherwise all these parts could be filled",
      "with proper names extracted from banks... ",
      "",
  };
  const std::string separator = ";" + std::string(50, '-');
  const char* titles[] = {".Patch Names", ".Note Names", ".Controller Names",
                          ".RPN Names",   ".NRPN Names", ".Instrument Definitions"};
  // Each title adds three lines, so the result has 4 + 6 * 3 - 1 = 21 once the last blank is
  // dropped.
  for (const char* title : titles) {
    lines.push_back(separator);
    lines.push_back(title);
    lines.push_back("");
  }
  // The last section's title closes the example.
  lines.pop_back();
  return lines;
}
