/*
 * Tests the help page reader and the help call. analizzaGuida splits an HTML page into topics, one
 * per h2 heading in the body, each with an id, a plain title, the chapter of the last h1, keys and
 * its own HTML. indiceGuida and filtraIndice turn the keys into a sorted, searchable index.
 * leggiGuida adds outcomes for paths that are missing, unreadable or without topics. WinHelp hands
 * each request to the help service, which the test replaces through ServiziFinti.
 */
#include "platform/Guida.h"
#include "Finti.h"
#include "platform/FileGuida.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One page covers each rule. Text before the first h2 belongs to no topic, and a commented-out h2
// or an h2 after the body is ignored. Tags and attributes may be upper case, attribute values may
// use either quote, and entities are decoded in titles.
const char* const kGuida = R"html(<!DOCTYPE html>
<html lang="it"><head><meta charset="utf-8"><title>Guida &amp; aiuto</title>
<style>h2 { color: navy; }</style></head>
<body>
<p>Premessa che non appartiene a nessun argomento.</p>
<h2 id="intro">Benvenuto</h2>
<p>Prima pagina.</p>
<!-- <h2 id="nascosto">Mai mostrato</h2> -->
<h1>La scheda del giorno</h1>
<H2 ID="passo" data-chiavi="Velocità media; andatura;; passo ">Tempo e <b>andatura</b></H2>
<p>Il passo al chilometro.</p>
<h2 data-chiavi='note'>Le note</h2>
<p>Otto righe.</p>
<h1>Tabelle</h1>
<h2 id="tab" data-chiavi="tabella">Tabelle &quot;allenamento&quot;</h2>
<p>Trentuno giorni.</p>
</body>
<h2 id="dopo">Dopo il corpo</h2>
</html>
)html";

struct ArgomentoAtteso {
    const char* id;
    const char* titolo;
    const char* capitolo;
    QStringList chiavi;
    const char* inizio;
    const char* fine;
};

TEST(FileGuida, TitoliCapitoliChiaviETestoDiOgniArgomento) {
    const ContenutoGuida guida = analizzaGuida(QString::fromUtf8(kGuida));
    EXPECT_EQ(guida.titolo, QStringLiteral("Guida & aiuto"));
    EXPECT_EQ(guida.stile, QStringLiteral("h2 { color: navy; }"));

    // The topic without an id gets "argomento-3" from its place among the topics, counting from 1.
    // Keys start with the title, followed by data-chiavi split at ';', trimmed, with empty parts
    // dropped.
    const ArgomentoAtteso attesi[] = {
        {"intro", "Benvenuto", "", {"Benvenuto"}, "<h2 id=\"intro\">", "<p>Prima pagina.</p>"},
        {"passo",
         "Tempo e andatura",
         "La scheda del giorno",
         {"Tempo e andatura", QString::fromUtf8("Velocità media"), "andatura", "passo"},
         "<H2 ID=\"passo\"",
         "<p>Il passo al chilometro.</p>"},
        {"argomento-3",
         "Le note",
         "La scheda del giorno",
         {"Le note", "note"},
         "<h2 data-chiavi",
         "<p>Otto righe.</p>"},
        {"tab",
         "Tabelle \"allenamento\"",
         "Tabelle",
         {"Tabelle \"allenamento\"", "tabella"},
         "<h2 id=\"tab\"",
         "<p>Trentuno giorni.</p>"},
    };
    // The count is checked first, so the indices below stay valid.
    ASSERT_EQ(guida.argomenti.size(), std::size(attesi));
    for (size_t i = 0; i < std::size(attesi); ++i) {
        SCOPED_TRACE(attesi[i].id);
        const ArgomentoGuida& a = guida.argomenti[i];
        EXPECT_EQ(a.id, QString::fromUtf8(attesi[i].id));
        EXPECT_EQ(a.titolo, QString::fromUtf8(attesi[i].titolo));
        EXPECT_EQ(a.capitolo, QString::fromUtf8(attesi[i].capitolo));
        EXPECT_EQ(a.chiavi, attesi[i].chiavi);
        // Each topic's HTML starts at its heading and ends with its last paragraph, so the
        // comment, the next h1 and closing tags are not at its end.
        EXPECT_TRUE(a.html.startsWith(QString::fromUtf8(attesi[i].inizio))) << a.html.toStdString();
        EXPECT_TRUE(a.html.endsWith(QString::fromUtf8(attesi[i].fine))) << a.html.toStdString();
    }
    // posizione counts from 0 and gives -1 for an id that is not a topic.
    EXPECT_EQ(guida.posizione(QStringLiteral("tab")), 3);
    EXPECT_EQ(guida.posizione(QStringLiteral("nascosto")), -1);
    EXPECT_EQ(guida.posizione(QStringLiteral("dopo")), -1);
}

TEST(FileGuida, UnaPaginaSenzaTitoliNonHaArgomenti) {
    // Without an h2 there are no topics, even with an h1 or an empty page.
    EXPECT_TRUE(analizzaGuida(QStringLiteral("<html><body><p>Solo testo</p></body></html>"))
                    .argomenti.empty());
    EXPECT_TRUE(
        analizzaGuida(QStringLiteral("<h1>Capitolo senza argomenti</h1>")).argomenti.empty());
    EXPECT_TRUE(analizzaGuida({}).argomenti.empty());
}

struct CasoChiave {
    const char* chiave;
    const char* testo;
    bool trovata;
};

TEST(FileGuida, UnaParolaDellaChiaveIniziaColTestoDigitato) {
    // A key matches when the typed text begins a word of the key, ignoring case and accents.
    // Blanks are trimmed and runs of them collapsed first. A slash also starts a word. Blank text
    // matches every key, and an empty key matches nothing.
    const CasoChiave casi[] = {
        {"Velocità media", "velo", true},
        {"Velocità media", "VELOCITA", true},
        {"Velocità media", "media", true},
        {"Velocità media", "edia", false},
        {"Velocità media", "velocità m", true},
        {"Scheda del giorno", "  scheda  del ", true},
        {"Tempo/km", "km", true},
        {"passo", "passi", false},
        {"andatura", "", true},
        {"andatura", "   ", true},
        {"", "a", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(chiaveCorrisponde(QString::fromUtf8(c.chiave), QString::fromUtf8(c.testo)),
                  c.trovata)
            << c.chiave << " / " << c.testo;
}

TEST(FileGuida, IndiceInOrdineAlfabeticoEFiltratoDalTesto) {
    const ContenutoGuida guida = analizzaGuida(QString::fromUtf8(kGuida));
    // One entry per key across all topics, sorted without regard to case, so "andatura" comes
    // before "Benvenuto".
    const auto indice = indiceGuida(guida);
    QStringList chiavi;
    for (const auto& v : indice)
        chiavi << v.chiave;
    EXPECT_EQ(chiavi, (QStringList{"andatura", "Benvenuto", "Le note", "note", "passo", "tabella",
                                   "Tabelle \"allenamento\"", "Tempo e andatura",
                                   QString::fromUtf8("Velocità media")}));

    struct Ricerca {
        const char* testo;
        std::vector<int> argomenti;
    };
    // Each matching key yields its topic's index, so two keys of one topic list it twice. "and"
    // hits both "andatura" and "Tempo e andatura" of topic 1, and "velocita" finds the accented
    // key.
    const Ricerca ricerche[] = {
        {"and", {1, 1}}, {"note", {2, 2}}, {"tab", {3, 3}}, {"velocita", {1}}, {"corsa", {}}};
    for (const auto& r : ricerche) {
        std::vector<int> trovati;
        for (const auto& v : filtraIndice(indice, QString::fromUtf8(r.testo)))
            trovati.push_back(v.argomento);
        EXPECT_EQ(trovati, r.argomenti) << r.testo;
    }
    // Empty text keeps every entry.
    EXPECT_EQ(filtraIndice(indice, {}).size(), indice.size());
}

TEST(FileGuida, FileMancanteIlleggibileOSenzaArgomenti) {
    QTemporaryDir cartella;
    const QString buona = cartella.filePath(QStringLiteral("Guida.hlp"));
    const QString vuota = cartella.filePath(QStringLiteral("Vuota.hlp"));
    const QString sottocartella = cartella.filePath(QStringLiteral("Cartella.hlp"));
    scriviByte(buona, QByteArray(kGuida));
    // 20 bytes, a NUL among them, that hold no page.
    scriviByte(vuota, QByteArray("\x3f\x5f\x03\x00 non una pagina", 20));
    QDir().mkdir(sottocartella);

    struct Caso {
        QString percorso;
        EsitoGuida esito;
        size_t argomenti;
    };
    const Caso casi[] = {
        {buona, EsitoGuida::Letta, 4},
        {QString(buona).replace(u'/', u'\\'), EsitoGuida::Letta, 4},
        {cartella.filePath(QStringLiteral("Altra.hlp")), EsitoGuida::Mancante, 0},
        {sottocartella, EsitoGuida::Illeggibile, 0},
        {vuota, EsitoGuida::SenzaArgomenti, 0},
    };
    for (const auto& c : casi) {
        const LetturaGuida lettura = leggiGuida(c.percorso);
        EXPECT_EQ(lettura.esito, c.esito) << c.percorso.toStdString();
        EXPECT_EQ(lettura.contenuto.argomenti.size(), c.argomenti) << c.percorso.toStdString();
        if (c.esito != EsitoGuida::Letta) {
            // Each failure message names the path with native separators.
            EXPECT_TRUE(
                messaggioGuida(c.esito, c.percorso).contains(QDir::toNativeSeparators(c.percorso)));
        }
    }
}

TEST(Guida, LaChiamataPassaAlMotoreDellaGuida) {
    {
        ServiziFinti servizi;
        servizi.guida.riuscita = false;
        // A failed call returns false rather than throwing.
        EXPECT_FALSE(WinHelp(QStringLiteral("/p/Guida.hlp"), vb::HelpPartialKey));
        // An error set on the service comes out of WinHelp as an exception.
        servizi.guida.errore = RuntimeError(Err::FileNonTrovato);
        EXPECT_THROW(WinHelp(QStringLiteral("/p/Guida.hlp"), vb::HelpTab), RuntimeError);
        ASSERT_EQ(servizi.guida.chiamate.size(), 2u);
        EXPECT_EQ(servizi.guida.chiamate[0].fileGuida, QStringLiteral("/p/Guida.hlp"));
        // HelpPartialKey reaches the service as command 261 with data 0, and HelpTab as 15.
        EXPECT_EQ(servizi.guida.chiamate[0].comando, 261);
        EXPECT_EQ(servizi.guida.chiamate[0].dati, 0u);
        EXPECT_EQ(servizi.guida.chiamate[1].comando, 15);
    }
    // Without a screen there is no help to show.
    EXPECT_FALSE(WinHelp(QStringLiteral("/p/Guida.hlp"), vb::HelpTab));
}

} // namespace
