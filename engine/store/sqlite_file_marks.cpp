#include "engine/store/sqlite_file_marks.hpp"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace eng {

namespace {

// The first bytes of a WAL file (either checksum order), of a rollback journal, and of a WAL index (its version,
// 3007000, in the machine's byte order).
constexpr std::string_view walMarks[] = {std::string_view("\x37\x7f\x06\x82", 4),
                                         std::string_view("\x37\x7f\x06\x83", 4)};
constexpr std::string_view journalMark("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
constexpr std::uint32_t walIndexVersion = 3007000;

// Whether the first bytes of the file at fd are one of the marks given.
bool BeginsWithOneOf(int fd, std::initializer_list<std::string_view> marks) {
  std::array<char, sqliteHeader.size()> head{};
  const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
  for (const std::string_view mark : marks)
    if (got >= static_cast<ssize_t>(mark.size()) && std::string_view(head.data(), mark.size()) == mark) return true;
  return false;
}

}  // namespace

bool BeginsWithSqliteHeader(int fd) { return BeginsWithOneOf(fd, {sqliteHeader}); }

bool HoldsSideMark(int fd, off_t size, StorePath::Side side) {
  if (size == 0) return true;
  const std::string_view indexMark(reinterpret_cast<const char*>(&walIndexVersion), sizeof walIndexVersion);
  switch (side) {
    case StorePath::Side::wal: return BeginsWithOneOf(fd, {walMarks[0], walMarks[1]});
    case StorePath::Side::shm: return BeginsWithOneOf(fd, {indexMark});
    case StorePath::Side::journal: return BeginsWithOneOf(fd, {journalMark});
    default: return false;
  }
}

}  // namespace eng
