/*
 * Checks, in one parameterized test, how the main window and the two statistics windows write
 * distances, times, paces and repetitions. Each CasoForma pairs a case name with a lambda and an
 * expected UTF-8 string. The lambda stores data on the open card: a run day in Giorni, a race
 * dated today or a plan that starts today. It then drives a window and returns the text shown. The
 * test compares that text and requires that no message box was shown along the way.
 */
#include "NomeDelCaso.h"
#include "SchedaAperta.h"
#include "data/CalendarioGare.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmRicercheStatistiche.h"
#include "statistics/frmStatistiche1.h"

#include <QCoreApplication>
#include <functional>

using namespace Module1;

// The cases name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Every place that shows a distance, a time or a pace, each with the value
// whose short form would read as another: 7 km 50 m as seven and a half, a
// 1:05 repetition as 1:50.

namespace {

// A run recorded a few days before the day shown, so that storing the card
// (every statistic does) leaves it alone.
constexpr int kGiornoCorsa = 70;

// The record is taken by value, so the constants below stay untouched. Its Giorno and Data are
// overwritten with slot 70's own, so only the distance and repetition fields differ from case to
// case.
void corsa(RecordGiorno giorno) {
    giorno.Giorno = kGiornoCorsa;
    giorno.Data = Giorni[kGiornoCorsa].Data;
    Giorni[kGiornoCorsa] = giorno;
}

// The value column of the statistics window's first line, without the
// blanks that pad it.
QString primoValoreStatistica(frmMain& f, Menu frmMain::*voce) {
    (f.*voce).click();
    // The first 30 characters are the value column. Only trailing blanks are removed, so a leading
    // blank stays, as in " 7,050".
    QString valore = Finestre::trova<frmStatistiche1>()->lstStatistica.List(0).left(30);
    while (valore.endsWith(u' '))
        valore.chop(1);
    return valore;
}

// Opens the search window from the averages menu item without starting the search, so the caller
// can press a single value button.
frmRicercheStatistiche& ricerca(frmMain& f) {
    f.mnuMedie.click();
    return *Finestre::trova<frmRicercheStatistiche>();
}

// Same window, but with the search started, which is what fills lstMedie and the total label
// lblTkm.
frmRicercheStatistiche& ricercaAvviata(frmMain& f) {
    frmRicercheStatistiche& r = ricerca(f);
    r.cmdAvvia.Click();
    return r;
}

// A plan that starts on the day shown, its first row as given.
void pianoDiOggi(frmMain& f, const RigaAllenamento& riga) {
    // Resets the table first, so only the start date and row 1 differ from a fresh table.
    InizializzaTabella();
    Tabella.DataInizio = DataCorrente;
    Tabella.Righe[1] = riga;
    TabellaPannello = Tabella;
    TabellaAttiva = QStringLiteral("piano.tab");
    // Data() comes after all three globals are set, so the plan labels are redrawn from the
    // finished state.
    f.Data();
}

// Puts the race in slot 1 on DataCorrente's day, month and year, each narrowed to int16_t, then
// redraws the card so lblLunghezzaGara shows it.
void garaDiOggi(frmMain& f, GaraCalendario gara) {
    gara.Numero = 1;
    gara.Giorno = static_cast<int16_t>(DataCorrente.day());
    gara.Mese = static_cast<int16_t>(DataCorrente.month());
    gara.Anno = static_cast<int16_t>(DataCorrente.year());
    Gare[1] = gara;
    f.Data();
}

// Feeds all four plan cases. RipetQuante 1 and RipetTempi 5 make the repetition time "1:05", and
// MediaMinuti 5 with MediaSecondi 5 make the pace "5:05".
const RigaAllenamento kRigaPiano{.Km = 7,
                                 .Metri = 50,
                                 .Ore = 0,
                                 .Minuti = 50,
                                 .Secondi = 0,
                                 .MediaMinuti = 5,
                                 .MediaSecondi = 5,
                                 .RipetVolte = 6,
                                 .RipetDistanza = 400,
                                 .RipetQuante = 1,
                                 .RipetTempi = 5};

// 50 metres must print as 050 after the comma, giving 7,050.
const RecordGiorno kSetteKmCinquantaMetri{.Km = 7, .Metri = 50};
// Ripetizioni 5 of RipetizioniDistanza 1000, at RipetizioniQuante 3 and RipetizioniTempi 5, gives
// " 5 x 1000 @ 3:05".
const RecordGiorno kRipetuteDa1000{.Km = 10,
                                   .Ripetizioni = 5,
                                   .RipetizioniDistanza = 1000,
                                   .RipetizioniQuante = 3,
                                   .RipetizioniTempi = 5};

// nome becomes the generated test's name through nomeDelCaso. mostra runs against the fixture's
// main window. atteso is converted with fromUtf8 before the comparison.
struct CasoForma {
    const char* nome;
    std::function<QString(frmMain&)> mostra;
    const char* atteso;
};

class FormeMisure : public SchedaAperta, public testing::WithParamInterface<CasoForma> {
protected:
    // Unloads both windows a case may have opened and delivers the pending deferred deletes before
    // the base teardown. This way no statistics window from one case is still present when the
    // next case starts.
    void TearDown() override {
        Finestre::scarica<frmStatistiche1>();
        Finestre::scarica<frmRicercheStatistiche>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SchedaAperta::TearDown();
    }
};

} // namespace

TEST_P(FormeMisure, SiLeggeComeIlValore) {
    // mostra receives the fixture's main window *f and returns the text that is compared.
    EXPECT_EQ(GetParam().mostra(*f), QString::fromUtf8(GetParam().atteso));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Schermo, FormeMisure,
    testing::Values(CasoForma{"scheda_vuota", [](frmMain& f) { return f.lblImmisMetri.Caption(); },
                              "0,000"},
                    CasoForma{"statistica_km",
                              [](frmMain& f) {
                                  corsa(kSetteKmCinquantaMetri);
                                  return primoValoreStatistica(f, &frmMain::mnuKm);
                              },
                              " 7,050"},
                    CasoForma{"statistica_ripetizioni",
                              [](frmMain& f) {
                                  corsa(kRipetuteDa1000);
                                  return primoValoreStatistica(f, &frmMain::mnuRipetizioni);
                              },
                              " 5 x 1000 @ 3:05"},
                    CasoForma{"valori_km_della_ricerca",
                              [](frmMain& f) {
                                  corsa(kSetteKmCinquantaMetri);
                                  frmRicercheStatistiche& r = ricerca(f);
                                  r.cmdKm.Click();
                                  return r.lstStatistiche.List(0);
                              },
                              " 7,050"},
                    CasoForma{"valori_ripetizioni_della_ricerca",
                              [](frmMain& f) {
                                  corsa(kRipetuteDa1000);
                                  frmRicercheStatistiche& r = ricerca(f);
                                  r.cmdRipetizioni.Click();
                                  return r.lstStatistiche.List(0);
                              },
                              " 5 x 1000 @ 3:05"},
                    CasoForma{"riga_della_ricerca",
                              [](frmMain& f) {
                                  corsa(kSetteKmCinquantaMetri);
                                  // The first 9 characters hold the distance with two blanks on
                                  // each side.
                                  return ricercaAvviata(f).lstMedie.List(0).left(9);
                              },
                              "  7,050  "},
                    CasoForma{"totale_km_della_ricerca",
                              [](frmMain& f) {
                                  corsa(kSetteKmCinquantaMetri);
                                  return ricercaAvviata(f).lblTkm.Caption();
                              },
                              " 7,050"},
                    CasoForma{"lunghezza_della_gara",
                              [](frmMain& f) {
                                  // 21 km 97 m: the metres are padded to three digits, giving
                                  // 21,097.
                                  garaDiOggi(f, {.Km = 21, .Metri = 97});
                                  return f.lblLunghezzaGara.Caption();
                              },
                              "21,097"},
                    CasoForma{"gara_sotto_il_chilometro",
                              [](frmMain& f) {
                                  // Below a kilometre the km part still shows as 0.
                                  garaDiOggi(f, {.Metri = 80});
                                  return f.lblLunghezzaGara.Caption();
                              },
                              "0,080"},
                    CasoForma{"gara_senza_metri",
                              [](frmMain& f) {
                                  // With no metres, the fraction still shows three zeros.
                                  garaDiOggi(f, {.Km = 10});
                                  return f.lblLunghezzaGara.Caption();
                              },
                              "10,000"},
                    CasoForma{"distanza_del_piano",
                              [](frmMain& f) {
                                  pianoDiOggi(f, kRigaPiano);
                                  return f.lblKmTab.Caption();
                              },
                              "7,050"},
                    CasoForma{"tempo_del_piano",
                              [](frmMain& f) {
                                  pianoDiOggi(f, kRigaPiano);
                                  return f.lblTempoTab.Caption();
                              },
                              "0:50:00"},
                    CasoForma{"media_del_piano",
                              [](frmMain& f) {
                                  pianoDiOggi(f, kRigaPiano);
                                  return f.lblMediaTab.Caption();
                              },
                              "5:05"},
                    CasoForma{"ripetizioni_del_piano",
                              [](frmMain& f) {
                                  pianoDiOggi(f, kRigaPiano);
                                  return f.lblRipetizioniTab.Caption();
                              },
                              "6 x 400  @  1:05"},
                    CasoForma{"piano_azzerato",
                              [](frmMain& f) {
                                  // Joining the four cleared plan labels with '|' checks every
                                  // zero form in a single comparison.
                                  f.AzzeraLblTabella();
                                  return f.lblKmTab.Caption() + u'|' + f.lblTempoTab.Caption() +
                                         u'|' + f.lblMediaTab.Caption() + u'|' +
                                         f.lblRipetizioniTab.Caption();
                              },
                              "0,000|0:00:00|0:00|0 x 0  @  0:00"}),
    nomeDelCaso);
