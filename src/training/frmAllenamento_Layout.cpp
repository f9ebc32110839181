/*
 * Builds, places and wires the training-table editor's controls. The constructor runs three steps
 * in a fixed order. costruisci creates every heading, row label, box and frame. disponi sizes and
 * places them, reading the headings back in the order costruisci pushed them. collega connects the
 * handlers and then the box rules. The kGruppi table drives both the heading pairs and each row's
 * boxes, so its box count, the order of the box names and kLunghezze must agree column by column.
 */
#include "training/AspettoTabella.h"
#include "training/frmAllenamento.h"

#include "platform_widgets/Allineamento.h"

#include <QWidget>

using namespace allenamento;

namespace {

// Client size of the window, in the same units as every Move position below.
constexpr int kLarghezza = 16080;
constexpr int kAltezza = 8625;
constexpr int kTopTitoli = 120;
constexpr int kTopSottotitoli = 345;
// kTopRighe is the first grid row's top, and each later row sits kPasso below the one before. With
// boxes kAltezzaCasella high, 255 - 240 leaves a gap of 15 between rows.
constexpr int kTopRighe = 600;
constexpr int kPasso = 255;
constexpr int kAltezzaCasella = 240;
// Left edge and width of the right-hand column that holds the start date, the frames and the
// buttons.
constexpr int kXDestra = 13800;
constexpr int kLarghezzaDestra = 2100;

// Rows are numbered from 1: row 1 gives 600, and row 3 gives 600 + 255 * 2 = 1110.
int topRiga(int r) {
    return kTopRighe + kPasso * (r - 1);
}

// A group of boxes: the label behind it, its headings, and its boxes as
// offset and width within the label.
struct Gruppo {
    // x and larghezza place the group's background label and its two headings; each caselle pair
    // is a box's offset from x and its width.
    int x;
    int larghezza;
    const char* titolo;
    const char* sottotitolo;
    std::vector<std::pair<int, int>> caselle;
};

// Six groups in grid order whose boxes total 2 + 3 + 3 + 1 + 1 + 4 = 14, one per column.
// disponiRiga hands them out to columns in this order, so reordering a group or a pair moves boxes
// between columns.
const Gruppo kGruppi[] = {
    {840, 1020, "  Distanza", "  km  metri", {{30, 420}, {480, 510}}},
    {1920, 1260, "     Tempo", "  hh  mm  ss", {{30, 360}, {420, 360}, {810, 360}}},
    {3240, 1440, "      Media", "  mm  ss   mls ", {{30, 360}, {420, 360}, {810, 540}}},
    {4740, 2520, "   ", "            Andatura", {{30, 2460}}},
    {7320, 2520, "   ", "              Terreno", {{30, 2460}}},
    {9900,
     3720,
     "   ",
     "            Ripetizioni",
     {{30, 660}, {900, 1440}, {2520, 570}, {3270, 420}}},
};

// Maximum text length of each column's box, indexed like the box names in costruisci: km 2, metres
// 3, and so on to the last repetition box.
constexpr int kLunghezze[frmAllenamento::kColonne] = {2, 3, 2, 2, 2, 2, 2, 3, 22, 22, 2, 5, 2, 2};

const QString kCarattereGriglia = QStringLiteral("Courier New");
constexpr double kPuntiGriglia = 9;

} // namespace

frmAllenamento::frmAllenamento() : Form(QStringLiteral("frmAllenamento")) {
    costruisci();
    disponi();
    collega();
}

// Row by row, the labels before the boxes they stand behind, so that the
// boxes lie on top and the tab order runs through the grid row by row.
void frmAllenamento::costruisci() {
    // Two headings per group, title then subtitle, so disponi can take them back two at a time
    // with one running index.
    for (const Gruppo& g : kGruppi) {
        intestazioni_.push_back(std::make_unique<Label>(this, QString()));
        intestazioni_.back()->setCaption(QString::fromLatin1(g.titolo));
        intestazioni_.push_back(std::make_unique<Label>(this, QString()));
        intestazioni_.back()->setCaption(QString::fromLatin1(g.sottotitolo));
    }
    for (int r = 1; r <= kRighe; ++r) {
        // righe_ is indexed from 0, while rows are numbered from 1.
        Riga& riga = righe_[r - 1];
        riga.giorno = std::make_unique<Label>(this, QStringLiteral("lblGiorni%1").arg(r));
        const char* sfondi[] = {"lblKmt",      "lblTempi", "lblMedia",
                                "lblAndature", "lblFondi", "lblRipetizioni"};
        // One background label per group; the count 6 matches kGruppi and the group loop in
        // disponiRiga.
        for (int i = 0; i < 6; ++i)
            riga.sfondi[i] =
                std::make_unique<Label>(this, QString::fromLatin1(sfondi[i]) + QString::number(r));
        const char* nomi[] = {"txtKm",           "txtMetri",          "txtOre",
                              "txtMinuti",       "txtSecondi",        "txtMediaMinuti",
                              "txtMediaSecondi", "txtMediaMillesimi", "txtAndatura",
                              "txtFondo",        "txtRipetVolte",     "txtRipetDistanza",
                              "txtRipetQuante",  "txtRipetTempi"};
        // Each box's name gets its row number appended, e.g. txtKm3 for row 3, column 0.
        for (int c = 0; c < kColonne; ++c)
            riga.caselle[c] =
                std::make_unique<TextBox>(this, QString::fromLatin1(nomi[c]) + QString::number(r));
    }
    // Eleven frames: four plain ones plus one around each of the seven buttons, in the order
    // disponiPulsanti uses them.
    for (int i = 0; i < 11; ++i)
        cornici_[i] = std::make_unique<Shape>(this, QStringLiteral("shp%1").arg(i));
}

void frmAllenamento::disponi() {
    setClientSize(kLarghezza, kAltezza);
    setCaption(QStringLiteral("Tabella allenamento "));
    // Removes the maximize button, keeping the window at its set client size.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    int i = 0;
    for (const Gruppo& g : kGruppi) {
        // i advances by two per group, matching the title/subtitle pairs costruisci pushed.
        intestazioni_[i++]->Move(g.x, kTopTitoli, g.larghezza, 225);
        intestazioni_[i++]->Move(g.x, kTopSottotitoli, g.larghezza, 225);
    }
    // The "Giorno" heading is created here rather than in costruisci, so it comes last in the
    // list, after every group heading.
    auto& giornoTitolo = intestazioni_.emplace_back(std::make_unique<Label>(this, QString()));
    giornoTitolo->setCaption(QStringLiteral("Giorno"));
    giornoTitolo->Move(120, kTopSottotitoli, 660, 225);

    for (int r = 1; r <= kRighe; ++r)
        disponiRiga(r);

    lblGiornoInizio.setCaption(QStringLiteral("    Data  Inizio"));
    lblGiornoInizio.Move(kXDestra, kTopRighe, kLarghezzaDestra, 255);
    lblGiorniInizio.setCaption(QString(12, u' '));
    lblGiorniInizio.setFont(kCarattereGriglia, kPuntiGriglia);
    lblGiorniInizio.Move(kXDestra, kTopRighe + 300, kLarghezzaDestra, 285);
    // Each date box's offset from kXDestra: day at 30, month at 780, year at 1530.
    const std::pair<TextBox*, int> date[] = {
        {&txtGiornoInizio, 30}, {&txtMeseInizio, 780}, {&txtAnnoInizio, 1530}};
    for (auto [casella, x] : date) {
        casella->setFont(kCarattereGriglia, kPuntiGriglia);
        casella->setAlignment(vb::AllineaCentro);
        // The year box is wider and takes four digits; day and month take two.
        casella->Move(kXDestra + x, kTopRighe + 322, casella == &txtAnnoInizio ? 570 : 420,
                      kAltezzaCasella);
        casella->setMaxLength(casella == &txtAnnoInizio ? 4 : 2);
        casella->setManina();
    }
    for (Controllo* c : std::initializer_list<Controllo*>{&lblGiornoInizio, &txtGiornoInizio,
                                                          &txtMeseInizio, &txtAnnoInizio})
        c->setToolTipText(QStringLiteral("data inizio tabella"));
    for (Controllo* c : std::initializer_list<Controllo*>{
             &lblGiornoInizio, &lblGiorniInizio, &txtGiornoInizio, &txtMeseInizio, &txtAnnoInizio})
        c->setBackColor(kGrigioModifica);
    disponiPulsanti();
}

void frmAllenamento::disponiRiga(int r) {
    const int top = topRiga(r);
    Riga& riga = righe_[r - 1];
    // Two-digit numbers get fewer leading spaces: row 7 reads five spaces and "7", row 12 three
    // spaces and "12".
    riga.giorno->setCaption((r < 10 ? QString(5, u' ') : QString(3, u' ')) + QString::number(r));
    riga.giorno->setFont(kCarattereGriglia, kPuntiGriglia);
    riga.giorno->Move(120, top, 660, kAltezzaCasella);
    riga.giorno->setBackStyle(1);

    // colonna keeps counting across groups, so group 0 yields columns 0–1, group 1 columns 2–4,
    // and group 5 the last four, 10–13.
    int colonna = 0;
    for (int g = 0; g < 6; ++g) {
        const Gruppo& gruppo = kGruppi[g];
        Label& sfondo = *riga.sfondi[g];
        sfondo.setBackStyle(1);
        sfondo.setFont(kCarattereGriglia, kPuntiGriglia);
        sfondo.Move(gruppo.x, top, gruppo.larghezza, kAltezzaCasella);
        // The pick-list texts stand on the window's colour as built.
        if (g != 3 && g != 4) sfondo.setBackColor(kGrigioModifica);
        for (auto [x, larghezza] : gruppo.caselle) {
            TextBox& casella = *riga.caselle[colonna];
            casella.setFont(kCarattereGriglia, kPuntiGriglia);
            casella.setMaxLength(kLunghezze[colonna]);
            // Km aligns right and metres left; every other column is centred.
            casella.setAlignment(colonna == 0   ? vb::AllineaDestra
                                 : colonna == 1 ? vb::AllineaSinistra
                                                : vb::AllineaCentro);
            casella.Move(gruppo.x + x, top, larghezza, kAltezzaCasella);
            casella.setBackColor(kGrigioModifica);
            casella.setManina();
            ++colonna;
        }
    }
}

void frmAllenamento::disponiPulsanti() {
    const std::pair<CommandButton*, const char*> pulsanti[] = {{&cmdOK, "  OK"},
                                                               {&cmdAttiva, "Attiva"},
                                                               {&cmdDisattiva, "Disattiva"},
                                                               {&cmdCalcoloMedie, "Calcolo Medie"},
                                                               {&cmdStampa, "Stampa"},
                                                               {&cmdSalva, "Salva"},
                                                               {&cmdEsci, "Esci"}};
    int i = 0;
    // The four plain frames, at tops 1320, 1650, 1980 and 2310, take slots 0–3; the button frames
    // follow from slot 4.
    for (int c = 0; c < 4; ++c) {
        Shape& cornice = *cornici_[i++];
        cornice.setBorderColor(Qt::gray);
        cornice.Move(kXDestra, 1320 + 330 * c, kLarghezzaDestra, 240);
    }
    // Buttons start at 2700 and step 720, so the seventh, Esci, lands at 2700 + 6 * 720 = 7020.
    // Each frame is 60 larger than its button on every side.
    int top = 2700;
    for (auto [pulsante, testo] : pulsanti) {
        Shape& cornice = *cornici_[i++];
        cornice.setBorderColor(Qt::gray);
        cornice.setBorderWidth(2);
        cornice.Move(kXDestra - 60, top - 60, kLarghezzaDestra + 120, 615);
        pulsante->setCaption(QString::fromLatin1(testo));
        pulsante->setBackColor(kGiallo);
        pulsante->Move(kXDestra, top, kLarghezzaDestra, 495);
        pulsante->setManina();
        top += 720;
    }
    // Both start disabled; casella_Click disables Attiva again after any edit.
    cmdAttiva.setEnabled(false);
    cmdDisattiva.setEnabled(false);

    // After the grid: the start date, then the buttons.
    QWidget* prima = txtRipetTempi(kRighe).widget();
    // Each setTabOrder call links the previous widget to the next, chaining from the last row's
    // last box through the date boxes to Esci.
    for (Controllo* c : std::initializer_list<Controllo*>{
             &txtGiornoInizio, &txtMeseInizio, &txtAnnoInizio, &cmdOK, &cmdAttiva, &cmdDisattiva,
             &cmdCalcoloMedie, &cmdStampa, &cmdSalva, &cmdEsci}) {
        QWidget::setTabOrder(prima, c->widget());
        prima = c->widget();
    }

    for (Menu* voce : {&mnuInserisciRiga, &mnuEliminaRiga})
        mnuRigheTabella.aggiungi(*voce);
}

void frmAllenamento::collega() {
    // Each label's handler captures its own row number, so one handler method serves every row.
    for (int r = 1; r <= kRighe; ++r)
        lblGiorni(r).MouseUp.connetti([this, r](int tasto) { lblGiorni_MouseUp(r, tasto); });
    cmdOK.Click.connetti([this] { cmdOK_Click(); });
    cmdAttiva.Click.connetti([this] { cmdAttiva_Click(); });
    cmdDisattiva.Click.connetti([this] { cmdDisattiva_Click(); });
    cmdSalva.Click.connetti([this] { cmdSalva_Click(); });
    cmdCalcoloMedie.Click.connetti([this] { cmdCalcoloMedie_Click(); });
    cmdStampa.Click.connetti([this] { cmdStampa_Click(); });
    // Esci has no handler of its own and simply unloads the form.
    cmdEsci.Click.connetti([this] { Unload(); });
    mnuInserisciRiga.Click.connetti([this] { mnuInserisciRiga_Click(); });
    mnuEliminaRiga.Click.connetti([this] { mnuEliminaRiga_Click(); });
    // Box rules are connected last, once every box and date box exists.
    collegaRegole();
}
