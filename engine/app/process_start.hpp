#pragma once
// The program's first steps, before it opens anything: standard input, output and error that are closed are opened
// on /dev/null, so no file the game opens (the store, its lock, its log) takes descriptors 0–2 and no terminal line
// lands in one; then SIGTERM, SIGINT and SIGHUP ask the frame loop to quit (through the quit path) instead of ending
// the program, and two seconds after the first of them (SIGALRM) the display's connection is shut, so that a run
// held by a display that stopped answering goes on to its end as on a lost display (a start still waiting for the
// display's first answer, with nothing open yet, ends with code 2 as for a display that does not answer); a write
// to a closed pipe or past the file-size limit fails as one to a full disk does, instead of ending the program
// (SIGPIPE and SIGXFSZ are ignored). SDL leaves handlers that are set alone.
namespace eng {

// Throws InvalidOperation when a closed stream cannot be opened on /dev/null.
void StartProcess();
// Whether a quit signal arrived since StartProcess.
bool QuitSignalled() noexcept;

}  // namespace eng
