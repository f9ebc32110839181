#include "races/frmCalendario.h"

#include "data/CalendarioGare.h"
#include "data/Module1.h"
#include "data/Testi.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

#include <cmath>
#include <iterator>

using namespace Module1;

namespace {

const QString kDomandaSalva = QStringLiteral(" SALVO IL CALENDARIO GARE ?") + QString(14, u' ');
const QString kDomandaChiusura =
    QStringLiteral(" IL CALENDARIO GARE NON E' STATO SALVATO, SALVARE ?") + QString(11, u' ');
constexpr int kAnnoMinimo = 2007;

double valore(const TextBox& casella) {
    return Val(casella.Text());
}

// How a box of a row shows its race's field.
enum class Forma {
    Data,     // a number, shown only when the race has a day
    Cifre,    // a number; 0 is an empty box
    Tre,      // three digits; 0 is an empty box
    Due,      // two digits; 0 is an empty box
    Migliaia, // a number with its thousands dot; 0 is an empty box
    Testo,
};

// One box of a row and the field of the race it holds: exactly one of the
// three member pointers is set.
struct CampoGara {
    frmCalendario::Colonna colonna;
    Forma forma;
    int16_t GaraCalendario::*breve = nullptr;
    int32_t GaraCalendario::*lungo = nullptr;
    QString GaraCalendario::*testo = nullptr;
};

// Every box of a row, left to right: the one list that showing, storing and
// comparing a page walk.
constexpr CampoGara kCampiGara[] = {
    {frmCalendario::Giorno, Forma::Data, &GaraCalendario::Giorno},
    {frmCalendario::Mese, Forma::Data, &GaraCalendario::Mese},
    {frmCalendario::Anno, Forma::Data, &GaraCalendario::Anno},
    {frmCalendario::Gara, Forma::Testo, nullptr, nullptr, &GaraCalendario::Nome},
    {frmCalendario::Localita, Forma::Testo, nullptr, nullptr, &GaraCalendario::Localita},
    {frmCalendario::Km, Forma::Cifre, &GaraCalendario::Km},
    {frmCalendario::Metri, Forma::Tre, &GaraCalendario::Metri},
    {frmCalendario::Partecipanti, Forma::Migliaia, nullptr, &GaraCalendario::Partecipanti},
    {frmCalendario::Risultato, Forma::Migliaia, nullptr, &GaraCalendario::Risultato},
    {frmCalendario::Ore, Forma::Cifre, &GaraCalendario::Ore},
    {frmCalendario::Minuti, Forma::Due, &GaraCalendario::Minuti},
    {frmCalendario::Secondi, Forma::Due, &GaraCalendario::Secondi},
    {frmCalendario::Categoria, Forma::Testo, nullptr, nullptr, &GaraCalendario::Categoria},
    {frmCalendario::RisultatoCat, Forma::Migliaia, nullptr, &GaraCalendario::RisultatoCat},
};
static_assert(std::size(kCampiGara) == frmCalendario::kColonne, "one row for every box of a row");

// The text a box shows for its field of this race.
QString mostrato(const CampoGara& c, const GaraCalendario& gara) {
    if (c.testo) return gara.*c.testo;
    const qint64 n = c.breve ? qint64(gara.*c.breve) : qint64(gara.*c.lungo);
    switch (c.forma) {
    case Forma::Data:
        return gara.Giorno > 0 ? QString::number(n) : QString();
    case Forma::Tre:
        return n == 0 ? QString() : Format000(int(n));
    case Forma::Due:
        return n == 0 ? QString() : Format00(int(n));
    case Forma::Migliaia:
        return n == 0 ? QString() : InserisciPunto(QString::number(n));
    default:
        return n == 0 ? QString() : QString::number(n);
    }
}

// A number box as its field reads it: participants and placings carry their thousands dot.
double letto(const CampoGara& c, const TextBox& casella) {
    return Val(c.forma == Forma::Migliaia ? TogliPunto(casella.Text()) : casella.Text());
}

// A box's text into its field of the race; error 6 for a number too large for it.
void memorizza(const CampoGara& c, const TextBox& casella, GaraCalendario& gara) {
    if (c.testo)
        gara.*c.testo = casella.Text();
    else if (c.breve)
        gara.*c.breve = CInt(letto(c, casella));
    else
        gara.*c.lungo = CLng(letto(c, casella));
}

// Whether a box differs from its field; a text changed only in letter case does not.
bool diverso(const CampoGara& c, const TextBox& casella, const GaraCalendario& gara) {
    if (c.testo) return StrCompText(casella.Text(), gara.*c.testo) != 0;
    const double campo = c.breve ? double(gara.*c.breve) : double(gara.*c.lungo);
    return letto(c, casella) != campo;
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
            lblGiornoGara(k).setCaption(gara.Giorno > 0 ? kSeparatoriData : kSenzaSeparatoriData);
            for (const CampoGara& c : kCampiGara)
                casella(c.colonna, k).setText(mostrato(c, gara));
        }
    });
}

// Every number of the page is converted before any race takes one, so a
// number too large for its field leaves Gare as it was.
bool frmCalendario::AssegnaArrayGare() {
    if (!entroILimiti()) return false;
    ContrData();
    std::array<GaraCalendario, kRighe> pagina;
    const bool convertita = conRapporto(QStringLiteral("AssegnaArrayGare"), [&] {
        for (int k = 1; k <= kRighe; ++k) {
            GaraCalendario& gara = pagina[k - 1];
            gara = Gare[PaginaGare + k];
            for (const CampoGara& c : kCampiGara)
                memorizza(c, casella(c.colonna, k), gara);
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
    int16_t modificato = CalendarioModificato == 1 ? 1 : 0;
    conRapporto(QStringLiteral("ControllaSaveGar"), [&] {
        for (int k = 1; k <= kRighe; ++k) {
            const GaraCalendario& gara = Gare[PaginaGare + k];
            for (const CampoGara& c : kCampiGara)
                if (diverso(c, casella(c.colonna, k), gara)) modificato = 1;
        }
    });
    return modificato;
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
