/*
 * Checks corrispondeModello: * matches any run of characters, even none, and ? matches exactly
 * one; every other character, brackets included, matches only itself.
 */
#include "uninstaller/Modello.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// "abcabd" against "*abd" needs * to take "abc" and not stop at the first "ab", so the match must
// try later positions; a trailing ? needs one more character, so "uninstall.log?" fails.
TEST(CorrispondeModello, AsteriscoEPuntoInterrogativo) {
    const struct {
        const char* nome;
        const char* modello;
        bool corrisponde;
    } casi[] = {
        {"uninstall.log", "uninstall.log", true},
        {"uninstall.log", "uninstall.lo", false},
        {"uninstall.log", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"uninstall.log", "*.log", true},
        {"uninstall.log", "*.txt", false},
        {"uninstall.log", "un?nstall.l?g", true},
        {"uninstall.log", "uninstall.log?", false},
        {"uninstall.log", "u*l*g", true},
        {"uninstall.log", "u*x*g", false},
        {"a.b.c", "*.c", true},
        {"abcabd", "*abd", true},
        {"[a].log", "[a].log", true},
        {"a.log", "[a].log", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(corrispondeModello(QString::fromUtf8(c.nome), QString::fromUtf8(c.modello)),
                  c.corrisponde)
            << c.nome << " ~ " << c.modello;
}

} // namespace
