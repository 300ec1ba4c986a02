#pragma once
// Engine internals: carrying out a requested scene load at the end of a frame.

namespace eng::detail {

void RunRequestedSceneLoad();

}  // namespace eng::detail
