// Texts that test the alignment of bytes and character positions and the toolkit's limits:
// characters outside the Basic Multilingual Plane, CJK, combining accents, right-to-left
// scripts, one huge word, one long line. The styles that the window shows after processing and
// after a click must be those that the analysis gives an in-memory copy of the same bytes, but
// past the coloured part of a paragraph (its first words and characters, gui/wx_text_surface.h),
// where the default style stays.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/click_highlight.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_tests.h"
#include "gui/frame_main.h"
#include "gui/text_views.h"
#include "gui/wx_convert.h"
#include "gui/wx_text_surface.h"
#include "tests/frame_test_support.h"

namespace {

struct NoProgress : ProgressSink {
    void setValue(int) override {}
};

const char* const kSentence =
    "Le jardin de la maison, dit-elle, est un jardin comme les autres jardins. ";

std::string repeated(const std::string& piece, std::size_t size) {
    std::string out;
    while (out.size() < size) out += piece;
    return out;
}

// Whether each character lies past the coloured part of its paragraph: its first
// kColouredParagraphChars characters, cut at the end of its kColouredParagraphWords-th run of
// letters; paragraphs end at \n, \r, \r\n and U+2029.
std::vector<bool> pastTheBound(const wxString& value) {
    std::vector<bool> past(value.length(), false);
    long column = 0;
    long words = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < value.length(); ++i) {
        const wxUniChar c = value[i];
        if (c == '\n' || c == '\r' || c == 0x2029) {
            column = 0;
            words = 0;
            inWord = false;
            continue;
        }
        const bool letter = isLetter(encodeChar(c));
        if (inWord && !letter) ++words;
        inWord = letter;
        past[i] = column++ >= kColouredParagraphChars || words >= kColouredParagraphWords;
    }
    return past;
}

const char* const kLongParagraphNote =
    "Un paragraphe de plus de 400 mots ou de 50\u00A0000 caractères n'est coloré que sur ses "
    "400 premiers mots, dans la limite de ses 50\u00A0000 premiers caractères. Coupez "
    "les paragraphes trop longs par des retours à la ligne pour colorer tout le texte.";

class HostileTextTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    wxTextCtrl* main() { return m_frame->m_mainText; }

    // The note on long paragraphs that the processing showed (count 0 when none).
    ShownMessage processAndCompare(const std::string& utf8) {
        main()->ChangeValue(wxString::FromUTF8(utf8.c_str(), utf8.size()));
        settle();
        const std::string bytes = toBytes(main()->GetValue());
        EXPECT_EQ(static_cast<long>(bytes.size()), main()->GetLastPosition());
        m_past = pastTheBound(main()->GetValue());
        m_settings = m_frame->controlsToSettings();
        m_memory = MemorySurface(bytes);
        NoProgress gauge;
        std::array<std::string, 4> columns;
        processText(m_memory, m_settings, gauge, columns);
        ShownMessage note;
        if (std::find(m_past.begin(), m_past.end(), true) != m_past.end())
            processWithButton(m_frame, note);
        else
            processWithButton(m_frame);
        for (std::size_t k = 0; k < columns.size(); ++k)
            EXPECT_EQ(toBytes(m_frame->m_topListColumns[k]->GetValue()), columns[k]);
        compare();
        return note;
    }

    void clickAndCompare(long position) {
        NoProgress gauge;
        highlightWord(m_highlighted, m_memory, position, m_settings, gauge);
        ASSERT_FALSE(m_highlighted.empty());
        clickCharacter(main(), position);
        EXPECT_TRUE(pumpUntil([&] { return m_frame->m_highlightedWord == m_highlighted; }, 20000))
            << "the click did not reach the word";
        compare();
    }

    // Every style boundary of the memory surface, and a sample of the rest; past the bound,
    // a sample read from the control itself, which must hold the default style.
    void compare() {
        const WxTextSurface shown(main());
        const auto& styles = m_memory.styles();
        int mismatches = 0;
        for (std::size_t i = 0; i < styles.size() && mismatches < 5; ++i) {
            const long pos = static_cast<long>(i);
            TextStyle style;
            if (m_past[i]) {
                if (i % 9973 != 0) continue;
                style = fromWxTextAttr(styleAt(main(), pos), defaultStyle());
            } else {
                const bool boundary = i == 0 || styles[i] != styles[i - 1] ||
                                      (i + 1 < styles.size() && styles[i] != styles[i + 1]);
                if (!boundary && i % 997 != 0) continue;
                style = shown.style(pos);
            }
            if (style != (m_past[i] ? defaultStyle() : styles[i])) {
                ++mismatches;
                ADD_FAILURE() << "style differs at position " << i;
            }
        }
    }

    Settings m_settings;
    std::vector<bool> m_past;
    MemorySurface m_memory;
    std::string m_highlighted;
};

TEST_F(HostileTextTest, StylesLandOnTheirWordsAmongCharactersOfEveryScript) {
    const struct {
        const char* name;
        const char* piece;  // UTF-8
        const char* clickOn;
    } cases[] = {
        {"outside the BMP",
         "Le 😀 jardin 🌻🌻 et le jardin👨‍👩‍👧 du jardin 𝔘𝔫𝔦 jardin.\n",
         "jardin 𝔘"},
        {"CJK", "東京の jardin 東京 jardin 漢字漢字 maison, maison 中文.\n", "maison 中"},
        {"combining accents", "e\u0301te\u0301 jardin ete\u0301 jardin, cafe\u0301 cafe\u0301.\n",
         "jardin,"},
        {"right to left", "שלום jardin مرحبا jardin שלום maison عربي maison.\n", "maison ع"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        processAndCompare(repeated(std::string(c.piece) + kSentence + "\n", 20000));
        const long at = positionOf(main(), c.clickOn);
        ASSERT_GE(at, 0);
        clickAndCompare(at + 1);
    }
}

// Clicks are not tried here: the toolkit lays a word of more than about 300,000 characters
// out on one line, and past about two million pixels of a line its coordinates overflow,
// so that a point no longer maps to its character.
TEST_F(HostileTextTest, WordOfAMillionLettersIsOneWord) {
    const ShownMessage note =
        processAndCompare(std::string(kSentence) + std::string(1000000, 'a') + " " + kSentence);
    EXPECT_EQ(note.count, 1);
}

// A paragraph of a million characters among short ones is coloured on its first characters
// only; the processing says so once, after the statistics box. The same characters in short
// paragraphs are coloured all along, with no note.
TEST_F(HostileTextTest, LongParagraphIsColouredOnItsFirstCharacters) {
    const std::string line = repeated(kSentence, 1000000).substr(0, 1000000);
    const ShownMessage note = processAndCompare(std::string("La maison et la maison.\n\n") + line +
                                                "\nLe jardin, le jardin.\n");
    EXPECT_EQ(note.count, 1);
    EXPECT_EQ(note.message, wxString::FromUTF8(kLongParagraphNote));
    EXPECT_EQ(note.caption, wxS("Informations sur le texte"));
    EXPECT_EQ(note.style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    EXPECT_EQ(note.parent, m_frame);
    clickAndCompare(positionOf(main(), "maison", 30000) + 2);

    std::string lines;
    while (lines.size() < 120000) lines += repeated(kSentence, 500) + "\n";
    EXPECT_EQ(processAndCompare(lines).count, 0);
}

// Paragraphs of 40,000 characters where nearly every word is marked: coloured up to the end of
// their first words, with the same note; a click marks the clicked word's tokens there only.
TEST_F(HostileTextTest, DenseParagraphsAreColouredOnTheirFirstWords) {
    const char* const words[] = {"maison", "jardin", "porte", "chemin", "temps", "fleur"};
    std::string text;
    unsigned next = 7;
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        const std::size_t end = text.size() + 40000;
        while (text.size() < end) {
            next = next * 1103515245u + 12345u;
            text += words[(next >> 16) % 6];
            text += (next >> 8) % 9 == 0 ? ". " : " ";
        }
        text += '\n';
    }
    const ShownMessage note = processAndCompare(text);
    EXPECT_EQ(note.count, 1);
    EXPECT_EQ(note.message, wxString::FromUTF8(kLongParagraphNote));
    // Inside the bound of the third paragraph, then near the end of the first one's.
    const long third = positionOf(main(), "\n", positionOf(main(), "\n", 40000) + 1) + 1;
    clickAndCompare(positionOf(main(), "chemin", static_cast<size_t>(third) + 500) + 1);
    const auto cut =
        static_cast<std::size_t>(std::find(m_past.begin(), m_past.end(), true) - m_past.begin());
    clickAndCompare(static_cast<long>(text.rfind("porte", cut - 5)) + 1);
}

TEST_F(HostileTextTest, LongLineWithoutBreaks) {
    // A line's styles cost the toolkit time that grows with the square of their number: five
    // thousand characters here, coloured on their first words.
    processAndCompare(repeated(std::string(kSentence) + "東京 😀 ", 5000));
    clickAndCompare(positionOf(main(), "maison", 200));
}

}  // namespace
