#pragma once
// The least any program can do to get at a SoundFont's preset data: open the
// file, pass over the INFO list and the sample data by their sizes, and read
// the preset data with one read. The yardstick the document build is measured
// against; written apart from the reader on purpose.

#include <cstdint>
#include <memory>
#include <string>

struct PresetData {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
};

// The preset data (the pdta list without its list type); throws
// std::runtime_error when the file is not laid out as expected.
PresetData ReadPresetData(const std::string& path);
