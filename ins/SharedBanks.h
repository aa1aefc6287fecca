#pragma once
// A card of the card software plays each MIDI bank from the files loaded
// there: where two of a card's files give one MIDI bank (of the melodic
// channels or of channel 10), the bank is one section holding the programs of
// them all. Of two files that give one program, the one loaded later plays
// it, as the card and FluidSynth have it: its name stands, and only its note
// names. The section is named after the card and the bank, "card/009", the
// drum banks counted from 128 as a synthesizer numbers them ("card/137" for
// the kits at bank 9).

#include <string>
#include <vector>

#include "ins/NameSections.h"

// The files' banks as one card's, in the order given, the first file's lines
// first; each shared bank stands where it stands first. cardName is the
// card's name as a heading holds it.
BankNames JoinSharedBanks(const std::vector<BankNames>& files, const std::string& cardName);

// True when two of the files give one MIDI bank of one channel kind.
bool HaveSharedBanks(const std::vector<BankNames>& files);
