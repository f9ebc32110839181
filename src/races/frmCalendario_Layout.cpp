/*
 * Builds and places every control of the calendar window. creaControlli makes the six label
 * columns, whose element 0 is a column heading, and, for each row, its four row labels and
 * fourteen boxes. disponi then sizes the window, writes the headings, places a white framed label
 * behind each group of boxes, and lays out the boxes, buttons, spinner and frames. kCaselle gives
 * each box column its name, left edge, width, maximum length and alignment, and the frames behind
 * the boxes are worked out from it. disponi reaches every control through accessors that
 * dereference the pointers creaControlli fills, so creaControlli must run first.
 */
#include "races/frmCalendario.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringView>

namespace {

// Four pixels wider than the last column needs, so that column stands clear of
// the frames at the window's edge as each column stands clear of the next.
constexpr int kLarghezzaCalendario = 11880;
constexpr int kAltezzaCalendario = 6150;
constexpr int kTopIntestazioneSup = 0;
constexpr int kTopIntestazioneInf = 225;
constexpr int kAltezzaIntestazione = 225;
constexpr int kTopRigheGare = 480;
constexpr int kPassoRigheGare = 225;
constexpr int kAltezzaCasella = 195;
// A row's frame label starts 25 above its boxes and, at height 250, ends 250 - 25 = 225 below
// their top, exactly where the next row's boxes begin (the step is 225).
constexpr int kRialzoEtichetta = 25;
// Tall enough that the frame's lower edge shows below the boxes.
constexpr int kAltezzaEtichetta = 250;
constexpr int kTopPulsanti = 5640;
constexpr int kAltezzaPulsanti = 285;
constexpr int kLarghezzaPulsanti = 1215;
// Each button's shape sticks out by this much on every side: Stampa at left 6480 gets a shape at
// 6420, 1215 + 120 = 1335 wide.
constexpr int kMargineCornice = 60;

const QColor kSfondo(0, 64, 96);
const QColor kTestoIntestazioni(255, 255, 160);
const QColor kBluValori(0, 0, 128);

// caratteri becomes the box's MaxLength and allineamento its alignment.
struct FormaCasella {
    QStringView nome;
    int left;
    int width;
    int caratteri;
    int allineamento;
};

// The entries follow the order of Colonna, because creaControlli and disponi index this table by
// column number.
constexpr FormaCasella kCaselle[frmCalendario::kColonne] = {
    {u"txtGiornoGara", 580, 195, 2, vb::AllineaCentro},
    {u"txtMeseGara", 880, 195, 2, vb::AllineaCentro},
    {u"txtAnnoGara", 1220, 420, 4, vb::AllineaCentro},
    {u"txtGare", 1725, 2865, 31, vb::AllineaCentro},
    {u"txtLocalita", 4605, 1785, 20, vb::AllineaCentro},
    {u"txtKm", 6500, 195, 2, vb::AllineaDestra},
    {u"txtMetri", 6830, 315, 3, vb::AllineaSinistra},
    {u"txtPartecipanti", 7245, 855, 7, vb::AllineaCentro},
    {u"txtRisultato", 8130, 855, 7, vb::AllineaCentro},
    {u"txtOre", 9100, 195, 2, vb::AllineaCentro},
    {u"txtMinuti", 9410, 195, 2, vb::AllineaCentro},
    {u"txtSecondi", 9700, 195, 2, vb::AllineaCentro},
    {u"txtCategoria", 9975, 960, 8, vb::AllineaCentro},
    {u"txtRisultatoCat", 10950, 855, 7, vb::AllineaCentro},
};

// The white framed label behind boxes that start at `left` and end at `destra`.
struct Cornice {
    int left;
    int width;
};
// The frame reaches 10 beyond the boxes on each side. For txtGare, left is 1725 and the right edge
// is 1725 + 2865 = 4590, so the frame is {1715, 2885}, which is the same left and width as the
// "Gara" heading.
constexpr Cornice cornice(int left, int destra) {
    return {left - 10, destra - left + 20};
}

// Row 1 is at 480 and row 20 at 480 + 225 * 19 = 4755.
int topRigaGara(int k) {
    return kTopRigheGare + kPassoRigheGare * (k - 1);
}

// The row number is appended to the name: "lblGara" with 3 gives "lblGara3", and row 0 gives a
// heading's name.
std::unique_ptr<Label> etichetta(QWidget* finestra, QStringView nome, int k) {
    return std::make_unique<Label>(finestra, nome.toString() + QString::number(k));
}

// The label keeps the frame's left and width, and is raised kRialzoEtichetta above its row's
// boxes.
void incornicia(Label& l, const Cornice& c, int k) {
    l.setBackColor(Qt::white);
    l.setBackStyle(1);
    // A framed label indents its text by half an x unless told otherwise: the
    // date separators would slide under the boxes.
    if (auto* q = qobject_cast<QLabel*>(l.widget())) {
        q->setFrameStyle(QFrame::Box | QFrame::Plain);
        q->setIndent(0);
    }
    l.Move(c.left, topRigaGara(k) - kRialzoEtichetta, c.width, kAltezzaEtichetta);
}

// Every heading has the same height, kAltezzaIntestazione; only the left, top and width differ.
void intestazione(Label& l, const QString& testo, int left, int top, int width) {
    l.setCaption(testo);
    l.setForeColor(kTestoIntestazioni);
    l.setFont(QStringLiteral("Arial"), 7, true);
    l.Move(left, top, width, kAltezzaIntestazione);
}

// Buttons share one top and one size, so only the left edge places each button with its shape.
void pulsante(CommandButton& b, Shape& cornice, const QString& testo, int left) {
    b.setCaption(testo);
    b.Move(left, kTopPulsanti, kLarghezzaPulsanti, kAltezzaPulsanti);
    cornice.setBorderColor(kTestoIntestazioni);
    cornice.Move(left - kMargineCornice, kTopPulsanti - kMargineCornice,
                 kLarghezzaPulsanti + 2 * kMargineCornice, kAltezzaPulsanti + 2 * kMargineCornice);
}

} // namespace

// Row by row, each row's labels before its boxes: the boxes lie over the
// labels, and the tab order runs along a row and then to the next one.
void frmCalendario::creaControlli() {
    const auto colonna = [this](ColonnaEtichette& c, QStringView nome, int k) {
        c[k] = etichetta(this, nome, k);
    };
    // Pass 0 makes only the six heading labels, because the continue below skips the boxes. Rows 1
    // to 20 also get their number, separator, distance and time labels, and then fourteen boxes.
    for (int k = 0; k <= kRighe; ++k) {
        if (k > 0) {
            Riga& r = righe_[k - 1];
            r.numero = etichetta(this, u"lblNumeroGara", k);
            r.separatori = etichetta(this, u"lblGiornoGara", k);
            r.distanza = etichetta(this, u"lblKmt", k);
            r.tempo = etichetta(this, u"lblTempi", k);
        }
        colonna(lblGara_, u"lblGara", k);
        colonna(lblLocalita_, u"lblLocalita", k);
        colonna(lblPartecipanti_, u"lblPartecipanti", k);
        colonna(lblRisultato_, u"lblRisultato", k);
        colonna(lblCategoria_, u"lblCategoria", k);
        colonna(lblRisulCategoria_, u"lblRisulCategoria", k);
        if (k == 0) continue;
        for (int c = 0; c < kColonne; ++c)
            righe_[k - 1].caselle[c] =
                std::make_unique<TextBox>(this, kCaselle[c].nome.toString() + QString::number(k));
    }
}

// Needs creaControlli to have run: every accessor used here dereferences a pointer that
// creaControlli set.
void frmCalendario::disponi() {
    setClientSize(kLarghezzaCalendario, kAltezzaCalendario);
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setBackColor(kSfondo);

    const int sup = kTopIntestazioneSup;
    const int inf = kTopIntestazioneInf;
    // Each column has an upper heading at top 0 and a lower one at top 225; several of them hold
    // only blanks.
    intestazione(lblSupNumero, QString(3, u' '), 0, sup, 520);
    intestazione(lblNumero, QString(3, u' '), 0, inf, 520);
    intestazione(lblSupData, QString(3, u' '), 515, sup, 1215);
    intestazione(lblDataGara, QStringLiteral("Data   "), 515, inf, 1215);
    intestazione(lblSupGara, QString(2, u' '), 1715, sup, 2885);
    intestazione(lblGara(0), QStringLiteral("Gara"), 1715, inf, 2885);
    intestazione(lblSupLocalita, QString(3, u' '), 4595, sup, 1805);
    intestazione(lblLocalita(0), QStringLiteral("Località"), 4595, inf, 1805);
    intestazione(lblDistanza, QStringLiteral("  Distanza"), 6400, sup, 900);
    intestazione(lblKm, QStringLiteral("  km  metri"), 6490, inf, 700);
    intestazione(lblSupPartecipanti, QString(2, u' '), 7235, sup, 875);
    intestazione(lblPartecipanti(0), QStringLiteral("Partecipanti   "), 7235, inf, 875);
    intestazione(lblSupRisultato, QString(), 8120, sup, 875);
    intestazione(lblRisultato(0), QStringLiteral("Risultato"), 8120, inf, 875);
    intestazione(lblTempo, QStringLiteral("Tempo"), 9090, sup, 825);
    intestazione(lblMinuti, QStringLiteral("  hh  mm  ss"), 9090, inf, 860);
    intestazione(lblSupCategoria, QString(), 9965, sup, 980);
    intestazione(lblCategoria(0), QStringLiteral("Categoria"), 9965, inf, 980);
    intestazione(lblSupRisultatoCat, QString(), 10940, sup, 875);
    intestazione(lblRisulCategoria(0), QStringLiteral("Risultato"), 10940, inf, 875);
    for (Label* l : {&lblGara(0), &lblLocalita(0), &lblPartecipanti(0), &lblRisultato(0),
                     &lblCategoria(0), &lblRisulCategoria(0), &lblDataGara})
        l->setAlignment(vb::AllineaCentro);

    const auto sotto = [](Colonna c) {
        return cornice(kCaselle[c].left, kCaselle[c].left + kCaselle[c].width);
    };
    // One frame covers two or more boxes. Km to Metri runs from 6500 to 6830 + 315 = 7145, giving
    // {6490, 665}; Ore to Secondi runs from 9100 to 9895, giving {9090, 815}.
    const auto sottoDue = [](Colonna da, Colonna a) {
        return cornice(kCaselle[da].left, kCaselle[a].left + kCaselle[a].width);
    };
    for (int k = 1; k <= kRighe; ++k) {
        const int top = topRigaGara(k);
        lblNumeroGara(k).Move(0, top, 520, kAltezzaCasella);
        lblNumeroGara(k).setAlignment(vb::AllineaCentro);
        lblNumeroGara(k).setForeColor(Qt::white);
        lblNumeroGara(k).setFont(QStringLiteral("Arial"), 8, true);
        // The date frame takes the date heading's left and width as they are, rather than going
        // through cornice.
        incornicia(lblGiornoGara(k), {515, 1215}, k);
        lblGiornoGara(k).setFont(QStringLiteral("Arial"), 8, true);
        incornicia(lblGara(k), sotto(Gara), k);
        incornicia(lblLocalita(k), sotto(Localita), k);
        incornicia(lblKmt(k), sottoDue(Km, Metri), k);
        incornicia(lblPartecipanti(k), sotto(Partecipanti), k);
        incornicia(lblRisultato(k), sotto(Risultato), k);
        incornicia(lblTempi(k), sottoDue(Ore, Secondi), k);
        incornicia(lblCategoria(k), sotto(Categoria), k);
        incornicia(lblRisulCategoria(k), sotto(RisultatoCat), k);
        // Each box takes its column's place and limits from kCaselle; txtGare, for example,
        // accepts at most 31 characters.
        for (int c = 0; c < kColonne; ++c) {
            const FormaCasella& forma = kCaselle[c];
            TextBox& t = casella(static_cast<Colonna>(c), k);
            t.Move(forma.left, top, forma.width, kAltezzaCasella);
            t.setMaxLength(forma.caratteri);
            t.setAlignment(forma.allineamento);
            t.setFont(QStringLiteral("Arial"), 7.5);
            t.setForeColor(kBluValori);
            t.setBackColor(Qt::white);
            // The white label behind the box is its frame.
            if (auto* q = qobject_cast<QLineEdit*>(t.widget())) {
                q->setFrame(false);
                q->setTextMargins(0, 0, 0, 0);
            }
        }
    }

    pulsante(cmdStampa, shpStampa, QStringLiteral("Stampa"), 6480);
    pulsante(cmdSalva, shpSalva, QStringLiteral("Salva"), 8040);
    pulsante(cmdEsci, shpEsci, QStringLiteral("Esci"), 9600);
    upPaginaGare.Move(11160, 5760, 615, 255);
    // For row 20 this gives 4755 + 195 + 60 = 5010, so the grid frame runs from 420 to 5010 with
    // height 4590.
    const int fondoGriglia = topRigaGara(kRighe) + kAltezzaCasella + 60;
    shpCornice1.Move(0, kTopRigheGare - 60, kLarghezzaCalendario,
                     fondoGriglia - kTopRigheGare + 60);
    shpCornice2.Move(6360, 5520, 4620, 525);
    // This frame surrounds the page spinner placed above: from 11040 to 11820 across and 5640 to
    // 6135 down, holding 11160 to 11775 and 5760 to 6015.
    shpCornice3.Move(11040, 5640, 780, 495);
    // This outer frame covers the whole client area given to setClientSize.
    shpCornice4.Move(0, 0, kLarghezzaCalendario, kAltezzaCalendario);
    for (Shape* s : {&shpCornice1, &shpCornice2, &shpCornice3, &shpCornice4})
        s->setBorderColor(kTestoIntestazioni);
    // The buttons come after the grid in the tab order.
    QWidget* prima = casella(RisultatoCat, kRighe).widget();
    // Chains the tab order from the last box of row 20 through Stampa, Salva and Esci.
    for (const Controllo* c :
         {static_cast<Controllo*>(&cmdStampa), static_cast<Controllo*>(&cmdSalva),
          static_cast<Controllo*>(&cmdEsci)}) {
        // Each control is put right after the previous one, so each call extends the chain by one
        // link.
        QWidget::setTabOrder(prima, c->widget());
        prima = c->widget();
    }
}
