#pragma once
// The one rule for the folder of the user's settings on Linux, for this
// program's and for the synthesizers' alike.

#include <functional>
#include <string>

// $XDG_CONFIG_HOME when it is absolute, as desktops read it, else
// $HOME/.config; empty without either. variable gives an environment
// variable's value, empty when it is not set.
std::string ConfigFolder(const std::function<std::string(const char* name)>& variable);
