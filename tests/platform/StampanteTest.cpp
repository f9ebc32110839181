/*
 * Tests the printer object. It records every line, text, image and figure of a printout as items
 * on pages instead of drawing them, and hands the document to the fake print service on EndDoc.
 * Printer() returns one shared printer, so each test relies on EndDoc or KillDoc putting it back
 * to its starting settings. The helpers compare recorded items field by field and place a text at
 * a column and row before printing it.
 */
#include "platform/Stampante.h"
#include "Finti.h"
#include "platform/GestioneErrori.h"

#include <QPainter>
#include <QRectF>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Tipo = VoceStampa::Tipo;

// x2 and y2 are checked only for items that are not text. Text, size and bold are checked only for
// text.
struct VoceAttesa {
    Tipo tipo;
    double x, y, x2, y2;
    QString testo;
    double punti;
    bool grassetto;
};

// Items are compared in order. Text items must also use the given font name and have no italic,
// underline or strikeout.
void confronta(const PaginaStampa& pagina, const std::vector<VoceAttesa>& attese,
               const QString& carattere = QStringLiteral("Times New Roman")) {
    ASSERT_EQ(pagina.voci.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        const VoceStampa& v = pagina.voci[i];
        const VoceAttesa& a = attese[i];
        EXPECT_EQ(v.tipo, a.tipo);
        EXPECT_DOUBLE_EQ(v.x, a.x);
        EXPECT_DOUBLE_EQ(v.y, a.y);
        if (a.tipo != Tipo::Testo) {
            EXPECT_DOUBLE_EQ(v.x2, a.x2);
            EXPECT_DOUBLE_EQ(v.y2, a.y2);
            continue;
        }
        EXPECT_EQ(v.testo, a.testo);
        EXPECT_EQ(v.carattere.nome, carattere);
        EXPECT_DOUBLE_EQ(v.carattere.dimensione, a.punti);
        EXPECT_EQ(v.carattere.grassetto, a.grassetto);
        EXPECT_FALSE(v.carattere.corsivo || v.carattere.sottolineato || v.carattere.barrato);
    }
}

void scrivi(Stampante& p, double colonna, double riga, const QString& testo) {
    p.setCurrentX(colonna);
    p.setCurrentY(riga);
    p.Print(testo);
}

} // namespace

TEST(Stampante, IlDocumentoRegistraOgniVocePaginaPerPagina) {
    ServiziFinti servizi;
    Stampante& p = Printer();
    impostaStampaComune(vb::PRORPortrait);
    // A line of kind Riquadro is recorded as a rectangle from the first corner to the second.
    p.Line(3, 1, 94, 48, Stampante::TipoLinea::Riquadro);
    scrivi(p, 40, 2, QStringLiteral("15/03/2026"));
    p.setFontSize(11);
    scrivi(p, 4, 8, QStringLiteral("Km"));
    p.setFontBold(true);
    scrivi(p, 16, 8, QStringLiteral("10,500"));
    p.Line(1, 20, 85, 20);
    // Here a column is 8 pixels and a row 16. So 96 by 48 pixels span 12 columns and 3 rows, and
    // the image placed at 15, 3 has its far corner at 27, 6.
    QImage grafico(96, 48, QImage::Format_RGB32); // 1440 by 720 twips on the page
    grafico.fill(Qt::white);
    p.PaintPicture(grafico, 15, 3);
    // The page holds something already: the new orientation waits for the next one.
    p.setOrientation(vb::PRORLandscape);
    p.NewPage();
    p.setFontBold(false);
    scrivi(p, 2, 2, QStringLiteral("Km"));
    p.EndDoc();

    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    const DocumentoStampa& doc = servizi.stampante.stampati[0];
    EXPECT_EQ(doc.carta, vb::PRPSA4);
    EXPECT_EQ(doc.qualita, vb::PRPQHigh);
    ASSERT_EQ(doc.pagine.size(), 2u);
    EXPECT_EQ(doc.pagine[0].orientamento, vb::PRORPortrait);
    EXPECT_EQ(doc.pagine[1].orientamento, vb::PRORLandscape);
    // After impostaStampaComune, text starts in Times New Roman 12. setFontSize and setFontBold
    // apply to the texts after them and carry over to the new page until changed.
    confronta(doc.pagine[0],
              {
                  {Tipo::Rettangolo, 3, 1, 94, 48, {}, 0, false},
                  {Tipo::Testo, 40, 2, 0, 0, QStringLiteral("15/03/2026"), 12, false},
                  {Tipo::Testo, 4, 8, 0, 0, QStringLiteral("Km"), 11, false},
                  {Tipo::Testo, 16, 8, 0, 0, QStringLiteral("10,500"), 11, true},
                  {Tipo::Linea, 1, 20, 85, 20, {}, 0, false},
                  {Tipo::Immagine, 15, 3, 27, 6, {}, 0, false},
              });
    confronta(doc.pagine[1], {{Tipo::Testo, 2, 2, 0, 0, QStringLiteral("Km"), 11, false}});
    // The image keeps its pixel size and is not scaled to the recorded rectangle.
    EXPECT_EQ(doc.pagine[0].voci[5].immagine.size(), QSize(96, 48));
    // trovaTesto matches a whole text only, so a prefix of it finds nothing.
    ASSERT_NE(doc.pagine[0].trovaTesto(QStringLiteral("10,500")), nullptr);
    EXPECT_EQ(doc.pagine[0].trovaTesto(QStringLiteral("10,5")), nullptr);
}

TEST(Stampante, UnaFiguraStaAllaSuaMisuraEDisegnaNelRettangoloDato) {
    ServiziFinti servizi;
    QRectF ricevuto;
    // A Figura carries its own size and a drawing function. The printer calls the function only
    // when the item is drawn, with the rectangle it is given.
    Figura figura{QSizeF(760, 480), [&](QPainter&, const QRectF& r) { ricevuto = r; }};
    Printer().PaintPicture(figura, 15, 3);
    Printer().EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    confronta(servizi.stampante.stampati[0].pagine[0],
              {{Tipo::Figura, 15, 3, 15 + 760 / 8.0, 3 + 480 / 16.0, {}, 0, false}});
    const VoceStampa& voce = servizi.stampante.stampati[0].pagine[0].voci[0];
    QPainter p;
    voce.figura.disegna(p, QRectF(1, 2, 3, 4));
    EXPECT_EQ(ricevuto, QRectF(1, 2, 3, 4));
}

// The name travels with the document and is not left for the next printout,
// which may not set one.
TEST(Stampante, IlNomeDelDocumentoValeSoloPerQuelDocumento) {
    ServiziFinti servizi;
    // The second argument names the document. The next printout, which sets no name, gets the
    // default "stampa".
    impostaStampaComune(vb::PRORPortrait, QStringLiteral("giorno"));
    scrivi(Printer(), 4, 4, QStringLiteral("Km"));
    Printer().EndDoc();
    scrivi(Printer(), 4, 4, QStringLiteral("Km"));
    Printer().EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 2u);
    EXPECT_EQ(servizi.stampante.stampati[0].nome, QStringLiteral("giorno"));
    EXPECT_EQ(servizi.stampante.stampati[1].nome, QStringLiteral("stampa"));
}

TEST(Stampante, OrientamentoImpostatoPrimaDiStampareValeDallaPrimaPagina) {
    ServiziFinti servizi;
    impostaStampaComune(vb::PRORLandscape);
    // An orientation set before any item applies to the first page itself, unlike a change on a
    // page that already holds something.
    scrivi(Printer(), 124, 0, QStringLiteral("15/03/2026"));
    Printer().EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    ASSERT_EQ(servizi.stampante.stampati[0].pagine.size(), 1u);
    EXPECT_EQ(servizi.stampante.stampati[0].pagine[0].orientamento, vb::PRORLandscape);
}

TEST(Stampante, PrintPassaAllaRigaSeguenteELineaSulSecondoPunto) {
    ServiziFinti servizi;
    Stampante& p = Printer();
    scrivi(p, 30, 7, QStringLiteral("Totali"));
    // After Print the position moves to column 0 of the next row, here from row 7 to row 8.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 8);
    p.Print(QString()); // nothing on the paper, but the row is used
    EXPECT_EQ(p.CurrentY(), 9);
    p.Line(1, -1, 85, -1); // above the printable area: kept, the paper does not show it
    // Line leaves the current position at its second point.
    EXPECT_EQ(p.CurrentX(), 85);
    EXPECT_EQ(p.CurrentY(), -1);
    p.EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    confronta(servizi.stampante.stampati[0].pagine[0],
              {{Tipo::Testo, 30, 7, 0, 0, QStringLiteral("Totali"), 10, false},
               {Tipo::Linea, 1, -1, 85, -1, {}, 0, false}},
              QStringLiteral("Arial"));
}

TEST(Stampante, UnNumeroSiStampaConUnoSpazioDavantiSeNonNegativo) {
    ServiziFinti servizi;
    const struct {
        int numero;
        const char* testo;
    } casi[] = {{5, " 5"}, {0, " 0"}, {31, " 31"}, {-3, "-3"}, {32767, " 32767"}};
    for (const auto& c : casi)
        Printer().Print(c.numero);
    Printer().EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    const auto& voci = servizi.stampante.stampati[0].pagine[0].voci;
    ASSERT_EQ(voci.size(), std::size(casi));
    for (std::size_t i = 0; i < voci.size(); ++i)
        EXPECT_EQ(voci[i].testo, QString::fromLatin1(casi[i].testo));
}

TEST(Stampante, EndDocConsegnaUnaVoltaERiportaLaStampanteAlleImpostazioniIniziali) {
    ServiziFinti servizi;
    Stampante& p = Printer();
    impostaStampaComune(vb::PRORLandscape);
    p.setFontBold(true);
    scrivi(p, 10, 10, QStringLiteral("uno"));
    scrivi(p, 10, 11, QStringLiteral("due"));
    EXPECT_TRUE(p.documentoAperto());
    p.EndDoc();
    p.EndDoc(); // nothing left to send
    // The second EndDoc, with no document open, sends nothing: one opening and one printout are
    // counted.
    EXPECT_EQ(servizi.stampante.aperture, 1);
    EXPECT_EQ(servizi.stampante.stampati.size(), 1u);
    EXPECT_FALSE(p.documentoAperto());
    // EndDoc restores portrait, no bold and position 0, 0, whatever the document had set.
    EXPECT_EQ(p.Orientation(), vb::PRORPortrait);
    EXPECT_FALSE(p.FontBold());
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 0);

    // Settings alone start no document.
    impostaStampaComune(vb::PRORPortrait);
    p.EndDoc();
    EXPECT_EQ(servizi.stampante.aperture, 1);
    EXPECT_EQ(servizi.stampante.stampati.size(), 1u);
}

TEST(Stampante, KillDocNonConsegnaNullaELaStampaSeguenteRipartePulita) {
    ServiziFinti servizi;
    Stampante& p = Printer();
    scrivi(p, 1, 1, QStringLiteral("scartato"));
    p.NewPage();
    // KillDoc drops both pages without delivering them. The next text opens a new document with
    // the default Arial 10.
    p.KillDoc();
    EXPECT_TRUE(servizi.stampante.stampati.empty());
    scrivi(p, 2, 2, QStringLiteral("nuovo"));
    p.EndDoc();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    ASSERT_EQ(servizi.stampante.stampati[0].pagine.size(), 1u);
    confronta(servizi.stampante.stampati[0].pagine[0],
              {{Tipo::Testo, 2, 2, 0, 0, QStringLiteral("nuovo"), 10, false}},
              QStringLiteral("Arial"));
}

// A printout as the windows write it: the guard discards what an error left.
TEST(Stampante, UnErroreDellaStampanteInterrompeEScartaIlDocumento) {
    // Errors 482 and 57 are each tried both as a failure to open the document and as a failure to
    // print it.
    for (const int numero : {482, 57}) {
        for (const bool allApertura : {true, false}) {
            SCOPED_TRACE(numero);
            SCOPED_TRACE(allApertura);
            ServiziFinti servizi;
            (allApertura ? servizi.stampante.erroreApertura : servizi.stampante.erroreStampa) =
                numero;
            bool finito = false;
            const bool riuscita = conSegnalazione(QStringLiteral("STAMPA - ERRORE : "), [&] {
                // When the error leaves the body, the guard discards the open document and
                // restores the settings, as the checks after the call show. EndDoc is never
                // reached.
                GuardiaDocumento guardia;
                impostaStampaComune(vb::PRORLandscape);
                scrivi(Printer(), 1, 1, QStringLiteral("prima"));
                Printer().EndDoc();
                finito = true;
            });
            EXPECT_FALSE(riuscita);
            EXPECT_FALSE(finito);
            // The single message shown is the prefix, the error number, a space and the error's
            // description.
            EXPECT_EQ(servizi.messaggi.prompts(),
                      QStringList{QStringLiteral("STAMPA - ERRORE : ") + QString::number(numero) +
                                  u' ' + descrizioneErrore(numero)});
            EXPECT_FALSE(Printer().documentoAperto());
            EXPECT_EQ(Printer().Orientation(), vb::PRORPortrait);

            // With the faults cleared the printer works again, and the next document holds only
            // what was written after.
            servizi.stampante.erroreApertura = servizi.stampante.erroreStampa = 0;
            scrivi(Printer(), 3, 3, QStringLiteral("dopo"));
            Printer().EndDoc();
            ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
            confronta(servizi.stampante.stampati[0].pagine[0],
                      {{Tipo::Testo, 3, 3, 0, 0, QStringLiteral("dopo"), 10, false}},
                      QStringLiteral("Arial"));
        }
    }
}

TEST(Stampante, SenzaServizioDiStampaNonSiApreNessunDocumento) {
    // Without a ServiziFinti there is no print service. The first Print raises 482 and leaves no
    // document open.
    EXPECT_EQ(erroreDi([&] { Printer().Print(QStringLiteral("x")); }), 482);
    EXPECT_FALSE(Printer().documentoAperto());
}

TEST(Stampante, ImpostazioniNonValideSonoErrore380) {
    ServiziFinti servizi;
    Stampante& p = Printer();
    // Each setter refuses its value with error 380. The refused values are scale mode 1,
    // orientation 0 or 3, paper size 1, quality 0 or -5, a font name of spaces only, and a size of
    // 0 or below.
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"scala in twip", [&] { p.setScaleMode(1); }},
        {"orientamento 0", [&] { p.setOrientation(0); }},
        {"orientamento 3", [&] { p.setOrientation(3); }},
        {"carta Letter", [&] { p.setPaperSize(1); }},
        {"qualita 0", [&] { p.setPrintQuality(0); }},
        {"qualita -5", [&] { p.setPrintQuality(-5); }},
        {"carattere senza nome", [&] { p.setFontName(QStringLiteral(" ")); }},
        {"dimensione 0", [&] { p.setFontSize(0); }},
        {"dimensione negativa", [&] { p.setFontSize(-8); }},
    };
    for (const auto& [nome, imposta] : casi) {
        SCOPED_TRACE(nome);
        try {
            imposta();
            ADD_FAILURE();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 380);
        }
    }
    // After every refusal each setting still holds its earlier value.
    EXPECT_EQ(p.Orientation(), vb::PRORPortrait);
    EXPECT_EQ(p.PaperSize(), vb::PRPSA4);
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(p.FontSize(), 10);
}
