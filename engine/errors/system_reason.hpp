#pragma once
// What a failed system call's error number means, in one short line: a full disk as such, a refused write as
// such, else the system's own words.
#include <cerrno>
#include <cstring>
#include <string>

namespace eng {

inline std::string SystemReason(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full";
  if (error == EACCES || error == EPERM || error == EROFS)
    return std::string("the file is not writable (") + std::strerror(error) + ")";
  return std::strerror(error);
}

}  // namespace eng
