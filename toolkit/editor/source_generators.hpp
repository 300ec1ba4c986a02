#pragma once
// IO: the generators that keep the toolkit's source files of the project up to date, and the editor start-up
// steps. Files without a folder of their own live in ToolsPath. A generator with a saved copy of its input
// refreshes the copy only after the generated file is written, so a failed run is tried again next time.
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::IO {

// TagLayer from the project's tags and layers (white space removed from each name), when they differ from the
// names last generated (the toolkit's own Tag and Lyr names before the first run). A project without layers
// gives nothing to write.
void TagLyr();
void TagLyr(const std::vector<eng::String>& tags, const std::vector<eng::String>& layers);
// ExtEnum from the enumerations of MainPath + "Scripts/Main/Enum", when it differs from the copy "Enum.txt".
void ExtEnum();
// ExtComCol, forwarders of every ExtGo operation for components and 3D and 2D collision records, from ExtGo in
// ToolsPath, when it differs from the copy "ExtGo.txt".
void ExtGo();
// EditorMenuItem in EditorPath: a menu entry per object template below MainPath + "Resources/UI".
void EditorMenuItem();

// Creates "Build", writes ".gitignore" from the template ToolsPath + "gitignore" when it is missing, turns the
// version-control line of the editor settings to visible meta files, then runs TagLyr, ExtEnum and ExtGo. A
// missing template or settings file reads as empty; the first error stops the steps. A project without the folders
// ProjectSettings/, Assets/Main/Scripts/Main/ and Assets/Main/Scripts/Other/Tools/ fails first, naming the missing
// ones, with nothing written.
void EditorStartUp();

}  // namespace Velmor::IO
