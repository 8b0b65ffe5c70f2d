// Replacing a whole file's content without losing it on a failure and without bypassing its
// protection.
#pragma once

#include <string>

// Replaces the content of the file that fileName names, following symbolic links (the link
// stays, its target is written). The new content goes to a temporary file beside the target
// that is renamed over it once complete, so a failed write leaves the old content whole. A file
// that exists but may not be written, or is not a regular file, keeps its content. Where no
// file can be created or renamed beside it, a writable file is overwritten in place; a write
// failing part way then leaves it partly rewritten. False when nothing was written.
bool replaceFileContent(const std::string& fileName, const std::string& content);
