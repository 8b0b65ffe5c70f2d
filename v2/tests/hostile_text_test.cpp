// Texts that test the alignment of bytes and character positions and the toolkit's limits:
// characters outside the Basic Multilingual Plane, CJK, combining accents, right-to-left
// scripts, one huge word, one long line. The marks that the window shows after F5 and after a
// click must be those that the analysis paints on an in-memory copy of the same bytes, on the
// characters that a paragraph colours (its first kColouredParagraphChars); the others keep
// no background.
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/string_utils.h"
#include "core/word_marking.h"
#include "core/word_tests.h"
#include "gui/text_ctrl_custom.h"
#include "gui/wx_text_surface.h"
#include "tests/frame_test_support.h"

namespace {

struct NoProgress : ProgressSink {
    void setValue(int) override {}
};

// A French sentence with words that repeat close by and far apart.
const char* const kSentence =
    "Le jardin de la maison, dit-elle, est un jardin comme les autres jardins. ";

std::string repeated(const std::string& piece, std::size_t size) {
    std::string out;
    while (out.size() < size) out += piece;
    return out;
}

// Whether the window colours each character. GTK ends a paragraph at a line feed, a carriage
// return, both in that order, or U+2029; a paragraph is coloured up to its
// kColouredParagraphChars-th character or the start of the word after its
// kColouredParagraphWords-th (words as the analysis reads them), whichever comes first, and
// the rest of it, separator included, has no background.
std::vector<bool> colouredCharacters(const wxString& value) {
    const std::size_t n = value.length();
    const std::string bytes = toBytes(value);
    std::vector<bool> coloured(n, true);
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = start;
        while (end < n && value[end] != '\n' && value[end] != '\r' && value[end] != 0x2029) ++end;
        std::size_t next = end;
        if (next < n)
            next += value[next] == '\r' && next + 1 < n && value[next + 1] == '\n' ? 2 : 1;
        std::size_t colouredEnd = std::min(end, start + kColouredParagraphChars);
        long words = 0;
        for (std::size_t i = start; i < colouredEnd; ++i) {
            const bool starts =
                isWordChar(static_cast<unsigned char>(bytes[i])) &&
                (i == start || !isWordChar(static_cast<unsigned char>(bytes[i - 1])));
            if (starts && ++words > kColouredParagraphWords) colouredEnd = i;
        }
        if (colouredEnd < end)
            std::fill(coloured.begin() + static_cast<long>(colouredEnd),
                      coloured.begin() + static_cast<long>(next), false);
        start = next;
    }
    return coloured;
}

const char* const kBoundMessage =
    "Un paragraphe long ou très chargé n'est coloré que sur ses 300 premiers mots, et sur "
    "30\u00a0000 caractères au plus. Coupez les paragraphes trop longs par des retours à la "
    "ligne pour colorer tout le texte.";

// The box that F5 shows once it has coloured what it could of a long paragraph.
class ExpectBoundBox : public wxExpectModalBase<wxMessageDialog> {
  public:
    ExpectBoundBox(wxWindow* frame, wxTextCtrl* topList, const std::string& output)
        : m_frame(frame), m_topList(topList), m_output(output) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), wxString::FromUTF8(kBoundMessage));
        EXPECT_EQ(dialog->GetCaption(), wxString::FromUTF8("Paragraphe coloré en partie"));
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK),
                  wxOK | wxICON_INFORMATION);
        EXPECT_EQ(dialog->GetParent(), m_frame);
        // After the pass: its results are shown.
        EXPECT_EQ(toBytes(m_topList->GetValue()), m_output);
        return wxID_OK;
    }

  private:
    wxWindow* m_frame;
    wxTextCtrl* m_topList;
    std::string m_output;
};

class HostileTextTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }

    // Processes the text in the window and on a memory surface, then compares them. F5 shows
    // a box when a paragraph passes its bound, and none otherwise.
    void processAndCompare(const std::string& utf8) {
        main()->ChangeValue(wxString::FromUTF8(utf8.c_str(), utf8.size()));
        settle();
        const std::string bytes = toBytes(main()->GetValue());
        ASSERT_EQ(bytes.size(), main()->GetValue().length());
        ASSERT_EQ(static_cast<long>(bytes.size()), main()->GetLastPosition());

        m_settings = m_frame->controlsToSettings();
        m_settings.m_wordsActive = 1;
        m_settings.m_phrasesActive = 1;
        clampSettings(m_settings);
        m_frame->settingsToControls(m_settings);
        m_memory = MemorySurface(bytes);
        NoProgress gauge;
        std::string output;
        processText(m_settings, gauge, m_highlighted, m_memory, output);
        m_coloured = colouredCharacters(main()->GetValue());

        if (std::find(m_coloured.begin(), m_coloured.end(), false) != m_coloured.end()) {
            wxTEST_DIALOG(pressKey(main(), WXK_F5),
                          ExpectBoundBox(m_frame, m_frame->m_topListText, output));
        } else {
            ShownBoxes boxes;
            pressKey(main(), WXK_F5);
            EXPECT_EQ(boxes.messages, std::vector<wxString>()) << "F5 on short paragraphs";
        }
        EXPECT_EQ(toBytes(m_frame->m_topListText->GetValue()), output);
        compare();
    }

    // A plain click on the word at a position, in the window and in memory.
    void clickAndCompare(long position) {
        const std::string word = wordAtPosition(m_memory.text(), position);
        ASSERT_FALSE(word.empty());
        MemorySurface topList(toBytes(m_frame->m_topListText->GetValue()));
        NoProgress gauge;
        highlightWord(m_highlighted, m_memory, topList, true, word, m_settings, gauge);
        clickCharacter(main(), position);
        // On a huge paragraph the toolkit may take a while to lay out before the click lands.
        EXPECT_TRUE(pumpUntil([&] { return m_frame->m_highlightedWord == word; }, 20000))
            << "the click did not reach the word";
        compare();
    }

    // Compares every colour boundary of the memory surface, and a sample of the rest, with
    // the window, where the window colours the character; elsewhere the window must show none.
    void compare() {
        std::vector<Colour> colours = m_memory.colours();
        ASSERT_EQ(colours.size(), m_coloured.size());
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (!m_coloured[i]) colours[i] = kNoColour;
        int mismatches = 0;
        for (std::size_t i = 0; i < colours.size() && mismatches < 5; ++i) {
            const bool boundary = i == 0 || colours[i] != colours[i - 1] ||
                                  (i + 1 < colours.size() && colours[i] != colours[i + 1]);
            if (!boundary && i % 997 != 0) continue;
            const Colour expected = colours[i];
            const Colour shown = controlBackground(main(), static_cast<long>(i));
            if (shown != expected) {
                ++mismatches;
                ADD_FAILURE() << "position " << i << ": shown " << int(shown.r) << ","
                              << int(shown.g) << "," << int(shown.b) << ", expected "
                              << int(expected.r) << "," << int(expected.g) << ","
                              << int(expected.b);
            }
        }
    }

    Settings m_settings;
    MemorySurface m_memory;
    std::vector<bool> m_coloured;
    std::string m_highlighted;
};

TEST_F(HostileTextTest, MarksLandOnTheirWordsAmongCharactersOfEveryScript) {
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
    processAndCompare(std::string(kSentence) + std::string(1000000, 'a') + " " + kSentence);
}

TEST_F(HostileTextTest, LongLineWithoutBreaks) {
    // A line's marks cost the toolkit time that grows with the square of their number: twenty
    // thousand characters here (a hundred thousand take a minute, a million several).
    processAndCompare(repeated(std::string(kSentence) + "東京 😀 ", 20000));
    clickAndCompare(positionOf(main(), "maison", 200));
}

// One line of a million characters among short ones: the window colours its start as the
// analysis does and leaves the rest without a background; a click before the bound marks as
// the click in memory does.
TEST_F(HostileTextTest, ParagraphPastItsBoundIsColouredOnItsStartOnly) {
    std::string line = repeated(kSentence, 1000000);
    line.resize(1000000);
    processAndCompare("Le jardin, le jardin.\n" + line + "\nLa maison, la maison.\n");
    clickAndCompare(positionOf(main(), "maison", 30) + 1);
}

// Paragraphs of 40,000 characters made of a dozen words, nearly all marked: each is coloured
// on its first words as the analysis colours them, F5 says what is coloured, and a click
// there marks as the click in memory does.
TEST_F(HostileTextTest, DenseParagraphsAreColouredOnTheirFirstWords) {
    const char* const words[] = {"jardin",  "maison",  "soleil",  "rivière", "chemin",   "lumière",
                                 "fenêtre", "silence", "village", "forêt",   "montagne", "nuage"};
    std::mt19937 random(7);
    std::string text = "Le jardin, le jardin.\n";
    for (int p = 0; p < 3; ++p) {
        std::string paragraph;
        while (wxString::FromUTF8(paragraph).length() < 40000)
            paragraph += std::string(paragraph.empty() ? "" : " ") + words[random() % 12];
        text += paragraph + "\n";
    }
    processAndCompare(text);
    // Each dense paragraph is coloured up to the blank after its last coloured word: a
    // background there, none from the next word to the end of the line.
    const wxString value = main()->GetValue();
    long start = value.Find('\n') + 1;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        long blank = start;
        for (long k = 0; k < kColouredParagraphWords; ++k) blank = value.find(' ', blank + 1);
        const long end = value.find('\n', start);
        EXPECT_EQ(controlBackground(main(), blank), kWhite);
        EXPECT_NE(controlBackground(main(), blank - 1), kNoColour);
        EXPECT_EQ(controlBackground(main(), blank + 1), kNoColour);
        EXPECT_EQ(controlBackground(main(), end - 1), kNoColour);
        start = end + 1;
    }
    clickAndCompare(positionOf(main(), "maison", 100) + 1);
}

}  // namespace
