#pragma once
// The object templates of the game, registered with the resources under their paths.
#include <string_view>

inline constexpr std::u16string_view roomPath = u"Game/Room";
inline constexpr std::u16string_view wallPath = u"Game/Wall";
inline constexpr std::u16string_view doorPath = u"Game/Door";
inline constexpr std::u16string_view slidePath = u"Game/Slide";
inline constexpr std::u16string_view dogPath = u"Game/Dog";

// The dog capsule lies along the dog's forward axis: its footprint, 2 * radius by height, is what a room's
// capacity divides the floor by, so a full room is a covered floor and the crowd presses out through open doors.
inline constexpr float dogRadius = 0.2f;
inline constexpr float dogHeight = 0.8f;

void RegisterRoomTemplates();
void RegisterDogTemplate();
void RegisterPlantTemplates();
