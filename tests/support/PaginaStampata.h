#pragma once

#include "Finti.h"
#include "platform/PaginaStampa.h"

#include <gtest/gtest.h>

// The one document a printout handed to the fake printer; a failure, and an
// empty document, when it handed over none or more than one.
inline const DocumentoStampa& documentoStampato(const StampanteFinta& stampante) {
    static const DocumentoStampa nessuno;
    EXPECT_EQ(stampante.stampati.size(), 1u);
    return stampante.stampati.empty() ? nessuno : stampante.stampati.back();
}

// The one page of that document; a failure, and an empty page, otherwise.
inline const PaginaStampa& paginaStampata(const StampanteFinta& stampante) {
    static const PaginaStampa vuota;
    const DocumentoStampa& documento = documentoStampato(stampante);
    EXPECT_EQ(documento.pagine.size(), 1u);
    return documento.pagine.empty() ? vuota : documento.pagine.front();
}
