#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

#include "gui/frame_main.h"
#include "gui/wx_convert.h"

namespace {

TEST(WordAtPosition, FindsTheWordUnderAPosition) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("words"));
    auto* control = new wxTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_RICH2);
    const std::string longWord(60, 'a');
    const struct {
        const char* utf8;
        long position;
        std::string word;
    } cases[] = {
        {"Le Chat, noir", 4, "chat"},  // inside a word, lower-cased
        {"Le Chat, noir", 3, "chat"},  // its first letter
        {"Le Chat, noir", 7, "chat"},  // the comma just after it
        {"Le Chat, noir", 8, ""},      // a blank
        {"chat\nnoir", 4, "chat"},     // the line break after a word
        {"«mot»", 0, "\xABmot"},       // a non-word character that starts the text
        {"Été là", 1, "\xC9t\xE9"},    // accented letters are word characters
        {"  12 : mot\n", 0, ""},       // the blanks of a list line
        {"  12 : mot\n", 3, "12"},     // its count
        {"  12 : mot\n", 5, ":"},      // its colon
        {"mot", 3, ""},                // the end of the text
        {"mot", -1, ""},               // before it
        {"日本 mot", 1, "?"},          // outside the code page: one non-word character
        {"日本 mot", 4, "mot"},        // positions stay aligned after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.utf8) + " @ " + std::to_string(c.position));
        control->ChangeValue(wxString::FromUTF8(c.utf8));
        EXPECT_EQ(wordAtPosition(control, c.position), c.word);
    }

    // A word is taken back at most 49 characters before the position.
    control->ChangeValue(toWx(longWord + " x"));
    EXPECT_EQ(wordAtPosition(control, 55), std::string(54, 'a'));
    EXPECT_EQ(wordAtPosition(control, 10), longWord);
    frame->Destroy();
}

}  // namespace
