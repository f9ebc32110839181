/*
 * Runs the per-field statistics from the menu. kVoci pairs each menu item with a Statis* method,
 * and collegaStatistiche connects every item to mnuStatistica_Click with that method. A click
 * calls AssegnaCampi, runs the method and then shows the statistics window. Each Statis* method
 * goes through Statis, which sets the shared TitoloStatistica, counts the frequencies of one field
 * and writes the resulting rows into the loaded window via VisualStat.
 */
#include "mainwindow/frmMain.h"

#include "data/Module1.h"
#include "data/Statistiche.h"
#include "platform/GestioneErrori.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmStatistiche1.h"

using namespace Module1;

namespace {

// The table of the statistic just counted, written into the statistics window
// (loaded, not shown). The window keeps its lines when this fails.
void VisualStat(const QString& etichetta, CampoStatistica campo) {
    conRapporto(etichetta, [campo] {
        // Loads the window without showing it. mnuStatistica_Click shows it after the statistic
        // method returns.
        Finestre::carica<frmStatistiche1>().MostraRighe(TitoloStatistica, RigheStatistica(campo));
    });
}

struct VoceStatistiche {
    Menu frmMain::*voce;
    void (frmMain::*statistica)();
};

// Twelve entries. A menu item with no row here is never connected to any statistic.
constexpr VoceStatistiche kVoci[] = {
    {&frmMain::mnuPercorso, &frmMain::StatisPercorso},
    {&frmMain::mnuLunghezza, &frmMain::StatisLunghezza},
    {&frmMain::mnuKm, &frmMain::StatisKm},
    {&frmMain::mnuAndatura, &frmMain::StatisAndatura},
    {&frmMain::mnuFondo, &frmMain::StatisFondo},
    {&frmMain::mnuTipo, &frmMain::StatisTipo},
    {&frmMain::mnuStagione, &frmMain::StatisStagione},
    {&frmMain::mnuMeteo, &frmMain::StatisMeteo},
    {&frmMain::mnuTemperatura, &frmMain::StatisTemperatura},
    {&frmMain::mnuCorridori, &frmMain::StatisCorridori},
    {&frmMain::mnuPeso, &frmMain::StatisPeso},
    {&frmMain::mnuRipetizioni, &frmMain::StatisRipetizioni},
};

} // namespace

// The title is set before counting, so it names the statistic even when the
// count fails.
void frmMain::Statis(CampoStatistica campo, const QString& etichetta) {
    conRapporto(etichetta, [campo] {
        TitoloStatistica = TitoloDelCampo(campo);
        // The count runs before VisualStat, which then asks RigheStatistica for the rows of the
        // same field.
        ContaFrequenze(campo);
        // Only the name given to the error report differs: numeric fields report as VisualStatint.
        // The rows are produced the same way in both cases.
        VisualStat(CampoNumerico(campo) ? QStringLiteral("VisualStatint")
                                        : QStringLiteral("VisualStat"),
                   campo);
    });
}

void frmMain::StatisPercorso() {
    Statis(CampoStatistica::Percorso, QStringLiteral("StatisPercorso"));
}

void frmMain::StatisLunghezza() {
    Statis(CampoStatistica::Lunghezza, QStringLiteral("StatisLunghezza"));
}

void frmMain::StatisKm() {
    Statis(CampoStatistica::Km, QStringLiteral("StatisKm"));
}

void frmMain::StatisAndatura() {
    // The error report names the procedure as users have always read it, typo included.
    Statis(CampoStatistica::Andatura, QStringLiteral("SatisAndatura"));
}

void frmMain::StatisFondo() {
    Statis(CampoStatistica::Fondo, QStringLiteral("StatisFondo"));
}

void frmMain::StatisTipo() {
    Statis(CampoStatistica::Tipo, QStringLiteral("StatisTipo"));
}

void frmMain::StatisStagione() {
    Statis(CampoStatistica::Stagione, QStringLiteral("StatisStagione"));
}

void frmMain::StatisMeteo() {
    Statis(CampoStatistica::Meteo, QStringLiteral("StatisMeteo"));
}

void frmMain::StatisTemperatura() {
    Statis(CampoStatistica::Temperatura, QStringLiteral("StatisTemperatura"));
}

void frmMain::StatisCorridori() {
    Statis(CampoStatistica::Corridori, QStringLiteral("StatisCorridori"));
}

void frmMain::StatisPeso() {
    Statis(CampoStatistica::Peso, QStringLiteral("StatisPeso"));
}

void frmMain::StatisRipetizioni() {
    Statis(CampoStatistica::Ripetizioni, QStringLiteral("StatisRipetizioni"));
}

void frmMain::mnuStatistica_Click(void (frmMain::*statistica)()) {
    // AssegnaCampi always runs before the chosen statistic method.
    AssegnaCampi();
    (this->*statistica)();
    Finestre::mostra<frmStatistiche1>();
}

void frmMain::collegaStatistiche() {
    for (const VoceStatistiche& v : kVoci)
        (this->*v.voce).Click.connetti([this, v] { mnuStatistica_Click(v.statistica); });
}
