#pragma once
// How bank files are read into the document: which presets get note names,
// and how reading one file ended.

// Which presets get note names.
enum TNoteNameMode { nmDrumBanks = 0, nmAutoDrums = 1, nmMultilayered = 2 };

// How reading one bank file ended.
enum TBankResult { brDone = 0, brAbort = 1, brSkipped = 2 };
