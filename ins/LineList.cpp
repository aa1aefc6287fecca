/*
 * Ends LineList's failed index checks with std::out_of_range, before any line is touched.
 */
#include "ins/LineList.h"

#include <algorithm>
#include <stdexcept>

void ThrowListIndexError(int index) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

