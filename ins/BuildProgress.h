#pragma once
// Counts the banks of a build and tells the prompt which one comes next, so
// that a long build can show how far it is and be cancelled.

#include <span>
#include <string>

#include "ins/CardBanks.h"
#include "platform/Prompt.h"

class TBuildProgress {
 public:
  TBuildProgress(std::span<const Card> cards, Prompt& prompt) : prompt_(prompt) {
    for (const Card& card : cards) count_ += static_cast<int>(card.entry.banks.size());
  }

  // Before each bank; false when the user has cancelled the build.
  bool Next(const std::string& path) { return prompt_.Progress(++done_, count_, path); }

 private:
  Prompt& prompt_;
  int count_ = 0;
  int done_ = 0;
};
