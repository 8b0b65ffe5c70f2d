// The main text breaks its lines at any character while it holds a very long word.
#include "gui/long_word_wrap.h"

#include <gtk/gtk.h>

#include <cstring>

#include "gui/text_views.h"
#include "tests/frame_test_support.h"

namespace {

TEST(WordRuns, CountsCharactersBetweenWhiteSpace) {
    const struct {
        const char* utf8;
        long leading, trailing, longest;
        bool whole;
    } cases[] = {
        {"", 0, 0, 0, true},
        {"mot", 3, 3, 3, true},
        {" mot", 0, 3, 3, false},
        {"mot ", 3, 0, 3, false},
        {"le jardin\tde\nla", 2, 2, 6, false},
        {"été 😀😀 東京の", 3, 3, 3, false},  // characters, not bytes
        {"a\u00a0b", 1, 1, 1, false},       // a no-break space is white space
        {"\n\n", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const WordRuns runs = wordRuns(c.utf8, std::strlen(c.utf8));
        EXPECT_EQ(runs.leading, c.leading);
        EXPECT_EQ(runs.trailing, c.trailing);
        EXPECT_EQ(runs.longest, c.longest);
        EXPECT_EQ(runs.whole, c.whole);
    }
}

class LongWordWrapTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    wxTextCtrl* main() { return m_frame->m_mainText; }
    GtkWrapMode wrap() {
        return gtk_text_view_get_wrap_mode(GTK_TEXT_VIEW(main()->GetConnectWidget()));
    }
};

TEST_F(LongWordWrapTest, FollowsTheLongestWordThroughEveryKindOfChange) {
    const std::string half(kLongestWordWrapped / 2 + 1, 'a');
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);

    main()->ChangeValue(wxUtf8("Le " + std::string(kLongestWordWrapped, 'a') + " mot"));
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);
    main()->ChangeValue(wxUtf8("Le " + std::string(kLongestWordWrapped + 1, 'a') + " mot"));
    EXPECT_EQ(wrap(), GTK_WRAP_CHAR);
    main()->ChangeValue(wxUtf8("Le mot"));
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);

    // Two halves joined by an insertion at the end, then at the start.
    main()->ChangeValue(wxUtf8(half + " "));
    main()->AppendText(wxUtf8(half));
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);
    main()->Remove(static_cast<long>(half.size()), static_cast<long>(half.size()) + 1);
    EXPECT_EQ(wrap(), GTK_WRAP_CHAR);  // joined by the deletion of the blank
    main()->ChangeValue(wxUtf8(half));
    main()->SetInsertionPoint(0);
    main()->WriteText(wxUtf8(half));
    EXPECT_EQ(wrap(), GTK_WRAP_CHAR);

    // Typed: a blank in the middle splits the word, deleting it joins the halves again.
    main()->SetFocus();
    main()->SetInsertionPoint(static_cast<long>(half.size()));
    wxUIActionSimulator sim;
    sim.Char(' ');
    pumpUntil([this] { return wrap() == GTK_WRAP_WORD_CHAR; });
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);
    sim.Char(WXK_BACK);
    pumpUntil([this] { return wrap() == GTK_WRAP_CHAR; });
    EXPECT_EQ(wrap(), GTK_WRAP_CHAR);
    settle();
    main()->Clear();
    settle();
    EXPECT_EQ(wrap(), GTK_WRAP_WORD_CHAR);
}

}  // namespace
