/*
 * Feeds made-up SDL key presses to the window's input path, one for each row of a table, and
 * checks what the next input frame reports: the typed editing code and the Home and Escape key
 * edges.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backends/window_input.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace {

using namespace eng;

// The other fields stay zero, the repeat count among them, so this is a fresh press and not an
// auto-repeat.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

// What one key press of the window gives the frame: the editing code typed, and the game's key edges, with and
// without a text field that has the keyboard.
TEST(WindowInputTest, EditingKeysTypeTheirCodesAndAFocusedFieldKeepsHomeAndEscapeFromTheGame) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool focused;
    std::u16string typed;
    bool home;
    bool back;
  };
  const std::u16string none;
  const auto code = [](char16_t c) { return std::u16string(1, c); };
  // Without focus Home gives both its code and its key edge; with focus the code alone. Either
  // Shift turns a caret move into a selection. A plain A types nothing here, because SDL sends its
  // text as a separate event.
  for (const Case& c : {Case{SDLK_HOME, KMOD_NONE, false, code(Input::caretHome), true, false},
                        Case{SDLK_HOME, KMOD_LSHIFT, true, code(Input::selectHome), false, false},
                        Case{SDLK_HOME, KMOD_NONE, true, code(Input::caretHome), false, false},
                        Case{SDLK_END, KMOD_RSHIFT, true, code(Input::selectEnd), false, false},
                        Case{SDLK_END, KMOD_NONE, true, code(Input::caretEnd), false, false},
                        Case{SDLK_LEFT, KMOD_LSHIFT, true, code(Input::selectLeft), false, false},
                        Case{SDLK_RIGHT, KMOD_NONE, true, code(Input::caretRight), false, false},
                        Case{SDLK_a, KMOD_LCTRL, true, code(Input::selectAll), false, false},
                        Case{SDLK_a, KMOD_NONE, true, none, false, false},
                        Case{SDLK_ESCAPE, KMOD_NONE, false, none, false, true},
                        Case{SDLK_ESCAPE, KMOD_NONE, true, code(Input::endEdit), false, false}}) {
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " mod " << c.mod << (c.focused ? " focused" : ""));
    // Each row starts from a fresh engine, so focus and keys of the row before do not carry over.
    Engine::Reset();
    Input& input = Input::Global();
    if (c.focused) input.FocusText(true);
    FeedWindowEvent(KeyDown(c.key, c.mod), WindowView{});
    // BeginFrame comes between the feeding and the questions: it makes the fed press part of the
    // current frame.
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), c.typed);
    EXPECT_EQ(input.KeyDown(Key::Home), c.home);
    EXPECT_EQ(input.KeyDown(Key::Escape), c.back);
  }
}

}  // namespace
