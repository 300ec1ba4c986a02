#pragma once
// What --screenshot may name, judged before anything runs, leaving nothing behind and following no link at its last
// name (a link there is replaced by the new file when the picture is saved). Whether its folder takes a new file is
// tried: a file made there under a name of its own and removed at once.
#include <filesystem>

#include "engine/store/store_path.hpp"

namespace eng {

// Where file leads (its last name unfollowed), the place the screenshot is saved. Throws CommandLineError when file
// cannot take the screenshot: it names the store or a file beside it (store, when given, compared on the real
// files, not the spelling), one of the program's own streams, a folder or anything but a regular file or a link, or
// its folder is missing or cannot take a new file.
PathTarget CheckScreenshotPath(const std::filesystem::path& file, const StorePath* store);

}  // namespace eng
