#pragma once
// The window's services on this machine: detection of its cards, the real
// document builder, and Cakewalk's document command from its registry.

#include "qt/MainForm.h"

MainServices MachineServices();
