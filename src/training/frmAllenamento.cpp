#include "training/frmAllenamento.h"

#include "data/FileTabelle.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "data/TabellaPannello.h"
#include "data/Testi.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/PopupMenu.h"
#include "training/AspettoTabella.h"
#include "training/frmTabAllenamenti.h"

#include <cmath>
#include <iterator>

using namespace Module1;
using namespace allenamento;

namespace {

const QDate kDataVuota(2000, 1, 1);
const QString kDomandaChiusura = QStringLiteral(" LA TABELLA NON E' STATA SALVATA, SALVARE ?");

// The field of a plan row that each numeric column holds (null for the two texts).
constexpr int16_t RigaAllenamento::*kCampi[] = {&RigaAllenamento::Km,
                                                &RigaAllenamento::Metri,
                                                &RigaAllenamento::Ore,
                                                &RigaAllenamento::Minuti,
                                                &RigaAllenamento::Secondi,
                                                &RigaAllenamento::MediaMinuti,
                                                &RigaAllenamento::MediaSecondi,
                                                &RigaAllenamento::MediaMillesimi,
                                                nullptr,
                                                nullptr,
                                                &RigaAllenamento::RipetVolte,
                                                &RigaAllenamento::RipetDistanza,
                                                &RigaAllenamento::RipetQuante,
                                                &RigaAllenamento::RipetTempi};
static_assert(std::size(kCampi) == frmAllenamento::kColonne, "one row for every column");

bool testo(frmAllenamento::Colonna c) {
    return c == frmAllenamento::Andatura || c == frmAllenamento::Fondo;
}

// A box read as a number; the repetition distance is shown with a thousands dot.
int16_t numero(const TextBox& casella, frmAllenamento::Colonna c) {
    const QString t =
        c == frmAllenamento::RipetDistanza ? TogliPunto(casella.Text()) : casella.Text();
    return CInt(Val(t));
}

// A value as its box shows it; 0 is an empty box.
QString mostrato(int16_t valore, frmAllenamento::Colonna c) {
    if (valore == 0) return {};
    switch (c) {
    case frmAllenamento::Metri:
    case frmAllenamento::MediaMillesimi:
        return Format000(valore);
    case frmAllenamento::Minuti:
    case frmAllenamento::Secondi:
    case frmAllenamento::MediaSecondi:
    case frmAllenamento::RipetTempi:
        return Format00(valore);
    case frmAllenamento::RipetDistanza:
        return InserisciPunto(QString::number(valore));
    default:
        return QString::number(valore);
    }
}

// The grid row's values into a plan row; the day number is left alone.
void leggiRiga(frmAllenamento& f, int src, RigaAllenamento& riga) {
    for (int c = frmAllenamento::Km; c <= frmAllenamento::RipetTempi; ++c) {
        const auto colonna = static_cast<frmAllenamento::Colonna>(c);
        if (testo(colonna)) continue;
        riga.*kCampi[c - 1] = numero(f.casella(colonna, src), colonna);
    }
    riga.Andatura = f.txtAndatura(src).Text();
    riga.Fondo = f.txtFondo(src).Text();
}

// A box read as a whole number the way its field takes it, halves to the even
// neighbour, without the range check of storing: comparing never fails.
double valoreCasella(const TextBox& casella, frmAllenamento::Colonna c) {
    const QString t =
        c == frmAllenamento::RipetDistanza ? TogliPunto(casella.Text()) : casella.Text();
    return std::nearbyint(Val(t));
}

// Whether grid row r holds something that plan row does not.
bool rigaDiversa(frmAllenamento& f, int r, const RigaAllenamento& riga) {
    for (int c = frmAllenamento::Km; c <= frmAllenamento::RipetTempi; ++c) {
        const auto colonna = static_cast<frmAllenamento::Colonna>(c);
        if (testo(colonna)) continue;
        if (valoreCasella(f.casella(colonna, r), colonna) != riga.*kCampi[c - 1]) return true;
    }
    return f.txtAndatura(r).Text() != riga.Andatura || f.txtFondo(r).Text() != riga.Fondo;
}

// Whether the start-date boxes hold a date the table does not. Boxes left
// empty hold none: storing keeps the table's date then.
bool dataInizioDiversa(frmAllenamento& f, const QDate& inizio) {
    const double giorno = std::nearbyint(Val(f.txtGiornoInizio.Text()));
    const double mese = std::nearbyint(Val(f.txtMeseInizio.Text()));
    const double anno = std::nearbyint(Val(f.txtAnnoInizio.Text()));
    if (giorno < 1 && mese < 1 && anno < 1) return false;
    return giorno != inizio.day() || mese != inizio.month() || anno != inizio.year();
}

// The start date typed in the three boxes, once they count as complete.
QDate dataScritta(frmAllenamento& f) {
    const QDate data(CInt(Val(f.txtAnnoInizio.Text())), CInt(Val(f.txtMeseInizio.Text())),
                     CInt(Val(f.txtGiornoInizio.Text())));
    if (!data.isValid()) sollevaErrore(Err::TipoNonCorrispondente);
    return data;
}

} // namespace

frmAllenamento::~frmAllenamento() = default;

bool frmAllenamento::tabellaAttiva() const {
    // A table without a file is never the active one, even with none active.
    return !NomeTab.isEmpty() && StessaTabella(NomeTab, TabellaAttiva);
}

void frmAllenamento::Form_Load() {
    conRapporto(QStringLiteral("Load"), [this] {
        RigaSel = 0;
        Modificata = 0;
        NomeTab.clear();
        InizializzaTabella();
        if (TabellaScelta.isEmpty()) return;
        CaricaTabella(TabellaScelta);
        TabAssegnaTxt();
        if (StessaTabella(TabellaScelta, TabellaAttiva)) {
            cmdAttiva.setEnabled(false);
            cmdDisattiva.setEnabled(true);
            cmdOK.setEnabled(false);
            coloraDataInizio(kGiallo);
        }
        NomeTab = TabellaScelta;
        tabCommonDialog.FileName = NomeTab;
        TabellaScelta.clear();
        for (int r = 1; r <= kRighe; ++r)
            AssegnaTxt(r);
    });
}

// Edits not saved would stay only in the table in memory, which the main
// window replaces with the active table's file once the editor has closed.
void frmAllenamento::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    conRapporto(QStringLiteral("Query"), [&] {
        if (Modificata == 0) Modificata = ControllaSaveTab();
        if (Modificata != 1) return;
        switch (MsgBox(kDomandaChiusura, vb::YesNoCancel + vb::Information)) {
        case vb::Cancel:
            Cancel = 1;
            break;
        case vb::Yes:
            cmdSalva_Click();
            // A save cancelled in its dialog, refused or failed keeps the
            // editor, and its edits, open.
            if (Modificata != 0) Cancel = 1;
            break;
        default:
            break;
        }
    });
}

void frmAllenamento::Form_Unload(int& Cancel) {
    (void)Cancel;
    conRapporto(QStringLiteral("Unload"), [] {
        frmTabAllenamenti& lista = Finestre::carica<frmTabAllenamenti>();
        lista.flbListaTabelle.Refresh();
        lista.selezionaTabellaAttiva();
    });
    TabellaCambiata();
}

void frmAllenamento::coloraRiga(int r, const QColor& sfondo) {
    Riga& riga = righe_[r - 1];
    for (auto& l : riga.sfondi)
        l->setBackColor(sfondo);
    for (auto& c : riga.caselle)
        c->setBackColor(sfondo);
}

void frmAllenamento::coloraTestoRiga(int r, const QColor& colore) {
    Riga& riga = righe_[r - 1];
    riga.giorno->setForeColor(colore);
    for (auto& l : riga.sfondi)
        l->setForeColor(colore);
    for (auto& c : riga.caselle)
        c->setForeColor(colore);
}

void frmAllenamento::coloraDataInizio(const QColor& sfondo) {
    for (Controllo* c : std::initializer_list<Controllo*>{
             &lblGiornoInizio, &lblGiorniInizio, &txtGiornoInizio, &txtMeseInizio, &txtAnnoInizio})
        c->setBackColor(sfondo);
}

void frmAllenamento::AssegnaTab(int r) {
    conRapporto(QStringLiteral("AssegnaTab"), [&] {
        leggiRiga(*this, r, Tabella.Righe[r]);
        if (ContaDataInizio() == 3) Tabella.DataInizio = dataScritta(*this);
    });
}

void frmAllenamento::AssegnaTxt(int r) {
    conRapporto(QStringLiteral("AssegnaTxt"), [&] {
        coloraRiga(r, kBianco);
        if (tabellaAttiva() && r < RigaTabella) coloraTestoRiga(r, kGrigioFatto);
        if (r >= RigaTabella) coloraTestoRiga(r, testoFinestra());
        if (!tabellaAttiva()) coloraDataInizio(kBianco);
    });
}

void frmAllenamento::ColoreSfondo(int r) {
    conRapporto(QStringLiteral("ColoreSfondo"), [&] {
        lblGiorni(r).setBackColor(kBianco);
        coloraRiga(r, kGrigioModifica);
        if (!tabellaAttiva()) coloraDataInizio(kGrigioModifica);
        cmdOK.setEnabled(true);
    });
}

void frmAllenamento::ColoreRiga(int r) {
    conRapporto(QStringLiteral("ColoreRiga"), [&] { coloraRiga(r, kAzzurroMenu); });
}

int16_t frmAllenamento::ContaDataInizio() {
    ControlloData();
    const double giorno = Val(txtGiornoInizio.Text());
    const double mese = Val(txtMeseInizio.Text());
    const double anno = Val(txtAnnoInizio.Text());
    return static_cast<int16_t>((giorno >= 1 && giorno <= 31) + (mese >= 1 && mese <= 12) +
                                (anno >= 1 && anno <= 2099));
}

// Nothing is corrected here (no start-date messages), so a table left as it
// was opened closes without a word.
int16_t frmAllenamento::ControllaSaveTab() {
    for (int r = 1; r <= kRighe; ++r)
        if (rigaDiversa(*this, r, Tabella.Righe[r])) return 1;
    return dataInizioDiversa(*this, Tabella.DataInizio) ? 1 : 0;
}

void frmAllenamento::TabAssegnaTxt() {
    conRapporto(QStringLiteral("TabAssegnaTxt"), [this] {
        for (int r = 1; r <= kRighe; ++r) {
            const RigaAllenamento& riga = Tabella.Righe[r];
            for (int c = Km; c <= RipetTempi; ++c) {
                const auto colonna = static_cast<Colonna>(c);
                casella(colonna, r)
                    .setText(colonna == Andatura ? riga.Andatura
                             : colonna == Fondo  ? riga.Fondo
                                                 : mostrato(riga.*kCampi[c - 1], colonna));
            }
            // A row moved up or down may have lost its repetitions.
            lblRipetizioni(r).setCaption(riga.RipetVolte != 0 ? kSeparatoriRipetizioni
                                                              : QString(32, u' '));
        }
        const QDate inizio = Tabella.DataInizio;
        if (inizio > kDataVuota) {
            lblGiorniInizio.setCaption(kSeparatoriData);
            txtGiornoInizio.setText(QString::number(inizio.day()));
            txtMeseInizio.setText(QString::number(inizio.month()));
            txtAnnoInizio.setText(QString::number(inizio.year()));
        }
    });
}

void frmAllenamento::CopiaRiga(int dst, int src) {
    leggiRiga(*this, src, Tabella.Righe[dst]);
}

void frmAllenamento::AzzeraRiga(int r) {
    RigaAllenamento vuota;
    vuota.Giorno = Tabella.Righe[r].Giorno;
    Tabella.Righe[r] = vuota;
}

void frmAllenamento::cmdOK_Click() {
    conRapporto(QStringLiteral("cmdOK"), [this] {
        const TabellaAllenamento prima = Tabella;
        for (int r = 1; r <= kRighe; ++r) {
            AssegnaTxt(r);
            AssegnaTab(r);
        }
        // Also a start date the check corrected is a change the file lacks.
        if (Tabella != prima) Modificata = 1;
        if (cmdDisattiva.Enabled()) return;
        // Only a table with a file can become the active one.
        cmdAttiva.setEnabled(!NomeTab.isEmpty());
        // Disabled, the button would hold the focus with no control showing it
        // and the keys typed next lost: they go to the grid's first box.
        if (cmdOK.haFocus()) txtKm(1).SetFocus();
        cmdOK.setEnabled(false);
    });
}

void frmAllenamento::cmdSalva_Click() {
    conRapporto(QStringLiteral("cmdSalva"), [this] {
        for (int r = 1; r <= kRighe; ++r) {
            AssegnaTxt(r);
            AssegnaTab(r);
        }
        if (tabellaAttiva()) coloraDataInizio(kGiallo);
        SalvaTabellaConNome(tabCommonDialog);
        if (TabellaNonSalvata == 1) return;
        Modificata = 0;
        setCaption(QStringLiteral("Tabella allenamento : ") +
                   SoloNomeFile(tabCommonDialog.FileName));
        if (!NomeTab.isEmpty()) return;
        // A new table takes the file of its first save, and with it may become active.
        NomeTab = tabCommonDialog.FileName;
        cmdAttiva.setEnabled(!cmdOK.Enabled() && !cmdDisattiva.Enabled() && !tabellaAttiva());
    });
}

void frmAllenamento::cmdAttiva_Click() {
    conRapporto(QStringLiteral("cmdAttiva"), [this] {
        if (NomeTab.isEmpty()) return;
        if (ContaDataInizio() < 3) {
            MsgBox(QStringLiteral(" INSERIRE ' DATA INIZIO ' ALLENAMENTO     "),
                   vb::OKOnly | vb::Exclamation);
            return;
        }
        const QDate inizio = dataScritta(*this);
        // Activating does not write the file: a new start date still needs a save.
        if (inizio != Tabella.DataInizio) Modificata = 1;
        Tabella.DataInizio = inizio;
        if (!TabellaAttiva.isEmpty() &&
            MsgBox(QStringLiteral(
                       " DISATTIVARE LA TABELLA ATTUALMENTE ATTIVA, ED ATTIVARE QUESTA ?  "),
                   vb::OKCancel | vb::Information) == vb::Cancel)
            return;
        TabellaAttiva = NomeTab;
        SalvaNomeTabella();
        // The panel follows the file, as it will read it when the editor closes.
        CaricaTabellaPannello();
        NomeTabellaAttiva(SoloNomeFile(TabellaAttiva));
        RigaTabella = 1;
        for (int r = 1; r <= kRighe; ++r)
            AssegnaTxt(r);
        cmdAttiva.setEnabled(false);
        cmdDisattiva.setEnabled(true);
        coloraDataInizio(kGiallo);
    });
}

void frmAllenamento::cmdDisattiva_Click() {
    conRapporto(QStringLiteral("cmdDisattiva"), [this] {
        cmdAttiva.setEnabled(true);
        cmdDisattiva.setEnabled(false);
        coloraDataInizio(kBianco);
        RigaTabella = 1;
        for (int r = 1; r <= kRighe; ++r)
            AssegnaTxt(r);
        TabellaAttiva.clear();
        SalvaNomeTabella();
        NomeTabellaAttiva(SoloNomeFile(TabellaAttiva));
    });
}

void frmAllenamento::lblGiorni_MouseUp(int r, int tasto) {
    conRapporto(QStringLiteral("MouseUp"), [&] {
        if (tasto != vb::TastoDestro) return;
        RigaSel = static_cast<int16_t>(r);
        ColoreRiga(r);
        PopupMenu(mnuRigheTabella);
    });
}

void frmAllenamento::mnuEliminaRiga_Click() {
    conRapporto(QStringLiteral("EliminaRiga"), [this] {
        const int s = RigaSel;
        for (int r = 1; r < s; ++r)
            AssegnaTab(r);
        for (int r = s; r < kRighe; ++r)
            CopiaRiga(r, r + 1);
        AzzeraRiga(kRighe);
        Modificata = 1;
        TabAssegnaTxt();
        for (int r = 1; r <= kRighe; ++r)
            AssegnaTxt(r);
    });
}

// Row 31 falls off the end of the plan.
void frmAllenamento::mnuInserisciRiga_Click() {
    conRapporto(QStringLiteral("InserisciRiga"), [this] {
        const int s = RigaSel;
        for (int r = s; r < kRighe; ++r)
            CopiaRiga(r + 1, r);
        AzzeraRiga(s);
        for (int r = 1; r < s; ++r)
            AssegnaTab(r);
        Modificata = 1;
        TabAssegnaTxt();
        for (int r = 1; r <= kRighe; ++r)
            AssegnaTxt(r);
    });
}
