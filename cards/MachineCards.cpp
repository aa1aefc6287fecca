#include "cards/MachineCards.h"

#include "cards/Detection.h"
#include "cards/SynthDetection.h"

std::unique_ptr<TAweControl> DetectMachineCards(Machine& machine, Prompt& prompt) {
  std::vector<TCardEntry> cards = DetectCards(machine, prompt)->Cards();
  for (SynthCard& synth : DetectSynthCards(machine, prompt)) cards.push_back(std::move(synth.card));
  return std::make_unique<TAweControl>(std::move(cards));
}
