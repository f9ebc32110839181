#pragma once

#include "ProgrammaTemporaneo.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "data/TabellaPannello.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/TastiMouse.h"
#include "training/frmAllenamento.h"
#include "training/frmTabAllenamenti.h"

#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QTest>

// The main window started on 15 March 2026 and the table list opened from
// its menu, as the user opens it.
class TabelleAperte : public ProgrammaTemporaneo {
protected:
    frmMain* f = nullptr;

    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        f = &avvia();
    }
    void TearDown() override {
        Finestre::scarica<frmAllenamento>();
        Finestre::scarica<frmTabAllenamenti>();
        ProgrammaTemporaneo::TearDown();
    }

    frmTabAllenamenti& lista() {
        f->mnuAllenamenti.click();
        return *Finestre::trova<frmTabAllenamenti>();
    }
    static int indiceDi(frmTabAllenamenti& l, const QString& nome) {
        for (int i = 0; i < l.flbListaTabelle.ListCount(); ++i)
            if (l.flbListaTabelle.List(i) == nome) return i;
        return -1;
    }
    // "O K" on a listed table.
    frmAllenamento& apri(const QString& nome) {
        frmTabAllenamenti& l = lista();
        l.flbListaTabelle.clickSinistro(indiceDi(l, nome));
        l.cmdOK.Click();
        return *Finestre::trova<frmAllenamento>();
    }
    frmAllenamento& nuova() {
        lista().cmdNuovaTab.Click();
        return *Finestre::trova<frmAllenamento>();
    }
    // A table file in the data folder, its row r asking for r km.
    void scriviTabella(const QString& nome, const QDate& inizio) {
        Module1::InizializzaTabella();
        for (int r = 1; r <= 31; ++r)
            Module1::Tabella.Righe[r].Km = static_cast<int16_t>(r);
        Module1::Tabella.DataInizio = inizio;
        Module1::SalvaTabella(dati(nome));
    }
    void attiva(const QString& nome) {
        Module1::TabellaAttiva = dati(nome);
        Module1::SalvaNomeTabella();
        Module1::CaricaTabellaPannello();
    }

    // Types into a box as the user does: a click in it, then the keys.
    static void digita(TextBox& box, const QString& testo) {
        box.SetFocus();
        QTest::keyClicks(box.widget(), testo);
    }
    static void invio(TextBox& box) { QTest::keyClick(box.widget(), Qt::Key_Return); }
    static QColor sfondo(const Controllo& c) { return c.widget()->palette().color(QPalette::Base); }
    static QColor testo(const Controllo& c) { return c.widget()->palette().color(QPalette::Text); }
};
