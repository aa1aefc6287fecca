#pragma once
// The document written as a MIDI Name Document (.midnam), the MIDI
// Manufacturers Association's XML format that Ardour, Qtractor and others read.
//
// Each card is a device, its name the model. The melodic definition is the
// channel name set of every channel but 10, the drum definition that of
// channel 10 (without a drum definition, the melodic one has all sixteen).
// Each MIDI bank is a patch bank selected by controller 0 alone, as the
// card's bank select method has it; a bank number above 127, such as the
// drum bank 128 that channel 10 plays by program change alone, gets no bank
// select. A preset with note names uses the note name list of its section,
// which names every key of a run after the run's sample, and sends its own
// bank select and program change, so that a reader ties the list to its bank.
//
// Readers gather a document's device modes and name lists by name across all
// its devices: each device's mode is named after its model, and a note name
// list stands once, in the first device that uses it.

#include <string>

#include "ins/NameSections.h"

std::string MidnamText(const InstrumentDocument& document);
