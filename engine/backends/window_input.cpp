#include "engine/backends/window_input.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"

namespace eng {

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
      // Editing keys repeat while held, as typed letters do.
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.TypeText(std::u16string(1, Input::backspace));
      if (event.key.keysym.sym == SDLK_RETURN) input.TypeText(std::u16string(1, Input::enter));
      if (event.key.keysym.sym == SDLK_LEFT) input.TypeText(std::u16string(1, Input::caretLeft));
      if (event.key.keysym.sym == SDLK_RIGHT) input.TypeText(std::u16string(1, Input::caretRight));
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.PressKey(Key::Escape);
      if (event.key.keysym.sym == SDLK_HOME || event.key.keysym.sym == SDLK_AC_HOME) input.PressKey(Key::Home);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.ReleaseKey(Key::Escape);
      if (event.key.keysym.sym == SDLK_HOME || event.key.keysym.sym == SDLK_AC_HOME) input.ReleaseKey(Key::Home);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(FromUtf8(event.text.text));
      break;
    default:
      break;
  }
}

}  // namespace eng
