/*
 * Enforces the editor's input rules for the grid boxes and the start-date boxes. collegaRegole
 * gives each box three handlers. A click handler marks the rows edited, a key handler filters
 * characters and moves the focus on Enter, and a validate handler checks the column's limit and
 * rewrites the text in its output format. A box over its limit shows a message and keeps its value
 * selected. ControlloData separately corrects impossible combinations of day, month and year.
 */
#include "training/frmAllenamento.h"

#include "data/Testi.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/CodiceCarattere.h"
#include "training/AspettoTabella.h"

#include <optional>

using namespace allenamento;

namespace {

// Appends trailing spaces to a message text.
QString conSpazi(const char* testo, int spazi) {
    return QString::fromLatin1(testo) + QString(spazi, u' ');
}

// The upper limit of a box and the message shown beyond it.
struct Limite {
    double massimo;
    bool compreso; // whether the limit itself is allowed
    QString messaggio;

    // An inclusive limit refuses only values above it, and an exclusive one refuses the limit too.
    // Hours, at 24 inclusive, pass 24 and refuse 25; the repetition distance, at 10000 exclusive,
    // passes 9999 and refuses 10000.
    bool superato(double valore) const { return compreso ? valore > massimo : valore >= massimo; }
};

// Columns with no case here, such as Km, Metri, MediaMillesimi, Andatura, Fondo and RipetVolte,
// have no upper limit.
std::optional<Limite> limiteDi(frmAllenamento::Colonna c) {
    switch (c) {
    case frmAllenamento::Ore:
        return Limite{24, true, conSpazi("MAX 24 ORE", 16)};
    case frmAllenamento::Minuti:
        return Limite{59, true, conSpazi("MAX 59 MINUTI", 16)};
    case frmAllenamento::Secondi:
    case frmAllenamento::MediaSecondi:
    case frmAllenamento::RipetTempi:
        return Limite{59, true, conSpazi("MAX 59 SECONDI", 16)};
    case frmAllenamento::MediaMinuti:
    case frmAllenamento::RipetQuante:
        return Limite{60, true, conSpazi("MAX 60 MINUTI", 17)};
    case frmAllenamento::RipetDistanza:
        return Limite{10000, false, conSpazi("MAX 9.999", 19)};
    default:
        return std::nullopt;
    }
}

const Limite kLimiteGiorno{31, true, conSpazi("MAX 31 GIORNI", 17)};
const Limite kLimiteMese{12, true, conSpazi("MAX 12 MESI", 19)};
const Limite kLimiteAnno{2099, true, conSpazi("MAX ANNO 2099", 17)};

// Shows the limit's message when the box's value is beyond it.
// A refused value is selected whole, so that what is typed next replaces it.
bool oltre(TextBox& casella, const Limite& limite) {
    // The text is read through Val, so it is checked as a number.
    if (!limite.superato(Val(casella.Text()))) return false;
    MsgBox(limite.messaggio, vb::OKOnly | vb::Exclamation);
    casella.selezionaValore();
    return true;
}

void soloCifre(int& KeyAscii) {
    // Control codes below 32, Enter among them, pass through; any other non-digit is zeroed, so
    // the handlers here no longer act on it.
    if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

} // namespace

void frmAllenamento::collegaRegole() {
    // Relies on the columns running without gaps from Km to RipetTempi in the Colonna enum.
    for (int r = 1; r <= kRighe; ++r)
        for (int c = Km; c <= RipetTempi; ++c)
            collegaCasella(casella(static_cast<Colonna>(c), r), static_cast<Colonna>(c), r);
    collegaDataInizio();
}

void frmAllenamento::collegaCasella(TextBox& box, Colonna c, int r) {
    box.Click.connetti([this] { casella_Click(); });
    box.KeyPress.connetti([this, c, r](int& KeyAscii) { casella_KeyPress(c, r, KeyAscii); });
    // The km box gets no validate handler.
    if (c != Km)
        box.Validate.connetti(
            [this, &box, c, r](bool& Cancel) { casella_Validate(box, c, r, Cancel); });
    if (c == RipetVolte)
        box.GotFocus.connetti([this, r] { lblRipetizioni(r).setCaption(kSeparatoriRipetizioni); });
}

// A click in any box marks every row edited: the table can be activated
// again only once the edits are confirmed.
void frmAllenamento::casella_Click() {
    for (int r = 1; r <= kRighe; ++r)
        ColoreSfondo(r);
    cmdAttiva.setEnabled(false);
}

void frmAllenamento::casella_KeyPress(Colonna c, int r, int& KeyAscii) {
    // Andatura and Fondo take free text; every other column takes digits only.
    if (c != Andatura && c != Fondo) soloCifre(KeyAscii);
    if (KeyAscii != vb::kTastoInvio) return;
    // Enter is consumed here whether or not the focus then moves.
    KeyAscii = 0;
    const std::optional<Limite> limite = limiteDi(c);
    if (limite && oltre(casella(c, r), *limite)) return;
    // Enter moves to the next column, and from the last column to the next row's km box; on the
    // last row's last box the focus stays put.
    if (c < RipetTempi)
        casella(static_cast<Colonna>(c + 1), r).SetFocus();
    else if (r < kRighe)
        txtKm(r + 1).SetFocus();
}

void frmAllenamento::casella_Validate(TextBox& box, Colonna c, int r, bool& Cancel) {
    // Cancel keeps the focus in the box. The formatting below still runs on the refused text,
    // except the point insertion for the repetition distance.
    if (const std::optional<Limite> limite = limiteDi(c); limite && oltre(box, *limite))
        Cancel = true;
    switch (c) {
    case Metri:
    case MediaMillesimi:
    case Minuti:
    case Secondi:
    case MediaSecondi:
    case RipetTempi:
        box.setText(cifreDiUscita(c, box.Text()));
        break;
    case Andatura:
    case Fondo: {
        QString testo = box.Text();
        box.setText(ControlloMaiuscole(testo));
        break;
    }
    case RipetVolte:
        // A count of zero blanks the separators label that was shown on entry.
        if (Val(box.Text()) == 0) lblRipetizioni(r).setCaption(QString(32, u' '));
        break;
    case RipetDistanza:
        if (!Cancel) box.setText(InserisciPunto(box.Text()));
        break;
    default:
        break;
    }
}

// Shared with the averages calculator and with printing, so the same digits appear everywhere:
// metres and milliseconds in three digits, minutes and seconds in two.
QString frmAllenamento::cifreDiUscita(Colonna c, const QString& testo) {
    switch (c) {
    case Metri:
    case MediaMillesimi:
        return Format000(testo);
    case Minuti:
    case Secondi:
    case MediaSecondi:
    case RipetTempi:
        return Format00(testo);
    default:
        return testo;
    }
}

void frmAllenamento::collegaDataInizio() {
    const std::pair<TextBox*, const Limite*> caselle[] = {{&txtGiornoInizio, &kLimiteGiorno},
                                                          {&txtMeseInizio, &kLimiteMese},
                                                          {&txtAnnoInizio, &kLimiteAnno}};
    for (auto [box, limite] : caselle) {
        box->Click.connetti([this] { casella_Click(); });
        box->Validate.connetti([this, box, limite](bool& Cancel) {
            // A zero day blanks the label over the date boxes.
            if (box == &txtGiornoInizio && Val(box->Text()) == 0)
                lblGiorniInizio.setCaption(QString(18, u' '));
            if (oltre(*box, *limite)) Cancel = true;
        });
        box->KeyPress.connetti([this, box, limite](int& KeyAscii) {
            soloCifre(KeyAscii);
            if (KeyAscii != vb::kTastoInvio) return;
            KeyAscii = 0;
            if (oltre(*box, *limite)) return;
            // Enter steps from day to month to year, then to OK.
            if (box == &txtGiornoInizio) txtMeseInizio.SetFocus();
            if (box == &txtMeseInizio) txtAnnoInizio.SetFocus();
            // "OK" is disabled once the grid is confirmed: the focus then stays.
            if (box == &txtAnnoInizio && cmdOK.Enabled()) cmdOK.SetFocus();
        });
    }
    txtGiornoInizio.GotFocus.connetti([this] { lblGiorniInizio.setCaption(kSeparatoriData); });
}

void frmAllenamento::ControlloData() {
    conRapporto(QStringLiteral("ControlloData"), [this] {
        const auto giorno = [this] { return Val(txtGiornoInizio.Text()); };
        const auto mese = [this] { return Val(txtMeseInizio.Text()); };
        const auto anno = [this] { return Val(txtAnnoInizio.Text()); };
        const auto correggi = [](TextBox& box, const QString& messaggio, const char* valore) {
            MsgBox(messaggio, vb::OKOnly | vb::Exclamation);
            box.setText(QString::fromLatin1(valore));
        };
        // April, June, September and November cap the day at 30, so 31/4 becomes 30/4.
        for (int trenta : {4, 6, 9, 11})
            if (mese() == trenta && giorno() > 30)
                correggi(txtGiornoInizio, conSpazi("DATA INIZIO  MAX 30 GIORNI", 17), "30");
        // Each getter rereads its box, so later checks see earlier corrections. A year divisible
        // by 4 allows 29 February; any other allows 28.
        const int32_t resto = CLng(anno()) % 4;
        if (resto == 0 && mese() == 2 && giorno() > 29)
            correggi(txtGiornoInizio, conSpazi("DATA INIZIO  MAX 29 GIORNI", 17), "29");
        if (resto >= 1 && mese() == 2 && giorno() > 28)
            correggi(txtGiornoInizio, conSpazi("DATA INIZIO  MAX 28 GIORNI", 17), "28");
        // A date left wholly empty is no date at all.
        if (giorno() < 1 && mese() < 1 && anno() < 1) return;
        // The lower limits apply only when some part of the date is set. A day of 5 with month and
        // year empty becomes 5/1/2008.
        if (giorno() < 1) correggi(txtGiornoInizio, conSpazi("DATA INIZIO  MIN GIORNO 1", 17), "1");
        if (mese() < 1) correggi(txtMeseInizio, conSpazi("DATA INIZIO  MIN MESE  1", 15), "1");
        if (anno() < 2008)
            correggi(txtAnnoInizio, conSpazi("DATA INIZIO MIN ANNO 2008", 17), "2008");
    });
}
