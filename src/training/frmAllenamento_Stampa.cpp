#include "training/frmAllenamento.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"
#include "platform/VbRuntime.h"

// The table prints as the grid shows it: the boxes' texts, so unconfirmed
// edits and computed values are printed too.

namespace {

// A one- or two-digit text right-aligned in two columns.
double colonnaDi(const TextBox& casella, double colonnaDecine) {
    return Val(casella.Text()) >= 10 ? colonnaDecine : colonnaDecine + 1;
}

void stampaCornice() {
    Stampante& p = Printer();
    p.Line(1, 3, 94, 38, Stampante::TipoLinea::Riquadro);
    for (int colonna : {5, 13, 22, 32, 56, 77})
        p.Line(colonna, 3, colonna, 38);
}

void stampaIntestazioni() {
    const std::tuple<const char*, int, int> intestazioni[] = {
        {"Distanza ", 6, 4},  {"Tempo", 15, 4},      {"Media", 24, 4},         {"gg", 2, 5},
        {"Km metri", 6, 5},   {"hh  mm  ss", 14, 5}, {"mm  ss   mls ", 23, 5}, {"Andatura", 40, 5},
        {" Terreno ", 63, 5}, {"Ripetizioni", 82, 5}};
    for (auto [testo, colonna, riga] : intestazioni)
        stampaIn(colonna, riga, QString::fromLatin1(testo));
}

void stampaRiga(frmAllenamento& f, int r) {
    const int riga = 6 + r;
    Stampante& p = Printer();
    p.setCurrentX(r >= 10 ? 2 : 3);
    p.setCurrentY(riga);
    p.Print(r);
    const auto testo = [&](double colonna, const TextBox& casella) {
        stampaIn(colonna, riga, casella.Text());
    };
    // Every field after a filled one of its group prints, an empty one as
    // zeros, in the digits of its box's leaving format whoever wrote the box:
    // 9 km print 9,000, 1 h 5 min 1:05:00, and 50 m never read like 500 m.
    const auto cifre = [&](double colonna, frmAllenamento::Colonna c, bool dopoUnCampo) {
        const QString& scritto = f.casella(c, r).Text();
        const QString t = scritto.isEmpty() && dopoUnCampo ? QStringLiteral("0") : scritto;
        stampaIn(colonna, riga, frmAllenamento::cifreDiUscita(c, t));
    };
    const auto segno = [&](bool quando, double colonna, const char* s) {
        if (quando) stampaIn(colonna, riga, QString::fromLatin1(s));
    };
    const bool conKm = !f.txtKm(r).Text().isEmpty();
    testo(colonnaDi(f.txtKm(r), 6), f.txtKm(r));
    segno(conKm, 8, ",");
    cifre(9, frmAllenamento::Metri, conKm);
    const bool conOre = !f.txtOre(r).Text().isEmpty();
    const bool conMinuti = conOre || !f.txtMinuti(r).Text().isEmpty();
    testo(colonnaDi(f.txtOre(r), 14), f.txtOre(r));
    segno(conOre, 16, ":");
    cifre(17, frmAllenamento::Minuti, conOre);
    segno(conMinuti, 19, ":");
    cifre(20, frmAllenamento::Secondi, conMinuti);
    const bool conMedia = !f.txtMediaMinuti(r).Text().isEmpty();
    testo(colonnaDi(f.txtMediaMinuti(r), 23), f.txtMediaMinuti(r));
    segno(conMedia, 25, ":");
    cifre(26, frmAllenamento::MediaSecondi, conMedia);
    segno(conMedia || !f.txtMediaSecondi(r).Text().isEmpty(), 28, ":");
    testo(29, f.txtMediaMillesimi(r));
    testo(33, f.txtAndatura(r));
    testo(57, f.txtFondo(r));
    // The repetition separators follow the count, not the box they stand after.
    const bool ripetizioni = Val(f.txtRipetVolte(r).Text()) >= 1;
    testo(colonnaDi(f.txtRipetVolte(r), 78), f.txtRipetVolte(r));
    segno(ripetizioni, 80, "x");
    testo(81, f.txtRipetDistanza(r));
    segno(ripetizioni, 86, "@");
    // A repetition's time reads 0:00 rather than a bare colon.
    const QString quante = f.txtRipetQuante(r).Text().isEmpty() && ripetizioni
                               ? QStringLiteral("0")
                               : f.txtRipetQuante(r).Text();
    stampaIn(Val(quante) >= 10 ? 88 : 89, riga, quante);
    segno(ripetizioni, 90, ":");
    cifre(91, frmAllenamento::RipetTempi, ripetizioni);
}

} // namespace

void frmAllenamento::cmdStampa_Click() {
    stampaDa(cmdStampa, [this] {
        impostaStampaComune(vb::PRORPortrait, QStringLiteral("tabella"));
        Printer().setFontSize(8);
        stampaIn(80, 0, dataBreve(Module1::DataCorrente));
        Printer().setFontSize(12);
        stampaCornice();
        stampaIn(26, 1, Caption());
        Printer().setFontSize(10);
        stampaIntestazioni();
        for (int r = 1; r <= kRighe; ++r)
            stampaRiga(*this, r);
        stampaIn(2, 40, QStringLiteral(" Data Inizio"));
        stampaIn(14, 40, txtGiornoInizio.Text());
        stampaIn(17, 40, txtMeseInizio.Text());
        stampaIn(20, 40, txtAnnoInizio.Text());
        Printer().EndDoc();
    });
}
