/*
 * Translates SDL events into calls on the global Input: the left button and motion become the
 * pointer, editing keys and typed text go into one text stream, and Escape and Home are also
 * pressed and released as keys. Pointer positions pass through the view's mapping first. Other
 * events are ignored.
 */
#include "engine/backends/window_input.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"

namespace eng {
namespace {

// The typed-text code of an editing key, or 0.
char16_t EditCode(const SDL_Keysym& key) {
  // KMOD_SHIFT covers both shift keys; with either held, a caret move becomes a selection.
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Input::backspace;
    case SDLK_RETURN:
      return Input::enter;
    case SDLK_LEFT:
      return shift ? Input::selectLeft : Input::caretLeft;
    case SDLK_RIGHT:
      return shift ? Input::selectRight : Input::caretRight;
    case SDLK_HOME:
      return shift ? Input::selectHome : Input::caretHome;
    case SDLK_END:
      return shift ? Input::selectEnd : Input::caretEnd;
    case SDLK_a:
      // Without Ctrl this gives 0, as the letter itself arrives through SDL_TEXTINPUT and would
      // otherwise be typed twice.
      return (key.mod & KMOD_CTRL) != 0 ? Input::selectAll : u'\0';
    default:
      return u'\0';
  }
}

}  // namespace

void FeedWindowEvent(const SDL_Event& event, const WindowView& view) {
  auto screenPoint = [&view](int x, int y) { return view.ToScreen({static_cast<float>(x), static_cast<float>(y)}); };
  Input& input = Input::Global();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PressPointer(screenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.ReleasePointer();
      break;
    case SDL_MOUSEMOTION:
      input.MovePointer(screenPoint(event.motion.x, event.motion.y));
      break;
    case SDL_KEYDOWN:
      // Editing keys repeat while held, as typed letters do; Home is also the home key, which the input keeps
      // from the game while a text field has the keyboard.
      if (const char16_t code = EditCode(event.key.keysym)) input.TypeText(std::u16string(1, code));
      // Stands after the typed code and before the key presses: holding Home sends caretHome again
      // on each repeat but presses Key::Home once.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.PressKey(Key::Escape);
      if (event.key.keysym.sym == SDLK_HOME || event.key.keysym.sym == SDLK_AC_HOME) input.PressKey(Key::Home);
      break;
    case SDL_KEYUP:
      // The same pairs as on key down, so a key pressed through either code is released through it
      // too.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.ReleaseKey(Key::Escape);
      if (event.key.keysym.sym == SDLK_HOME || event.key.keysym.sym == SDLK_AC_HOME) input.ReleaseKey(Key::Home);
      break;
    case SDL_TEXTINPUT:
      // SDL hands over UTF-8, possibly several characters at once, while the input takes UTF-16.
      input.TypeText(FromUtf8(event.text.text));
      break;
    default:
      break;
  }
}

}  // namespace eng
