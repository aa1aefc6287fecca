/*
 * Resolves key paths against a root and one current key, and reads values from that key.
 * OpenKeyReadOnly has to succeed before the readers find anything; until then they answer empty.
 */
#include "registry/Registry.h"

TRegistry::TRegistry(std::unique_ptr<RegistryKey> root) : root_(std::move(root)) {}

bool TRegistry::OpenKeyReadOnly(std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '\\';
  if (absolute) path.remove_prefix(1);
  const RegistryKey* base = (absolute || !current_) ? root_.get() : current_.get();
  if (!base) return false;
  std::unique_ptr<RegistryKey> key = base->Open(path);
  if (!key) return false;
  // The old current key may be the base of this open, so it is released only now.
  current_ = std::move(key);
  return true;
}

std::string TRegistry::ReadString(std::string_view name) const {
  if (!current_) return {};
  const std::optional<std::size_t> size = current_->DataSize(name);
  // Answered before the type is looked at: a binary value without data gives empty text and no
  // exception.
  if (!size || *size == 0) return {};
  const std::optional<RegistryValue> value = current_->Read(name);
  if (!value) throw ERegistryException("Failed to get data for '" + std::string(name) + "'");
  if (value->type != RegSz && value->type != RegExpandSz)
    throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
  return value->data.substr(0, value->data.find('\0'));
}

std::vector<std::string> TRegistry::GetValueNames() const {
  if (!current_) return {};
  return current_->ValueNames().value_or(std::vector<std::string>{});
}
