#pragma once
// The program's folder among the user's own settings. Nothing is created here.

#include <string>

// On Linux $XDG_CONFIG_HOME/bankscriber (an absolute XDG_CONFIG_HOME only,
// as desktops read it), else $HOME/.config/bankscriber; on Windows the
// Bankscriber folder in the user's application data folder (on Windows 95 or
// 98 without SHFOLDER.DLL, the Windows folder's "Application Data"). Empty
// when the user has no such folder.
std::string UserConfigFolder();

// The user's documents folder, with its final separator: on Linux
// $HOME/Documents when it is a folder, else $HOME; on Windows the shell's
// My Documents. Empty when there is none.
std::string UserDocumentsFolder();
