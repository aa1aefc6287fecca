#include "platform/SortNames.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "base/TextCase.h"

namespace {

// The user's locale, or the classic one when the environment names a locale
// this system does not have.
std::locale UserLocale() {
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {
    return std::locale::classic();
  }
}

}  // namespace

void SortIgnoringCase(std::vector<std::string>& names) {
  const std::locale locale = UserLocale();
  const auto& collate = std::use_facet<std::collate<char>>(locale);
  // A lower-case letter sorts as if it were upper case.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) keyed.emplace_back(UpperAscii(name), std::move(name));
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    return collate.compare(a.first.data(), a.first.data() + a.first.size(), b.first.data(),
                           b.first.data() + b.first.size()) < 0;
  });
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}
