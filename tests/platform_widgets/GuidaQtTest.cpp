/*
 * Tests GuidaQt.winHelp, which reads an HTML help file and shows it in a FinestraGuida. Chapters
 * come from h1 headings, topics from h2 headings with an id, and index keywords from their
 * data-chiavi lists. A fixture writes a small guide to a temporary folder, and each test then
 * opens it with a command and checks the tab, focus, contents tree, index filtering, link
 * following, and reuse of the window on a second call. Failures must return false, open no window
 * and show exactly one message through the fake services. A last test reads the installed guide
 * and checks that every topic is named, titled, keyed, linked and findable.
 */
#include "platform_widgets/GuidaQt.h"
#include "Finti.h"
#include "platform_widgets/FinestraGuida.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Two chapters hold three topics, at positions 0, 1 and 2 in file order; the tests expect 7 index
// rows from this guide.
const char* const kGuida = R"html(<html><head><title>Guida di prova</title></head><body>
<h1>Il diario</h1>
<h2 id="finestra" data-chiavi="finestra principale">La finestra principale</h2>
<p>Vedi anche <a href="#passo">il passo</a>.</p>
<h2 id="passo" data-chiavi="velocità; andatura">Tempo e andatura</h2>
<p>Il passo al chilometro.</p>
<h1>Tabelle</h1>
<h2 id="tabelle" data-chiavi="allenamento">Le tabelle</h2>
<p>Trentuno giorni.</p>
</body></html>
)html";

// Column 0 of each top-level index row, in display order.
QStringList righeIndice(const FinestraGuida& f) {
    QStringList righe;
    for (int i = 0; i < f.indice()->topLevelItemCount(); ++i)
        righe << f.indice()->topLevelItem(i)->text(0);
    return righe;
}

class GuidaSulloSchermo : public testing::Test {
protected:
    // Runs before each test so every test starts from this same file. The ASSERT stops the test if
    // the temporary folder could not be made.
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        percorso = cartella.filePath(QStringLiteral("Guida.hlp"));
        scriviByte(percorso, QByteArray(kGuida));
    }

    QTemporaryDir cartella;
    QString percorso;
    ServiziFinti servizi;
    // Declared last, so its window goes before the services and the folder are destroyed.
    GuidaQt guida;
};

struct CasoComando {
    int comando;
    int scheda;
    bool campoRicercaAttivo;
};

TEST_F(GuidaSulloSchermo, IDueComandiApronoSommarioORicerca) {
    const CasoComando casi[] = {{vb::HelpTab, 0, false}, {vb::HelpPartialKey, 1, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comando);
        // Closing first means each command opens its window from nothing.
        guida.chiudi();
        ASSERT_TRUE(guida.winHelp(percorso, c.comando, 0));
        FinestraGuida* f = guida.finestra();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->testAttribute(Qt::WA_QuitOnClose)); // help never keeps the program alive
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Guida di prova"));
        EXPECT_EQ(f->schede()->currentIndex(), c.scheda);
        EXPECT_EQ(f->focusWidget() == f->campoRicerca(), c.campoRicercaAttivo);
        EXPECT_TRUE(f->campoRicerca()->text().isEmpty());
        EXPECT_EQ(f->argomentoMostrato(), 0);
        EXPECT_TRUE(f->testo()->toPlainText().startsWith(QStringLiteral("La finestra principale")));
        EXPECT_EQ(righeIndice(*f).size(), 7);
        EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    }
}

// Long keywords and topic titles: both columns of the index show them whole.
TEST_F(GuidaSulloSchermo, LIndiceMostraParoleChiaveEArgomentiInteri) {
    // Replaces the guide with one topic whose keyword and title are both long.
    scriviByte(percorso, R"html(<html><head><title>Guida</title></head><body><h1>Il diario</h1>
<h2 id="a" data-chiavi="calcolare la media al chilometro">Tempo impiegato e media al chilometro</h2>
<p>Testo.</p></body></html>)html");
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpPartialKey, 0));
    QTreeWidget* indice = guida.finestra()->indice();
    // Lets pending layout work finish before column widths are measured.
    QApplication::processEvents();
    ASSERT_GT(indice->topLevelItemCount(), 0);
    for (int c = 0; c < 2; ++c) {
        int larghezza = 0;
        for (int i = 0; i < indice->topLevelItemCount(); ++i)
            larghezza =
                std::max(larghezza, indice->sizeHintForIndex(indice->model()->index(i, c)).width());
        // Each column must be at least as wide as its widest cell's size hint.
        EXPECT_GE(indice->header()->sectionSize(c), larghezza) << c;
    }
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(indice->horizontalScrollBar()->maximum(), 0);
    // The user may still drag the keyword column.
    EXPECT_EQ(indice->header()->sectionResizeMode(0), QHeaderView::Interactive);
}

TEST_F(GuidaSulloSchermo, IlSommarioRaggruppaGliArgomentiPerCapitolo) {
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpTab, 0));
    const QTreeWidget* sommario = guida.finestra()->sommario();
    ASSERT_EQ(sommario->topLevelItemCount(), 2);
    EXPECT_EQ(sommario->topLevelItem(0)->text(0), QStringLiteral("Il diario"));
    ASSERT_EQ(sommario->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(sommario->topLevelItem(0)->child(1)->text(0), QStringLiteral("Tempo e andatura"));
    EXPECT_EQ(sommario->topLevelItem(1)->child(0)->text(0), QStringLiteral("Le tabelle"));

    // Choosing a topic in the contents shows it; "Le tabelle" is the third topic, at position 2.
    guida.finestra()->sommario()->setCurrentItem(sommario->topLevelItem(1)->child(0));
    EXPECT_EQ(guida.finestra()->argomentoMostrato(), 2);
}

TEST_F(GuidaSulloSchermo, DigitareFiltraLIndiceEMostraIlPrimoArgomentoTrovato) {
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpPartialKey, 0));
    FinestraGuida* f = guida.finestra();

    // Matching ignores case: "VELO" finds "velocità", and the first match's topic is shown.
    QTest::keyClicks(f->campoRicerca(), QStringLiteral("VELO"));
    EXPECT_EQ(righeIndice(*f), QStringList{QString::fromUtf8("velocità")});
    EXPECT_EQ(f->argomentoMostrato(), 1);

    f->campoRicerca()->setText(QStringLiteral("all"));
    EXPECT_EQ(righeIndice(*f), QStringList{QStringLiteral("allenamento")});
    EXPECT_EQ(f->argomentoMostrato(), 2);
    EXPECT_EQ(f->sommario()->currentItem()->text(0), QStringLiteral("Le tabelle"));

    // With no match, the index is empty and the topic already shown stays.
    f->campoRicerca()->setText(QStringLiteral("maratona"));
    EXPECT_TRUE(righeIndice(*f).isEmpty());
    EXPECT_EQ(f->argomentoMostrato(), 2);

    // A new keyword search starts again from an empty keyword.
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpPartialKey, 0));
    EXPECT_TRUE(f->campoRicerca()->text().isEmpty());
    EXPECT_EQ(righeIndice(*f).size(), 7);
}

TEST_F(GuidaSulloSchermo, UnCollegamentoPortaAlSuoArgomentoEUnClicSullIndiceRiportaIndietro) {
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpPartialKey, 0));
    FinestraGuida* f = guida.finestra();
    QTest::keyClicks(f->campoRicerca(), QStringLiteral("velo"));
    ASSERT_EQ(f->indice()->topLevelItemCount(), 1);
    EXPECT_EQ(f->argomentoMostrato(), 1);

    // Emitting the signal directly follows the link. A fragment naming no topic, or a link that
    // also has a host, leaves topic 0 showing.
    emit f->testo()->anchorClicked(QUrl(QStringLiteral("#finestra")));
    EXPECT_EQ(f->argomentoMostrato(), 0);
    emit f->testo()->anchorClicked(QUrl(QStringLiteral("#inesistente")));
    emit f->testo()->anchorClicked(QUrl(QStringLiteral("https://esempio.it/#passo")));
    EXPECT_EQ(f->argomentoMostrato(), 0);

    // The row found is still the current one: a click on it shows its topic again.
    QTreeWidgetItem* trovata = f->indice()->topLevelItem(0);
    // Clicks the middle of the row inside the viewport, where the tree takes mouse input.
    QTest::mouseClick(f->indice()->viewport(), Qt::LeftButton, {},
                      f->indice()->visualItemRect(trovata).center());
    EXPECT_EQ(f->argomentoMostrato(), 1);
}

// The window is closed while topic 1 shows, then the file gets a fourth topic appended at the end,
// inside the Tabelle chapter.
TEST_F(GuidaSulloSchermo, UnaSecondaChiamataRileggeIlFileNellaStessaFinestra) {
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpTab, 0));
    FinestraGuida* prima = guida.finestra();
    prima->mostraArgomento(1);
    prima->close();

    QString nuova = QString::fromUtf8(kGuida);
    nuova.replace(QStringLiteral("</body>"),
                  QStringLiteral("<h2 id=\"gare\">Il calendario delle gare</h2></body>"));
    scriviByte(percorso, nuova.toUtf8());
    ASSERT_TRUE(guida.winHelp(percorso, vb::HelpPartialKey, 0));

    // The same window object comes back and is shown again. It holds the reread contents, keeps
    // its topic, and switches to the tab of the new command.
    EXPECT_EQ(guida.finestra(), prima);
    EXPECT_TRUE(prima->isVisible());
    EXPECT_EQ(prima->contenuto().argomenti.size(), 4u);
    EXPECT_EQ(prima->sommario()->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(prima->argomentoMostrato(), 1); // the topic shown stays
    EXPECT_EQ(prima->schede()->currentIndex(), 1);
}

struct CasoFileGuasto {
    const char* nome;
    const char* inizioMessaggio;
};

// Three files that cannot be shown: one missing, one a folder, and one whose bytes the reader
// refuses.
TEST_F(GuidaSulloSchermo, UnFileCheNonSiPuoMostrareFallisceEDiceIlPerche) {
    QDir().mkdir(cartella.filePath(QStringLiteral("Cartella.hlp")));
    scriviByte(cartella.filePath(QStringLiteral("Vecchia.hlp")), QByteArray("?_\x03\0LN", 6));
    const CasoFileGuasto casi[] = {
        {"Mancante.hlp", "Impossibile trovare il file della guida"},
        {"Cartella.hlp", "Impossibile leggere il file della guida"},
        {"Vecchia.hlp", "Il file "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        servizi.messaggi.mostrati.clear();
        const QString file = cartella.filePath(QString::fromUtf8(c.nome));
        EXPECT_FALSE(guida.winHelp(file, vb::HelpTab, 0));
        EXPECT_EQ(guida.finestra(), nullptr);
        ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
        const MessaggioMostrato& m = servizi.messaggi.mostrati[0];
        // Each message starts with its own reason, names the file in native form, uses the
        // exclamation style and has no title.
        EXPECT_TRUE(m.prompt.startsWith(QString::fromUtf8(c.inizioMessaggio)))
            << m.prompt.toStdString();
        EXPECT_TRUE(m.prompt.contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(m.stile, vb::Exclamation);
        EXPECT_TRUE(m.titolo.isEmpty());
    }
}

TEST_F(GuidaSulloSchermo, UnComandoSconosciutoNonApreNulla) {
    // A command value other than the two used above opens nothing and says nothing.
    EXPECT_FALSE(guida.winHelp(percorso, 1, 0));
    EXPECT_EQ(guida.finestra(), nullptr);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// The guide shipped with the program: every topic is reachable and findable.
TEST(GuidaInstallata, OgniArgomentoHaNomeTitoloEChiaviEOgniCollegamentoArriva) {
    // Resolved from this source file's folder, so the path does not depend on the working
    // directory.
    const QString file = QFileInfo(QStringLiteral(__FILE__))
                             .dir()
                             .filePath(QStringLiteral("../../install/Guida.hlp"));
    const LetturaGuida lettura = leggiGuida(file);
    ASSERT_EQ(lettura.esito, EsitoGuida::Letta) << file.toStdString();
    const ContenutoGuida& guida = lettura.contenuto;
    EXPECT_FALSE(guida.titolo.isEmpty());
    EXPECT_GE(guida.argomenti.size(), 10u);

    QStringList id;
    static const QRegularExpression collegamento(QStringLiteral("href=\"#([^\"]+)\""));
    for (const ArgomentoGuida& a : guida.argomenti) {
        SCOPED_TRACE(a.id.toStdString());
        // Ids must not take the "argomento-" form and must be unique, and each topic needs a
        // title, a chapter and at least two keywords.
        EXPECT_FALSE(a.id.startsWith(QStringLiteral("argomento-")));
        EXPECT_FALSE(id.contains(a.id));
        id << a.id;
        EXPECT_FALSE(a.titolo.isEmpty());
        EXPECT_FALSE(a.capitolo.isEmpty());
        EXPECT_GE(a.chiavi.size(), 2);
        // Every in-page href="#id" link must lead to an existing topic, which posizione reports as
        // 0 or more.
        for (auto it = collegamento.globalMatch(a.html); it.hasNext();)
            EXPECT_GE(guida.posizione(it.next().captured(1)), 0);
    }

    const auto indice = indiceGuida(guida);
    // Each of these words must find at least one index entry.
    for (const char* parola : {"scheda", "apri", "salva", "note", "andatura", "tabella", "gare",
                               "percorso", "statistiche", "ricerca", "grafico", "stampa"})
        EXPECT_FALSE(filtraIndice(indice, QString::fromUtf8(parola)).empty()) << parola;
}

} // namespace
