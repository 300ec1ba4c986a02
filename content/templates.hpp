#pragma once
// The object templates of the game, registered with the resources under their paths.
#include <string_view>

inline constexpr std::u16string_view roomPath = u"Game/Room";
inline constexpr std::u16string_view wallPath = u"Game/Wall";
inline constexpr std::u16string_view doorPath = u"Game/Door";
inline constexpr std::u16string_view slidePath = u"Game/Slide";
inline constexpr std::u16string_view dogPath = u"Game/Dog";

// The dog capsule is a ball (height = 2 * radius): balls flow on through open doors like a liquid, where longer
// capsules wedge. A room's capacity divides its floor by 2 * radius * height.
inline constexpr float dogRadius = 0.25f;
inline constexpr float dogHeight = 0.5f;

void RegisterRoomTemplates();
void RegisterDogTemplate();
void RegisterPlantTemplates();
