// The user-bank order on Windows: the system's own comparison in the user's
// locale, ignoring case, of the names' letters: CompareStringW where the
// system has it, else CompareStringA on the code page's spelling.

#include <algorithm>
#include <numeric>

#include "platform/CodePageText.h"
#include "platform/SortNames.h"
#include "platform/windows/SystemText.h"
#include "platform/windows/WindowsFileCalls.h"

namespace {

using CompareCall = int(WINAPI*)(LCID, DWORD, LPCWSTR, int, LPCWSTR, int);

template <typename Text, typename Compare>
void SortBy(std::vector<std::string>& names, const std::vector<Text>& keys, Compare compare) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return compare(LOCALE_USER_DEFAULT, NORM_IGNORECASE, keys[a].data(), static_cast<int>(keys[a].size()),
                   keys[b].data(), static_cast<int>(keys[b].size())) == CSTR_LESS_THAN;
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const std::size_t i : order) sorted.push_back(std::move(names[i]));
  names = std::move(sorted);
}

}  // namespace

void SortIgnoringCase(std::vector<std::string>& names) {
  if (names.size() < 2) return;
  static const auto compareW = Kernel32Call<CompareCall>("CompareStringW");
  const wchar_t probe[] = L"a";
  if (compareW && compareW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, probe, 1, probe, 1) == CSTR_EQUAL) {
    std::vector<std::wstring> keys;
    for (const std::string& name : names) keys.push_back(WideText(name));
    return SortBy(names, keys, compareW);
  }
  std::vector<std::string> keys;
  for (std::string key : names) {
    SpellForCodePageReaders(key);
    keys.push_back(std::move(key));
  }
  SortBy(names, keys, CompareStringA);
}
