#include "cards/QtSettingsRegistry.h"

#include <cstdint>
#include <cstring>

#include "cards/QtSettingsFile.h"

namespace {

// Qt swaps the two slashes: its "/" between groups is the registry's "\",
// and a "\" inside a Qt key name is stored as "/".
std::string RegistryPath(std::string_view key) {
  std::string path(key);
  for (char& c : path) c = c == '/' ? '\\' : c == '\\' ? '/' : c;
  return path;
}

template <typename Number>
std::string NumberText(const std::string& data) {
  if (data.size() != sizeof(Number)) return {};
  Number number;
  std::memcpy(&number, data.data(), sizeof number);  // little-endian, as Windows stores it
  return std::to_string(number);
}

std::string UpToNul(const std::string& data) { return data.substr(0, data.find('\0')); }

// A list's strings: each ends in a NUL, and an empty one ends the list.
std::string ListText(const std::string& data) {
  const std::string first = UpToNul(data);
  const std::size_t next = first.size() + 1;
  const bool more = next < data.size() && data[next] != '\0';
  return more ? std::string() : QtStoredText(first);
}

}  // namespace

std::optional<std::string> ReadQtRegistryText(const RegistryKey& settings, std::string_view key) {
  const std::string path = RegistryPath(key);
  const std::size_t split = path.rfind('\\');
  std::string name = split == std::string::npos ? path : path.substr(split + 1);
  if (name == "Default" || name == ".") name.clear();  // Qt's names for the key's unnamed value
  const std::unique_ptr<RegistryKey> group = settings.Open(split == std::string::npos ? "" : path.substr(0, split));
  if (!group) return std::nullopt;
  const std::optional<RegistryValue> value = group->Read(name);
  if (!value) return std::nullopt;
  switch (value->type) {
    case RegSz:
    case RegExpandSz: return QtStoredText(UpToNul(value->data));
    case RegMultiSz: return ListText(value->data);
    case RegDword:
    case RegDwordBigEndian: return NumberText<std::int32_t>(value->data);
    case RegQword: return NumberText<std::int64_t>(value->data);
    default: return std::string();  // binary data: Qt stores only strings holding a NUL so
  }
}
