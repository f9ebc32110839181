/*
 * Moves the card from day to day and refreshes what follows from the date. Data derives the day
 * numbers from DataCorrente and refreshes the training and race panels. sposta stores the card,
 * moves the date within the year and the bounds, then shows the day and recounts the year through
 * DatiAnno.
 */
#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/VbRuntime.h"

using namespace Module1;

// The day numbers are set before AssegnaTabella and AssegnaGara, which read GiornoAnno, Giorno,
// Mese and Anno.
void frmMain::Data() {
    conRapporto(QStringLiteral("Data"), [this] {
        lblData.setCaption(lineaData(DataCorrente));
        Giorno = static_cast<int16_t>(DataCorrente.day());
        Mese = static_cast<int16_t>(DataCorrente.month());
        Anno = static_cast<int16_t>(DataCorrente.year());
        GiornoAnno = static_cast<int16_t>(DataCorrente.dayOfYear());
        lblNumGiornoAnno.setCaption(QString::number(GiornoAnno));
        AzzeraLblTabella();
        if (!TabellaAttiva.isEmpty()) AssegnaTabella();
        AssegnaGara();
    });
}

// One day or one month back or forward, never out of the year shown nor out
// of the date bounds; the card is stored and shown again either way.
void frmMain::sposta(const QString& nome, int giorni, int mesi) {
    conRapporto(nome, [&] {
        AssegnaCampi();
        AzzeraCampi();
        // Qt's addMonths keeps the day inside the month reached: one month back from 31 March
        // gives the last day of February.
        const QDate candidata =
            mesi != 0 ? DataCorrente.addMonths(mesi) : DataCorrente.addDays(giorni);
        const bool indietro = giorni < 0 || mesi < 0;
        const bool fuoriLimiti = indietro ? candidata < DataMinima : candidata > DataMassima;
        // For example, on 1 January a day back, or anywhere in December a month forward, leaves
        // the date unchanged.
        const bool fuoriAnno = (giorni < 0 && Mese == 1 && Giorno == 1) ||
                               (giorni > 0 && Mese == 12 && Giorno == 31) ||
                               (mesi < 0 && Mese == 1) || (mesi > 0 && Mese == 12);
        if (!fuoriLimiti && !fuoriAnno) DataCorrente = candidata;
        // Data runs before VisualizzaGiorno, because the record that VisualizzaGiorno shows is
        // indexed by the GiornoAnno set here.
        Data();
        VisualizzaGiorno();
        DatiAnno();
    });
}

void frmMain::upGiorno_DownClick() {
    sposta(QStringLiteral("upGiorno"), -1, 0);
}
void frmMain::upGiorno_UpClick() {
    sposta(QStringLiteral("upGiorno"), 1, 0);
}
void frmMain::upMese_DownClick() {
    sposta(QStringLiteral("upMese"), 0, -1);
}
void frmMain::upMese_UpClick() {
    sposta(QStringLiteral("upMese"), 0, 1);
}

void frmMain::DatiAnno() {
    conRapporto(QStringLiteral("DatiAnno"), [this] {
        UltimoPeso = 0;
        KmPercorsi = 0;
        GiorniCorseAnno = 0;
        NumGare = 0;
        int32_t metri = 0;
        for (int d = 1; d <= GiornoAnno; ++d) {
            const RecordGiorno& g = Giorni[d];
            if (g.Peso > 0) UltimoPeso = g.Peso;
            if (g.Km > 0) KmPercorsi += g.Km;
            if (g.Metri > 0) metri += g.Metri;
            const QString tipo = Trim(g.Tipo);
            // A day of type Gara counts as a race, and any other non-blank type as a running day.
            if (StrCompText(tipo, QStringLiteral("Gara")) == 0)
                ++NumGare;
            else if (!tipo.isEmpty())
                ++GiorniCorseAnno;
        }
        // Metres are summed apart and added as whole km: 800 and 700 make 1500, which adds 1 km
        // and drops the 500.
        if (metri > 0) KmPercorsi += metri / 1000;
        lblNumKMPercorsi.setCaption(formatoMigliaia(KmPercorsi));
        lblNumGiorniCorseAnno.setCaption(QString::number(GiorniCorseAnno));
        lblNumGare.setCaption(QString::number(NumGare));
    });
}

void frmMain::lblData_Click() {
    conRapporto(QStringLiteral("lblData"), [this] {
        upGiorno.setVisible(true);
        upMese.setVisible(true);
        focusAllEditore(upGiorno);
    });
}
