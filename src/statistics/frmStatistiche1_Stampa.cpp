#include "statistics/frmStatistiche1.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"

// The table printout reads Frequenze and TitoloStatistica, not the lines on
// screen: rows 1 to 30 on the left half of the page, 31 to 60 on the right.

using namespace Module1;

namespace {

constexpr int kRighePerColonna = 30;
constexpr int kColonnaValoreSinistra = 13;
constexpr int kColonnaContaSinistra = 43;
constexpr int kColonnaValoreDestra = 53;
constexpr int kColonnaContaDestra = 83;

void posiziona(int colonna, int riga) {
    Printer().setCurrentX(colonna);
    Printer().setCurrentY(riga);
}

// A row of the table and its count at one print row; a row without a value
// (an empty text, or a number 0) is left out.
void stampaVoce(const VoceStatistica& voce, bool numerica, int colonnaValore, int colonnaConta,
                int riga) {
    if (numerica ? voce.Valore == 0 : voce.Descrizione.isEmpty()) return;
    posiziona(colonnaValore, riga);
    if (numerica)
        Printer().Print(voce.Valore);
    else
        Printer().Print(voce.Descrizione);
    posiziona(colonnaConta, riga);
    Printer().Print(voce.Frequenza);
}

void stampaTabella() {
    impostaStampaComune(vb::PRORPortrait, QStringLiteral("statistiche"));
    Stampante& p = Printer();
    p.setFontSize(8);
    posiziona(80, 0);
    p.Print(dataBreve(DataCorrente));
    p.setFontSize(12);
    p.Line(10, 1, 87, 66, Stampante::TipoLinea::Riquadro);
    posiziona(35, 2);
    p.Print(QStringLiteral("       Statistica ") + TitoloStatistica);
    p.setFontSize(10);
    const bool numerica =
        TitoloStatistica.compare(QLatin1String("Corridori"), Qt::CaseInsensitive) == 0 ||
        TitoloStatistica.compare(QLatin1String("Peso"), Qt::CaseInsensitive) == 0;
    for (int i = 1; i <= kRighePerColonna; ++i) {
        const int riga = 3 + 2 * i;
        stampaVoce(Frequenze[i], numerica, kColonnaValoreSinistra, kColonnaContaSinistra, riga);
        stampaVoce(Frequenze[i + kRighePerColonna], numerica, kColonnaValoreDestra,
                   kColonnaContaDestra, riga);
    }
    p.EndDoc();
}

} // namespace

void frmStatistiche1::cmdStampa_Click() {
    stampaDa(cmdStampa, [] { stampaTabella(); });
}
