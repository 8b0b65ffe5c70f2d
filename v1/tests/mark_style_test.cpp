/*
 * Turns a word into the look of its mark and checks each stage: the beginning of the word gives an
 * integer key, the key drives a generator that yields a text colour, and the kind of repetition
 * adds the background and font traits. keyOf reads the key from a WordInfo, while generate
 * recomputes the colour separately, with the pass count, to be compared with textColourFromKey.
 * Worked examples fix single values, then a sweep over word beginnings compares both generators
 * and collects the keys that never reach a colour.
 */
#include "core/mark_style.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/word_info.h"
#include "core/word_tests.h"

// GoogleTest finds this by argument-dependent lookup when it prints a Colour, so it has to stay
// outside the unnamed namespace. The conversion to int prints each channel as a number.
inline void PrintTo(const Colour& c, std::ostream* os) {
    *os << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

namespace {

std::int32_t keyOf(const std::string& word) {
    WordInfo info;
    info.computeColourKey(word);
    return info.colourKey;
}

// The generator written out on its own: the colour and the number of passes,
// or 0 passes when it has not ended after `limit`.
struct Generated {
    Colour colour;
    int passes = 0;
};

Generated generate(std::int32_t key, int limit) {
    std::uint32_t x = static_cast<std::uint32_t>(key);
    for (int pass = 1; pass <= limit; ++pass) {
        x = (x + 500000u) * 13454323u % 10000000u;
        int raw[3] = {static_cast<int>(x / 40000 % 200), static_cast<int>(x / 200 % 200),
                      static_cast<int>(x % 200)};
        int signedByte[3];
        std::uint8_t byte[3];
        for (int k = 0; k < 3; ++k) {
            // Values from 128 up wrap to negative and lose their sign: 183 becomes -73, then 73.
            // Only 128 keeps its size, and the next step reads it back as -128.
            const int asSigned = raw[k] < 128 ? raw[k] : raw[k] - 256;
            byte[k] = static_cast<std::uint8_t>(asSigned < 0 ? -asSigned : asSigned);
            signedByte[k] = byte[k] < 128 ? byte[k] : byte[k] - 256;
        }
        // The sum of the three differences is twice the gap between the largest and the smallest
        // channel, so 160 asks for a gap of 80. For (73, 16, 109) it is 57 + 36 + 93 = 186, which
        // passes.
        const int spread = std::abs(signedByte[0] - signedByte[1]) +
                           std::abs(signedByte[0] - signedByte[2]) +
                           std::abs(signedByte[1] - signedByte[2]);
        if (spread >= 160) return {Colour(byte[0], byte[1], byte[2]), pass};
    }
    return {};
}

TEST(ColourKey, WorkedExamples) {
    // The letters of "mais" minus 97 are 12, 0, 8 and 18, weighted by 1, 64, 4096 and 262144: 12 +
    // 32768 + 4718592 = 4751372. Later letters do not count.
    EXPECT_EQ(keyOf("maison"), 4751372);
    EXPECT_EQ(keyOf("mais"), 4751372);
    EXPECT_EQ(keyOf("maistre"), 4751372);
    // A short word is padded with blanks on the left, so the first place holds a blank, 32 - 97 =
    // -65.
    EXPECT_EQ(keyOf("mot"), 5038783);
    EXPECT_EQ(keyOf(" mot"), 5038783);
    EXPECT_NE(keyOf("mots"), keyOf("mot"));
    // Accented letters enter as signed bytes, which makes this key negative.
    EXPECT_EQ(keyOf("r\xE9p\xE9tition"), -31403503);
    EXPECT_EQ(keyOf("de"), keyOf("  de"));
    EXPECT_EQ(keyOf(""), keyOf("    "));
}

TEST(TextColour, WorkedExamples) {
    EXPECT_EQ(textColourFromKey(4751372), Colour(10, 111, 100));
    EXPECT_EQ(generate(4751372, 100).passes, 3);
    EXPECT_EQ(textColourFromKey(5038783), Colour(73, 16, 109));
    EXPECT_EQ(generate(5038783, 100).passes, 1);
    EXPECT_EQ(textColourFromKey(-31403503), Colour(127, 10, 35));
    EXPECT_EQ(generate(-31403503, 100).passes, 5);
}

// Every beginning of a word, 1 to 4 letters of the 55 that a lower-cased word
// holds: the generator ends within 37 passes for all but 27 beginnings, which
// all start with q and give 18 keys; those get the fixed colour.
TEST(TextColour, EveryWordBeginning) {
    std::string alphabet;
    for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
    alphabet += accentedLetters;
    ASSERT_EQ(alphabet.size(), 55u);

    std::vector<std::string> looping;
    std::set<std::int32_t> loopingKeys;
    int longest = 0;
    long beginnings = 0;
    std::string word;
    auto visit = [&] {
        ++beginnings;
        const std::int32_t key = keyOf(word);
        const Generated g = generate(key, 1000);
        if (g.passes == 0) {
            looping.push_back(word);
            loopingKeys.insert(key);
            EXPECT_EQ(textColourFromKey(key), colours::kLoopingKeyText) << word;
        } else {
            longest = std::max(longest, g.passes);
            if (g.colour != textColourFromKey(key)) ADD_FAILURE() << word;
        }
    };
    for (char a : alphabet) {
        word = std::string(1, a);
        visit();
        for (char b : alphabet) {
            word = {a, b};
            visit();
            for (char c : alphabet) {
                word = {a, b, c};
                visit();
                for (char d : alphabet) {
                    word = {a, b, c, d};
                    visit();
                }
            }
        }
    }
    // 55 + 3025 + 166375 + 9150625 beginnings of one to four letters.
    EXPECT_EQ(beginnings, 9320080);
    EXPECT_EQ(looping.size(), 27u);
    EXPECT_EQ(loopingKeys.size(), 18u);
    for (const std::string& w : looping) EXPECT_EQ(w[0], 'q') << w;
    for (const char* w : {"qaat", "qair", "qctw", "qkbn", "qa\xE9t"})
        EXPECT_NE(std::find(looping.begin(), looping.end(), w), looping.end()) << w;
    EXPECT_EQ(longest, 37);
    EXPECT_LT(longest, kColourPassLimit);
    // The fixed colour is wide enough to read as a mark.
    const Colour c = colours::kLoopingKeyText;
    EXPECT_GE(std::abs(c.r - c.g) + std::abs(c.r - c.b) + std::abs(c.g - c.b), 160);
}

TEST(MarkStyles, TableOfTheThreeStyles) {
    const TextStyle plain = defaultStyle();
    EXPECT_EQ(plain.text, Colour(100, 100, 100));
    EXPECT_EQ(plain.background, Colour(255, 255, 255));
    EXPECT_EQ(plain.pointSize, 8);
    EXPECT_FALSE(plain.bold || plain.italic || plain.underline);

    WordInfo maison;
    maison.computeColourKey("maison");
    const TextStyle medium = repetitionStyle(1, maison);
    EXPECT_EQ(medium.text, Colour(10, 111, 100));
    EXPECT_EQ(medium.background, Colour(180, 200, 255));
    EXPECT_EQ(medium.pointSize, 10);
    EXPECT_TRUE(medium.bold && medium.italic && !medium.underline);

    // Kind 1 alone is medium here; the other values tried all give the short style.
    for (int kind : {2, 0, -1, 3}) {
        const TextStyle brief = repetitionStyle(kind, maison);
        EXPECT_EQ(brief.text, Colour(10, 111, 100));
        EXPECT_EQ(brief.background, Colour(255, 255, 180));
        EXPECT_EQ(brief.pointSize, 10);
        EXPECT_TRUE(brief.bold && !brief.italic && brief.underline);
    }
    EXPECT_EQ(colours::kHighlight, Colour(255, 140, 140));
}

}  // namespace
