#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <iterator>
#include <optional>

using namespace Module1;

namespace {
constexpr int kMetriMassimiSpinner = 990;

// How a field of the day shows on the card.
enum class Vista {
    Testo,  // a value label with the text box that edits it
    Numero, // a spinner
    Metri,  // the hundreds and the units spinners of the metres
    Esito,  // a label the card computes, with what it shows for an empty field
    Lista,  // the split list, with the per-km time editor that feeds it
    Note,   // note lines 3 to 10
};

// One field of the day and the controls that show it: the one list that
// showing, clearing, storing and comparing the card walk, in the record's order.
struct CampoScheda {
    Vista vista;
    Label frmMain::*etichetta = nullptr;
    TextBox frmMain::*casella = nullptr;
    UpDown frmMain::*spinner = nullptr;
    QString RecordGiorno::*testo = nullptr;
    int16_t RecordGiorno::*breve = nullptr;
    int32_t RecordGiorno::*lungo = nullptr;
    QString (*vuoto)() = nullptr; // an Esito's text for an empty field and a cleared card
    int azzerato = 0;             // a Numero's value on a cleared card
};

constexpr CampoScheda rigaTesto(Label frmMain::*e, TextBox frmMain::*c, QString RecordGiorno::*t) {
    return {.vista = Vista::Testo, .etichetta = e, .casella = c, .testo = t};
}
constexpr CampoScheda rigaNumero(UpDown frmMain::*s, int16_t RecordGiorno::*b) {
    return {.vista = Vista::Numero, .spinner = s, .breve = b};
}

constexpr CampoScheda kCampiScheda[] = {
    rigaTesto(&frmMain::lblImmisPercorso, &frmMain::txtPercorso, &RecordGiorno::Percorso),
    rigaTesto(&frmMain::lblImmisLunghezza, &frmMain::txtLunghezza, &RecordGiorno::Lunghezza),
    rigaNumero(&frmMain::upKM, &RecordGiorno::Km),
    {.vista = Vista::Metri, .breve = &RecordGiorno::Metri},
    rigaTesto(&frmMain::lblImmisModo, &frmMain::txtModo, &RecordGiorno::Modo),
    rigaTesto(&frmMain::lblImmisFondo, &frmMain::txtFondo, &RecordGiorno::Fondo),
    rigaTesto(&frmMain::lblImmisTipo, &frmMain::txtTipo, &RecordGiorno::Tipo),
    rigaNumero(&frmMain::upOraInizio, &RecordGiorno::OraInizio),
    rigaNumero(&frmMain::upMinutiInizio, &RecordGiorno::MinutiInizio),
    rigaNumero(&frmMain::upSecondiInizio, &RecordGiorno::SecondiInizio),
    rigaNumero(&frmMain::upOraFine, &RecordGiorno::OraFine),
    rigaNumero(&frmMain::upMinutiFine, &RecordGiorno::MinutiFine),
    rigaNumero(&frmMain::upSecondiFine, &RecordGiorno::SecondiFine),
    {.vista = Vista::Esito,
     .etichetta = &frmMain::lblOutTempoImpiegato,
     .testo = &RecordGiorno::TempoImpiegato,
     .vuoto = [] { return TestoOreMinutiSecondi(0, 0, 0); }},
    {.vista = Vista::Esito,
     .etichetta = &frmMain::lblOutMediaKM,
     .testo = &RecordGiorno::MediaKm,
     .vuoto = [] { return TestoMinutiSecondi(0, 0); }},
    {.vista = Vista::Lista},
    rigaTesto(&frmMain::lblImmisStagione, &frmMain::txtStagione, &RecordGiorno::Stagione),
    rigaTesto(&frmMain::lblImmisTempoAtm, &frmMain::txtTempoAtm, &RecordGiorno::TempoAtm),
    rigaTesto(&frmMain::lblImmisTemperatura, &frmMain::txtTemperatura, &RecordGiorno::Temperatura),
    {.vista = Vista::Numero,
     .spinner = &frmMain::upCorridori,
     .lungo = &RecordGiorno::Corridori,
     .azzerato = 1},
    rigaNumero(&frmMain::upPeso, &RecordGiorno::Peso),
    rigaNumero(&frmMain::upRipetizioni, &RecordGiorno::Ripetizioni),
    rigaNumero(&frmMain::upRipetizioniDistanza, &RecordGiorno::RipetizioniDistanza),
    rigaNumero(&frmMain::upRipetizioniQuante, &RecordGiorno::RipetizioniQuante),
    rigaNumero(&frmMain::upRipetizioniTempi, &RecordGiorno::RipetizioniTempi),
    {.vista = Vista::Note},
};
// Every field of RecordGiorno but the day number and the date.
static_assert(std::size(kCampiScheda) == 26, "one row for every field the card shows");
} // namespace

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
        ChiudiEditoreAperto();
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
    for (const CampoScheda& c : kCampiScheda) {
        switch (c.vista) {
        case Vista::Testo:
        case Vista::Esito:
            g.*c.testo = (this->*c.etichetta).Caption();
            break;
        case Vista::Numero:
            if (c.lungo)
                g.*c.lungo = CLng((this->*c.spinner).Value());
            else
                g.*c.breve = CInt((this->*c.spinner).Value());
            break;
        case Vista::Metri:
            g.*c.breve = CInt(upMetri.Value() + upMetro.Value());
            break;
        case Vista::Lista:
            for (int k = 0; k <= 100; ++k)
                g.ListaKm[k].clear();
            for (int k = 0; k < lstListaKM.ListCount(); ++k)
                g.ListaKm[k] = lstListaKM.List(k);
            break;
        case Vista::Note:
            for (int n = 3; n <= 10; ++n)
                g.Note[n] = txtNoteN(n).Text();
            break;
        }
    }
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
        for (const CampoScheda& c : kCampiScheda) {
            switch (c.vista) {
            case Vista::Testo:
                testo(this->*c.etichetta, this->*c.casella, g.*c.testo);
                break;
            case Vista::Numero:
                passo([&] { (this->*c.spinner).setValue(c.lungo ? g.*c.lungo : g.*c.breve); });
                break;
            case Vista::Metri:
                passo([&] { impostaMetri(g.*c.breve); });
                break;
            case Vista::Esito:
                (this->*c.etichetta).setCaption((g.*c.testo).isEmpty() ? c.vuoto() : g.*c.testo);
                break;
            case Vista::Lista:
                azzeraTempoKm();
                for (int k = 0; k <= 100; ++k)
                    if (!g.ListaKm[k].isEmpty()) lstListaKM.AddItem(g.ListaKm[k]);
                break;
            case Vista::Note:
                for (int n = 3; n <= 10; ++n)
                    testo(lblNoteN(n), txtNoteN(n), g.Note[n]);
                break;
            }
        }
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
        for (const CampoScheda& c : kCampiScheda) {
            switch (c.vista) {
            case Vista::Testo:
                (this->*c.casella).setText(QString());
                (this->*c.etichetta).setCaption(QString());
                break;
            case Vista::Numero:
                (this->*c.spinner).setValue(c.azzerato);
                break;
            case Vista::Metri:
                impostaMetri(0);
                break;
            case Vista::Esito:
                (this->*c.etichetta).setCaption(c.vuoto());
                break;
            case Vista::Lista:
                azzeraTempoKm();
                break;
            case Vista::Note:
                for (int n = 3; n <= 10; ++n) {
                    lblNoteN(n).setCaption(QString());
                    txtNoteN(n).setText(QString());
                }
                break;
            }
        }
    });
}

// The per-km time editor back at zero and the split list empty.
void frmMain::azzeraTempoKm() {
    AzzeraSpinnerTempoKm();
    lblImmisTempoKM.setCaption(TestoKmParziale(0));
    lblImmisTempoMinuti.setCaption(TestoTempoParziale(0, 0, 0));
    lstListaKM.Clear();
}

int16_t frmMain::ControllaSave() {
    int16_t risultato = 0;
    conRapporto(QStringLiteral("ControllaSave"), [this, &risultato] {
        const RecordGiorno& g = Giorni[GiornoAnno];
        const auto diverso = [](const QString& a, const QString& b) {
            return StrCompText(a, b) != 0;
        };
        bool modificata = false;
        for (const CampoScheda& c : kCampiScheda) {
            switch (c.vista) {
            case Vista::Testo:
                modificata |= diverso((this->*c.etichetta).Caption(), g.*c.testo);
                break;
            case Vista::Numero:
                modificata |= (this->*c.spinner).Value() != (c.lungo ? g.*c.lungo : g.*c.breve);
                break;
            case Vista::Metri:
                modificata |= upMetri.Value() + upMetro.Value() != g.*c.breve;
                break;
            case Vista::Esito: // follows the spinners
                break;
            case Vista::Lista: {
                // Stored lines beyond the list's end count too: a removed line is a change.
                const int righe = std::max(lstListaKM.ListCount(), 101);
                for (int k = 0; k < righe; ++k)
                    modificata |= diverso(
                        k < lstListaKM.ListCount() ? lstListaKM.List(k) : QString(), g.ListaKm[k]);
                break;
            }
            case Vista::Note:
                for (int n = 3; n <= 10; ++n)
                    modificata |= diverso(txtNoteN(n).Text(), g.Note[n]);
                break;
            }
        }
        risultato = modificata ? 1 : 0;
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
