// Texts that test the alignment of bytes and character positions and the toolkit's limits:
// characters outside the Basic Multilingual Plane, CJK, combining accents, right-to-left
// scripts, one huge word, one long line. The styles that the window shows after processing and
// after a click must be those that the analysis gives an in-memory copy of the same bytes.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <array>
#include <string>

#include "core/click_highlight.h"
#include "core/repetition_analysis.h"
#include "core/settings.h"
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

class HostileTextTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        openFrame();
    }
    wxTextCtrl* main() { return m_frame->m_mainText; }

    void processAndCompare(const std::string& utf8) {
        main()->ChangeValue(wxString::FromUTF8(utf8.c_str(), utf8.size()));
        pumpEvents(50);
        const std::string bytes = toBytes(main()->GetValue());
        ASSERT_EQ(static_cast<long>(bytes.size()), main()->GetLastPosition());
        m_settings = m_frame->controlsToSettings();
        m_memory = MemorySurface(bytes);
        NoProgress gauge;
        std::array<std::string, 4> columns;
        processText(m_memory, m_settings, gauge, columns);
        processWithButton(m_frame);
        compare();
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

    // Every style boundary of the memory surface, and a sample of the rest.
    void compare() {
        const WxTextSurface shown(main());
        const auto& styles = m_memory.styles();
        int mismatches = 0;
        for (std::size_t i = 0; i < styles.size() && mismatches < 5; ++i) {
            const bool boundary = i == 0 || styles[i] != styles[i - 1] ||
                                  (i + 1 < styles.size() && styles[i] != styles[i + 1]);
            if (!boundary && i % 997 != 0) continue;
            if (shown.style(static_cast<long>(i)) != styles[i]) {
                ++mismatches;
                ADD_FAILURE() << "style differs at position " << i;
            }
        }
    }

    Settings m_settings;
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
    processAndCompare(std::string(kSentence) + std::string(1000000, 'a') + " " + kSentence);
}

TEST_F(HostileTextTest, LongLineWithoutBreaks) {
    // A line's styles cost the toolkit time that grows with the square of their number: five
    // thousand characters here (a hundred thousand take some fifty seconds).
    processAndCompare(repeated(std::string(kSentence) + "東京 😀 ", 5000));
    clickAndCompare(positionOf(main(), "maison", 200));
}

}  // namespace
