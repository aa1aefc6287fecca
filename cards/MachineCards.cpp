#include "cards/MachineCards.h"

#include "cards/Detection.h"
#include "cards/SynthDetection.h"
#include "cards/SynthCards.h"

std::unique_ptr<TAweControl> DetectMachineCards(Machine& machine, Prompt& prompt) {
  std::vector<TCardEntry> cards = DetectCards(machine, prompt)->Cards();
  std::vector<std::optional<SynthPlay>> plays(cards.size());
  std::vector<CardOrigin> origins(cards.size());
  SynthSearch synths = DetectSynthCards(machine, prompt);
  for (SynthCard& synth : synths.cards) {
    plays.push_back(synth.Play());
    origins.push_back(std::move(synth.origin));
    cards.push_back(std::move(synth.card));
  }
  return std::make_unique<TAweControl>(std::move(cards), std::move(plays), std::move(origins), std::move(synths.read));
}
