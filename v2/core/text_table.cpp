/*
 * Holds the interface texts as English and French pairs in a map keyed by text id, and hands out
 * the French half. The literals are written in UTF-8 and converted once, while the table is built,
 * so lookups return bytes in the encoding that the rest of the core compares and counts. The first
 * getText call triggers the build through textTable; after that the map is only read. Some texts
 * are formats whose placeholders are filled by position, so their number and order are part of the
 * contract with the callers.
 */
#include "core/text_table.h"

#include <map>

#include "core/codec.h"

// The table appends a query or a path straight to this string, so a slash at its end would be
// doubled in the French address of kTextProductSite.
const char* const kProductSite = "https://www.tallyquill.fr";

namespace {

using TextTable = std::map<TextId, TextPair>;

// The long texts, in UTF-8; the table holds them as Windows-1252.
const char* const kSampleFr =
    "Bienvenue dans le logiciel Tallyquill 2.\n"
    "\n"
    "Ceci est un texte d’exemple qui vous présente les fonctionnalités du logiciel. Effacez-le, "
    "puis copiez-collez à sa place le texte dont vous voulez analyser les répétitions, avec les "
    "raccourcis habituels CTRL+A (tout sélectionner), CTRL+C (copier) et CTRL+V (coller). \n"
    "\n"
    "Cliquez ensuite sur le bouton «\u00a0traiter le texte\u00a0» (raccourci F5)\u00a0: \n"
    "- les répétitions proches (deux occurrences rapprochées d’un même mot) sont surlignées en "
    "jaune\u00a0;\n"
    "- les répétitions éloignées (un mot aux occurrences nombreuses mais espacées) sont "
    "surlignées en vert\u00a0;\n"
    "- le panneau de droite affiche les mots les plus utilisés du texte (top-100)\u00a0;\n"
    "- un clic sur un mot du texte ou du top-100 surligne en rouge toutes ses occurrences, ce qui "
    "permet de les repérer d’un coup d’œil.\n"
    "\n"
    "Les réglages de ces fonctionnalités se modifient dans le panneau de gauche, qui s’affiche ou "
    "se masque avec le bouton «\u00a0Réglages\u00a0» de la barre d’outils.\n"
    "\n"
    "Précision importante\u00a0: selon l’option choisie avec le filtre «\u00a0Mots "
    "voisins\u00a0», les recherches donnent des occurrences exactes (le mot tel qu’il est écrit) "
    "ou approchées (les mots qui commencent de la même façon, comme «\u00a0utiliser\u00a0» et "
    "«\u00a0utilisation\u00a0»).\n"
    "\n"
    "De nouvelles fonctionnalités ont été ajoutées, dont:\n"
    "- la recherche de mots précis, notamment grâce à des listes de préfixes, de radicaux ou de "
    "suffixes\u00a0: les adverbes en «\u00a0ement\u00a0», les auxiliaires ETRE et AVOIR, les "
    "radicaux trop utilisés\u00a0;\n"
    "- la recherche de phrases entières et d’expressions propres à vos tics d’écriture, même "
    "lorsque leur ponctuation diffère\u00a0;\n"
    "- le masquage temporaire de certaines répétitions (alt+clic sur un mot du texte)\u00a0;\n"
    "- la mise en forme du texte faite dans votre traitement de texte est désormais respectée.\n"
    "\n"
    "Pour plus de détails, consultez l’aide du menu ou cliquez sur les boutons «\u00a0?\u00a0» "
    "(petites bulles d’aide) de chaque groupe de réglages.";

// Plain ASCII, so the conversion to Windows-1252 leaves its bytes unchanged. Unlike the French
// sample, it ends with a line feed.
const char* const kSampleEn =
    "Welcome to the Tallyquill 2 software.\n"
    "\n"
    "This is an example text that shows the features of the software. Delete it, then copy and "
    "paste the text whose repetitions you want to analyse, with the usual shortcuts CTRL+A, "
    "CTRL+C and CTRL+V. \n"
    "\n"
    "Then click the \"Process the text\" button (shortcut F5): \n"
    "- close repetitions (two close occurrences of a word) are highlighted in yellow;\n"
    "- distant repetitions (a word with many but distant occurrences) are highlighted in green;\n"
    "- the right-hand panel shows the most used words of the text (top-100);\n"
    "- clicking a word of the text or of the top-100 highlights all its occurrences in red.\n"
    "\n"
    "The settings of these features are changed in the left-hand panel.\n"
    "\n"
    "New features have been added, including:\n"
    "- word search through lists of prefixes, radicals or suffixes (adverbs ending in \"ly\", "
    "overused roots);\n"
    "- search for whole phrases and writing tics, even when their punctuation differs;\n"
    "- hiding repetitions for a while (alt+click on a word of the text).\n"
    "";

// The number in these help names is the text id: kHelp14Fr goes under kTextSkipHelp, which is 14,
// and the same holds for 22, 28, 33, 39, 50 and 58. Adjacent literals are joined without a gap, so
// a piece that ends inside a sentence carries its own trailing blank.
const char* const kHelp14Fr =
    "Ignorer certains mots dans la détection des répétitions. Vous pouvez ignorer les mots selon "
    "leur longueur, ou bien grâce à une liste de mots séparés par des espaces.\n"
    "Raccourci: CTRL+Clic sur un mot du texte pour l'ajouter aussitôt à la liste.";

// The shortcut is also spelled out in the label kTextAddSkipWord; change both together.
const char* const kHelp14En =
    "Skip some words in the detection of repetitions. Words can be skipped by their length, or "
    "through a list of words separated by spaces.\n"
    "Shortcut: CTRL+Click on a word of the text to add it to the list.";

// The two parameters described here are the ones labelled by kTextSameLetters and
// kTextSamePercent.
const char* const kHelp22Fr =
    "Les mots qui ont le même début comptent aussi comme des répétitions, et pas seulement les "
    "mots identiques : par exemple, \"utilisez\" et \"utilisation\" forment une répétition.\n"
    "Cette ressemblance se règle par deux paramètres : le nombre minimum de lettres en commun et "
    "le pourcentage minimum de lettres en commun par rapport à la longueur du mot.";

const char* const kHelp22En =
    "Words with the same beginning also count as repetitions, not only identical words: for "
    "instance, \"using\" and \"usage\".\n"
    "This likeness is set by two parameters: the minimum number of letters in common and the "
    "minimum percentage of letters in common relative to the length of the word.";

// The quoted group names repeat kTextSameTitle and kTextSkipTitle by hand. Renaming a group means
// editing them here, in the help texts 33, 39 and 58 where they occur, and in the sample text.
const char* const kHelp28Fr =
    "Trouve les mots répétés deux fois à courte distance. Les fonctions \"Mots voisins\" et "
    "\"Mots à ignorer\" s'appliquent si elles sont activées. \n"
    "Vous pouvez régler la distance maximale entre les deux occurrences.";

// The quoted names follow the English halves of the same two titles.
const char* const kHelp28En =
    "Finds a word repeated twice at a short distance. The \"Similar words\" and \"Words to skip\" "
    "functions apply when they are on.\n"
    "The maximum distance between the two occurrences can be set.";

const char* const kHelp33Fr =
    "Trouve un mot répété de nombreuses fois dont les occurrences sont plutôt éloignées. Les "
    "fonctions \"Mots voisins\" et \"Mots à ignorer\" s'appliquent si elles sont activées.\n"
    "Vous pouvez régler le nombre minimum d'occurrences et la distance maximale entre elles.";

const char* const kHelp33En =
    "Finds a word repeated many times with rather distant occurrences. The \"Similar words\" and "
    "\"Words to skip\" functions apply when they are on.\n"
    "The minimum number of occurrences and the maximum distance between them can be set.";

// The ending "ement" given as an example is also the first item of the French default in
// kTextDefaultWordParts. The last sentence tells the user the separator of the word lists, a
// blank, so it must agree with the way those lists are split.
const char* const kHelp39Fr =
    "Trouve des mots précis, pour vous débarrasser des mots ou des sonorités que vous employez "
    "trop, comme les auxiliaires ETRE et AVOIR, qui alourdissent facilement un texte et que l'on "
    "ne remarque plus à la relecture.\n"
    "Trois outils sont à votre disposition : la recherche par longueur de mot, la recherche d'une "
    "liste de mots (la fonction \"Mots voisins\" s'applique si elle est activée) et la recherche "
    "de parties de mots (préfixes, radicaux, terminaisons), qui permet par exemple de trouver "
    "tous les adverbes qui se terminent par \"ement\" ou tous les mots formés sur un même "
    "radical.\n"
    "Séparez les mots dans les listes par des espaces.";

const char* const kHelp39En =
    "Finds specific words, to get rid of overused words or sounds such as the auxiliaries TO BE "
    "and TO HAVE.\n"
    "Three tools: search by word length, search for a list of words (with \"Similar words\" "
    "applied when it is on) and search for parts of words (prefixes, radicals, endings), for "
    "instance adverbs ending in \"ly\".\n"
    "Separate the words in the lists with spaces.";

// Phrases contain blanks, so this list is divided by lines and not by blanks as the word lists
// are. The English counterpart is short and stands directly in the table.
const char* const kHelp50Fr =
    "Recherchez des expressions, courtes ou longues, ainsi que vos tics d'écriture, même lorsque "
    "leur ponctuation diffère d'une occurrence à l'autre (virgules, points, tirets). Ecrivez une "
    "expression par ligne.";

// ALT+click works as a toggle, as the label kTextToggleHidden also says, so the text describes
// both directions.
const char* const kHelp58Fr =
    "Griser temporairement certaines répétitions détectées, pour vous concentrer sur celles que "
    "vous jugez essentielles et revenir plus tard sur les autres. La fonction \"Mots voisins\" "
    "s'applique si elle est activée : les mots voisins du mot grisé sont grisés avec lui.\n"
    "Raccourci: ALT+Clic sur un mot du texte pour le griser, ou pour lui rendre sa mise en valeur "
    "s'il est grisé.";

const char* const kHelp58En =
    "Grey out some detected repetitions for a while, to concentrate on the ones you judge "
    "essential. \"Similar words\" applies when it is on.\n"
    "Shortcut: ALT+Click on a word of the text to grey it out, or to give it back its "
    "highlighting.";

// A format with one "%s", alone on its third line; getText returns it unfilled, and the caller has
// to put the value in.
const char* const kAboutFr =
    "\n"
    "Tallyquill 2 \n"
    "%s\n"
    "\n"
    "Conception : Claire Dumont and Julien Moreau\n"
    "Programmation : Claire Dumont\n"
    "Tests : Julien Moreau\n"
    "\n"
    "Pour plus d'informations :";
// Keeps the line layout of the French text, with its "%s" on the same line, so that one fill suits
// both.
const char* const kAboutEn =
    "\n"
    "Tallyquill 2 \n"
    "%s\n"
    "\n"
    "Design: Claire Dumont and Julien Moreau\n"
    "Programming: Claire Dumont\n"
    "Tests: Julien Moreau\n"
    "\n"
    "More informations:";

// English comes first and French second. Both are plain strings, so swapped arguments would
// compile and getText would then return the English text. The literals must reach this point as
// UTF-8 bytes, which depends on the compiler's source and execution character sets.
TextPair utf8Pair(const char* english, const char* french) {
    return makeTextPair(bytesFromUtf8(english), bytesFromUtf8(french));
}

// Each id of the enum gets one entry here. Assigning through operator[] lets a repeated id
// silently replace the earlier text, and an id left out makes getText return an empty string, so a
// new enumerator needs its line in this function.
TextTable buildTextTable() {
    // A std::string, because two C strings cannot be joined with +.
    const std::string site = kProductSite;
    TextTable t;
    t[kTextSample] = utf8Pair(kSampleEn, kSampleFr);
    // In a wxWidgets menu label, '&' marks the next letter as the keyboard mnemonic and is not
    // displayed: F for both languages here, H or A for the help menu.
    t[kTextFileMenu] = utf8Pair("&File", "&Fichier");
    t[kTextHelpMenu] = utf8Pair("&Help", "&Aide");
    // Built by makeTextPair because the addresses are ASCII and need no conversion. The language
    // is chosen by the query in the French one.
    t[kTextHelpSite] = makeTextPair(site + "?p=help", site + "?l=fr&p=help");
    t[kTextQuit] = utf8Pair("&Quit", "&Quitter");
    t[kTextAbout] = utf8Pair("&About...", "&A propos de...");
    t[kTextSettingsTool] = utf8Pair("Settings", "Réglages");
    // The key in the brackets is only label text. The sample text names F5 as well, so a changed
    // shortcut has to be corrected in both.
    t[kTextProcessTool] = utf8Pair("Process (F5)", "Traiter (F5)");
    t[kTextClearTool] = utf8Pair("Clear (F6)", "Effacer (F6)");
    t[kTextStatsTool] = utf8Pair("Stats (F7)", "Stats (F7)");
    t[kTextTopListTool] = utf8Pair("Top-100", "Top-100");
    t[kTextAddSkipWord] = utf8Pair("Add to \"Words to skip\" (CTRL+click)",
                                   "Ajouter aux \"Mots à ignorer\" (CTRL+clic)");
    t[kTextToggleHidden] = utf8Pair("Add/Remove from \"Hidden repetitions\" (ALT+click)",
                                    "Ajouter/Retirer des \"Répétitions cachées\" (ALT+clic)");
    t[kTextSkipTitle] = utf8Pair("Words to skip", "Mots à ignorer");
    t[kTextSkipHelp] = utf8Pair(kHelp14En, kHelp14Fr);
    // This text and the next two read as one sentence with a number after each of the first two,
    // as in "Less than 3 or more than 12 letters". The leading blanks of the later pieces keep
    // them apart from the numbers.
    t[kTextSkipLessThan] = utf8Pair("Less than", "Moins de");
    t[kTextSkipMoreThan] = utf8Pair(" or more than", " ou plus de");
    t[kTextSkipLetters] = utf8Pair(" letters", " lettres");
    t[kTextSkipList] = utf8Pair("List to skip:", "Liste à ignorer :");
    // Items are separated by blanks. The blank that ends the French list adds no item when
    // splitString cuts the text at blanks, since nothing follows it.
    t[kTextDefaultSkipWords] =
        utf8Pair("I you he she it we they", "Je tu il elle nous vous ils elles le la les de du ");
    t[kTextSameTitle] = utf8Pair("Similar words", "Mots voisins");
    t[kTextSameHelp] = utf8Pair(kHelp22En, kHelp22Fr);
    t[kTextSameLetters] = utf8Pair("Number of letters:", "Nombre de lettres :");
    t[kTextSamePercent] = utf8Pair("and percentage of word:", "et pourcentage du mot :");
    t[kTextCloseTitle] = utf8Pair("Close repetitions", "Répétitions proches");
    t[kTextCloseHelp] = utf8Pair(kHelp28En, kHelp28Fr);
    t[kTextCloseDistance] = utf8Pair("Max distance: ", "Distance max :");
    // The same words as kTextSkipLetters, kept under an id of their own so that one group's label
    // can change without touching another's.
    t[kTextCloseLetters] = utf8Pair(" letters", " lettres");
    t[kTextDistantTitle] = utf8Pair("Distant repetitions", "Répétitions éloignées");
    t[kTextDistantHelp] = utf8Pair(kHelp33En, kHelp33Fr);
    t[kTextDistantDistance] = utf8Pair("Max distance:", "Distance max :");
    t[kTextDistantLetters] = utf8Pair(" letters", " lettres");
    t[kTextDistantCount] = utf8Pair("Min number of repetitions:", "Nombre de répétitions min :");
    t[kTextWordsTitle] = utf8Pair("Search for words", "Recherche de mots");
    t[kTextWordsHelp] = utf8Pair(kHelp39En, kHelp39Fr);
    // Again a sentence in three pieces around two numbers: "Words between 3 and 5 letters".
    t[kTextWordsBetween] = utf8Pair("Words between", "Mots entre");
    t[kTextWordsAnd] = utf8Pair(" and", " et");
    t[kTextWordsLetters] = utf8Pair(" letters", " lettres");
    t[kTextWordsList] = utf8Pair("Word list:", "Liste de mots :");
    // The conversion matters for matching here: in Windows-1252 the "é" of "était" is the single
    // byte 0xE9, which isWordChar accepts. In UTF-8 it would be two bytes, 0xC3 and 0xA9, and the
    // second is not a word character.
    t[kTextDefaultWords] = utf8Pair("said told", "avait était");
    t[kTextWordsParts] = utf8Pair("Part word list:", "Liste de parties de mots :");
    t[kTextDefaultWordParts] = utf8Pair("able ation", "ement ation");
    t[kTextPhrasesTitle] = utf8Pair("Search for phrases", "Recherche d'expressions");
    // Only the French half has a named constant; the English one is short enough to stand inline.
    t[kTextPhrasesHelp] =
        utf8Pair("Your overused phrases to find. One phrase per line.", kHelp50Fr);
    t[kTextPhrasesList] = utf8Pair("Phrases list:", "Liste d'expressions :");
    // The "\n" is a real line feed, one phrase per line as the help text says. The settings file
    // separates phrases with the two characters backslash and n instead, so the two forms are not
    // interchangeable.
    t[kTextDefaultPhrases] = utf8Pair("Example of phrase to search\nAnother example",
                                      "Exemple de phrase à chercher\nAutre exemple");
    t[kTextHiddenTitle] =
        utf8Pair("Temporary hidden repetitions", "Répétitions cachées temporairement");
    t[kTextHiddenHelp] = utf8Pair(kHelp58En, kHelp58Fr);
    t[kTextHiddenList] = utf8Pair("Word list:", "Liste de mots :");
    t[kTextStatsTitle] = utf8Pair("Text information", "Informations sur le texte");
    // statisticsMessage fills the three "%d" by position: words, letters without blanks, letters
    // with blanks. The values 2, 8 and 9 give "2 mots", "8 lettres (sans les espaces)" and "9
    // lettres (espaces compris)". A translation must therefore keep this order, and a width or
    // another conversion such as "%ld" would be copied as it stands.
    t[kTextStatsFormat] =
        utf8Pair("%d words\n%d letters (excluding spaces)\n%d letters (including spaces)",
                 "%d mots\n%d lettres (sans les espaces)\n%d lettres (espaces compris)");
    // Ends with a blank so that a title can follow directly.
    t[kTextHelpCaption] = utf8Pair("Help : ", "Aide : ");
    t[kTextAboutTitle] = utf8Pair("About...", "A propos de...");
    t[kTextAboutFormat] = utf8Pair(kAboutEn, kAboutFr);
    t[kTextProductSite] = makeTextPair(site, site + "/fr");
    t[kTextLongItemTitle] = utf8Pair("List item too long", "Élément de liste trop long");
    t[kTextLongItemLine] = utf8Pair(
        "The list \"%s\" of the group \"%s\" holds an item of %s characters, too long to be "
        "shown: \"%s...\".",
        "La liste «\u00a0%s\u00a0» du groupe «\u00a0%s\u00a0» contient un élément de %s "
        "caractères, trop long pour être affiché\u00a0: «\u00a0%s…\u00a0».");
    // The wording for a single item; the next entry is the one for several. Neither has a
    // placeholder. The file name repeats the one used for the saved settings, so renaming that
    // file means editing both entries.
    t[kTextLongItemKeptOne] = utf8Pair(
        "It does not appear in the list, but it still applies and stays saved in config.txt. To "
        "remove it, empty the list's field (type a space in it if it is already empty): it goes "
        "at the next processing or when the program closes.",
        "Il n'apparaît pas dans la liste, mais il s'applique toujours et reste enregistré dans "
        "config.txt. Pour le retirer, videz le champ de la liste (tapez-y une espace s'il est "
        "déjà vide)\u00a0: il disparaîtra au prochain traitement ou à la fermeture du "
        "logiciel.");
    t[kTextLongItemKeptMany] = utf8Pair(
        "They do not appear in their lists, but they still apply and stay saved in config.txt. "
        "To remove those of a list, empty its field (type a space in it if it is already "
        "empty): they go at the next processing or when the program closes.",
        "Ils n'apparaissent pas dans leur liste, mais ils s'appliquent toujours et restent "
        "enregistrés dans config.txt. Pour retirer ceux d'une liste, videz son champ (tapez-y "
        "une espace s'il est déjà vide)\u00a0: ils disparaîtront au prochain traitement ou à la "
        "fermeture du logiciel.");
    // The first "%s" is the number of words, the second the number of characters. They are "%s"
    // and not "%d" because fillFormat takes strings, which also lets a number arrive already
    // grouped by groupedDigits, as in "2 000".
    t[kTextLongParagraphFormat] = utf8Pair(
        "A long or heavily marked paragraph is coloured on its first %s words only, and on "
        "%s characters at most. Break overlong paragraphs with line breaks to colour the "
        "whole text.",
        "Un paragraphe long ou très chargé n'est coloré que sur ses %s premiers mots, et sur "
        "%s caractères au plus. Coupez les paragraphes trop longs par des retours à la ligne "
        "pour colorer tout le texte.");
    t[kTextLongParagraphTitle] =
        utf8Pair("Paragraph coloured in part", "Paragraphe coloré en partie");
    return t;
}

// Built by the first lookup; a build that throws leaves it unbuilt, and the
// next lookup tries again. Destroyed at exit like any function-local static.
const TextTable& textTable() {
    // If several threads make the first lookup at once, one builds the table and the others wait.
    // Being const afterwards, it can be read without a lock.
    static const TextTable table = buildTextTable();
    return table;
}

}  // namespace

// Converts nothing: the strings must already be Windows-1252 or plain ASCII. They are taken by
// value and moved, so the temporaries passed by utf8Pair are not copied.
TextPair makeTextPair(std::string english, std::string french) {
    return {std::move(english), std::move(french)};
}

std::string getText(TextId id) {
    const TextTable& table = textTable();
    // find is used because operator[] would insert an empty pair for an unknown id, and the table
    // is const. Id 15, for example, lies in a gap of the enum and gives "".
    const auto it = table.find(id);
    // The outer second is the pair stored under the id, the inner one its French half.
    return it != table.end() ? it->second.second : std::string();
}
