/*
 * Checks how the card works out the elapsed time and the pace per kilometre when a time or
 * distance editor is closed. chiudiOraFine sets the distance and both times, then puts sentinel
 * captions into the two result labels and the record, clears the message list, and opens and
 * closes the end-time editor with two clicks. Each case then reads the labels, the messages and
 * the record: a sentinel still in place means that field was left untouched. The last test calls
 * ControlloTempiKm directly, to see which computation the state selects.
 */
#include "CasiPasso.h"
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform/VbRuntime.h"

using namespace Module1;

namespace {

// Neither sentinel is a time the code can produce, so seeing one afterwards proves the label or
// field was not written.
const QString kPrima = QStringLiteral("9:99:99"); // captions before the editor closes
const QString kMediaPrima = QStringLiteral("9:99");
// The prompts carry trailing spaces, nine or eight depending on the case, and they are compared
// exactly.
const QString kMinore = QStringLiteral("L'ORA FINE E' MINORE DELL'ORA INIZIO");

// One run given as start, end and distance, with the captions and the single prompt expected
// afterwards; an empty message means no prompt at all.
struct CasoTempi {
    const char* nome;
    const char* inizio;
    const char* fine;
    int km, metri;
    QString tempo; // elapsed time shown afterwards
    QString media; // pace shown afterwards
    QString messaggio;
};

} // namespace

class TempiMedia : public SchedaAperta {
protected:
    // Puts the run on the card, with sentinels on the two result labels and
    // in the record, and closes the end-time editor as the user does.
    void chiudiOraFine(const CasoTempi& c) {
        chiudiOraFine(c.km, c.metri, QString::fromLatin1(c.inizio), QString::fromLatin1(c.fine));
    }
    void chiudiOraFine(int km, int metri, const QString& inizio, const QString& fine) {
        f->ImpostaDistanza(km, metri);
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, inizio);
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, fine);
        f->lblOutTempoImpiegato.setCaption(kPrima);
        f->lblOutMediaKM.setCaption(kMediaPrima);
        // The record is given sentinels too, so SenzaDistanzaOOraFineIlRecordPerdeTempoEMedia can
        // tell whether closing the editor wrote to it.
        Giorni[GiornoAnno].TempoImpiegato = kPrima;
        Giorni[GiornoAnno].MediaKm = kMediaPrima;
        // Cleared so that only the prompts raised by this close are counted.
        servizi.messaggi.mostrati.clear();
        // The first click opens the end-time editor and the second closes it; the case loop checks
        // that upOraFine is hidden afterwards.
        f->lblImmisOraFine.Click();
        f->lblImmisOraFine.Click();
    }
};

TEST_F(TempiMedia, TempoEMediaAllaChiusuraDellOraFine) {
    const QString nessuno;
    // The pace is truncated to whole seconds. Marathon: 10800 s / 42.195 km ≈ 255.96 s, shown as
    // 4:15. Half: 6300 / 21.097 ≈ 298.6 s, shown as 4:58. A pace of 3659 s per km is shown as
    // 60:59, while 3660 s is refused with "OLTRE 60 MINUTI". When the end time is earlier than the
    // start, including past midnight, both labels keep their sentinels.
    const CasoTempi casi[] = {
        {"10 km in 50 minuti", "9:00:00", "9:50:00", 10, 0, "0:50:00", "5:00", nessuno},
        {"maratona", "8:00:00", "11:00:00", 42, 195, "3:00:00", "4:15", nessuno},
        {"mezza", "7:00:00", "8:45:00", 21, 97, "1:45:00", "4:58", nessuno},
        {"60 minuti e 59", "6:00:00", "7:00:59", 1, 0, "1:00:59", "60:59", nessuno},
        {"prestito da secondi e minuti", "10:59:50", "11:00:10", 5, 0, "0:00:20", "0:04", nessuno},
        {"minuti uguali dopo il prestito", "10:30:40", "11:30:20", 5, 0, "0:59:40", "11:56",
         nessuno},
        {"fino a mezzanotte", "23:00:00", "24:00:00", 10, 0, "1:00:00", "6:00", nessuno},
        {"partenza a mezzanotte", "0:00:00", "0:40:00", 8, 0, "0:40:00", "5:00", nessuno},
        {"senza distanza solo il tempo", "9:00:00", "9:45:10", 0, 0, "0:45:10", "0:00", nessuno},
        {"senza ora fine", "9:00:00", "0:00:00", 10, 0, "0:00:00", "0:00", nessuno},
        {"oltre la mezzanotte", "23:30:00", "0:30:00", 10, 0, kPrima, kMediaPrima,
         kMinore + QString(9, u' ')},
        {"ora fine minore", "10:00:00", "9:59:59", 10, 0, kPrima, kMediaPrima,
         kMinore + QString(9, u' ')},
        {"minuti fine minori", "10:20:00", "10:19:59", 10, 0, kPrima, kMediaPrima,
         kMinore + QString(9, u' ')},
        {"secondi fine minori", "10:20:30", "10:20:10", 10, 0, kPrima, kMediaPrima,
         kMinore + QString(8, u' ')},
        {"ora fine uguale", "10:20:30", "10:20:30", 10, 0, kPrima, kMediaPrima,
         QStringLiteral("L'ORA FINE E' UGUALE ALL'ORA INIZIO") + QString(8, u' ')},
        {"minore senza distanza", "10:00:00", "9:00:00", 0, 0, "0:00:00", "0:00",
         kMinore + QString(9, u' ')},
        // A pace that cannot be shown leaves none at all.
        {"oltre 60 minuti", "6:00:00", "7:01:00", 1, 0, "1:01:00", "0:00",
         QStringLiteral("OLTRE 60 MINUTI") + QString(17, u' ')},
        {"minuti oltre l'intero", "0:00:00", "23:59:59", 0, 1, "23:59:59", "0:00",
         QStringLiteral("MediaKm - ERRORE : 6 Overflow")},
    };
    // The cases share one card, and each one sets every input again before closing the editor.
    for (const CasoTempi& c : casi) {
        SCOPED_TRACE(c.nome);
        chiudiOraFine(c);
        EXPECT_EQ(f->lblOutTempoImpiegato.Caption(), c.tempo);
        EXPECT_EQ(f->lblOutMediaKM.Caption(), c.media);
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(servizi.messaggi.mostrati.empty());
        } else {
            // ASSERT stops the loop, so the index into mostrati below always has an entry.
            ASSERT_EQ(servizi.messaggi.prompts(), QStringList{c.messaggio});
            const bool errore = c.messaggio.contains(QStringLiteral("ERRORE"));
            // Error prompts use style 0; warnings about the times use the exclamation style.
            EXPECT_EQ(servizi.messaggi.mostrati[0].stile, errore ? 0 : vb::Exclamation);
        }
        EXPECT_FALSE(f->upOraFine.Visible());
    }
}

// Run from midnight, so that the end time is the elapsed time.
TEST_F(TempiMedia, IlPassoEsattoAlSecondo) {
    // Starting at 0:00:00 makes the end time equal to the duration, so the expected pace follows
    // directly from each case.
    for (const CasoPasso& c : kCasiPasso) {
        SCOPED_TRACE(c.nome);
        const QString durata =
            QString::number(c.ore) + u':' + Format00(c.minuti) + u':' + Format00(c.secondi);
        chiudiOraFine(c.km, c.metri, QStringLiteral("0:00:00"), durata);
        EXPECT_EQ(f->lblOutTempoImpiegato.Caption(), durata);
        // A null pace marks a case where the pace goes past 60 minutes: the label shows 0:00 and
        // the warning is raised.
        if (c.passo) {
            EXPECT_EQ(f->lblOutMediaKM.Caption(), QString::fromLatin1(c.passo));
            EXPECT_TRUE(servizi.messaggi.mostrati.empty());
        } else {
            EXPECT_EQ(f->lblOutMediaKM.Caption(), QStringLiteral("0:00"));
            EXPECT_EQ(servizi.messaggi.prompts(),
                      QStringList{QStringLiteral("OLTRE 60 MINUTI") + QString(17, u' ')});
        }
    }
}

TEST_F(TempiMedia, SenzaDistanzaOOraFineIlRecordPerdeTempoEMedia) {
    // With no end time, closing the editor empties both time and pace in the record.
    chiudiOraFine({"", "9:00:00", "0:00:00", 10, 0, {}, {}, {}});
    EXPECT_EQ(Giorni[GiornoAnno].TempoImpiegato, QString());
    EXPECT_EQ(Giorni[GiornoAnno].MediaKm, QString());
    chiudiOraFine({"", "9:00:00", "9:30:00", 10, 0, {}, {}, {}});
    EXPECT_EQ(Giorni[GiornoAnno].TempoImpiegato, kPrima); // written only by AssegnaCampi
}

// Each label opens a different editor, and the result depends on the state. Without a distance,
// the distance editor resets both labels to zero, while the start and end editors still compute
// the time.
TEST_F(TempiMedia, OgniEditoreCalcolaSecondoLoStato) {
    struct Caso {
        const char* nome;
        Label& etichetta;
        int km;
        QString tempo, media;
    };
    const Caso casi[] = {
        {"distanza con ore", f->lblImmisMetri, 10, "0:50:00", "5:00"},
        {"distanza senza: nulla", f->lblImmisMetri, 0, "0:00:00", "0:00"},
        {"inizio con distanza", f->lblImmisOraInizio, 10, "0:50:00", "5:00"},
        {"inizio senza distanza", f->lblImmisOraInizio, 0, "0:50:00", "0:00"},
        {"fine senza distanza", f->lblImmisOraFine, 0, "0:50:00", "0:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f->ImpostaDistanza(c.km, 0);
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, "9:00:00");
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, "9:50:00");
        f->lblOutTempoImpiegato.setCaption(kPrima);
        f->lblOutMediaKM.setCaption(kMediaPrima);
        c.etichetta.Click();
        c.etichetta.Click();
        EXPECT_EQ(f->lblOutTempoImpiegato.Caption(), c.tempo);
        EXPECT_EQ(f->lblOutMediaKM.Caption(), c.media);
        // Checked after each editor closes: lblKm's mouse pointer must be 0.
        EXPECT_EQ(f->lblKm.MousePointer(), 0);
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(TempiMedia, LoStatoDiceCosaCalcolare) {
    struct Caso {
        int km, metro;
        const char* fine;
        int16_t stato;
    };
    // State 1 needs a distance, even 1 metre, and an end time. State 2 is an end time with no
    // distance. State 0 is no end time, with or without a distance.
    const Caso casi[] = {{10, 0, "9:00:00", 1},
                         {0, 1, "0:00:01", 1},
                         {0, 0, "0:01:00", 2},
                         {10, 0, "0:00:00", 0},
                         {0, 0, "0:00:00", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fine);
        f->ImpostaDistanza(c.km, c.metro);
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, "0:00:00");
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, QString::fromLatin1(c.fine));
        EXPECT_EQ(f->ControlloTempiKm(), c.stato);
    }
}
