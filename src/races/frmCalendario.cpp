#include "races/frmCalendario.h"

#include "data/CalendarioGare.h"
#include "data/Module1.h"
#include "data/Testi.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

#include <cmath>

using namespace Module1;

namespace {

const QString kDomandaSalva = QStringLiteral(" SALVO IL CALENDARIO GARE ?") + QString(14, u' ');
const QString kDomandaChiusura =
    QStringLiteral(" IL CALENDARIO GARE NON E' STATO SALVATO, SALVARE ?") + QString(11, u' ');
constexpr int kAnnoMinimo = 2007;

QString cifre(qint64 valore) {
    return valore == 0 ? QString() : QString::number(valore);
}

QString migliaia(int32_t valore) {
    return valore == 0 ? QString() : InserisciPunto(QString::number(valore));
}

double valore(const TextBox& casella) {
    return Val(casella.Text());
}

// Participants and placings are shown with their thousands dot.
double valoreMigliaia(const TextBox& casella) {
    return Val(TogliPunto(casella.Text()));
}

QString numeroGara(const QString& inizio, int n, const QString& fine) {
    return inizio + QString::number(n) + QStringLiteral(" : ") + fine;
}

void avviso(const QString& testo) {
    MsgBox(testo, vb::Exclamation);
}

// February's last day in this year (an empty year counts as a leap year);
// a later day becomes that day. Returns the day kept.
double correggiFebbraio(int n, TextBox& giorno, double g, double m, double anno) {
    if (m != 2) return g;
    const int ultimo = std::fmod(anno, 4.0) == 0 ? 29 : 28;
    if (g <= ultimo) return g;
    avviso(numeroGara(QStringLiteral(" ERRORE AL N° "), n,
                      QStringLiteral(" MAX %1 GIORNI ").arg(ultimo)));
    giorno.setText(QString::number(ultimo));
    return ultimo;
}

} // namespace

frmCalendario::frmCalendario() : Form(QStringLiteral("frmCalendario")) {
    creaControlli();
    disponi();
    collegaRegole();
    cmdEsci.Click.connetti([this] { cmdEsci_Click(); });
    cmdSalva.Click.connetti([this] { cmdSalva_Click(); });
    cmdStampa.Click.connetti([this] { cmdStampa_Click(); });
    upPaginaGare.Change.connetti([this] { upPaginaGare_Change(); });
}

frmCalendario::~frmCalendario() = default;

void frmCalendario::Form_Load() {
    CalendarioModificato = 0;
    PaginaGare = 0;
    InizializzaCalendarioGare();
    CaricaCalendarioGare();
    AzzeraVideoGare();
    VisualizzaCalendarioGare();
    setCaption(QStringLiteral("Calendario Gare       di  ") + TitoloDi);
}

void frmCalendario::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    conRapporto(QStringLiteral("Query"), [&] {
        if (CalendarioModificato == 0) CalendarioModificato = ControllaSaveGar();
        // A page that cannot be stored keeps the window open with it.
        if (!AssegnaArrayGare()) {
            Cancel = 1;
            return;
        }
        if (CalendarioModificato != 1) return;
        switch (MsgBox(kDomandaChiusura, vb::YesNoCancel + vb::Information)) {
        case vb::Cancel:
            Cancel = 1;
            break;
        case vb::Yes:
            // A calendar that could not be written keeps the window, and its edits, open.
            if (ContrDateDoppie() == 1 || !salvaCalendario()) Cancel = 1;
            break;
        default:
            break;
        }
    });
}

void frmCalendario::cmdEsci_Click() {
    Unload();
}

void frmCalendario::cmdSalva_Click() {
    if (MsgBox(kDomandaSalva, vb::OKCancel + vb::Information) == vb::Cancel) return;
    if (!AssegnaArrayGare()) return;
    // The page is in Gare now, so when nothing is written only the flag
    // remembers that the calendar still differs from its file: closing must ask.
    CalendarioModificato = ContrDateDoppie() == 0 && salvaCalendario() ? 0 : 1;
}

bool frmCalendario::salvaCalendario() {
    if (!SalvaCalendarioGare()) return false;
    CalendarioSalvato();
    return true;
}

void frmCalendario::upPaginaGare_Change() {
    if (ripristinoPagina_) return;
    CalendarioModificato = ControllaSaveGar();
    if (!AssegnaArrayGare()) {
        ripristinoPagina_ = true;
        upPaginaGare.setValue(PaginaGare);
        ripristinoPagina_ = false;
        return;
    }
    PaginaGare = static_cast<int16_t>(upPaginaGare.Value());
    AzzeraVideoGare();
    VisualizzaCalendarioGare();
}

void frmCalendario::VisualizzaCalendarioGare() {
    conRapporto(QStringLiteral("VisualizzaCalendarioGare"), [this] {
        for (int k = 1; k <= kRighe; ++k) {
            const GaraCalendario& gara = Gare[PaginaGare + k];
            lblNumeroGara(k).setCaption(QString::number(gara.Numero));
            if (gara.Giorno > 0) {
                lblGiornoGara(k).setCaption(kSeparatoriData);
                txtGiornoGara(k).setText(QString::number(gara.Giorno));
                txtMeseGara(k).setText(QString::number(gara.Mese));
                txtAnnoGara(k).setText(QString::number(gara.Anno));
            } else {
                lblGiornoGara(k).setCaption(kSenzaSeparatoriData);
                txtGiornoGara(k).setText(QString());
            }
            txtGare(k).setText(gara.Nome);
            txtLocalita(k).setText(gara.Localita);
            txtCategoria(k).setText(gara.Categoria);
            txtKm(k).setText(cifre(gara.Km));
            txtOre(k).setText(cifre(gara.Ore));
            txtMetri(k).setText(gara.Metri == 0 ? QString() : Format000(gara.Metri));
            txtMinuti(k).setText(gara.Minuti == 0 ? QString() : Format00(gara.Minuti));
            txtSecondi(k).setText(gara.Secondi == 0 ? QString() : Format00(gara.Secondi));
            txtPartecipanti(k).setText(migliaia(gara.Partecipanti));
            txtRisultato(k).setText(migliaia(gara.Risultato));
            txtRisultatoCat(k).setText(migliaia(gara.RisultatoCat));
        }
    });
}

// Every number of the page is converted before any race takes one, so a
// number too large for its field leaves Gare as it was.
bool frmCalendario::AssegnaArrayGare() {
    ContrData();
    std::array<GaraCalendario, kRighe> pagina;
    const bool convertita = conRapporto(QStringLiteral("AssegnaArrayGare"), [&] {
        for (int k = 1; k <= kRighe; ++k) {
            GaraCalendario& gara = pagina[k - 1];
            gara = Gare[PaginaGare + k];
            gara.Giorno = CInt(valore(txtGiornoGara(k)));
            gara.Mese = CInt(valore(txtMeseGara(k)));
            gara.Anno = CInt(valore(txtAnnoGara(k)));
            gara.Nome = txtGare(k).Text();
            gara.Localita = txtLocalita(k).Text();
            gara.Km = CInt(valore(txtKm(k)));
            gara.Metri = CInt(valore(txtMetri(k)));
            gara.Partecipanti = CLng(valoreMigliaia(txtPartecipanti(k)));
            gara.Risultato = CLng(valoreMigliaia(txtRisultato(k)));
            gara.Ore = CInt(valore(txtOre(k)));
            gara.Minuti = CInt(valore(txtMinuti(k)));
            gara.Secondi = CInt(valore(txtSecondi(k)));
            gara.Categoria = txtCategoria(k).Text();
            gara.RisultatoCat = CLng(valoreMigliaia(txtRisultatoCat(k)));
        }
    });
    if (!convertita) return false;
    for (int k = 1; k <= kRighe; ++k)
        Gare[PaginaGare + k] = pagina[k - 1];
    return true;
}

void frmCalendario::AzzeraVideoGare() {
    for (int k = 1; k <= kRighe; ++k)
        for (int c = 0; c < kColonne; ++c)
            casella(static_cast<Colonna>(c), k).setText(QString());
}

// A text changed only in letter case counts as unchanged.
int16_t frmCalendario::ControllaSaveGar() {
    int16_t diverso = CalendarioModificato == 1 ? 1 : 0;
    conRapporto(QStringLiteral("ControllaSaveGar"), [&] {
        for (int k = 1; k <= kRighe; ++k) {
            const GaraCalendario& gara = Gare[PaginaGare + k];
            const std::pair<double, qint64> numeri[] = {
                {valore(txtGiornoGara(k)), gara.Giorno},
                {valore(txtMeseGara(k)), gara.Mese},
                {valore(txtAnnoGara(k)), gara.Anno},
                {valore(txtKm(k)), gara.Km},
                {valore(txtMetri(k)), gara.Metri},
                {valore(txtOre(k)), gara.Ore},
                {valore(txtMinuti(k)), gara.Minuti},
                {valore(txtSecondi(k)), gara.Secondi},
                {valoreMigliaia(txtPartecipanti(k)), gara.Partecipanti},
                {valoreMigliaia(txtRisultato(k)), gara.Risultato},
                {valoreMigliaia(txtRisultatoCat(k)), gara.RisultatoCat},
            };
            for (const auto& [testo, campo] : numeri)
                if (testo != static_cast<double>(campo)) diverso = 1;
            if (StrCompText(txtGare(k).Text(), gara.Nome) != 0 ||
                StrCompText(txtLocalita(k).Text(), gara.Localita) != 0 ||
                StrCompText(txtCategoria(k).Text(), gara.Categoria) != 0)
                diverso = 1;
        }
    });
    return diverso;
}

// One message for every pair of dated races on the same day, over the whole calendar.
int16_t frmCalendario::ContrDateDoppie() {
    int16_t doppie = 0;
    for (int i = kPrimaGara; i <= kUltimaGara; ++i) {
        const GaraCalendario& a = Gare[i];
        if (a.Giorno == 0) continue;
        for (int j = i + 1; j <= kUltimaGara; ++j) {
            const GaraCalendario& b = Gare[j];
            if (a.Giorno != b.Giorno || a.Mese != b.Mese || a.Anno != b.Anno) continue;
            MsgBox(QStringLiteral("%1-%2-%3   DATA PRESENTE AL  N° %4  E AL N° %5  ")
                       .arg(a.Giorno)
                       .arg(a.Mese)
                       .arg(a.Anno)
                       .arg(i)
                       .arg(j),
                   vb::Critical);
            doppie = 1;
        }
    }
    return doppie;
}

// After the year has been set, February is checked again with the new year,
// so that 29 February is never kept in a common year.
void frmCalendario::ContrData() {
    conRapporto(QStringLiteral("ContrData"), [this] {
        for (int k = 1; k <= kRighe; ++k) {
            const int n = PaginaGare + k;
            TextBox& giorno = txtGiornoGara(k);
            double g = valore(giorno);
            const double m = valore(txtMeseGara(k));
            const double a = valore(txtAnnoGara(k));
            if ((m == 4 || m == 6 || m == 9 || m == 11) && g > 30) {
                avviso(numeroGara(QStringLiteral(" ERRORE AL N° "), n,
                                  QStringLiteral(" MAX 30 GIORNI ")));
                giorno.setText(QStringLiteral("30"));
                g = 30;
            }
            g = correggiFebbraio(n, giorno, g, m, a);
            if (g < 1 && m < 1 && a < 1) continue;
            if (g < 1)
                avviso(
                    numeroGara(QStringLiteral(" MANCA AL N° "), n, QStringLiteral("  GIORNO   ")));
            if (m < 1)
                avviso(numeroGara(QStringLiteral(" MANCA AL N° "), n, QStringLiteral("  MESE   ")));
            if (a < kAnnoMinimo) {
                const int anno = DataCorrente.year();
                txtAnnoGara(k).setText(QString::number(anno));
                avviso(numeroGara(QStringLiteral(" MODIFICA AL N° "), n,
                                  QStringLiteral("  ANNO %1  ").arg(anno)));
                correggiFebbraio(n, giorno, g, m, anno);
            }
        }
    });
}

void frmCalendario::AllineaLbl() {
    for (int k = 1; k <= kRighe; ++k) {
        lblGara(k).setCaption(txtGare(k).Text());
        lblLocalita(k).setCaption(txtLocalita(k).Text());
        lblPartecipanti(k).setCaption(txtPartecipanti(k).Text());
        lblRisultato(k).setCaption(txtRisultato(k).Text());
        lblCategoria(k).setCaption(txtCategoria(k).Text());
        lblRisulCategoria(k).setCaption(txtRisultatoCat(k).Text());
    }
}
