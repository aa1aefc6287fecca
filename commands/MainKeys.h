#pragma once
// The main window's keyboard and focus rules, read by every window: which
// keys scroll the preview, which controls copy on Ctrl+C, the key of the
// About box, and where the focus goes when it lands where it cannot rest.
// A window maps its toolkit's key codes to these keys and does the rest.

#include <optional>

#include "commands/MainDesign.h"

// The keys the rules name; every other key is Other.
enum class MainKey { PageUp, PageDown, Home, End, Up, Down, F1, Other };

// How the preview moves.
enum class PreviewScroll { PageUp, PageDown, Top, Bottom, LineUp, LineDown };

namespace MainKeys {

// Opens the About box anywhere in the window.
inline constexpr MainKey AboutKey = MainKey::F1;

// While the preview is shown these keys scroll it, whichever control has
// the focus (it never rests on the preview itself); the key still reaches
// the control.
constexpr std::optional<PreviewScroll> ScrollOf(MainKey key) {
  switch (key) {
    case MainKey::PageUp: return PreviewScroll::PageUp;
    case MainKey::PageDown: return PreviewScroll::PageDown;
    case MainKey::Home: return PreviewScroll::Top;
    case MainKey::End: return PreviewScroll::Bottom;
    case MainKey::Up: return PreviewScroll::LineUp;
    case MainKey::Down: return PreviewScroll::LineDown;
    default: return std::nullopt;
  }
}

// The views carry the copy menu, whose shortcut Ctrl+C is.
constexpr bool CarriesCopyMenu(MainControl control) {
  return control == MainControl::Tree || control == MainControl::List;
}

// Ctrl+C copies the whole text from the buttons that build it and from the
// views; Save, the choices and the edit that holds the focus leave it alone.
constexpr bool CopiesOnCtrlC(MainControl control) {
  return control == MainControl::Banks || control == MainControl::Preview || CarriesCopyMenu(control);
}

constexpr bool IsButton(MainControl control) {
  return control == MainControl::Banks || control == MainControl::Preview || control == MainControl::Save;
}

// The choice the focus goes to in the group box: the chosen one, the last
// when the window shows none chosen.
template <class IsChosen>
constexpr MainControl ChosenChoice(IsChosen chosen) {
  if (chosen(MainControl::Drums)) return MainControl::Drums;
  if (chosen(MainControl::Auto)) return MainControl::Auto;
  return MainControl::Multilayered;
}

// Where the focus goes when it lands on a control. The preview passes it to
// the edit under the views; the arrow keys from a button may land on the
// group box itself, which passes it to its chosen choice (the focus reaches
// the group box only as a button loses it). Every other control keeps it.
template <class IsChosen>
constexpr MainControl FocusFor(MainControl landed, IsChosen chosen) {
  if (landed == MainControl::List) return MainControl::Focus;
  if (landed == MainControl::RadioGroup) return ChosenChoice(chosen);
  return landed;
}

}  // namespace MainKeys
