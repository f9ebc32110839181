/*
 * Searches runs by criteria and shows frequency lists, average results and a pace chart. Twelve
 * field buttons open a value list each, and a double-click copies the chosen value into that
 * field's criterion label. Six boxes hold an optional start and end date. Avvia checks the period,
 * copies every criterion into Criteri, runs Module1::RicercaMedie into Risultato, and lists its
 * lines and totals. Typing a date or clicking a field hides the results, but Criteri and Risultato
 * keep their contents until the next search or load. The ten total labels and the shapes shp6 to
 * shp8 are always switched in opposite ways.
 */
#include "statistics/frmRicercheStatistiche.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/CodiceCarattere.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmGrafici.h"

frmRicercheStatistiche::frmRicercheStatistiche() : Form(QStringLiteral("frmRicercheStatistiche")) {
    disponi();
    collega();
}

// A new array is built on each call, holding pointers to the window's own members: button,
// criterion label and field.
std::array<frmRicercheStatistiche::CampoRicerca, 12> frmRicercheStatistiche::campi() {
    return {{
        {&cmdPercorso, &lblPercorso, CampoStatistica::Percorso},
        {&cmdLunghezza, &lblLunghezza, CampoStatistica::Lunghezza},
        {&cmdKm, &lblKm, CampoStatistica::Km},
        {&cmdAndatura, &lblAndatura, CampoStatistica::Andatura},
        {&cmdFondo, &lblFondo, CampoStatistica::Fondo},
        {&cmdTipo, &lblTipo, CampoStatistica::Tipo},
        {&cmdStagione, &lblStagione, CampoStatistica::Stagione},
        {&cmdMeteo, &lblMeteo, CampoStatistica::Meteo},
        {&cmdTemperatura, &lblTemperatura, CampoStatistica::Temperatura},
        {&cmdCorridori, &lblCorridori, CampoStatistica::Corridori},
        {&cmdPeso, &lblPeso, CampoStatistica::Peso},
        {&cmdRipetizioni, &lblRipetizioni, CampoStatistica::Ripetizioni},
    }};
}

// Indexes 0 to 2 are the start day, month and year, and 3 to 5 the end ones. The same index picks
// the limit, the message, the Enter order and the box a period correction rewrites.
std::array<TextBox*, 6> frmRicercheStatistiche::casellePeriodo() {
    return {&txtGiornoInizio, &txtMeseInizio, &txtAnnoInizio,
            &txtGiornoFine,   &txtMeseFine,   &txtAnnoFine};
}

void frmRicercheStatistiche::collega() {
    cmdEsci.Click.connetti([this] { Unload(); });
    cmdPeriodo.Click.connetti([this] { cmdPeriodo_Click(); });
    // Each handler keeps its own copy of the entry; its pointers stay valid for as long as the
    // window exists.
    for (const CampoRicerca& c : campi())
        c.pulsante->Click.connetti([this, c] { cmdCampo_Click(c); });
    lstStatistiche.DblClick.connetti([this] { lstStatistiche_DblClick(); });
    // The index is captured so one pair of handlers serves all six boxes.
    for (int i = 0; i < 6; ++i) {
        casellePeriodo()[i]->KeyPress.connetti(
            [this, i](int& KeyAscii) { casellaPeriodo_KeyPress(i, KeyAscii); });
        casellePeriodo()[i]->Validate.connetti(
            [this, i](bool& Cancel) { casellaPeriodo_Validate(i, Cancel); });
    }
    cmdAvvia.Click.connetti([this] { cmdAvvia_Click(); });
    cmGrafico.Click.connetti([this] { cmGrafico_Click(); });
    cmdStampa.Click.connetti([this] { cmdStampa_Click(); });
}

void frmRicercheStatistiche::Form_Load() {
    // Every load starts with empty criteria and results; TitoloLista stays empty until a field's
    // list is opened.
    InizializzaVarMedie();
    TitoloLista.clear();
}

void frmRicercheStatistiche::cmdPeriodo_Click() {
    // The visibility of lblDalTit decides for the whole group, so each click flips all ten
    // controls together.
    const bool mostra = !lblDalTit.Visible();
    for (Controllo* c : std::initializer_list<Controllo*>{
             &lblDalTit, &lblDataInizio, &txtGiornoInizio, &txtMeseInizio, &txtAnnoInizio,
             &lblAlTit, &lblDataFine, &txtGiornoFine, &txtMeseFine, &txtAnnoFine})
        c->setVisible(mostra);
    // The focus moves only when showing. The loop below empties the boxes both ways, so a period
    // shown again always starts blank.
    if (mostra) txtGiornoInizio.SetFocus();
    // Hiding the period drops it.
    for (TextBox* t : casellePeriodo())
        t->setText(QString());
}

// A first click opens the field with an empty criterion and its value list; a
// second closes it and drops its criterion.
void frmRicercheStatistiche::cmdCampo_Click(const CampoRicerca& c) {
    // Both opening and closing hide the results, empty the value list and blank this field's
    // criterion.
    NascondiMedie();
    lstStatistiche.Clear();
    c.criterio->setCaption(QString());
    if (!c.criterio->Visible()) {
        c.criterio->setVisible(true);
        ListaCampo(c.campo);
    } else {
        c.criterio->setVisible(false);
        lblTitoliSta.setVisible(false);
    }
}

void frmRicercheStatistiche::ListaCampo(CampoStatistica campo) {
    // TitoloLista keeps this title, and the double-click handler uses it to find the field whose
    // list is shown.
    const QString titolo = Module1::TitoloDelCampo(campo);
    // The errors name the field, not its title.
    const QString nome = campo == CampoStatistica::Fondo ? QStringLiteral("Fondo") : titolo;
    conRapporto(QStringLiteral("Lista ") + nome, [&] {
        TitoloLista = titolo;
        // Frequencies are counted for the field before its value rows are read.
        Module1::ContaFrequenze(campo);
        for (const RigaFrequenze& voce : Module1::VociValori(campo))
            lstStatistiche.AddItem(voce.Testo);
        lblTitoliSta.setCaption(titolo);
        lblTitoliSta.setVisible(true);
    });
}

void frmRicercheStatistiche::lstStatistiche_DblClick() {
    // The list's title is matched against each field's title without regard to case. The matching
    // field's label takes the selected item; for example, a list opened by cmdMeteo sets lblMeteo.
    for (const CampoRicerca& c : campi())
        if (TitoloLista.compare(Module1::TitoloDelCampo(c.campo), Qt::CaseInsensitive) == 0)
            c.criterio->setCaption(lstStatistiche.Text());
}

bool frmRicercheStatistiche::oltreIlLimite(int casella) {
    // A value at or below the box's limit passes without a message; an empty box reads as 0.
    if (Val(casellePeriodo()[casella]->Text()) <= Module1::LimiteCasellaPeriodo(casella))
        return false;
    MsgBox(Module1::MessaggioLimitePeriodo(casella), vb::Exclamation);
    // The value is left selected, so the next key typed replaces it.
    casellePeriodo()[casella]->selezionaValore();
    return true;
}

void frmRicercheStatistiche::casellaPeriodo_KeyPress(int casella, int& KeyAscii) {
    NascondiMedie();
    // Printable non-digits are dropped; Enter, at code 13, goes on to the check below.
    if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    // Enter on a value over the limit keeps the focus here; otherwise it moves to the next box,
    // and from the end year (index 5) to cmdPercorso.
    if (KeyAscii != vb::kTastoInvio || oltreIlLimite(casella)) return;
    if (casella < 5)
        casellePeriodo()[casella + 1]->SetFocus();
    else
        cmdPercorso.SetFocus();
}

void frmRicercheStatistiche::casellaPeriodo_Validate(int casella, bool& Cancel) {
    // Leaving a box over its limit is refused, and the message is shown again at each try.
    if (oltreIlLimite(casella)) Cancel = true;
}

int16_t frmRicercheStatistiche::ControlloData() {
    int16_t risultato = 0;
    conRapporto(QStringLiteral("Controllo Data"), [this, &risultato] {
        std::array<QString, 6> testi;
        for (int i = 0; i < 6; ++i)
            testi[i] = casellePeriodo()[i]->Text();
        const EsitoPeriodo esito = Module1::ControllaPeriodo(testi);
        // Each correction is shown as a message. A box index of 0 or more also replaces that box's
        // text; a negative index gives the message only.
        for (const CorrezionePeriodo& c : esito.correzioni) {
            MsgBox(c.messaggio, vb::Exclamation);
            if (c.casella >= 0) casellePeriodo()[c.casella]->setText(c.testo);
        }
        // A result of 1 means the period is rejected, and cmdAvvia stops there.
        risultato = esito.rifiutato ? 1 : 0;
    });
    return risultato;
}

void frmRicercheStatistiche::AssegnaVariabili() {
    const std::array<TextBox*, 6> caselle = casellePeriodo();
    // Empty date boxes give 0.
    Criteri.GiornoInizio = CInt(Val(caselle[0]->Text()));
    Criteri.MeseInizio = CInt(Val(caselle[1]->Text()));
    Criteri.AnnoInizio = CInt(Val(caselle[2]->Text()));
    Criteri.GiornoFine = CInt(Val(caselle[3]->Text()));
    Criteri.MeseFine = CInt(Val(caselle[4]->Text()));
    Criteri.AnnoFine = CInt(Val(caselle[5]->Text()));
    Criteri.Percorso = lblPercorso.Caption();
    Criteri.Lunghezza = lblLunghezza.Caption();
    Criteri.Km = lblKm.Caption();
    Criteri.Andatura = lblAndatura.Caption();
    Criteri.Fondo = lblFondo.Caption();
    Criteri.Tipo = lblTipo.Caption();
    Criteri.Stagione = lblStagione.Caption();
    Criteri.Meteo = lblMeteo.Caption();
    Criteri.Temperatura = lblTemperatura.Caption();
    // Corridori and Peso are the only numeric criteria; an empty caption gives 0.
    Criteri.Corridori = CLng(Val(lblCorridori.Caption()));
    Criteri.Peso = CInt(Val(lblPeso.Caption()));
    Criteri.Ripetizioni = lblRipetizioni.Caption();
}

void frmRicercheStatistiche::InizializzaVarMedie() {
    Criteri = CriteriRicerca{};
    Risultato = RisultatoRicerca{};
}

void frmRicercheStatistiche::cmdAvvia_Click() {
    // A rejected period stops before anything is cleared, so the previous results and criteria
    // stay.
    if (ControlloData() == 1) return;
    // Everything is reset before the criteria are assigned, so nothing from an earlier search
    // carries over.
    InizializzaVarMedie();
    AssegnaVariabili();
    lstMedie.Clear();
    // The value list keeps its items beneath the results.
    lblTitoliSta.setVisible(false);
    RicercaMedie();
    lblTitoliMedie.setVisible(true);
    lblTitoliMedie2.setVisible(true);
    lstMedie.setVisible(true);
}

void frmRicercheStatistiche::RicercaMedie() {
    conRapporto(QStringLiteral("Ricerca Medie"), [this] {
        // Risultato is replaced as a whole, and its lines are listed in the order they are
        // returned.
        Risultato = Module1::RicercaMedie(Criteri);
        for (const QString& riga : Risultato.Righe)
            lstMedie.AddItem(riga);
        // The totals labels are shown and shapes shp6 to shp8 hidden before the captions are
        // filled.
        VisualLblTotali();
        lblTcorse.setCaption(Risultato.TestoCorse());
        lblTkm.setCaption(Risultato.TestoKm());
        lblTtempi.setCaption(Risultato.TestoTempi());
        lblTmedia.setCaption(Risultato.TestoMedia());
    });
}

// The results and totals keep their texts and the paces while hidden, so
// "Grafico" and "Stampa" still work on the last search.
void frmRicercheStatistiche::NascondiMedie() {
    lblTitoliMedie.setVisible(false);
    lblTitoliMedie2.setVisible(false);
    lstMedie.setVisible(false);
    NascondiLblTotali();
}

namespace {

// This single list of ten labels serves both showing and hiding, so the two always switch the same
// controls.
template <typename F> void perOgniTotale(frmRicercheStatistiche& f, F&& azione) {
    for (Label* l : {&f.lblBucoTot, &f.lblTotale, &f.lblTotNum, &f.lblTotKm, &f.lblTotTempi,
                     &f.lblTotMedia, &f.lblTcorse, &f.lblTkm, &f.lblTtempi, &f.lblTmedia})
        azione(*l);
}

} // namespace

void frmRicercheStatistiche::VisualLblTotali() {
    perOgniTotale(*this, [](Label& l) { l.setVisible(true); });
    // The shapes take the opposite visibility of the total labels.
    for (Shape* s : {&shp6, &shp7, &shp8})
        s->setVisible(false);
}

void frmRicercheStatistiche::NascondiLblTotali() {
    perOgniTotale(*this, [](Label& l) { l.setVisible(false); });
    for (Shape* s : {&shp6, &shp7, &shp8})
        s->setVisible(true);
}

// The paces of the last search, also while its results are hidden.
void frmRicercheStatistiche::cmGrafico_Click() {
    // The chart window is loaded and filled before it is shown, so it opens on these paces.
    Finestre::carica<frmGrafici>().MostraGraficoMedia(Risultato.Medie);
    Finestre::mostra<frmGrafici>();
}
