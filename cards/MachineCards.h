#pragma once
// Every card of the machine in the order they are shown: the AWE cards, then
// the software synthesizers' SoundFont lists.

#include <memory>

#include "cards/AweControl.h"
#include "platform/Machine.h"
#include "platform/Prompt.h"

std::unique_ptr<TAweControl> DetectMachineCards(Machine& machine, Prompt& prompt);
