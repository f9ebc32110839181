/*
 * Checks that a message box shown through messaggiQt() uses Italian button captions after
 * impostaItaliano() and returns the code of the button that was clicked, with one case per button
 * style. It also checks that a second impostaItaliano() call still succeeds and keeps the Italian
 * locale. Each case queues a zero-delay timer before the blocking mostra() call. The timer's
 * callback therefore runs inside the box's own event loop, where it reads the button texts and
 * clicks the one the case names.
 */
#include "platform_widgets/Italiano.h"
#include "NomeDelCaso.h"
#include "platform/MessageBox.h"
#include "platform_widgets/QtServizi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One button style: nome names the test instance through nomeDelCaso, stile is the vb style given
// to mostra(), and risposta is the code mostra() must return once premuto is clicked.
struct CasoPulsanti {
    const char* nome;
    int stile;
    QStringList pulsanti; // as the user reads them
    QString premuto;      // the one the user clicks
    int risposta;
};

class PulsantiItaliani : public testing::TestWithParam<CasoPulsanti> {};

// The texts of the buttons, without access-key marks, of the message box on screen.
QStringList testiPulsanti(const QMessageBox& box) {
    QStringList testi;
    for (const QAbstractButton* b : box.buttons())
        testi << b->text().remove(u'&');
    // Sorted so the comparison ignores the order in which the platform lays the buttons out; the
    // test sorts the expected list the same way.
    testi.sort();
    return testi;
}

TEST_P(PulsantiItaliani, IlMessaggioVeroParlaItalianoERispondeColPulsantePremuto) {
    ASSERT_TRUE(impostaItaliano())
        << "Qt's Italian translations (qt6-translations-l10n) are missing";
    const CasoPulsanti& caso = GetParam();
    QStringList letti;
    // The timer fires only after mostra() has entered its modal loop, so the box is the active
    // modal widget by then; if none is found, letti stays empty and the first expectation fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        letti = testiPulsanti(*box);
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(u'&') == caso.premuto) b->click();
    });
    const int risposta = messaggiQt().mostra(QStringLiteral(" PROVA "), caso.stile, {});

    QStringList attesi = caso.pulsanti;
    attesi.sort();
    EXPECT_EQ(letti, attesi);
    EXPECT_EQ(risposta, caso.risposta);
}

INSTANTIATE_TEST_SUITE_P(
    Stili, PulsantiItaliani,
    testing::Values(
        CasoPulsanti{"SoloOK", vb::OKOnly, {"OK"}, "OK", vb::OK},
        CasoPulsanti{
            "OKAnnulla", vb::OKCancel | vb::Information, {"OK", "Annulla"}, "Annulla", vb::Cancel},
        CasoPulsanti{"SiNoAnnulla",
                     vb::YesNoCancel | vb::Information,
                     {"Sì", "No", "Annulla"},
                     "No",
                     vb::No},
        CasoPulsanti{"SiNo", vb::YesNo | vb::Exclamation, {"Sì", "No"}, "Sì", vb::Yes}),
    nomeDelCaso);

// A repeated call must report success again and leave QLocale on Italian.
TEST(Italiano, UnaSecondaChiamataNonCambiaNulla) {
    ASSERT_TRUE(impostaItaliano());
    EXPECT_TRUE(impostaItaliano());
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
}

} // namespace
