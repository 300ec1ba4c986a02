#pragma once
// The rating text shown on the HUD when a door is tapped: four inactive children, one per rating of the
// door's room fill (low to full).
#include <string_view>

inline constexpr std::u16string_view ratingTextPath = u"Game/RatingText";

void RegisterRatingTextTemplate();
