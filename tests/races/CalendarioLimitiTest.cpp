#include "CalendarioAperto.h"

#include <QLineEdit>
#include <QToolButton>
#include <functional>

using namespace Module1;
using C = frmCalendario::Colonna;

namespace {

QString conBianchi(const char* testo, int spazi) {
    return QString::fromUtf8(testo) + QString(spazi, u' ');
}

const QString kSalvoIlCalendario = conBianchi(" SALVO IL CALENDARIO GARE ?", 14);
const QString kMax31Giorni = conBianchi("MAX 31 GIORNI", 17);

} // namespace

// A value beyond its box's limit never reaches Gare, nor the file, whichever
// way the page is left: the box keeps it, takes the focus and shows its message.
class LimitiCalendario : public CalendarioAperto {
protected:
    void SetUp() override {
        CalendarioAperto::SetUp();
        iscrivi(1, 10, 5, 2026, QStringLiteral("Campestre"));
        apri();
        gare = Gare;
        file = fileCalendario();
    }

    void nienteRegistrato() {
        EXPECT_TRUE(Gare == gare) << "Gare unchanged";
        EXPECT_EQ(fileCalendario(), file);
    }
    // The focus as the program and as the window know it.
    static bool fuocoIn(const TextBox& t) {
        return t.haFocus() && t.widget()->window()->focusWidget() == t.widget();
    }
    // The refused value is selected whole, so what is typed replaces it.
    static bool selezionatoPerIntero(const TextBox& t) {
        return static_cast<const QLineEdit*>(t.widget())->selectedText() == t.Text();
    }

    // The upper arrow of the page selector, clicked as the mouse clicks it.
    static void clicFrecciaSu(UpDown& selettore) {
        const auto frecce = selettore.widget()->findChildren<QToolButton*>();
        ASSERT_EQ(frecce.size(), 2);
        QTest::mouseClick(frecce[0], Qt::LeftButton);
    }

    decltype(Gare) gare;
    QByteArray file;
};

TEST_F(LimitiCalendario, IlSelettoreDiPaginaConTrentaDueNelGiornoLoRifiutaComeUnClic) {
    digita(c->txtGiornoGara(2), QStringLiteral("32"));
    servizi.messaggi.mostrati.clear();
    clicFrecciaSu(c->upPaginaGare);
    ASSERT_EQ(servizi.messaggi.prompts(), QStringList{kMax31Giorni});
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Exclamation);
    EXPECT_TRUE(fuocoIn(c->txtGiornoGara(2)));
    EXPECT_EQ(c->PaginaGare, 0);
    EXPECT_EQ(c->upPaginaGare.Value(), 0);
    EXPECT_EQ(c->txtGiornoGara(2).Text(), QStringLiteral("32"));
    nienteRegistrato();

    // The diary's own "Salva" writes Gare as it stands: without the day.
    f->mnuFileSave.Click();
    EXPECT_EQ(fileCalendario(), file);

    // Mended, the same click turns the page and stores the race.
    c->txtGiornoGara(2).setText(QStringLiteral("12"));
    c->txtMeseGara(2).setText(QStringLiteral("6"));
    c->txtAnnoGara(2).setText(QStringLiteral("2026"));
    servizi.messaggi.mostrati.clear();
    clicFrecciaSu(c->upPaginaGare);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join('|').toStdString();
    EXPECT_EQ(c->PaginaGare, 20);
    EXPECT_EQ(Gare[2].Giorno, 12);
}

// The closing question is never asked: "Sì" would write the value, "No" would
// leave it in Gare for the diary's "Salva".
TEST_F(LimitiCalendario, ChiudereConUnValoreOltreIlLimiteNonChiedeENonScrive) {
    const std::pair<const char*, std::function<bool()>> modi[] = {
        {"casella di chiusura", [this] { return c->close(); }},
        {"chiusura della finestra principale", [this] { return f->Unload(); }},
        {"chiusura della finestra principale col calendario ridotto a icona",
         [this] {
             c->showMinimized();
             return f->Unload();
         }},
        {"Apri del diario",
         [this] {
             f->mnuFileOpen.Click();
             return !Finestre::caricata<frmCalendario>();
         }},
    };
    for (const auto& [nome, chiudi] : modi) {
        SCOPED_TRACE(nome);
        digita(c->txtGare(3), QStringLiteral("Notturna"));
        digita(c->txtOre(3), QStringLiteral("25"));
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {vb::Yes};
        EXPECT_FALSE(chiudi());
        ASSERT_TRUE(Finestre::caricata<frmCalendario>());
        EXPECT_EQ(servizi.messaggi.prompts(), QStringList{conBianchi("MAX 24 ORE", 16)});
        EXPECT_TRUE(fuocoIn(c->txtOre(3)));
        EXPECT_TRUE(selezionatoPerIntero(c->txtOre(3)));
        EXPECT_FALSE(c->isMinimized());
        EXPECT_TRUE(servizi.dialoghi.richieste.empty());
        nienteRegistrato();
        c->txtOre(3).setText(QString());
        c->txtGare(3).setText(QString());
    }
}

// Each box with a limit, holding a value beyond it that no check saw (set by
// code, as a value read from the file is), on each way the page is stored;
// then every box at its limit, which is stored.
TEST_F(LimitiCalendario, OgniLimiteFermaOgniModoDiRegistrareLaPagina) {
    struct Limite {
        C colonna;
        const char* alLimite;
        const char* oltre;
        QString messaggio;
    };
    const Limite limiti[] = {
        {C::Giorno, "31", "32", kMax31Giorni},
        {C::Mese, "12", "13", conBianchi("MAX 12 MESI", 19)},
        {C::Anno, "2099", "2100", conBianchi("MAX ANNO 2099", 17)},
        {C::Partecipanti, "999999", "1000000", conBianchi("MAX 999.999", 19)},
        {C::Risultato, "999.999", "1000000", conBianchi("MAX 999.999", 19)},
        {C::Ore, "24", "25", conBianchi("MAX 24 ORE", 16)},
        {C::Minuti, "59", "60", conBianchi("MAX 59 MINUTI", 16)},
        {C::Secondi, "59", "60", conBianchi("MAX 59 SECONDI", 16)},
        {C::RisultatoCat, "999999", "1000000", conBianchi("MAX 999.999", 19)},
    };
    struct Modo {
        const char* nome;
        std::function<void(frmCalendario&)> registra;
        int risposta;
        QStringList domande; // asked before the refusal
    };
    const Modo modi[] = {
        {"pagina", [](frmCalendario& w) { w.upPaginaGare.clickSu(); }, vb::OK, {}},
        {"Salva", [](frmCalendario& w) { w.cmdSalva.Click(); }, vb::OK, {kSalvoIlCalendario}},
        {"Esci", [](frmCalendario& w) { w.cmdEsci.Click(); }, vb::Yes, {}},
    };
    for (const Modo& modo : modi) {
        for (const Limite& l : limiti) {
            TextBox& t = c->casella(l.colonna, 4);
            SCOPED_TRACE(std::string(modo.nome) + " " + t.Name().toStdString());
            c->txtGare(1).SetFocus();
            t.setText(QString::fromLatin1(l.oltre));
            servizi.messaggi.mostrati.clear();
            servizi.messaggi.risposte = {modo.risposta};
            modo.registra(*c);
            ASSERT_TRUE(Finestre::caricata<frmCalendario>());
            EXPECT_EQ(servizi.messaggi.prompts(), modo.domande + QStringList{l.messaggio});
            EXPECT_EQ(servizi.messaggi.ultimoStile(), vb::Exclamation);
            EXPECT_TRUE(fuocoIn(t));
            EXPECT_TRUE(selezionatoPerIntero(t));
            EXPECT_EQ(c->PaginaGare, 0);
            nienteRegistrato();
            t.setText(QString());
        }
    }

    for (const Limite& l : limiti)
        c->casella(l.colonna, 4).setText(QString::fromLatin1(l.alLimite));
    servizi.messaggi.mostrati.clear();
    c->upPaginaGare.clickSu();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join('|').toStdString();
    EXPECT_EQ(c->PaginaGare, 20);
    const GaraCalendario& g = Gare[4];
    EXPECT_EQ(QList<int>({g.Giorno, g.Mese, g.Anno, g.Ore, g.Minuti, g.Secondi}),
              QList<int>({31, 12, 2099, 24, 59, 59}));
    EXPECT_EQ(QList<int>({g.Partecipanti, g.Risultato, g.RisultatoCat}),
              QList<int>({999999, 999999, 999999}));
}
