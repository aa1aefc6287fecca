/*
 * Builds lists of places: an empty folder makes PlaceIn return an empty path, which KeepPlace
 * drops.
 */
#include "platform/SynthPlaces.h"

#include "platform/SystemConventions.h"

std::string PlaceIn(const std::string& folder, const std::string& rest) {
  return folder.empty() ? std::string() : folder + PathSeparator + rest;
}

void KeepPlace(std::vector<std::string>& places, const std::string& path) {
  if (!path.empty()) places.push_back(path);
}
