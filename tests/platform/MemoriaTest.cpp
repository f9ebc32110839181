#include "platform/Memoria.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A fresh block of private memory: no page of it is mapped until used.
class BloccoNuovo : public testing::Test {
protected:
    const size_t pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t pagine = 64;
    char* blocco = static_cast<char*>(
        mmap(nullptr, pagine* pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));

    ~BloccoNuovo() override { munmap(blocco, pagine * pagina); }

    std::vector<bool> mappate() const {
        std::vector<unsigned char> stato(pagine);
        if (mincore(blocco, pagine * pagina, stato.data()) != 0) return {};
        std::vector<bool> esito;
        for (unsigned char s : stato)
            esito.push_back(s & 1);
        return esito;
    }
};

TEST_F(BloccoNuovo, OgniPaginaDelBloccoEMappataEIlContenutoResta) {
    ASSERT_NE(blocco, MAP_FAILED);
    // The block starts and ends inside a page, as an array in the middle of the data does.
    char* inizio = blocco + pagina + 100;
    const size_t byte = 20 * pagina;
    std::strcpy(inizio, "Giro del lago");
    const bool mappato = mappaPerScrivere(inizio, byte);
    const std::vector<bool> stato = mappate();
    ASSERT_EQ(stato.size(), pagine);
    for (size_t p = 1; p <= 21; ++p)
        EXPECT_EQ(stato[p], mappato) << "page " << p;
    EXPECT_FALSE(stato[0]);
    EXPECT_FALSE(stato[30]);
    EXPECT_STREQ(inizio, "Giro del lago");
    EXPECT_EQ(inizio[byte - 1], 0);
}

TEST_F(BloccoNuovo, UnBloccoVuotoNonMappaNulla) {
    ASSERT_NE(blocco, MAP_FAILED);
    EXPECT_TRUE(mappaPerScrivere(blocco + pagina, 0));
    EXPECT_EQ(mappate(), std::vector<bool>(pagine, false));
}

} // namespace
