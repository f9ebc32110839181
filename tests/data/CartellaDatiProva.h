#pragma once

#include "Finti.h"
#include "RigheFile.h"
#include "data/Module1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// How a damaged file is made from the lines of a good one; no value means
// that no file is written at all.
using FileGuasto = std::function<std::optional<QByteArray>(QList<QByteArray>)>;

// A damaged file: the data folder while it is read, how many of its values
// must be taken before the fault, and the report (empty: none).
struct CasoGuasto {
    const char* nome;
    QString cartella;
    FileGuasto contenuto;
    int valoriLetti;
    QString messaggio;
};

// Each test gets a data folder of its own as CartellaDati.
class CartellaDatiProva : public testing::Test {
protected:
    ServiziFinti servizi;
    QTemporaryDir base;
    QString dati;

    void SetUp() override {
        dati = base.filePath(QStringLiteral("Dati"));
        QDir().mkpath(dati);
        Module1::CartellaDati = dati;
    }
    void TearDown() override { Module1::CartellaDati.clear(); }

    QString inDati(const QString& nome) const { return dati + QLatin1Char('/') + nome; }

    // The lines `salva` writes as the file `nome` of the data folder, written
    // into a spare folder so that the real file stays as the test left it.
    QList<QByteArray> righeScritte(const std::function<bool()>& salva, const QString& nome) {
        const QString cartella = Module1::CartellaDati;
        Module1::CartellaDati = base.filePath(QStringLiteral("controllo"));
        QDir().mkpath(Module1::CartellaDati);
        EXPECT_TRUE(salva());
        const QByteArray scritto = leggiByte(Module1::CartellaDati + QLatin1Char('/') + nome);
        Module1::CartellaDati = cartella;
        return righeDi(scritto);
    }

    // Reads each damaged version of the file `nome` with `carica` over the data
    // `riempi(1)` puts in memory, the good file holding what `riempi(2)` puts
    // there: the values read before the fault come from the file, the rest stay.
    void leggiFileGuasti(std::initializer_list<CasoGuasto> casi, const QString& nome,
                         const std::function<void(int seme)>& riempi,
                         const std::function<void()>& carica, const std::function<bool()>& salva) {
        riempi(1);
        const QList<QByteArray> prima = righeScritte(salva, nome);
        riempi(2);
        const QList<QByteArray> nelFile = righeScritte(salva, nome);
        for (const CasoGuasto& caso : casi) {
            SCOPED_TRACE(caso.nome);
            servizi.messaggi.mostrati.clear();
            QFile::remove(inDati(nome));
            if (const auto contenuto = caso.contenuto(nelFile))
                scriviByte(inDati(nome), *contenuto);
            Module1::CartellaDati = caso.cartella;
            riempi(1);

            carica();

            EXPECT_EQ(servizi.messaggi.prompts(),
                      caso.messaggio.isEmpty() ? QStringList() : QStringList{caso.messaggio});
            if (!caso.messaggio.isEmpty()) {
                EXPECT_EQ(servizi.messaggi.mostrati.at(0).stile, vb::OKOnly);
            }
            Module1::CartellaDati = dati;
            EXPECT_EQ(righeScritte(salva, nome),
                      nelFile.mid(0, caso.valoriLetti) + prima.mid(caso.valoriLetti));
        }
    }
};

namespace guasto {

inline FileGuasto tronca(int righe) {
    return [righe](QList<QByteArray> r) { return std::optional(unisci(r.mid(0, righe))); };
}

inline FileGuasto sostituisci(int indice, QByteArray nuova) {
    return [indice, nuova](QList<QByteArray> r) {
        if (indice < r.size())
            r[indice] = nuova;
        else
            ADD_FAILURE() << "the file has no line " << indice;
        return std::optional(unisci(r));
    };
}

inline FileGuasto allunga(QList<QByteArray> inPiu) {
    return [inPiu](QList<QByteArray> r) { return std::optional(unisci(r + inPiu)); };
}

inline FileGuasto nessunFile() {
    return [](QList<QByteArray>) { return std::optional<QByteArray>(); };
}

} // namespace guasto
