#include "mainwindow/frmMain.h"

#include "data/CMouse.h"
#include "data/CalendarioGare.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "data/TabellaPannello.h"
#include "data/Testi.h"
#include "platform/App.h"
#include "platform/FileSystem.h"
#include "platform/GestioneErrori.h"
#include "platform/Orologio.h"
#include "platform/Puntatore.h"

#include <algorithm>
#include <optional>

using namespace Module1;

namespace {

const QString kDomandaSalvataggio =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');
const QString kNonApribile = QStringLiteral(" NON SI POSSONO APRIRE FILE DI ALTRE CARTELLE   ");
const QString kNonSalvabile =
    QStringLiteral(" IL FILE NON PUO' ESSERE SALVATO IN UN ALTRA CARTELLA   ");

// The blank in "(*. vrl)" is the open dialog's caption as users know it; the pattern is "*.vrl".
const QString kFiltroApri = QStringLiteral("File Vorlen (*. vrl)|*.vrl|");
const QString kFiltroSalva = QStringLiteral("File Vorlen (*.vrl)|*.vrl|");
// File must exist, read-only box hidden, current folder left alone.
constexpr int kOpzioniApri = 4108;
// Ask before replacing, read-only box hidden, current folder left alone.
constexpr int kOpzioniSalva = 14;

void impostaDialogo(CommonDialog& dialogo, const QString& titolo, const QString& filtro,
                    int opzioni) {
    dialogo.CancelError = true;
    dialogo.DialogTitle = titolo;
    dialogo.Filter = filtro;
    dialogo.Flags = opzioni;
    dialogo.InitDir = App::Path() + QStringLiteral("/VorlenFile");
}

// "Apri" lists "*.vrl" files only, so a name chosen without it gets it.
void mostraSalva(CommonDialog& dialogo) {
    const QString estensione = QStringLiteral(".vrl");
    dialogo.ShowSave();
    if (!dialogo.FileName.endsWith(estensione, Qt::CaseInsensitive)) dialogo.FileName += estensione;
}

// Diaries stay in one VorlenFile folder: the current diary's, or the program
// folder's own when no diary is open yet.
bool stessaCartella(const QString& corrente, const QString& scelto) {
    const QString riferimento =
        corrente.isEmpty() ? App::Path() + QStringLiteral("/VorlenFile/") : corrente;
    return CAPTIONPATH(riferimento, scelto) == 0;
}

bool eAnnullamento(const RuntimeError& e) {
    return e.number == Err::Annullata;
}

// What "Apri" and "Nuovo" reset before their dialog and put back when it is
// cancelled, the save target included, so that a cancelled command leaves the
// diary, its path and its data folder belonging together.
struct StatoDiario {
    Module1::ScalariDiario diario;
    StatoFinestra finestra;
    QString Destinazione;

    static StatoDiario di(const frmMain& f) {
        return {Module1::Diario, f, f.dlgCommonDialog.FileName};
    }

    void rimetti(frmMain& f) const {
        Module1::Diario = diario;
        static_cast<StatoFinestra&>(f) = finestra;
        f.dlgCommonDialog.FileName = Destinazione;
    }
};

} // namespace

void frmMain::ChiediSalvataggio(int16_t& Annulla, bool& Scartate) {
    Annulla = 0;
    Scartate = false;
    AssegnaCampi();
    if (FileModificato != 1) return;
    switch (MsgBox(kDomandaSalvataggio, vb::YesNoCancel + vb::Information)) {
    case vb::Cancel:
        Annulla = 1;
        break;
    case vb::Yes:
        mnuFileSave_Click();
        // A save cancelled in its dialog, or one that failed, keeps the edits.
        if (FileModificato == 1) Annulla = 1;
        break;
    default:
        FileModificato = 0;
        Scartate = true;
    }
}

// An editor of the card still open hands its value over before the old
// diary's windows close: a new route opens the route window.
void frmMain::mnuFileOpen_Click() {
    ChiudiEditoreAperto();
    if (!chiudiFinestreDelDiario()) return;
    bool scartate = false;
    bool ancora = true;
    while (ancora) {
        ancora = false;
        std::optional<StatoDiario> tenuto;
        try {
            int16_t Annulla = 0;
            bool scartateOra = false;
            ChiediSalvataggio(Annulla, scartateOra);
            scartate = scartate || scartateOra;
            if (Annulla == 1) return;
            tenuto = StatoDiario::di(*this);
            AzzeraStatoFinestra();
            impostaDialogo(dlgCommonDialog, QStringLiteral("Apri"), kFiltroApri, kOpzioniApri);
            dlgCommonDialog.ShowOpen();
            if (stessaCartella(tenuto->finestra.NomeFile, dlgCommonDialog.FileName)) {
                apriDiario(dlgCommonDialog.FileName);
                return;
            }
            dlgCommonDialog.FileName = tenuto->finestra.NomeFile;
            MsgBox(kNonApribile, vb::Critical);
            ancora = true;
            tenuto->rimetti(*this);
        } catch (const RuntimeError& e) {
            if (!eAnnullamento(e)) {
                MsgBox(rapportoErrore(QStringLiteral("mnuFileOpen"), e));
                return;
            }
            if (tenuto) tenuto->rimetti(*this);
            // Edits the user chose to drop are still there: they stay marked.
            if (scartate) FileModificato = 1;
        }
    }
}

void frmMain::apriDiario(const QString& percorso) {
    chiudiClassificaDelDiario();
    NomeFile = percorso;
    InizializzaAnno();
    CaricaFileAnno(NomeFile);
    InizializzaPercorsi();
    InizializzaCalendarioGare();
    DataCorrente = oggiNelDiario();
    Data();
    CartellaDati = CAPTIONDIR(NomeFile);
    preparaCartellaDati();
    VisualizzaGiorno();
    DatiAnno();
    NomeFleListe();
    lblNomeFile.setCaption(NomeDiario);
    NessunaTabella();
    CaricaNomeTabella();
    lblTabNomeFile.setCaption(SoloNomeFile(TabellaAttiva));
    if (!TabellaAttiva.isEmpty()) {
        CaricaTabellaPannello();
        AssegnaTabella();
    }
    CaricaListe();
    CaricaPercorsi();
    InizializzaCalendarioGare();
    CaricaCalendarioGare();
    AssegnaGara();
}

void frmMain::mnuFileNuovo_Click() {
    conRapporto(QStringLiteral("mnuFileNuovo"), [this] {
        ChiudiEditoreAperto();
        if (!chiudiFinestreDelDiario()) return;
        int16_t Annulla = 0;
        bool scartate = false;
        ChiediSalvataggio(Annulla, scartate);
        if (Annulla == 1) return;
        const StatoDiario tenuto = StatoDiario::di(*this);
        AzzeraStatoFinestra();
        NuovoFile(tenuto.finestra.NomeFile);
        if (NuovoAnnullato == 1) {
            tenuto.rimetti(*this);
            if (scartate) FileModificato = 1;
            return;
        }
        chiudiClassificaDelDiario();
        InizializzaPercorsi();
        InizializzaCalendarioGare();
        DataCorrente = oggiNeiLimiti();
        Data();
        NessunaTabella();
        lblTabNomeFile.setCaption(SoloNomeFile(TabellaAttiva));
        preparaCartellaDati();
        InizializzaListe();
        AzzeraCampi();
        VisualizzaGiorno();
        DatiAnno();
    });
}

// The ranking is made from the days of the diary being left, and it may have
// appeared on the way there, when an open editor or the route window handed
// its value over; it moves no focus, so it would stay over the next card.
void frmMain::chiudiClassificaDelDiario() {
    lstListaOrdinata_LostFocus();
}

void frmMain::NuovoFile(QString fileAttuale) {
    SalvaFileNuovo(std::move(fileAttuale));
}

// fileAttuale is the current diary path, against which the chosen file is checked.
void frmMain::SalvaFileNuovo(QString fileAttuale) {
    conRapporto(QStringLiteral("SalvaFileNuovo"), [&] {
        NuovoAnnullato = 0;
        for (;;) {
            impostaDialogo(dlgCommonDialog, QStringLiteral("Nuovo file"), kFiltroSalva,
                           kOpzioniSalva);
            dlgCommonDialog.FileName.clear();
            try {
                mostraSalva(dlgCommonDialog);
            } catch (const RuntimeError& e) {
                if (!eAnnullamento(e)) throw;
                NuovoAnnullato = 1;
                return;
            }
            if (stessaCartella(fileAttuale, dlgCommonDialog.FileName)) break;
            dlgCommonDialog.FileName = fileAttuale;
            MsgBox(kNonSalvabile, vb::Critical);
        }
        NomeFile = dlgCommonDialog.FileName;
        InizializzaAnno();
        CMouse mouse;
        mouse.SetPointer(vb::PuntatoreClessidra);
        FileModificato = 0;
        diventaDiario(NomeFile);
    });
}

void frmMain::mnuFileSave_Click() {
    bool ancora = true;
    while (ancora) {
        ancora = false;
        CMouse mouse;
        try {
            AssegnaCampi();
            const bool chiesto = dlgCommonDialog.FileName.isEmpty();
            if (chiesto) {
                impostaDialogo(dlgCommonDialog, QStringLiteral("Salva con nome"), kFiltroSalva,
                               kOpzioniSalva);
                mostraSalva(dlgCommonDialog);
            }
            if (!stessaCartella(NomeFile, dlgCommonDialog.FileName)) {
                dlgCommonDialog.FileName = NomeFile;
                MsgBox(kNonSalvabile, vb::Critical);
                ancora = true;
                continue;
            }
            // Asked only when no diary path is known: the file named becomes the
            // diary, so that its data files go beside it.
            if (chiesto) {
                diventaDiario(dlgCommonDialog.FileName);
                completaCartellaVuota();
            }
            mouse.SetPointer(vb::PuntatoreClessidra);
            const bool diarioScritto = SalvaFileAnno(dlgCommonDialog.FileName);
            // Every file is attempted; the edits count as saved only when all were written.
            if (salvaFileDati() && diarioScritto) FileModificato = 0;
        } catch (const RuntimeError& e) {
            if (!eAnnullamento(e)) MsgBox(rapportoErrore(QStringLiteral("mnuFileSave"), e));
        }
    }
}

// Writes a copy of the diary and of its data files; the open diary stays the
// current one, and the next "Salva" writes it where it came from.
void frmMain::mnuFileSaveAs_Click() {
    bool ancora = true;
    while (ancora) {
        ancora = false;
        CMouse mouse;
        const QString cartella = CartellaDati;
        try {
            AssegnaCampi();
            impostaDialogo(dlgCommonDialog, QStringLiteral("Salva con nome"), kFiltroSalva,
                           kOpzioniSalva);
            mostraSalva(dlgCommonDialog);
            const QString copia = dlgCommonDialog.FileName;
            dlgCommonDialog.FileName = NomeFile;
            if (!stessaCartella(NomeFile, copia)) {
                MsgBox(kNonSalvabile, vb::Critical);
                ancora = true;
                continue;
            }
            mouse.SetPointer(vb::PuntatoreClessidra);
            // Without its diary there is no copy: a data folder written for it
            // would seed a diary made later under that name.
            if (!SalvaFileAnno(copia)) return;
            CartellaDati = CAPTIONDIR(copia);
            completaCartellaVuota();
            if (salvaFileDati()) FileModificato = 0;
            CartellaDati = cartella;
        } catch (const RuntimeError& e) {
            CartellaDati = cartella;
            if (!eAnnullamento(e)) MsgBox(rapportoErrore(QStringLiteral("mnuFileSaveAs"), e));
        }
    }
}

void frmMain::diventaDiario(const QString& percorso) {
    NomeFile = percorso;
    NomeFleListe();
    lblNomeFile.setCaption(NomeDiario);
    CartellaDati = CAPTIONDIR(NomeFile);
}

// An empty name means the path gave no folder; its error has been reported.
void frmMain::preparaCartellaDati() {
    if (CartellaDati.isEmpty()) return;
    if (!cartellaEsiste(CartellaDati) && !fileEsiste(CartellaDati)) creaCartella(CartellaDati);
    if (!cartellaHaFile(CartellaDati)) seminaCartellaDati();
}

// A data folder that is new to this diary also gets the name of the active table.
void frmMain::completaCartellaVuota() {
    if (CartellaDati.isEmpty() || cartellaHaFile(CartellaDati)) return;
    if (!cartellaEsiste(CartellaDati) && !fileEsiste(CartellaDati)) creaCartella(CartellaDati);
    SalvaNomeTabella();
}

bool frmMain::salvaFileDati() {
    const bool liste = SalvaListe();
    const bool percorsi = SalvaPercorsi();
    const bool gare = SalvaCalendarioGare();
    return liste && percorsi && gare;
}

QDate frmMain::oggiNeiLimiti() const {
    return std::clamp(Oggi(), DataMinima, DataMassima);
}

QDate frmMain::oggiNelDiario() const {
    return std::clamp(OggiNellAnnoDelDiario(), DataMinima, DataMassima);
}
