#pragma once
// Painted emoji faces: a round face with eyes and mouth of the emoji's mood on a clear background.
#include "engine/core/ref.hpp"
#include "engine/render/texture2d.hpp"
#include "game/emoji_tp.hpp"

eng::Ref<eng::Texture2D> PaintEmoji(EmojiTp tp);
