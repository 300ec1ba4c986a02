#pragma once
// Where the log's lines go: runs of identical lines collapse into the first and a note with their count; the log
// file is capped (rotated once to an older file, a longer line cut to the cap) and stops before the disk runs short
// of the room a save needs. Each log file starts with a line of its own, the mark our log is known by. The files
// are opened without following a link, and only a regular file of one name that holds nothing or starts with the
// mark is taken: anything else at either name, whatever its first line, is left as it is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::detail {

// The first line of a run passes, the repeats are counted, and the count comes out as a note before the next
// different line (or at the end).
class RepeatedLines {
 public:
  // What to write for line (which ends in a newline): nothing while it repeats the last one.
  std::string Take(const std::string& line);
  // The note for the run still open, or nothing.
  std::string Finish();

 private:
  std::string last;
  std::size_t repeats = 0;
};

class LogFile {
 public:
  static constexpr std::uintmax_t defaultCap = 2u << 20;  // bytes a file holds before it rotates
  static constexpr std::uintmax_t reserve = 1u << 20;     // free room on the disk the log leaves to others
  // The first line of every log file, which only the game writes; the cap counts it.
  static constexpr std::string_view mark = "dogflow log: each run of the game starts this file again\n";

  LogFile() = default;
  ~LogFile();
  LogFile(LogFile&& other) noexcept;
  LogFile& operator=(LogFile&& other) noexcept;

  // Starts the file afresh with its mark (its folders made), rotating to older. Returns why there is no log, naming
  // the file and its fault, when it cannot be opened or written or when either name holds a link, a hard link,
  // anything but a regular file, or a file that is not our log (left as it is); empty when the log is open.
  std::string Open(const std::filesystem::path& file, const std::filesystem::path& older,
                   std::uintmax_t cap = defaultCap);
  // Writes what a run left open, then closes.
  void Close();
  bool IsOpen() const { return fd >= 0; }
  // line ends in a newline; written at once, so the file is complete however the program ends.
  void Write(const std::string& line);

 private:
  // Appends text (cut to the cap), rotating first when it would pass the cap; stops the log when the disk is short.
  void Append(const std::string& whole);
  bool DiskShort() const;
  void Stop(const std::string& why);

  std::filesystem::path path;
  std::filesystem::path older;  // where the full file moves
  int fd = -1;
  std::uintmax_t cap = defaultCap;
  std::uintmax_t size = 0;
  std::uintmax_t sinceCheck = 0;  // bytes written since the free room was last looked at
  RepeatedLines lines;
};

// Writes text on the standard error stream unless a write there failed before (a closed pipe): a stream that is
// gone is written nothing more.
void ToTerminal(std::string_view text);

// The terminal's side: collapsed as the file, the note of a run still open written at the end.
class TerminalLines {
 public:
  TerminalLines() = default;
  ~TerminalLines();
  TerminalLines(TerminalLines&& other) noexcept;
  TerminalLines& operator=(TerminalLines&& other) noexcept;
  void Write(const std::string& line);

 private:
  RepeatedLines lines;
};

}  // namespace eng::detail
