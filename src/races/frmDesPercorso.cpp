/*
 * Edits the description of one route as 20 segments, each with a text, kilometres and metres, and
 * shows their running total beneath them. On load it takes the route name from PercorsoCorrente,
 * finds that route's slot in Percorsi, and fills the boxes from it. Leaving any length box
 * recomputes the total. On unload it writes the segments and total back to the same slot, raises
 * DistanzaTotale unless the total is zero, and empties the boxes. KmTotali, SommaMetri and
 * MetriResto are written only by the total computation and reset at its start. Every key typed in
 * a row sets FileModificato.
 */
#include "races/frmDesPercorso.h"

#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/Allineamento.h"
#include "platform_widgets/CodiceCarattere.h"

#include <QColor>
#include <QLineEdit>

using namespace Module1;

namespace {
// Sizes and positions are in the units Move takes; the numeric columns share their x positions
// with the Km and Metri headings and the totals.
constexpr int kLarghezzaDesPercorso = 11880;
constexpr int kAltezzaDesPercorso = 6600;
constexpr int kTopIntestazioni = 360;
constexpr int kTopRighe = 600;
constexpr int kPassoRighe = 270;
constexpr int kXKm = 9960;
constexpr int kXMetri = 10800;
constexpr int kLarghezzaNumero = 855;
constexpr int kAltezzaNumero = 285;
constexpr int kTopTotali = 6120;

// Row 1 is at 600 and row 20 at 600 + 270 * 19 = 5730, above the totals at 6120.
int topRiga(int j) {
    return kTopRighe + kPassoRighe * (j - 1);
}

// The leading number of a box, rounded to a whole number; 0 when empty.
int32_t numero(const TextBox& casella) {
    return CLng(Val(casella.Text()));
}

// A length of 0 shows as an empty box rather than "0"; numero reads an empty box back as 0.
QString cifre(int32_t valore) {
    return valore == 0 ? QString() : QString::number(valore);
}

// The read-only flag goes on the widget itself when it is a QLineEdit, else on the first QLineEdit
// inside it; with neither, the box stays as it is.
void solaLettura(TextBox& casella) {
    auto* riga = qobject_cast<QLineEdit*>(casella.widget());
    if (!riga) riga = casella.widget()->findChild<QLineEdit*>();
    if (riga) riga->setReadOnly(true);
}
} // namespace

frmDesPercorso::frmDesPercorso() : Form(QStringLiteral("frmDesPercorso")) {
    // Built row by row, so that the tab order runs text, kilometres, metres.
    for (int j = 1; j <= kTratti; ++j) {
        Riga& r = righe_[j - 1];
        r.tratto = std::make_unique<Label>(this, QStringLiteral("lblTratto%1").arg(j));
        r.cornice = std::make_unique<Label>(this, QStringLiteral("lblDescr%1").arg(j));
        r.descrizione = std::make_unique<TextBox>(this, QStringLiteral("txtTratto%1").arg(j));
        r.km = std::make_unique<TextBox>(this, QStringLiteral("txtKm%1").arg(j));
        r.metri = std::make_unique<TextBox>(this, QStringLiteral("txtMetri%1").arg(j));
    }
    // Layout and wiring reach the boxes through righe_, so both must run after the loop has filled
    // every row.
    disponi();
    collega();
}

frmDesPercorso::~frmDesPercorso() = default;

void frmDesPercorso::disponi() {
    setClientSize(kLarghezzaDesPercorso, kAltezzaDesPercorso);
    // The window has no minimise or maximise buttons; its size is fixed by setClientSize.
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);

    // The 77 blanks push the word right, over the description boxes.
    lblDescrizione.setCaption(QString(77, u' ') + QStringLiteral("Descrizione "));
    lblDescrizione.Move(240, kTopIntestazioni, 9500, 240);
    lblKm.setCaption(QStringLiteral("     Km     "));
    lblKm.Move(kXKm, kTopIntestazioni, kLarghezzaNumero, 240);
    lblMetri.setCaption(QStringLiteral("   Metri "));
    lblMetri.Move(kXMetri, kTopIntestazioni, kLarghezzaNumero, 240);

    for (int j = 1; j <= kTratti; ++j) {
        const int top = topRiga(j);
        // Rows 1 to 9 get two leading blanks against the two-digit numbers of rows 10 to 20.
        lblTratto(j).setCaption((j < 10 ? QStringLiteral("  ") : QString()) + QString::number(j) +
                                QStringLiteral("°Tratto"));
        lblTratto(j).Move(240, top, 975, 255);
        // The white label is a frame just around the description box: 1205 to 9740 wide and 285
        // high, against the box's 1215 to 9715 and 225 from top + 25.
        lblDescr(j).setBackColor(Qt::white);
        lblDescr(j).Move(1205, top, 8535, kAltezzaNumero);
        txtTratto(j).Move(1215, top + 25, 8500, 225);
        txtTratto(j).setFont(QStringLiteral("Courier New"), 9.75);
        txtTratto(j).setMaxLength(80);
        for (TextBox* n : {&txtKm(j), &txtMetri(j)}) {
            n->setFont(QStringLiteral("Courier"), 9.75);
            n->setAlignment(vb::AllineaCentro);
        }
        // Lengths of 2 and 3 digits cap a segment at 99 km 999 m.
        txtKm(j).setMaxLength(2);
        txtKm(j).Move(kXKm, top, kLarghezzaNumero, kAltezzaNumero);
        txtMetri(j).setMaxLength(3);
        txtMetri(j).Move(kXMetri, top, kLarghezzaNumero, kAltezzaNumero);
    }

    lblTotale.setCaption(QStringLiteral("      Totale"));
    lblTotale.Move(8280, kTopTotali, 1600, kAltezzaNumero);
    for (TextBox* t : {&txtDistanzaKm, &txtDistanzaMetri}) {
        t->setFont(QStringLiteral("Courier"), 9.75, true);
        t->setAlignment(vb::AllineaCentro);
        t->setBackColor(Qt::yellow);
        solaLettura(*t);
    }
    txtDistanzaKm.Move(kXKm, kTopTotali, kLarghezzaNumero, kAltezzaNumero);
    txtDistanzaMetri.Move(kXMetri, kTopTotali, kLarghezzaNumero, kAltezzaNumero);
    // The totals, made before the rows, would be the first box to take the
    // focus, though they take no typing: the window opens on the first
    // segment's description (Qt remembers it until the window is active).
    txtTratto(1).widget()->setFocus();
}

void frmDesPercorso::collega() {
    // Only digits reach a length; control keys pass. Every key marks the diary.
    const auto soloCifre = [](int& tasto) {
        // Codes below 32, Enter and Backspace among them, pass untouched; any other non-digit
        // becomes 0 and is dropped.
        if (tasto >= 32 && (tasto < '0' || tasto > '9')) tasto = 0;
    };
    for (int j = 1; j <= kTratti; ++j) {
        txtTratto(j).KeyPress.connetti([this, j](int& tasto) {
            if (tasto == vb::kTastoInvio) txtKm(j).SetFocus();
            FileModificato = 1;
        });
        // Enter is tested before soloCifre, but as a code below 32 it would pass that filter
        // anyway.
        txtKm(j).KeyPress.connetti([this, j, soloCifre](int& tasto) {
            if (tasto == vb::kTastoInvio) txtMetri(j).SetFocus();
            soloCifre(tasto);
            FileModificato = 1;
        });
        txtMetri(j).KeyPress.connetti([this, j, soloCifre](int& tasto) {
            // In row 20, Enter leaves the focus where it is.
            if (tasto == vb::kTastoInvio && j < kTratti) txtTratto(j + 1).SetFocus();
            soloCifre(tasto);
            FileModificato = 1;
        });
        // Leaving either length box recomputes the total over all 20 rows, not just this one.
        txtKm(j).LostFocus.connetti([this] { CalcolaDistanza(); });
        txtMetri(j).LostFocus.connetti([this] { CalcolaDistanza(); });
    }
}

void frmDesPercorso::Form_Load() {
    KmTotali = 0;
    SommaMetri = 0;
    MetriResto = 0;
    // The name is read once here and used by both slot lookups, so loading and storing address the
    // same slot.
    percorso_ = PercorsoCorrente;
    VisualizzaListaPercorso();
}

// Closing is never refused: Cancel is left as it is.
void frmDesPercorso::Form_Unload(int& Cancel) {
    (void)Cancel;
    CalcolaDistanza();
    AssegnaArray();
}

// A route without a name never takes a free slot: it is described in the
// work slot 0, which is never saved.
int frmDesPercorso::slotDelPercorso() const {
    // Slots 1 to 200 are scanned, and a slot whose name matches returns at once while empty names
    // are counted. A named route not yet present also gets the work slot 0 while any slot is free.
    // With all 200 named and none matching, the message shows and the result is -1.
    int liberi = 0;
    for (int16_t i = 1; i <= 200; ++i) {
        const QString& nome = Percorsi[i].Nome;
        if (!percorso_.isEmpty() && StrCompText(nome, percorso_) == 0) return i;
        if (nome.isEmpty()) ++liberi;
    }
    if (liberi > 0) return 0;
    MsgBox(QStringLiteral(" DESCRIZIONE MAX PER 200 PERCORSI "), vb::Critical);
    return -1;
}

void frmDesPercorso::VisualizzaListaPercorso() {
    conRapporto(QStringLiteral("VisualizzaListaPercorso"), [this] {
        const int slot = slotDelPercorso();
        // With no usable slot, the boxes keep whatever they held and no total is computed.
        if (slot < 0) return;
        const DescrizionePercorso& p = Percorsi[slot];
        for (int j = 1; j <= kTratti; ++j) {
            txtTratto(j).setText(p.Tratti[j].Descrizione);
            txtKm(j).setText(cifre(p.Tratti[j].Km));
            txtMetri(j).setText(cifre(p.Tratti[j].Metri));
        }
        // The total is shown at once from the loaded lengths.
        CalcolaDistanza();
    });
}

void frmDesPercorso::CalcolaDistanza() {
    conRapporto(QStringLiteral("CalcolaDistanza"), [this] {
        KmTotali = 0;
        SommaMetri = 0;
        MetriResto = 0;
        for (int j = 1; j <= kTratti; ++j)
            KmTotali += numero(txtKm(j));
        txtDistanzaKm.setText(QString::number(KmTotali));
        for (int j = 1; j <= kTratti; ++j)
            SommaMetri += numero(txtMetri(j));
        // Below 1000, the metres show as summed and MetriResto stays 0.
        if (SommaMetri >= 1000) {
            const int32_t q = SommaMetri / 1000;
            KmTotali += q;
            txtDistanzaKm.setText(QString::number(KmTotali));
            MetriResto = SommaMetri - q * 1000;
            txtDistanzaMetri.setText(QString::number(MetriResto));
        } else {
            txtDistanzaMetri.setText(QString::number(SommaMetri));
        }
    });
}

void frmDesPercorso::AssegnaArray() {
    conRapporto(QStringLiteral("AssegnaArray"), [this] {
        // This uses the same slot rule as loading; with -1, nothing is stored, no event is raised
        // and the boxes are not emptied.
        const int slot = slotDelPercorso();
        if (slot < 0) return;
        DescrizionePercorso& p = Percorsi[slot];
        for (int j = 1; j <= kTratti; ++j) {
            // A segment is one line of ListePercorso.
            QString testo = txtTratto(j).Text();
            // Carriage returns and line feeds both become blanks, so a pasted multi-line text
            // still stays on one line.
            testo.replace(u'\r', u' ');
            testo.replace(u'\n', u' ');
            p.Tratti[j].Descrizione = testo;
            p.Tratti[j].Km = numero(txtKm(j));
            p.Tratti[j].Metri = numero(txtMetri(j));
        }
        CalcolaDistanza();
        // The totals are read back from the boxes just refreshed, so they include the carry of
        // metres into kilometres.
        const int32_t km = numero(txtDistanzaKm);
        const int32_t metri = numero(txtDistanzaMetri);
        // Totale is kept in metres: 6 km 500 m gives 6500.
        p.Totale = CLng(static_cast<double>(km) * 1000 + metri);
        // A route with no lengths has no distance to give: the one the runner
        // typed on the card, and its pace, stay.
        if (km != 0 || metri != 0) DistanzaTotale(percorso_, km, metri);
        // The boxes are emptied only after the slot holds their values; the three counters keep
        // their last values.
        AzzeraVideo();
    });
}

void frmDesPercorso::AzzeraVideo() {
    conRapporto(QStringLiteral("AzzeraVideo"), [this] {
        for (int j = 1; j <= kTratti; ++j) {
            txtTratto(j).setText(QString());
            txtKm(j).setText(QString());
            txtMetri(j).setText(QString());
        }
        txtDistanzaKm.setText(QString());
        txtDistanzaMetri.setText(QString());
    });
}
