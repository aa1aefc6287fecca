#include "platform/SortNames.h"

#include <locale.h>

#include <algorithm>
#include <cstring>

#include "base/TextCase.h"

namespace {

// The user's collation, or the C one when the environment names a locale this
// system does not have. It comes from the C library: the C++ locale would
// bring its whole machinery into the program for this one comparison.
class UserCollation {
 public:
  UserCollation() : locale_(newlocale(LC_COLLATE_MASK, "", nullptr)) {}
  ~UserCollation() {
    if (locale_) freelocale(locale_);
  }
  UserCollation(const UserCollation&) = delete;
  UserCollation& operator=(const UserCollation&) = delete;

  bool Less(const std::string& a, const std::string& b) const {
    return (locale_ ? strcoll_l(a.c_str(), b.c_str(), locale_) : std::strcmp(a.c_str(), b.c_str())) < 0;
  }

 private:
  locale_t locale_;
};

}  // namespace

void SortIgnoringCase(std::vector<std::string>& names) {
  const UserCollation collation;
  // A lower-case letter sorts as if it were upper case.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) keyed.emplace_back(UpperAscii(name), std::move(name));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const auto& a, const auto& b) { return collation.Less(a.first, b.first); });
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}
