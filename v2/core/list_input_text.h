// The text that shows a list in one of the option panel's multi-line inputs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/text_table.h"

// Lines of a blank-separated list stop at the first item boundary past this many bytes: the
// toolkit lays a wrapped paragraph out in a time that grows faster than its length.
constexpr std::size_t kListInputLineBytes = 2000;

// Items longer than these are not shown. A word wider than a wrapped input is broken at every
// line, and the toolkit shapes the rest of the word again for each line: a time that grows with
// the square of its length (3,000 bytes: 1 s; 20,000: 29 s). A phrase has an unwrapped line of
// its own, laid out in a time that grows with its length (500,000 bytes: 0.8 s).
constexpr std::size_t kListInputItemBytes = 2000;
constexpr std::size_t kPhraseInputItemBytes = 100000;

// A list split for its input: the items it shows, and those longer than the bound, kept aside
// as they are, in their order.
struct ListInputItems {
    std::vector<std::string> shown;
    std::vector<std::string> keptAside;
};
ListInputItems splitLongItems(const std::vector<std::string>& items, std::size_t maxItemBytes);

// The items joined by the separator, as joinList does, except that a blank separator becomes a
// line break where the line would pass kListInputLineBytes (the inputs read a line break as a
// blank), and that a NUL byte, which the text controls cannot hold, becomes kUnmappableByte.
std::string listInputText(const std::vector<std::string>& items, const std::string& separator);

// The items of `after` that `before` does not hold (counted with their repeats), in their order:
// those that a new writing of a list puts aside.
std::vector<std::string> newlyKeptAside(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after);

// How much of an item's start the message quotes.
constexpr std::size_t kKeptAsideStartChars = 30;

// An item kept aside: its list's group and label (text ids), its start and its length. The
// program holds one byte per character.
struct KeptAsideItem {
    TextId group;
    TextId listLabel;
    std::string start;
    std::size_t characters;
};
KeptAsideItem keptAsideItem(TextId group, TextId listLabel, const std::string& item);

// The message that tells the user which items the lists do not show, one line each, and how to
// remove them; the label is named without its colon, the length with its digits in groups of
// three.
std::string keptAsideMessage(const std::vector<KeptAsideItem>& items);
