#pragma once
// The program's first steps, before it opens anything: standard input, output and error that are closed are opened
// on /dev/null, so no file the game opens (the store, its lock, its log) takes descriptors 0–2 and no terminal line
// lands in one; then SIGTERM, SIGINT and SIGHUP ask the frame loop to quit (through the quit path) instead of ending
// the program, and start the grace that shuts a display that stopped answering (engine/backends/quit_grace.hpp); a
// write to a closed pipe or past the file-size limit fails as one to a full disk does, instead of ending the program
// (SIGPIPE and SIGXFSZ are ignored). Every other signal keeps what the program was started with. SDL leaves handlers
// that are set alone.
namespace eng {

// Throws InvalidOperation when a closed stream cannot be opened on /dev/null.
void StartProcess();
// Whether a quit signal arrived since StartProcess.
bool QuitSignalled() noexcept;

}  // namespace eng
