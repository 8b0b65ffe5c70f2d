// "config.txt": the settings record as "key = value" lines, read and written as raw bytes.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"

// Writes the whole record (unclamped; m_hiddenList is never written). A symbolic link is followed
// and its target written. The old file is replaced only once the new content is complete on
// disk, so a failed write leaves it whole; a file that may not be written keeps its content.
// Where no file can be created or renamed beside it, a writable file is rewritten in place.
// Returns whether the file was written; callers may ignore it.
bool saveSettings(const std::string& fileName, const Settings& settings);

// Fills the record from the file and clamps it. True only if the file exists, yields at least
// one line and holds all 19 keys; a missing, empty or unreadable file leaves the record untouched.
bool loadSettings(Settings& settings, const std::string& fileName);

// The value behind the first " = " of the first line whose text in front of it is the key.
bool findKeyValue(std::string& value, const std::vector<std::string>& lines,
                  const std::string& key);
// parseLeadingInt of the value (string_utils.h).
bool readIntKey(int& field, const std::vector<std::string>& lines, const std::string& key);
// Appends the blank-separated items of the value, unchanged.
bool readListKey(const std::vector<std::string>& lines, std::vector<std::string>& list,
                 const std::string& key);
// Appends the phrases of the value, separated by the two characters backslash and n.
bool readPhrasesKey(const std::vector<std::string>& lines, std::vector<std::string>& list,
                    const std::string& key);

// Splits file content into lines at LF, CR LF or a lone CR, without the terminators; text after
// the last terminator is a line when it is not empty.
std::vector<std::string> splitFileLines(const std::string& content);
