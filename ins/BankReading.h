#pragma once
// How bank files are read into the document: which presets get note names,
// and how reading one file ended.

// Which presets get note names.
enum class NoteNameMode { DrumBanks, AutoDrums, Multilayered };

// How reading one bank file ended.
enum class BankResult { Done, Aborted, Skipped };
