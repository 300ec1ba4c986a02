#pragma once
// The worker template, the emoji template and the emoji textures, registered with the resources.
#include <string_view>

inline constexpr std::u16string_view botPath = u"Main/Bot";
inline constexpr std::u16string_view emojiPath = u"Emoji";

void RegisterBotTemplate();
// The "Emoji" template and one texture per emoji under "Emoji/", named after the emoji.
void RegisterEmojiContent();
