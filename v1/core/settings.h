// The eight processing options and the settings file "Tallyquill.txt".
//
// The file is Windows-1252 text with CR LF line endings: comment lines and one
// "key = value" line per option. Values read from the file are clamped into
// their ranges; values set otherwise (the window's inputs) are used as they are.
#pragma once

#include <array>
#include <string>

#include "core/key_lines.h"

struct Settings {
    // Every field at its default.
    Settings();

    void clampSettings();
    // Reads the eight keys in one pass over the file, then clamps. True when the file
    // could be read and every key was found; a missing key leaves its field as it was.
    bool loadSettings(const std::string& fileName);
    // The same from the file's bytes.
    bool loadSettings(const ByteSource& file);
    // Writes the whole file with replaceFileContent (core/file_replace.h): a failed
    // write leaves the old file whole, a read-only file keeps its content, a symbolic
    // link's target is written. False when the file could not be written.
    bool saveSettings(const std::string& fileName) const;

    int m_skipNbLettersMin;
    int m_distantNb;
    int m_distantDistance;
    int m_closeDistance;
    // The words to skip, separated by blanks, as typed.
    std::string m_skipWords;
    int m_sameActive;
    int m_sameNbLetters;
    int m_samePercent;
};

// One numeric option: its key in the file, its field, its range and default.
struct IntField {
    const char* key;
    int Settings::*member;
    int low;
    int high;
    int byDefault;
};

// The numeric options in declared order.
extern const std::array<IntField, 7> kIntFields;
extern const char* const kSkipWordsKey;
extern const char* const kDefaultSkipWords;

// The value of the first line of the file that begins with key + " = ". Lines
// end at LF; a CR right before the LF is not part of the line. False (out
// unchanged) when the file cannot be read or no line matches.
bool readStringKey(const std::string& fileName, const std::string& key, std::string& out);
// The same value converted like atoi, saturated at the int range.
bool readIntKey(const std::string& fileName, const std::string& key, int& out);
// atoi that saturates instead of overflowing.
int parseInt(const std::string& value);
