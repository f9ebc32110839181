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
    // Metres, minutes and seconds in the digits their boxes' leaving formats
    // give, whoever wrote the box: 9 km 50 m never prints like 9 km 500 m.
    const auto treCifre = [&](double colonna, const TextBox& casella) {
        stampaIn(colonna, riga, Format000(casella.Text()));
    };
    const auto dueCifre = [&](double colonna, const TextBox& casella) {
        stampaIn(colonna, riga, Format00(casella.Text()));
    };
    const auto segno = [&](bool quando, double colonna, const char* s) {
        if (quando) stampaIn(colonna, riga, QString::fromLatin1(s));
    };
    const bool conKm = !f.txtKm(r).Text().isEmpty();
    testo(colonnaDi(f.txtKm(r), 6), f.txtKm(r));
    segno(conKm, 8, ",");
    segno(conKm && f.txtMetri(r).Text().isEmpty(), 9, "000");
    treCifre(9, f.txtMetri(r));
    testo(colonnaDi(f.txtOre(r), 14), f.txtOre(r));
    segno(!f.txtOre(r).Text().isEmpty(), 16, ":");
    dueCifre(17, f.txtMinuti(r));
    segno(!f.txtMinuti(r).Text().isEmpty(), 19, ":");
    dueCifre(20, f.txtSecondi(r));
    testo(colonnaDi(f.txtMediaMinuti(r), 23), f.txtMediaMinuti(r));
    segno(!f.txtMediaMinuti(r).Text().isEmpty(), 25, ":");
    dueCifre(26, f.txtMediaSecondi(r));
    segno(!f.txtMediaSecondi(r).Text().isEmpty(), 28, ":");
    testo(29, f.txtMediaMillesimi(r));
    testo(33, f.txtAndatura(r));
    testo(57, f.txtFondo(r));
    // The repetition separators follow the count, not the box they stand after.
    const bool ripetizioni = Val(f.txtRipetVolte(r).Text()) >= 1;
    testo(colonnaDi(f.txtRipetVolte(r), 78), f.txtRipetVolte(r));
    segno(ripetizioni, 80, "x");
    testo(81, f.txtRipetDistanza(r));
    segno(ripetizioni, 86, "@");
    testo(colonnaDi(f.txtRipetQuante(r), 88), f.txtRipetQuante(r));
    segno(ripetizioni, 90, ":");
    dueCifre(91, f.txtRipetTempi(r));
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
