#pragma once

#include "platform/FileSequenziale.h"

#include <QDate>
#include <QString>
#include <cstdint>

// The two walkers of a record's field list (the `campi` beside each record):
// a field's C++ type says how its value is stored, Integer, Long, String or Date.

// Each value goes into its field as soon as it is read, so a fault keeps what came before it.
class LetturaCampi {
public:
    explicit LetturaCampi(FileInput& in) : in_(in) {}
    void operator()(int16_t& valore) { valore = in_.leggiInteger(); }
    void operator()(int32_t& valore) { valore = in_.leggiLong(); }
    void operator()(QString& valore) { valore = in_.leggiStringa(); }
    void operator()(QDate& valore) { valore = in_.leggiData(); }

private:
    FileInput& in_;
};

class ScritturaCampi {
public:
    explicit ScritturaCampi(FileOutput& out) : out_(out) {}
    void operator()(const int16_t& valore) { out_.scriviInteger(valore); }
    void operator()(const int32_t& valore) { out_.scriviLong(valore); }
    void operator()(const QString& valore) { out_.scriviStringa(valore); }
    void operator()(const QDate& valore) { out_.scriviData(valore); }

private:
    FileOutput& out_;
};

template <class R> void leggiCampi(FileInput& in, R& record) {
    LetturaCampi lettura(in);
    campi(lettura, record);
}

template <class R> void scriviCampi(FileOutput& out, const R& record) {
    ScritturaCampi scrittura(out);
    campi(scrittura, record);
}
