#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"

#include <functional>

using namespace Module1;

// Every path that leaves the training panel and the card without values
// leaves the same texts: the forms the values themselves take for zero.

namespace {

// The training panel's six values, then the card's values that an empty day
// leaves at zero, top to bottom.
QStringList testiAZero(const frmMain& f) {
    return {f.lblKmTab.Caption(),
            f.lblTempoTab.Caption(),
            f.lblMediaTab.Caption(),
            f.lblAndaturaTab.Caption(),
            f.lblFondoTab.Caption(),
            f.lblRipetizioniTab.Caption(),
            f.lblImmisMetri.Caption(),
            f.lblImmisOraInizio.Caption(),
            f.lblImmisOraFine.Caption(),
            f.lblOutTempoImpiegato.Caption(),
            f.lblOutMediaKM.Caption(),
            f.lblRipetizioniVolte.Caption(),
            f.lblRipetizioniDistanza.Caption(),
            f.lblRipetizioniQuante.Caption(),
            f.lblImmisTempoKM.Caption(),
            f.lblImmisTempoMinuti.Caption()};
}

// As 0 km 0 m, 0 h 0 min 0 s, kilometre 0 and so on read through the forms
// of the values.
const QStringList kZeri = {
    "0,000", "0:00:00", "0:00",    "",        "",        "0 x 0  @  0:00", // training panel
    "0,000", "0:00:00", "0:00:00", "0:00:00", "0:00",                      // distance and times
    "0",     "0",       "0:00",    "00",      "00:00:00"};                 // repetitions and split

const QString kNessunaTabella = QStringLiteral("Nessuna tabella attiva");

class TestiZero;

struct CasoStrada {
    const char* nome;
    std::function<frmMain&(TestiZero&)> percorri;
    QString nomeTabella; // what the table-name line reads after the path
    std::size_t messaggi;
};

class TestiZero : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoStrada> {
public:
    frmMain& soloDisposta() {
        finestra = std::make_unique<frmMain>();
        return *finestra;
    }

    frmMain& avviata() { return avvia(); }

    // The window started on an empty year that is also on disk, then a full
    // day shown and a split being prepared: whatever reads zero afterwards
    // was written by the path.
    frmMain& schedaPiena(const std::function<void()>& primaDelGiorno = {}) {
        frmMain& f = avvia();
        EXPECT_TRUE(SalvaFileAnno(f.NomeFile));
        if (primaDelGiorno) primaDelGiorno();
        copiaNelGiorno(Giorni[GiornoAnno], giornoCompleto());
        f.VisualizzaGiorno();
        f.upTempoKM.setValue(5);
        f.upTempoMinuti.setValue(24);
        f.upTempoSecondi.setValue(10);
        return f;
    }

    frmMain& apri(frmMain& f) {
        servizi.dialoghi.scelte = {f.NomeFile};
        f.mnuFileOpen.click();
        return f;
    }

    frmMain& nuovo(frmMain& f) {
        servizi.dialoghi.scelte = {percorso(QStringLiteral("VorlenFile/nuovo.vrl"))};
        f.mnuFileNuovo.click();
        return f;
    }

    static frmMain& giornoDopo(frmMain& f) {
        f.upGiorno_UpClick();
        return f;
    }

    // The diary's active table, on disk, starts tomorrow: nothing of it is due today.
    void tabellaDaDomani() {
        InizializzaTabella();
        Tabella.DataInizio = DataCorrente.addDays(1);
        Tabella.Righe[1].Km = 7;
        EXPECT_TRUE(SalvaTabella(dati(QStringLiteral("piano.tab"))));
        TabellaAttiva = dati(QStringLiteral("piano.tab"));
        EXPECT_TRUE(SalvaNomeTabella());
        TabellaAttiva.clear();
    }

    // A one-kilometre plan from 1 January, every row met in January: the
    // next day examined ends it.
    void tabellaRispettata() {
        InizializzaTabella();
        Tabella.DataInizio = QDate(DataCorrente.year(), 1, 1);
        for (int r = 1; r <= 31; ++r) {
            Tabella.Righe[r].Km = 1;
            Giorni[r].Km = 1;
        }
        TabellaPannello = Tabella;
        TabellaAttiva = dati(QStringLiteral("piano.tab"));
    }
};

} // namespace

TEST_P(TestiZero, OgniStradaLasciaGliStessiZeri) {
    const frmMain& f = GetParam().percorri(*this);
    EXPECT_EQ(testiAZero(f), kZeri);
    EXPECT_EQ(f.lblTabNomeFile.Caption(), GetParam().nomeTabella);
    EXPECT_EQ(servizi.messaggi.mostrati.size(), GetParam().messaggi)
        << servizi.messaggi.prompts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Strade, TestiZero,
    testing::Values(
        CasoStrada{"prima_disposizione", [](TestiZero& p) -> frmMain& { return p.soloDisposta(); },
                   kNessunaTabella, 0},
        CasoStrada{"avvio", [](TestiZero& p) -> frmMain& { return p.avviata(); }, kNessunaTabella,
                   0},
        CasoStrada{"apri_senza_tabella",
                   [](TestiZero& p) -> frmMain& { return p.apri(p.schedaPiena()); }, QString(), 0},
        CasoStrada{"apri_con_tabella",
                   [](TestiZero& p) -> frmMain& {
                       return p.apri(p.schedaPiena([&p] { p.tabellaDaDomani(); }));
                   },
                   QStringLiteral("piano"), 0},
        CasoStrada{"nuovo", [](TestiZero& p) -> frmMain& { return p.nuovo(p.schedaPiena()); },
                   QString(), 0},
        CasoStrada{"fine_tabella",
                   [](TestiZero& p) -> frmMain& {
                       return p.giornoDopo(p.schedaPiena([&p] { p.tabellaRispettata(); }));
                   },
                   QString(), 1},
        CasoStrada{"cambio_giorno",
                   [](TestiZero& p) -> frmMain& { return p.giornoDopo(p.schedaPiena()); },
                   kNessunaTabella, 0}),
    nomeDelCaso);
