// The interface texts, looked up by text id; the French text is returned.
#pragma once

#include <string>
#include <utility>

using TextId = int;

// The ids the code names; the group titles and help texts are also the ids of
// their switches and help buttons.
enum : TextId {
    kTextSample = 0,
    kTextFileMenu = 1,
    kTextHelpMenu = 2,
    kTextHelpSite = 3,
    kTextQuit = 4,
    kTextAbout = 5,
    kTextSettingsTool = 6,
    kTextProcessTool = 7,
    kTextClearTool = 8,
    kTextStatsTool = 9,
    kTextTopListTool = 10,
    kTextAddSkipWord = 11,
    kTextToggleHidden = 12,
    kTextSkipTitle = 13,
    kTextSkipHelp = 14,
    kTextSkipLessThan = 16,
    kTextSkipMoreThan = 17,
    kTextSkipLetters = 18,
    kTextSkipList = 19,
    kTextDefaultSkipWords = 20,
    kTextSameTitle = 21,
    kTextSameHelp = 22,
    kTextSameLetters = 25,
    kTextSamePercent = 26,
    kTextCloseTitle = 27,
    kTextCloseHelp = 28,
    kTextCloseDistance = 30,
    kTextCloseLetters = 31,
    kTextDistantTitle = 32,
    kTextDistantHelp = 33,
    kTextDistantDistance = 35,
    kTextDistantLetters = 36,
    kTextDistantCount = 37,
    kTextWordsTitle = 38,
    kTextWordsHelp = 39,
    kTextWordsBetween = 42,
    kTextWordsAnd = 43,
    kTextWordsLetters = 44,
    kTextWordsList = 45,
    kTextDefaultWords = 46,
    kTextWordsParts = 47,
    kTextDefaultWordParts = 48,
    kTextPhrasesTitle = 49,
    kTextPhrasesHelp = 50,
    kTextPhrasesList = 53,
    kTextDefaultPhrases = 54,
    kTextHiddenTitle = 57,
    kTextHiddenHelp = 58,
    kTextHiddenList = 60,
    kTextStatsTitle = 62,
    kTextStatsFormat = 63,
    kTextHelpCaption = 64,
    kTextAboutTitle = 65,
    kTextAboutFormat = 66,
    kTextProductSite = 67,
    kTextLongItemTitle = 68,
    kTextLongItemLine = 69,
    kTextLongItemKeptOne = 70,
    kTextLongItemKeptMany = 71,
    kTextLongParagraphFormat = 72,
    kTextLongParagraphTitle = 73,
};
using TextPair = std::pair<std::string, std::string>;  // English, French (Windows-1252)

// The product site: scheme and host, no trailing slash.
extern const char* const kProductSite;

TextPair makeTextPair(std::string english, std::string french);
// A copy of the French text of the id, or "" when the table has no such entry.
std::string getText(TextId id);
