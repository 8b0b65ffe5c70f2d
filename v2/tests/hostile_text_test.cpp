// Texts that test the alignment of bytes and character positions and the toolkit's limits:
// characters outside the Basic Multilingual Plane, CJK, combining accents, right-to-left
// scripts, one huge word, one long line. The marks that the window shows after F5 and after a
// click must be those that the analysis paints on an in-memory copy of the same bytes.
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "core/repetition_analysis.h"
#include "core/settings.h"
#include "core/word_marking.h"
#include "core/word_tests.h"
#include "gui/text_ctrl_custom.h"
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

class HostileTextTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    TextCtrlCustom* main() { return m_frame->m_mainText; }

    // Processes the text in the window and on a memory surface, then compares every colour
    // boundary of the memory surface, and a sample of the rest, with the window.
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

        pressKey(main(), WXK_F5);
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

    void compare() {
        const std::vector<Colour>& colours = m_memory.colours();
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

}  // namespace
