/*
 * Lists the *.tab table files of the data folder, highlights the active table, and opens the
 * training-table editor on a chosen or a new table. The choice reaches the editor through the
 * shared TabellaScelta, which is set just before apriEditore shows the editor. EditoreAperto
 * reports an editor opened for the first time. NomeTabellaAttiva reports the active table's name
 * after that table is deleted. Deleting a table refreshes the list and reselects the active table.
 */
#include "training/frmTabAllenamenti.h"

#include "data/FileTabelle.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "data/Testi.h"
#include "platform/FileSystem.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "training/AspettoTabella.h"
#include "training/frmAllenamento.h"

using namespace Module1;
using namespace allenamento;

namespace {

// The trailing spaces are part of the message text.
const QString kSelezionare = QStringLiteral("SELEZIONARE UNA TABELLA       ");

} // namespace

frmTabAllenamenti::frmTabAllenamenti() : Form(QStringLiteral("frmTabAllenamenti")) {
    setClientSize(6480, 4200);
    setCaption(QStringLiteral("Lista Tabelle Allenamenti"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Behind the buttons, which are made first so that the tab order runs down them.
    for (std::size_t i = 0; i < cornici_.size(); ++i) {
        cornici_[i] = std::make_unique<Shape>(this, QStringLiteral("shp%1").arg(i));
        cornici_[i]->setBorderColor(Qt::gray);
        // Lowering puts each frame beneath the button it surrounds.
        cornici_[i]->widget()->lower();
    }
    flbListaTabelle.Move(240, 240, 3600, 3720);
    flbListaTabelle.setPattern(QStringLiteral("*.tab"));
    const std::pair<CommandButton*, const char*> pulsanti[] = {
        {&cmdOK, "          O K         "},
        {&cmdNuovaTab, "Nuova Tabella"},
        {&cmdCancellaTab, "Cancella Tabella"},
        {&cmdEsci, "Esci"}};
    // Slots 0–2 are plain frames; the four button frames take slots 3–6.
    for (int c = 0; c < 3; ++c)
        cornici_[c]->Move(4200, 240 + 300 * c, 1920, 200);
    int top = 1320;
    int i = 3;
    for (auto [pulsante, testo] : pulsanti) {
        cornici_[i]->setBorderWidth(2);
        cornici_[i++]->Move(4140, top - 60, 2040, 615);
        pulsante->setCaption(QString::fromLatin1(testo));
        // OK stands out in white; the other buttons are yellow.
        pulsante->setBackColor(pulsante == &cmdOK ? kBianco : kGiallo);
        pulsante->Move(4200, top, 1920, 495);
        pulsante->setManina();
        top += 720;
    }
    // Tabbing past Esci returns to the list.
    QWidget::setTabOrder(cmdEsci.widget(), flbListaTabelle.widget());

    cmdOK.Click.connetti([this] { cmdOK_Click(); });
    cmdNuovaTab.Click.connetti([this] { cmdNuovaTab_Click(); });
    cmdCancellaTab.Click.connetti([this] { cmdCancellaTab_Click(); });
    cmdEsci.Click.connetti([this] { Unload(); });
}

frmTabAllenamenti::~frmTabAllenamenti() = default;

void frmTabAllenamenti::Form_Load() {
    conRapporto(QStringLiteral("Load"), [this] {
        // The list must point at the data folder before the active table can be found in it.
        flbListaTabelle.setPath(CartellaDati);
        selezionaTabellaAttiva();
    });
}

void frmTabAllenamenti::selezionaTabellaAttiva() {
    // Compares full paths built from each listed name; with no match the selection is left as it
    // was.
    for (int i = 0; i < flbListaTabelle.ListCount(); ++i)
        if (StessaTabella(PercorsoTabella(flbListaTabelle.List(i)), TabellaAttiva)) {
            flbListaTabelle.setListIndex(i);
            return;
        }
}

frmAllenamento& frmTabAllenamenti::apriEditore() {
    // Checked before mostra loads the editor, so EditoreAperto fires only for a newly opened
    // editor.
    const bool nuovo = !Finestre::caricata<frmAllenamento>();
    frmAllenamento& editore = Finestre::mostra<frmAllenamento>();
    if (nuovo) EditoreAperto(editore);
    return editore;
}

// A second choice while the editor is open only brings it to the front: it
// keeps the table it shows, and the choice is not kept for a later opening.
void frmTabAllenamenti::cmdOK_Click() {
    conRapporto(QStringLiteral("cmdOk"), [this] {
        // Cleared first, so neither a missing selection nor an already open editor leaves a choice
        // behind.
        TabellaScelta.clear();
        if (flbListaTabelle.ListIndex() < 0) {
            MsgBox(kSelezionare, vb::OKOnly | vb::Exclamation);
            return;
        }
        if (Finestre::caricata<frmAllenamento>()) {
            apriEditore();
            return;
        }
        const QString nome = flbListaTabelle.FileName();
        TabellaScelta = PercorsoTabella(nome);
        frmAllenamento& editore = apriEditore();
        editore.setCaption(QStringLiteral("Tabella allenamento : ") + TogliEstensione(nome) +
                           QStringLiteral("    di   ") + TitoloDi);
    });
}

void frmTabAllenamenti::cmdNuovaTab_Click() {
    // With the editor closed, an empty choice is passed to it; with it open, the choice is left as
    // it stands.
    if (!Finestre::caricata<frmAllenamento>()) TabellaScelta.clear();
    apriEditore();
}

// Only a table file listed here, directly in the data folder, is deleted;
// the path named in nometab is never deleted through.
void frmTabAllenamenti::cmdCancellaTab_Click() {
    conRapporto(QStringLiteral("cmdCancellaTab"), [this] {
        if (flbListaTabelle.ListIndex() < 0) {
            MsgBox(kSelezionare, vb::OKOnly | vb::Exclamation);
        } else {
            const QString nome = flbListaTabelle.FileName();
            const QString percorso = PercorsoTabella(nome);
            // Only Yes deletes; No and Cancel go straight on to reselecting.
            if (MsgBox(QStringLiteral(" CANCELLARE LA TABELLA ") + nome + QStringLiteral(" ?"),
                       vb::YesNoCancel | vb::Information) == vb::Yes) {
                if (!TabellaCancellabile(nome))
                    sollevaErrore(fileEsiste(percorso) ? Err::AccessoPercorso
                                                       : Err::FileNonTrovato);
                cancellaFile(percorso);
                flbListaTabelle.Refresh();
                // Deleting the active table clears it, saves the cleared name and sends listeners
                // an empty name.
                if (StessaTabella(percorso, TabellaAttiva)) {
                    TabellaAttiva.clear();
                    SalvaNomeTabella();
                    NomeTabellaAttiva(SoloNomeFile(TabellaAttiva));
                }
            }
        }
        // Runs after every outcome, so the highlight follows the refreshed list.
        selezionaTabellaAttiva();
    });
}
