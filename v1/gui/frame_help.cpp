/*
 * Builds the help dialog from a fixed array of texts, one label for each, stacked in array order
 * in a vertical sizer. The labels are created and given their font first, because the dialog's
 * final size is measured from them. The dialog starts at a nominal size, grows where the texts
 * need more, and is moved last through a call queued on it.
 */
#include "gui/frame_help.h"

#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "gui/dialog_position.h"

namespace {

// The blocks follow one another on screen as they do here, so the feature list begun in the first
// goes on in the second. Line ends are set by hand with \n, and tabs indent the details under each
// dash: a line longer than the others widens the whole dialog.
const wxString kHelpTexts[] = {
    wxS("\n"
        "  FONCTIONNALITES DU LOGICIEL :\t\t\t\n"
        "- Traitement de textes de toutes tailles :\n"
        "\tvous pouvez coller un texte de n'importe quelle longueur. Attention : au-delà d'un "
        "million\n"
        "\tde caractères, le traitement peut prendre du temps, selon la puissance de votre "
        "ordinateur.\n"
        "- Comptage des caractères et des mots :\n"
        "\tà la fin de chaque traitement, le nombre de mots et de lettres du texte s'affiche.\n"
        "- Top 50 des mots les plus utilisés : les mots qui reviennent le plus souvent dans le "
        "texte.\n"
        "- Mise en valeur des répétitions courtes (voir la partie sur les paramètres réglables).\n"
        "- Mise en valeur des répétitions moyennes (voir la partie sur les paramètres réglables).\n"
        ""),
    wxS("- Mise en valeur des occurrences d'un mot au clic :\n"
        "\tun clic sur un mot du texte ou du top 50 surligne en rouge toutes ses occurrences dans "
        "le texte.\n"
        "\tAttention : pour les textes de plus de 100000 caractères, chaque clic demande une "
        "courte attente.\n"
        "- Mots similaires, c'est-à-dire les mots dont le début est proche :\n"
        "\tles mots au début proche, par exemple \"complet\", \"complète\" et \"complètement\", "
        "comptent\n"
        "\tcomme un seul mot pour les répétitions et dans le top 50. Pour obtenir un top 50 "
        "strict,\n"
        "\tdécochez la case \"fonctionnalité active\" du groupe \"Mots au début identique\".\n"
        "- Paramètres enregistrés automatiquement d'une utilisation à l'autre :\n"
        "\tles paramètres réglables sont enregistrés automatiquement dans un fichier nommé\n"
        "\t\"Tallyquill.txt\", placé à côté du logiciel. Vous pouvez le modifier avec un éditeur "
        "de texte,\n"
        "\tou l'échanger avec d'autres utilisateurs pour partager vos réglages.\n"
        "            \n"
        "\n"
        "PARAMETRES REGLABLES :\n"
        "- Mots à passer :\n"
        "\tles mots de moins de lettres que le nombre minimum indiqué ne sont pas pris en compte, "
        "pas\n"
        "\tplus que les mots courants de la liste à oublier. Ces deux réglages changent les "
        "répétitions\n"
        "\tcourtes et moyennes trouvées, ainsi que le contenu du top 50 (les, nous, vous, "
        "était...). "),
    wxS("- Mots au début identique :\n"
        "\tquand cette fonctionnalité est active, deux mots comptent comme un même mot si leur "
        "début est\n"
        "\tidentique. Deux conditions sont à remplir : le nombre de premières lettres qui doivent "
        "être\n"
        "\tidentiques, et le pourcentage du mot que ce début identique doit représenter.\n"
        "\tAttention : le top 50 compte alors ensemble les mots similaires, sous une seule forme.\n"
        "- Répétitions courtes :\n"
        "\tles répétitions classiques, surlignées en jaune : deux mots identiques très proches "
        "l'un de l'autre.\n"
        "\tLa distance indique en lettres l'écart en dessous duquel deux mots identiques sont "
        "signalés.\n"
        "- Répétitions moyennes :\n"
        "\ten bleu, un mot utilisé trop souvent sur deux ou trois pages, même si deux de ses "
        "occurrences ne sont\n"
        "\tjamais proches les unes des autres. Réglez la longueur de ces deux ou trois pages (la "
        "distance,\n"
        "\ten lettres) et le nombre minimum de mots identiques qui forment sur cette distance une "
        "répétition\n"
        "\tmoyenne : par défaut, six mots identiques en moins de 1500 lettres.\n"
        "          "),
};

}  // namespace

FrameHelp::FrameHelp(wxWindow* mainWindow) {
    // Relative to the main window's corner: a window at (200, 80) puts the dialog at (250, 130).
    const wxPoint position = mainWindow->GetPosition() + wxPoint(50, 50);
    // Until Create has run there is no window to hold the labels. mainWindow is used for the
    // position only.
    Create(nullptr, wxID_ANY, wxS("Aide"), position, wxSize(730, 690), wxDEFAULT_DIALOG_STYLE,
           wxS("dialog"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (const wxString& help : kHelpTexts) {
        // The dialog owns the labels and deletes them with itself; the sizer only places them.
        auto* text = new wxStaticText(this, wxID_ANY, help, wxDefaultPosition, wxDefaultSize, 0,
                                      wxS("staticText"));
        // Set before the sizer is measured, since a label's minimum size depends on its font.
        text->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                             false, wxString()));
        // Proportion 0 keeps each label at its own height, while wxEXPAND gives it the full width.
        sizer->Add(text, 0, wxEXPAND, 0);
    }
    SetSizer(sizer);

    // GTK labels do not wrap: where the texts need more room than the nominal size, the
    // dialog grows to them rather than cutting lines.
    const wxSize needed = ClientToWindowSize(sizer->GetMinSize());
    // The outer size, borders included, like the converted minimum it is compared with.
    const wxSize size = GetSize();
    // Width and height grow separately: texts that need 800 by 600 turn 730 by 690 into 800 by
    // 690.
    SetSize(std::max(size.x, needed.x), std::max(size.y, needed.y));

    moveWhenShown(this, position);
}

FrameHelp::~FrameHelp() = default;
