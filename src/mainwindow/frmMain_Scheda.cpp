#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <optional>

using namespace Module1;

namespace {
constexpr int kMetriMassimiSpinner = 990;
}

void frmMain::ImpostaDistanza(int km, int metri) {
    upKM.setValue(km);
    impostaMetri(metri);
}

void frmMain::impostaMetri(int metri) {
    upMetri.setValue(std::min(metri, kMetriMassimiSpinner));
    upMetro.setValue(metri - upMetri.Value());
}

void frmMain::AssegnaCampi() {
    conRapporto(QStringLiteral("AssegnaCampi"), [this] {
        // A day the card could not show whole keeps its record until the user
        // changes the card: storing the half-shown card would lose what it lacks.
        if (schedaParziale_ && schedaParziale_->Giorno == GiornoAnno) {
            RecordGiorno ora = *schedaParziale_;
            copiaScheda(ora);
            if (ora == *schedaParziale_) return;
        }
        schedaParziale_.reset();
        if (FileModificato == 0) FileModificato = ControllaSave();
        RecordGiorno& g = Giorni[GiornoAnno];
        g.Giorno = GiornoAnno;
        g.Data = DataCorrente;
        copiaScheda(g);
    });
}

// Field by field into the record, so that an error keeps the earlier values of the fields after it.
void frmMain::copiaScheda(RecordGiorno& g) {
    g.Percorso = lblImmisPercorso.Caption();
    g.Lunghezza = lblImmisLunghezza.Caption();
    g.Km = CInt(upKM.Value());
    g.Metri = CInt(upMetri.Value() + upMetro.Value());
    g.Modo = lblImmisModo.Caption();
    g.Fondo = lblImmisFondo.Caption();
    g.Tipo = lblImmisTipo.Caption();
    g.OraInizio = CInt(upOraInizio.Value());
    g.MinutiInizio = CInt(upMinutiInizio.Value());
    g.SecondiInizio = CInt(upSecondiInizio.Value());
    g.OraFine = CInt(upOraFine.Value());
    g.MinutiFine = CInt(upMinutiFine.Value());
    g.SecondiFine = CInt(upSecondiFine.Value());
    g.TempoImpiegato = lblOutTempoImpiegato.Caption();
    g.MediaKm = lblOutMediaKM.Caption();
    for (int k = 0; k <= 100; ++k)
        g.ListaKm[k].clear();
    for (int k = 0; k < lstListaKM.ListCount(); ++k)
        g.ListaKm[k] = lstListaKM.List(k);
    g.Stagione = lblImmisStagione.Caption();
    g.TempoAtm = lblImmisTempoAtm.Caption();
    g.Temperatura = lblImmisTemperatura.Caption();
    g.Corridori = CLng(upCorridori.Value());
    g.Peso = CInt(upPeso.Value());
    g.Ripetizioni = CInt(upRipetizioni.Value());
    g.RipetizioniDistanza = CInt(upRipetizioniDistanza.Value());
    g.RipetizioniQuante = CInt(upRipetizioniQuante.Value());
    g.RipetizioniTempi = CInt(upRipetizioniTempi.Value());
    for (int n = 3; n <= 10; ++n)
        g.Note[n] = txtNoteN(n).Text();
}

void frmMain::VisualizzaGiorno() {
    schedaParziale_.reset();
    conRapporto(QStringLiteral("VisualizzaGiorno"), [this] {
        const RecordGiorno& g = Giorni[GiornoAnno];
        // A value a control refuses (a Km beyond the spinner) must not stop the
        // fields after it: each is shown on its own and the first refusal reported.
        std::optional<RuntimeError> rifiuto;
        const auto passo = [&rifiuto](auto&& mostra) {
            try {
                mostra();
            } catch (const RuntimeError& e) {
                if (!rifiuto) rifiuto = e;
            }
        };
        const auto testo = [](Label& etichetta, TextBox& casella, const QString& valore) {
            etichetta.setCaption(valore);
            casella.setText(valore);
        };
        const auto numero = [&passo](UpDown& spinner, int valore) {
            passo([&] { spinner.setValue(valore); });
        };
        testo(lblImmisPercorso, txtPercorso, g.Percorso);
        testo(lblImmisLunghezza, txtLunghezza, g.Lunghezza);
        numero(upKM, g.Km);
        passo([&] { impostaMetri(g.Metri); });
        testo(lblImmisModo, txtModo, g.Modo);
        testo(lblImmisFondo, txtFondo, g.Fondo);
        testo(lblImmisTipo, txtTipo, g.Tipo);
        numero(upOraInizio, g.OraInizio);
        numero(upMinutiInizio, g.MinutiInizio);
        numero(upSecondiInizio, g.SecondiInizio);
        numero(upOraFine, g.OraFine);
        numero(upMinutiFine, g.MinutiFine);
        numero(upSecondiFine, g.SecondiFine);
        lblOutTempoImpiegato.setCaption(g.TempoImpiegato.isEmpty() ? QStringLiteral("0:00:00")
                                                                   : g.TempoImpiegato);
        lblOutMediaKM.setCaption(g.MediaKm.isEmpty() ? QStringLiteral("0:00") : g.MediaKm);
        AzzeraSpinnerTempoKm();
        lblImmisTempoKM.setCaption(QStringLiteral("0"));
        lblImmisTempoMinuti.setCaption(QStringLiteral("00:00:00"));
        lstListaKM.Clear();
        for (int k = 0; k <= 100; ++k)
            if (!g.ListaKm[k].isEmpty()) lstListaKM.AddItem(g.ListaKm[k]);
        testo(lblImmisStagione, txtStagione, g.Stagione);
        testo(lblImmisTempoAtm, txtTempoAtm, g.TempoAtm);
        testo(lblImmisTemperatura, txtTemperatura, g.Temperatura);
        numero(upCorridori, g.Corridori);
        numero(upPeso, g.Peso);
        numero(upRipetizioni, g.Ripetizioni);
        numero(upRipetizioniDistanza, g.RipetizioniDistanza);
        numero(upRipetizioniQuante, g.RipetizioniQuante);
        numero(upRipetizioniTempi, g.RipetizioniTempi);
        for (int n = 3; n <= 10; ++n)
            testo(lblNoteN(n), txtNoteN(n), g.Note[n]);
        if (!rifiuto) return;
        RecordGiorno mostrata = g;
        mostrata.Giorno = GiornoAnno;
        copiaScheda(mostrata);
        schedaParziale_ = mostrata;
        throw *rifiuto;
    });
}

void frmMain::AzzeraCampi() {
    conRapporto(QStringLiteral("AzzeraCampi"), [this] {
        const std::pair<Label*, TextBox*> campi[] = {
            {&lblImmisPercorso, &txtPercorso}, {&lblImmisLunghezza, &txtLunghezza},
            {&lblImmisModo, &txtModo},         {&lblImmisFondo, &txtFondo},
            {&lblImmisTipo, &txtTipo},         {&lblImmisStagione, &txtStagione},
            {&lblImmisTempoAtm, &txtTempoAtm}, {&lblImmisTemperatura, &txtTemperatura}};
        for (const auto& [etichetta, casella] : campi) {
            casella->setText(QString());
            etichetta->setCaption(QString());
        }
        ImpostaDistanza(0, 0);
        for (UpDown* s : {&upOraInizio, &upMinutiInizio, &upSecondiInizio, &upOraFine,
                          &upMinutiFine, &upSecondiFine, &upPeso, &upRipetizioni,
                          &upRipetizioniDistanza, &upRipetizioniQuante, &upRipetizioniTempi})
            s->setValue(0);
        upCorridori.setValue(1);
        lblOutTempoImpiegato.setCaption(QStringLiteral("0:00:00"));
        lblOutMediaKM.setCaption(QStringLiteral("0:00"));
        AzzeraSpinnerTempoKm();
        lblImmisTempoKM.setCaption(QStringLiteral("0"));
        lblImmisTempoMinuti.setCaption(QStringLiteral("00:00:00"));
        lstListaKM.Clear();
        for (int n = 3; n <= 10; ++n) {
            lblNoteN(n).setCaption(QString());
            txtNoteN(n).setText(QString());
        }
    });
}

int16_t frmMain::ControllaSave() {
    int16_t risultato = 0;
    conRapporto(QStringLiteral("ControllaSave"), [this, &risultato] {
        const RecordGiorno& g = Giorni[GiornoAnno];
        const auto diverso = [](const QString& a, const QString& b) {
            return StrCompText(a, b) != 0;
        };
        int16_t esito = 0;
        const std::pair<const Label*, const QString*> testi[] = {
            {&lblImmisPercorso, &g.Percorso}, {&lblImmisLunghezza, &g.Lunghezza},
            {&lblImmisModo, &g.Modo},         {&lblImmisFondo, &g.Fondo},
            {&lblImmisTipo, &g.Tipo},         {&lblImmisStagione, &g.Stagione},
            {&lblImmisTempoAtm, &g.TempoAtm}, {&lblImmisTemperatura, &g.Temperatura}};
        for (const auto& [etichetta, valore] : testi)
            if (diverso(etichetta->Caption(), *valore)) esito = 1;
        const std::pair<int, int> numeri[] = {
            {upKM.Value(), g.Km},
            {upMetri.Value() + upMetro.Value(), g.Metri},
            {upOraInizio.Value(), g.OraInizio},
            {upMinutiInizio.Value(), g.MinutiInizio},
            {upSecondiInizio.Value(), g.SecondiInizio},
            {upOraFine.Value(), g.OraFine},
            {upMinutiFine.Value(), g.MinutiFine},
            {upSecondiFine.Value(), g.SecondiFine},
            {upCorridori.Value(), g.Corridori},
            {upPeso.Value(), g.Peso},
            {upRipetizioni.Value(), g.Ripetizioni},
            {upRipetizioniDistanza.Value(), g.RipetizioniDistanza},
            {upRipetizioniQuante.Value(), g.RipetizioniQuante},
            {upRipetizioniTempi.Value(), g.RipetizioniTempi}};
        for (const auto& [carta, record] : numeri)
            if (carta != record) esito = 1;
        // Stored lines beyond the list's end count too: a removed line is a change.
        const int righe = std::max(lstListaKM.ListCount(), 101);
        for (int k = 0; k < righe; ++k)
            if (diverso(k < lstListaKM.ListCount() ? lstListaKM.List(k) : QString(), g.ListaKm[k]))
                esito = 1;
        for (int n = 3; n <= 10; ++n)
            if (diverso(txtNoteN(n).Text(), g.Note[n])) esito = 1;
        risultato = esito;
    });
    return risultato;
}

void frmMain::mnuAzzeraGiorno_Click() {
    const QString domanda = QStringLiteral("AZZERARE I DATI DEL GIORNO ?") + QString(14, u' ');
    if (MsgBox(domanda, vb::OKCancel + vb::Information) != vb::OK) return;
    AzzeraRecordGiorno(GiornoAnno);
    FileModificato = 1;
    AzzeraCampi();
    VisualizzaGiorno();
}
