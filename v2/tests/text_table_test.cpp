/*
 * Checks the French interface texts that getText returns for numeric ids, as Windows-1252 bytes.
 * Short labels and formats are compared byte for byte with kQuoted, while the help texts and the
 * sample are checked by line structure, approximate length and key phrases. Sweeps over kIds then
 * look for stray percent signs and unusable bytes. An id added to or removed from the table
 * therefore needs the same change in kIds, and a reworded label needs one in kQuoted.
 */
#include "core/text_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids that hold a text; every other number gives "".
const std::set<TextId> kIds = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16,
                               17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 30, 31, 32, 33, 35, 36,
                               37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 49, 50, 53, 54, 57, 58,
                               60, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73};

// Returns one line more than there are line feeds, so never an empty vector: "" gives one empty
// line and "a\n" gives "a" and "". Callers can use front() and back() freely.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines(1);
    for (char c : s) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

// The search resumes one byte after each match, so overlapping matches would count too.
std::size_t countOf(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + 1)) ++n;
    return n;
}

// compare() clamps the length to that of `s`, so a shorter string is simply unequal. An empty
// prefix matches everything.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first: the unsigned subtraction would wrap for a suffix longer than
    // `s`, and compare() would throw on that offset.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Expected texts as Windows-1252 bytes (hex escapes split off so that no
// following letter is taken into the escape).
struct QuotedText {
    TextId id;
    const char* bytes;
};

const QuotedText kQuoted[] = {
    {kTextFileMenu, "&Fichier"},
    {kTextHelpMenu, "&Aide"},
    {kTextQuit, "&Quitter"},
    {kTextAbout, "&A propos de..."},
    {kTextSettingsTool,
     "R\xE9"
     "glages"},
    {kTextProcessTool, "Traiter (F5)"},
    {kTextClearTool, "Effacer (F6)"},
    {kTextStatsTool, "Stats (F7)"},
    {kTextTopListTool, "Top-100"},
    {kTextAddSkipWord, "Ajouter aux \"Mots \xE0 ignorer\" (CTRL+clic)"},
    {kTextToggleHidden,
     "Ajouter/Retirer des \"R\xE9p\xE9titions cach\xE9"
     "es\" (ALT+clic)"},
    {kTextSkipTitle, "Mots \xE0 ignorer"},
    {kTextSkipLessThan, "Moins de"},
    {kTextSkipMoreThan, " ou plus de"},
    {kTextSkipLetters, " lettres"},
    {kTextSkipList, "Liste \xE0 ignorer :"},
    {kTextDefaultSkipWords, "Je tu il elle nous vous ils elles le la les de du "},
    {kTextSameTitle, "Mots voisins"},
    {kTextSameLetters, "Nombre de lettres :"},
    {kTextSamePercent, "et pourcentage du mot :"},
    {kTextCloseTitle, "R\xE9p\xE9titions proches"},
    {kTextCloseDistance, "Distance max :"},
    {kTextCloseLetters, " lettres"},
    {kTextDistantTitle,
     "R\xE9p\xE9titions \xE9loign\xE9"
     "es"},
    {kTextDistantDistance, "Distance max :"},
    {kTextDistantLetters, " lettres"},
    {kTextDistantCount, "Nombre de r\xE9p\xE9titions min :"},
    {kTextWordsTitle, "Recherche de mots"},
    {kTextWordsBetween, "Mots entre"},
    {kTextWordsAnd, " et"},
    {kTextWordsLetters, " lettres"},
    {kTextWordsList, "Liste de mots :"},
    {kTextDefaultWords, "avait \xE9tait"},
    {kTextWordsParts, "Liste de parties de mots :"},
    {kTextDefaultWordParts, "ement ation"},
    {kTextPhrasesTitle, "Recherche d'expressions"},
    {kTextPhrasesList, "Liste d'expressions :"},
    {kTextDefaultPhrases, "Exemple de phrase \xE0 chercher\nAutre exemple"},
    {kTextHiddenTitle,
     "R\xE9p\xE9titions cach\xE9"
     "es temporairement"},
    {kTextHiddenList, "Liste de mots :"},
    {kTextStatsTitle, "Informations sur le texte"},
    {kTextStatsFormat, "%d mots\n%d lettres (sans les espaces)\n%d lettres (espaces compris)"},
    {kTextHelpCaption, "Aide : "},
    {kTextAboutTitle, "A propos de..."},
    {kTextAboutFormat,
     "\nTallyquill 2 \n%s\n\nConception : Claire Dumont and Julien Moreau\n"
     "Programmation : Claire Dumont\nTests : Julien Moreau\n\nPour plus d'informations :"},
    {kTextLongParagraphFormat,
     "Un paragraphe long ou tr\xE8s charg\xE9 n'est color\xE9 que sur ses %s premiers mots, et "
     "sur %s caract\xE8res au plus. Coupez les paragraphes trop longs par des retours \xE0 la "
     "ligne pour colorer tout le texte."},
};

TEST(TextTable, QuotedTextsAreExactWindows1252Bytes) {
    for (const QuotedText& q : kQuoted) {
        EXPECT_EQ(getText(q.id), std::string(q.bytes)) << "id " << q.id;
    }
}

TEST(TextTable, TheIdsInUseGiveTextsAndOtherNumbersGiveNothing) {
    // The gaps between the ids in use, numbers just outside them and the extremes of int must all
    // give an empty text.
    for (TextId id :
         {-3, -1, 15, 23, 24, 29, 34, 40, 41, 51, 52, 55, 56, 59, 61, 74, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(getText(id), "") << "id " << id;
    // Works in both directions: an id in kIds without a text fails, and so does a text under an id
    // that kIds lacks. The range runs past both ends of the ids, 0 and 73.
    for (TextId id = -3; id <= 75; ++id)
        EXPECT_EQ(!getText(id).empty(), kIds.count(id) == 1) << "id " << id;
}

TEST(TextTable, SiteAddressesAreBuiltFromTheProductSite) {
    const std::string site = kProductSite;
    const std::size_t scheme = site.find("://");
    ASSERT_NE(scheme, std::string::npos);
    // There must be something before "://" and, on the next line, something after its three
    // characters.
    EXPECT_GT(scheme, 0u);
    EXPECT_GT(site.size(), scheme + 3);
    // The search starts after "://", whose own slashes would match. The addresses below append
    // "?l=fr" and "/fr" directly, so a trailing slash would produce "//fr".
    EXPECT_EQ(site.find('/', scheme + 3), std::string::npos) << "no path, no trailing slash";
    EXPECT_EQ(getText(kTextHelpSite), site + "?l=fr&p=help");
    EXPECT_EQ(getText(kTextProductSite), site + "/fr");
}

TEST(TextTable, OnlyTheFormatTextsHoldPercentSigns) {
    // The statistics and about texts are printf formats: a stray '%' would
    // consume an argument that is not there.
    EXPECT_EQ(countOf(getText(kTextStatsFormat), "%"), 3u);
    // Equal totals for "%" and "%d" mean that each percent sign starts a plain %d. A "%%" or "%5d"
    // would make the two counts differ.
    EXPECT_EQ(countOf(getText(kTextStatsFormat), "%d"), 3u);
    EXPECT_EQ(countOf(getText(kTextAboutFormat), "%"), 1u);
    EXPECT_EQ(countOf(getText(kTextAboutFormat), "%s"), 1u);
    EXPECT_EQ(countOf(getText(kTextLongItemLine), "%"), 4u);
    EXPECT_EQ(countOf(getText(kTextLongItemLine), "%s"), 4u);
    EXPECT_EQ(countOf(getText(kTextLongParagraphFormat), "%"), 2u);
    EXPECT_EQ(countOf(getText(kTextLongParagraphFormat), "%s"), 2u);
    for (TextId id : kIds) {
        // The exceptions are listed by number. A new text with a percent sign has to be added
        // here, and deserves its own pair of counts above.
        if (id == 63 || id == 66 || id == 69 || id == 72) continue;
        EXPECT_EQ(getText(id).find('%'), std::string::npos) << "id " << id;
    }
}

TEST(TextTable, TextsHoldNoControlOrUndefinedBytes) {
    for (TextId id : kIds) {
        // The bytes must be unsigned: as a signed char, 0xE9 is -23, which would pass for a
        // control character, and the comparisons with 0x81 and above could not match.
        for (unsigned char c : getText(id)) {
            const bool control = c < 0x20 && c != '\n';
            // Windows-1252 assigns no printable character to these five values.
            const bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
            EXPECT_FALSE(control || undefined || c == 0x7F)
                << "id " << id << " byte " << static_cast<int>(c);
        }
    }
}

struct HelpShape {
    TextId id;
    std::size_t lines;
    // In bytes, with a tolerance of 10%: 239 accepts sizes from 216 to 262, so small rewordings
    // pass.
    std::size_t approxLength;
    // For this and the next two fields, "" means that nothing is required, since every string
    // starts and ends with it.
    const char* firstLineStart;
    const char* lastLineStart;
    const char* end;
};

// Help texts: line structure and fixed wordings, with lengths close to the
// ones the layout of the help box was made for.
const HelpShape kHelps[] = {
    {kTextSkipHelp, 2, 239, "Ignorer certains mots dans la d\xE9tection des r\xE9p\xE9titions.",
     "Raccourci: CTRL+Clic", ""},
    {kTextSameHelp, 2, 346, "", "", ""},
    {kTextCloseHelp, 2, 208, "", "", ""},
    {kTextDistantHelp, 2, 256, "", "", ""},
    {kTextWordsHelp, 3, 637, "", "S\xE9parez les mots dans les listes par des espaces.",
     "S\xE9parez les mots dans les listes par des espaces."},
    {kTextPhrasesHelp, 1, 212, "", "", "Ecrivez une expression par ligne."},
    {kTextHiddenHelp, 2, 374, "", "Raccourci: ALT+Clic", ""},
};

TEST(TextTable, HelpTextsHaveTheirLineStructure) {
    for (const HelpShape& h : kHelps) {
        SCOPED_TRACE("id " + std::to_string(h.id));
        const std::string text = getText(h.id);
        const std::vector<std::string> lines = splitLines(text);
        EXPECT_EQ(lines.size(), h.lines);
        EXPECT_NEAR(static_cast<double>(text.size()), static_cast<double>(h.approxLength),
                    0.1 * h.approxLength);
        // This also forbids a line feed at the end of the text, which splitLines would turn into
        // an empty last line.
        for (const std::string& line : lines) EXPECT_FALSE(line.empty());
        EXPECT_TRUE(startsWith(lines.front(), h.firstLineStart));
        EXPECT_TRUE(startsWith(lines.back(), h.lastLineStart));
        EXPECT_TRUE(endsWith(text, h.end));
        EXPECT_NE(text.back(), ' ');
    }
    EXPECT_NE(getText(kTextSameHelp).find("\"utilisez\""), std::string::npos);
    EXPECT_NE(getText(kTextSameHelp).find("\"utilisation\""), std::string::npos);
    // The first line does end in a blank. The check in the loop concerns only the end of the whole
    // text.
    EXPECT_TRUE(endsWith(splitLines(getText(kTextCloseHelp)).front(), " "));
    // These helps quote the titles of other groups, so renaming kTextSameTitle, or kTextSkipTitle
    // for the next loop, means rewording them too.
    for (TextId id : {kTextCloseHelp, kTextDistantHelp, kTextWordsHelp, kTextHiddenHelp}) {
        EXPECT_NE(getText(id).find("\"Mots voisins\""), std::string::npos) << "id " << id;
    }
    for (TextId id : {kTextCloseHelp, kTextDistantHelp}) {
        EXPECT_NE(getText(id).find("\"Mots \xE0 ignorer\""), std::string::npos) << "id " << id;
    }
}

TEST(TextTable, SampleTextHasItsParagraphsAndFrenchTypography) {
    const std::string text = getText(kTextSample);
    EXPECT_NEAR(static_cast<double>(text.size()), 1850.0, 185.0);
    const std::vector<std::string> lines = splitLines(text);
    // An ASSERT, because the checks below index up to lines[20] and must not run on a shorter
    // text.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "Bienvenue dans le logiciel Tallyquill 2.");
    for (int empty : {2, 4, 10, 12, 14, 20}) {
        EXPECT_EQ(lines[empty - 1], "") << "line " << empty;
    }
    for (int item : {6, 7, 8, 9, 16, 17, 18, 19}) {
        EXPECT_TRUE(startsWith(lines[item - 1], "- ")) << "line " << item;
    }
    for (int line : {3, 5}) {
        EXPECT_TRUE(endsWith(lines[line - 1], " ")) << "line " << line;
    }
    EXPECT_NE(lines[4].find("\xAB\xA0traiter le texte\xA0\xBB"), std::string::npos);
    EXPECT_NE(lines[4].find("F5"), std::string::npos);
    EXPECT_TRUE(startsWith(lines[12],
                           "Pr\xE9"
                           "cision importante\xA0: "));
    EXPECT_NE(lines[12].find("\xAB\xA0Mots voisins\xA0\xBB"), std::string::npos);
    EXPECT_EQ(lines[14],
              "De nouvelles fonctionnalit\xE9s ont \xE9t\xE9 ajout\xE9"
              "es, dont:");
    EXPECT_NE(lines[20].find("\xAB\xA0?\xA0\xBB"), std::string::npos);
    EXPECT_FALSE(lines[20].empty());

    // Typographic apostrophe, guillemets with a no-break space on their inner side.
    EXPECT_NE(text.find('\x92'), std::string::npos);
    EXPECT_EQ(text.find('\''), std::string::npos);
    // Without at least one guillemet, the three comparisons below would hold trivially as 0 == 0.
    ASSERT_NE(text.find('\xAB'), std::string::npos);
    EXPECT_EQ(countOf(text, "\xAB"), countOf(text, "\xBB"));
    // Equal counts mean that no opening guillemet lacks its no-break space. The next line does the
    // same for the closing ones.
    EXPECT_EQ(countOf(text, "\xAB"), countOf(text, "\xAB\xA0"));
    EXPECT_EQ(countOf(text, "\xBB"), countOf(text, "\xA0\xBB"));
    // The only '?' is the help button's label, not a character the codec could not hold.
    EXPECT_EQ(text.find('?'), text.find("\xAB\xA0?\xA0\xBB") + 2);
    EXPECT_EQ(countOf(text, "?"), 1u);
}

}  // namespace
