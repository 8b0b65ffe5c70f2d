// The wrapping of a multi-line text control holding very long words, on wxGTK.
//
// The control wraps at word boundaries and breaks a word wider than the control between
// two characters (GTK_WRAP_WORD_CHAR). Pango finds those breaks in a time that grows with
// the square of the word's length (a word of 200,000 letters holds the window for 46 s),
// and the narrower the control the worse (a word of 10,000 letters: 0.2 s in the main text,
// 9 s in a list input), so while the text holds a run of more than kLongestWordWrapped
// characters with no white space, the control breaks its lines at any character
// (GTK_WRAP_CHAR, 1.1 s for the 200,000 letters), and goes back to word wrapping once no
// such run is left.
#pragma once

#include <cstddef>

class wxTextCtrl;

constexpr long kLongestWordWrapped = 1000;

// The white-space runs of a piece of UTF-8 text: characters before its first white space,
// after its last one, and the longest run in all; whole is set when it holds none.
struct WordRuns {
    long leading = 0;
    long trailing = 0;
    long longest = 0;
    bool whole = true;
};
WordRuns wordRuns(const char* utf8, std::size_t bytes);

// For the control's whole life; a control that does not wrap is left as it is.
void keepLongWordsWrapping(wxTextCtrl* control);
