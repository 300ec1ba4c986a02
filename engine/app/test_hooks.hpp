#pragma once
// Faults and delays only the program's own tests ask for, through the test-only environment variable
// DOGFLOW_TEST_HOOK, read once by StartProcess; a player's run sets none, and the harness never reads it:
// - "fault": the first frame faults (SIGSEGV);
// - "fault-once-display-hangs-up": the first frame sends the display nothing, logs "test hook: …", waits until a
//   connection to the display hangs up, then faults;
// - "slow-quit-save": the save at quit starts only once the quit grace (quit_grace.hpp) and a second more are over.
namespace eng {

void ReadTestHook();
// Where each hook acts: before the first frame's events are pumped, and before the save at quit.
void AtFirstFrameForTests();
void BeforeQuitSaveForTests();

}  // namespace eng
