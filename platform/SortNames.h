#pragma once
// Sorting names as the user reads them: in the collation order of the user's
// locale (LC_ALL, LC_COLLATE, LANG; on Windows CompareStringW, on 9x
// CompareStringA, in the user's default locale), ignoring the case of
// letters. Names that compare equal keep their order.

#include <string>
#include <vector>

void SortIgnoringCase(std::vector<std::string>& names);
