/*
 * Opens the program's Qt open and save dialogs over a temporary folder holding one diary file, and
 * reads back what a user would see: the Italian button and label texts, the diary's row, and
 * whether its columns are wide enough. Each dialog is modal, so a zero-delay timer queued before
 * showing it runs inside the dialog's own event loop, inspects it through its child widgets and
 * rejects it. Rejecting makes the call return no file, which every case checks.
 */
#include "Finti.h"
#include "platform/DialogoFile.h"
#include "platform_widgets/Italiano.h"
#include "platform_widgets/QtServizi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// What the open or save dialog showed of a folder holding one diary.
struct DialogoVisto {
    // Texts have their ampersands removed so they compare with plain strings.
    QString accetta;
    QString annulla;
    QString cercaIn;
    QStringList riga; // the diary's row: name, size, type, date
    // These defaults mean that if the diary's row never shows up, the result reads as columns that
    // are not whole and a horizontal scroll bar.
    bool colonneIntere = false;
    bool scorrimentoOrizzontale = true;
};

QString senzaAcceleratori(QString testo) {
    return testo.remove(u'&');
}

// The file model reads the folder in the background: wait for the diary's row.
QModelIndex attendiRiga(const QTreeView& vista, const QString& nome) {
    QElapsedTimer tempo;
    tempo.start();
    // Polls for up to ten seconds, handling events between scans. A row counts only once its
    // column 3 is filled too, since the name and the details can arrive separately. On timeout it
    // returns an invalid index.
    while (tempo.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QAbstractItemModel* m = vista.model();
        for (int r = 0; r < m->rowCount(vista.rootIndex()); ++r) {
            const QModelIndex i = m->index(r, 0, vista.rootIndex());
            if (i.data().toString() == nome &&
                !m->index(r, 3, vista.rootIndex()).data().toString().isEmpty())
                return i;
        }
    }
    return {};
}

DialogoVisto guardaDialogo(QFileDialog& dialogo, const QString& nome) {
    DialogoVisto visto;
    const auto* pulsanti = dialogo.findChild<QDialogButtonBox*>();
    // A button with the accept role fills accetta; a button with any other role overwrites
    // annulla, so if there are several, the last one wins.
    for (const QAbstractButton* b : pulsanti->buttons()) {
        const auto ruolo = pulsanti->buttonRole(const_cast<QAbstractButton*>(b));
        (ruolo == QDialogButtonBox::AcceptRole ? visto.accetta : visto.annulla) =
            senzaAcceleratori(b->text());
    }
    if (const auto* etichetta = dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel")))
        visto.cercaIn = senzaAcceleratori(etichetta->text());
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QModelIndex diario = attendiRiga(*vista, nome);
    // Without the row, only the texts are returned, and the column checks then fail.
    if (!diario.isValid()) return visto;
    // One more round of events lets the view lay out its columns for the row just found.
    QApplication::processEvents();
    visto.colonneIntere = true;
    for (int c = 0; c < 4; ++c) {
        const QModelIndex cella = diario.siblingAtColumn(c);
        visto.riga << cella.data().toString();
        // Whole when the column is as wide as the diary's cell needs.
        if (vista->header()->sectionSize(c) < vista->sizeHintForIndex(cella).width())
            visto.colonneIntere = false;
    }
    visto.scorrimentoOrizzontale = vista->horizontalScrollBar()->maximum() > 0;
    return visto;
}

class DialogoFileQt : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(impostaItaliano());
        percorso_ = cartella_.filePath(nome_);
        // 233984 bytes is 228.5 KiB, which the Italian locale writes as "228,5 kB".
        scriviByte(percorso_, QByteArray(233984, 'x'));
        QFile file(percorso_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A fixed modification time gives the date column a known value to compare.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(10, 8)),
                                     QFileDevice::FileModificationTime));
    }

    DialogoVisto mostra(bool salva) {
        DialogoVisto visto;
        // Queued before the modal call, this runs once the dialog's loop has started; if no file
        // dialog is the active modal widget, it returns and leaves visto empty.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            visto = guardaDialogo(*dialogo, nome_);
            dialogo->reject();
        });
        RichiestaDialogo r;
        r.salva = salva;
        r.titolo = QStringLiteral("Apri");
        // The description's "*. vrl", with its blank, is what the dialog must turn into the single
        // pattern *.vrl.
        r.filtro = QStringLiteral("File Vorlen (*. vrl)|*.vrl|");
        r.cartellaIniziale = cartella_.path();
        EXPECT_EQ(dialogoFileQt().mostra(r), std::nullopt);
        return visto;
    }

    QTemporaryDir cartella_;
    const QString nome_ = QStringLiteral("diario-della-stagione-di-maratona-2026.vrl");
    QString percorso_;
};

TEST_F(DialogoFileQt, ApriParlaItalianoEMostraLeColonneIntere) {
    const DialogoVisto visto = mostra(false);
    EXPECT_EQ(visto.accetta, QStringLiteral("Apri"));
    EXPECT_EQ(visto.annulla, QStringLiteral("Annulla"));
    EXPECT_EQ(visto.cercaIn, QStringLiteral("Cerca in:"));
    ASSERT_EQ(visto.riga.size(), 4);
    EXPECT_EQ(visto.riga[0], nome_);
    EXPECT_EQ(visto.riga[1], QStringLiteral("228,5 kB"));
    EXPECT_EQ(visto.riga[3], QStringLiteral("14/12/2026 10:08"));
    EXPECT_TRUE(visto.colonneIntere);
    EXPECT_FALSE(visto.scorrimentoOrizzontale);
}

TEST_F(DialogoFileQt, SalvaParlaItaliano) {
    const DialogoVisto visto = mostra(true);
    EXPECT_EQ(visto.accetta, QStringLiteral("Salva"));
    EXPECT_EQ(visto.annulla, QStringLiteral("Annulla"));
    EXPECT_TRUE(visto.colonneIntere);
}

// A diary name typed without ".vrl" is the diary's: the dialog asks before
// replacing it, and "No" keeps the dialog open.
TEST_F(DialogoFileQt, SalvaChiedeDiSostituireIlDiarioNominatoSenzaEstensione) {
    QString domanda;
    // The name field gets the diary's name without its extension. A second timer is queued before
    // Save is clicked, so that it runs inside the message box's own loop, records the question and
    // answers No.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nome) return dialogo->reject();
        nome->setText(QFileInfo(nome_).completeBaseName());
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            domanda = box->text();
            box->button(QMessageBox::No)->click();
        });
        dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        // After No, the dialog is still open, so it is rejected here to end the modal call.
        if (dialogo->isVisible()) dialogo->reject();
    });
    RichiestaDialogo r;
    r.salva = true;
    r.titolo = QStringLiteral("Nuovo file");
    r.filtro = QStringLiteral("File Vorlen (*.vrl)|*.vrl|");
    r.cartellaIniziale = cartella_.path();
    r.flags = 14;
    EXPECT_EQ(dialogoFileQt().mostra(r), std::nullopt);
    EXPECT_TRUE(domanda.contains(nome_)) << domanda.toStdString();
}

} // namespace
