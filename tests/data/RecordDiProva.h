#pragma once

#include "data/Giorni.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// Records for the tests of the diary: one filled with every field, and a
// readable description to compare records with a useful diff.

// A day with every field set to a value of its own, negative numbers and Long
// values beyond the Integer range included.
inline void riempiGiorno(RecordGiorno& r, int d) {
    const QString n = QString::number(d);
    r.Giorno = static_cast<int16_t>(d);
    r.Data = QDate(2024, 1, 1).addDays(d - 1);
    r.Percorso = QStringLiteral("Città alta ") + n;
    r.Lunghezza = QStringLiteral("Lungo");
    r.Km = static_cast<int16_t>(d % 43);
    r.Metri = static_cast<int16_t>(999 - d);
    r.Modo = QStringLiteral("Lento €");
    r.Fondo = QStringLiteral("Sterrato");
    r.Tipo = QStringLiteral(" Gara ");
    r.OraInizio = 7;
    r.MinutiInizio = 30;
    r.SecondiInizio = 5;
    r.OraFine = 8;
    r.MinutiFine = -1;
    r.SecondiFine = 59;
    r.TempoImpiegato = QStringLiteral("01:10:00");
    r.MediaKm = QStringLiteral("5' 10\"");
    for (int i = 0; i <= 100; ++i)
        r.ListaKm[i] = QStringLiteral("%1 - 05:0%2").arg(i).arg(d % 10);
    r.Stagione = QStringLiteral("Primavera");
    r.TempoAtm = QStringLiteral("Sereno");
    r.Temperatura = QStringLiteral("Mite");
    r.Corridori = d % 2 ? 2147483647 : -100000 - d;
    r.Peso = -32768;
    r.Ripetizioni = 32767;
    r.RipetizioniDistanza = 400;
    r.RipetizioniQuante = 1;
    r.RipetizioniTempi = 30;
    for (int i = 0; i <= 10; ++i)
        r.Note[i] = QStringLiteral("nota %1 del giorno %2 àèìòù").arg(i).arg(n);
}

inline void riempiAnno() {
    for (int d = 1; d <= 366; ++d)
        riempiGiorno(Module1::Giorni[d], d);
}

// The values of a record's field list, as texts gtest can show side by side.
template <class R> std::vector<std::string> valoriDi(const R& record) {
    std::vector<std::string> testi;
    const auto descrivi = [&testi](const auto& valore) {
        using T = std::decay_t<decltype(valore)>;
        if constexpr (std::is_same_v<T, QString>)
            testi.push_back(valore.toStdString());
        else if constexpr (std::is_same_v<T, QDate>)
            testi.push_back(valore.toString(Qt::ISODate).toStdString());
        else
            testi.push_back(std::to_string(valore));
    };
    campi(descrivi, record);
    return testi;
}

// Copies the first n values of a record's field list (in the file's order).
template <class R> void copiaValori(R& a, const R& da, int n) {
    std::vector<std::variant<int16_t, int32_t, QString, QDate>> valori;
    const auto raccogli = [&valori](const auto& valore) { valori.emplace_back(valore); };
    campi(raccogli, da);
    std::size_t i = 0;
    const auto copia = [&](auto& campo) {
        if (i < static_cast<std::size_t>(n))
            campo = std::get<std::decay_t<decltype(campo)>>(valori.at(i));
        ++i;
    };
    campi(copia, a);
}

// Every field of a day but Note(0), which belongs to nobody: the stored values,
// then the split line the file does not store.
inline std::vector<std::string> descrivi(const RecordGiorno& r) {
    std::vector<std::string> testi = valoriDi(r);
    testi.push_back(r.ListaKm[100].toStdString());
    return testi;
}
