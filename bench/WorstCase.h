#pragma once
// A generated bank file with the most preset headers a SoundFont can hold.

#include <string>

// 65,535 preset headers (65,534 presets and the terminal one) spread over
// every bank and program, each preset laying two samples over the keyboard,
// the drum bank's presets a one-key kit; written to path.
void WriteWorstCase(const std::string& path);
