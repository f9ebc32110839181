/*
 * Shows one statistic as a list of values with their frequency. For the selected value, the Tempi
 * button opens a list view ranking the matching days. MostraRighe fills the list and keeps, for
 * each line, the Frequenze row it came from; RigaSelezionata turns the selection back into that
 * row. cmdTempiLO_Click then builds the ranking through classifica. The ranking lives in
 * ListaTempi and is torn down by Esc, by focus loss or by the next MostraRighe.
 */
#include "statistics/frmStatistiche1.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform_widgets/CodiceCarattere.h"
#include "platform_widgets/Finestre.h"
#include "statistics/AspettoStatistiche.h"
#include "statistics/frmGrafici.h"

#include <QColor>

using namespace Module1;
using namespace statistiche;

namespace {

constexpr int kLarghezza = 10320;
constexpr int kAltezza = 6840;
constexpr int kSinistra = 240;
constexpr int kTopIntestazioni = 900;
constexpr int kAltezzaIntestazioni = 300;
constexpr int kLarghezzaValori = 3600;
constexpr int kLarghezzaConte = 1440;
constexpr int kTopLista = kTopIntestazioni + kAltezzaIntestazioni;
constexpr int kAltezzaLista = 5280;
constexpr int kSinistraClassifica = 5640;
constexpr int kLarghezzaClassifica = 4440;
constexpr int kAltezzaClassifica = 3360;
constexpr int kLarghezzaPulsante = 1320;
constexpr int kAltezzaPulsante = 420;
// The side buttons are right-aligned with the ranking: 5640 + 4440 − 1320 = 8760.
constexpr int kSinistraPulsanti = kSinistraClassifica + kLarghezzaClassifica - kLarghezzaPulsante;
constexpr int kTopGrafico = 5040;
// Grafico, Stampa and Esci stack at 5040, 5640 and 6240; the last ends at 6660, inside the 6840
// client height.
constexpr int kPassoPulsanti = 600;

// The ranking's target: the window's list view.
class VistaSuListView : public VistaClassifica {
public:
    // Lets ListaOrdinata write rows and columns into the ListView; the row index returned by
    // aggiungiRiga is the one later passed to impostaColonna.
    explicit VistaSuListView(ListView& vista) : vista_(vista) {}
    int aggiungiRiga(const QString& testo) override { return vista_.ListItemsAdd(testo); }
    void impostaColonna(int riga, int colonna, const QString& testo) override {
        vista_.setSubItem(riga, colonna, testo);
    }

private:
    ListView& vista_;
};

} // namespace

frmStatistiche1::frmStatistiche1() : Form(QStringLiteral("frmStatistiche1")) {
    disponi();
    collega();
}

frmStatistiche1::~frmStatistiche1() = default;

void frmStatistiche1::disponi() {
    setCaption(QStringLiteral("Statistiche"));
    setClientSize(kLarghezza, kAltezza);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setBackColor(kSfondoStatistiche);

    lblTitolo.setCaption(QStringLiteral("Statistica"));
    lblTitolo.setFont(QStringLiteral("MS Sans Serif"), 18, true);
    lblTitolo.setForeColor(kBluStatistiche);
    lblTitolo.setAlignment(vb::AllineaCentro);
    lblTitolo.Move(kSinistra, 180, kLarghezza - 2 * kSinistra, 540);

    cmdStatitolo.setCaption(QStringLiteral("descrizione"));
    cmdStatitolo.Move(kSinistra, kTopIntestazioni, kLarghezzaValori, kAltezzaIntestazioni);
    cmdStatfre.setCaption(QStringLiteral("frequenza"));
    cmdStatfre.Move(kSinistra + kLarghezzaValori, kTopIntestazioni, kLarghezzaConte,
                    kAltezzaIntestazioni);
    lstStatistica.setCarattereFisso(9.75);
    lstStatistica.Move(kSinistra, kTopLista, kLarghezzaValori + kLarghezzaConte, kAltezzaLista);
    corniceBlu(shp1, kSinistra, kTopIntestazioni, kLarghezzaValori + kLarghezzaConte,
               kAltezzaIntestazioni + kAltezzaLista);

    // The four column widths add up to 3900, within the 4440-wide view.
    lvListaOrdinata.ColumnHeadersAdd(QStringLiteral("classifica"), 960);
    lvListaOrdinata.ColumnHeadersAdd(QStringLiteral("tempo"), 960);
    lvListaOrdinata.ColumnHeadersAdd(QStringLiteral("media"), 780);
    lvListaOrdinata.ColumnHeadersAdd(QStringLiteral("data"), 1200);
    lvListaOrdinata.Move(kSinistraClassifica, kTopIntestazioni, kLarghezzaClassifica,
                         lvListaOrdinata.altezzaARigheIntere(kAltezzaClassifica));
    lvListaOrdinata.setVisible(false);

    cmdTempiLO.setCaption(QStringLiteral("Tempi"));
    // The Tempi button sits 120 below the ranking's nominal bottom, 900 + 3360 = 4260, so it spans
    // 4380 to 4800, before the side buttons start at 5040.
    cmdTempiLO.Move(kSinistraClassifica, kTopIntestazioni + kAltezzaClassifica + 120,
                    kLarghezzaPulsante, kAltezzaPulsante);
    cmGrafico.setCaption(QStringLiteral("Grafico"));
    cmdStampa.setCaption(QStringLiteral("Stampa"));
    cmdEsci.setCaption(QStringLiteral("Esci"));
    int top = kTopGrafico;
    for (CommandButton* b : {&cmGrafico, &cmdStampa, &cmdEsci}) {
        b->Move(kSinistraPulsanti, top, kLarghezzaPulsante, kAltezzaPulsante);
        top += kPassoPulsanti;
    }
    corniceBlu(shpGrafico, cmGrafico);
    corniceBlu(shpStampa, cmdStampa);
    corniceBlu(shpEsci, cmdEsci);
    for (CommandButton* b : {&cmdTempiLO, &cmGrafico, &cmdStampa, &cmdEsci})
        b->setManina();
}

void frmStatistiche1::collega() {
    cmdTempiLO.Click.connetti([this] { cmdTempiLO_Click(); });
    lvListaOrdinata.KeyPress.connetti(
        [this](int& KeyAscii) { lvListaOrdinata_KeyPress(KeyAscii); });
    lvListaOrdinata.LostFocus.connetti([this] { lvListaOrdinata_LostFocus(); });
    cmGrafico.Click.connetti([this] { cmGrafico_Click(); });
    cmdStampa.Click.connetti([this] { cmdStampa_Click(); });
    cmdEsci.Click.connetti([this] { cmdEsci_Click(); });
}

void frmStatistiche1::MostraRighe(const QString& titolo, const std::vector<RigaFrequenze>& righe) {
    // A ranking still open belongs to the previous rows, so it is closed before the list is
    // replaced.
    if (lvListaOrdinata.Visible()) lvListaOrdinata_LostFocus();
    lblTitolo.setCaption(titolo);
    lstStatistica.Clear();
    // righeDelleLinee_ stays parallel to the list: line i shows righe[i].Testo and maps to
    // Frequenze row righe[i].Riga. If the second line came from row 7, selecting it yields 7.
    righeDelleLinee_.clear();
    for (const RigaFrequenze& r : righe) {
        lstStatistica.AddItem(r.Testo);
        righeDelleLinee_.push_back(r.Riga);
    }
}

int frmStatistiche1::RigaSelezionata() const {
    const int linea = lstStatistica.ListIndex();
    // With no selection, where ListIndex is −1, or an index past the stored rows, row 0 is used.
    if (linea < 0 || linea >= static_cast<int>(righeDelleLinee_.size())) return 0;
    return righeDelleLinee_[static_cast<std::size_t>(linea)];
}

void frmStatistiche1::cmdTempiLO_Click() {
    lvListaOrdinata.ListItemsClear();
    const VoceStatistica& voce = Frequenze[RigaSelezionata()];
    // Corridori and Peso rank by the row's numeric Valore; every other statistic ranks by its
    // Descrizione text.
    if (TitoloStatistica != QLatin1String("Corridori") && TitoloStatistica != QLatin1String("Peso"))
        ListaWOrdinata(voce.Descrizione);
    else
        ListavOrdinata(voce.Valore);
}

void frmStatistiche1::ListaWOrdinata(const QString& valore) {
    classifica(QStringLiteral("ListaWOrdinata"),
               [&valore] { return CriterioDelTesto(TitoloStatistica, valore); });
}

void frmStatistiche1::ListavOrdinata(int32_t valore) {
    classifica(QStringLiteral("ListavOrdinata"),
               [valore] { return CriterioDelNumero(TitoloStatistica, valore); });
}

// The ranking reads the year as it stands now, not as it stood when the
// statistic was counted.
void frmStatistiche1::classifica(const QString& nome,
                                 const std::function<CriterioGiorno()>& criterio) {
    // The view is shown and focused, then the list is created, filled with the days meeting the
    // criterion and sorted, and only then bound to the view and copied into it.
    conRapporto(nome, [this, &criterio] {
        // Each ranking starts from a fresh ListaOrdinata, replacing any earlier one.
        ListaTempi = std::make_unique<ListaOrdinata>();
        lvListaOrdinata.setVisible(true);
        lvListaOrdinata.SetFocus();
        ListaTempi->CreaLista();
        AggiungiGiorniCorrispondenti(*ListaTempi, criterio());
        ListaTempi->Ordina();
        ListaTempi->NuovaLista(std::make_unique<VistaSuListView>(lvListaOrdinata));
        ListaTempi->RiempiLista();
    });
}

void frmStatistiche1::lvListaOrdinata_KeyPress(int& KeyAscii) {
    if (KeyAscii == vb::kTastoEsc) lvListaOrdinata_LostFocus();
}

void frmStatistiche1::lvListaOrdinata_LostFocus() {
    // Clears the rows and destroys ListaTempi together with the view adapter it was given, so the
    // next ranking starts empty.
    lvListaOrdinata.ListItemsClear();
    ListaTempi.reset();
    lvListaOrdinata.setVisible(false);
}

// The chart takes the title on screen: after a search window's value list the
// bars are that list's values under the title of the earlier statistic.
void frmStatistiche1::cmGrafico_Click() {
    // carica comes before mostra so the chart already has its title when the window appears.
    Finestre::carica<frmGrafici>().MostraGrafico(lblTitolo.Caption());
    Finestre::mostra<frmGrafici>();
}

void frmStatistiche1::cmdEsci_Click() {
    Unload();
}
