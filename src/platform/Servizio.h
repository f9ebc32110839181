#pragma once

// Holds the one implementation of an external service (message boxes, dialogs,
// clock...) that the program uses; tests install a recording fake instead.
template <typename Interfaccia> class Servizio {
public:
    static Interfaccia& attuale() { return *corrente(); }
    // Returns the previous implementation so a test can put it back.
    static Interfaccia* installa(Interfaccia* nuovo) {
        Interfaccia* vecchio = corrente();
        corrente() = nuovo ? nuovo : predefinito();
        return vecchio;
    }

private:
    static Interfaccia* predefinito();
    static Interfaccia*& corrente() {
        static Interfaccia* p = predefinito();
        return p;
    }
};
