/*
 * Writes one constant caption to the linked text, if present.
 */
#include "game/hud/format_txt.hpp"

void FormatTxt::Data(float) {
  if (txt.Present()) txt->SetText(u"过关成功");
}
