#!/usr/bin/env python3
"""Writes candidate seeds for every fuzz target into a folder, from the golden
files and the test fixtures: python3 fuzz/semi.py OUT (OUT/<target>/...).

The targets that start from a sound file take two bytes choosing how many of
its lines come first; the golden files have the same lines in the same places,
so a seed is those two bytes and the golden lines from there on: a record full
of real values, where the sound file would have had it. `scripts/fuzz.sh
--semi` keeps of these the smallest that reach every branch (libFuzzer's
-merge=1) in fuzz/corpus/<target>/."""

import pathlib
import struct
import sys

RADICE = pathlib.Path(__file__).resolve().parent.parent
GOLDEN = RADICE / "tests/data/golden"


def righe(nome):
    return (GOLDEN / nome).read_bytes().split(b"\r\n")[:-1]


def seme(riga, linee):
    return bytes([riga >> 8 & 255, riga & 255]) + b"".join(l + b"\r\n" for l in linee)


def record(file, lunghezza, numero, numerato=True, coda=0):
    """Every record of a golden file that is not an empty one, each placed last
    (so the file reads to its end) and, once, cut short (so it does not). A
    numbered record keeps the number of the place it takes."""
    linee = righe(file)
    ultimo = (numero - 1) * lunghezza
    salta = 1 if numerato else 0
    semi = []
    for inizio in range(0, numero * lunghezza, lunghezza):
        intero = linee[inizio : inizio + lunghezza]
        if all(l in (b"0", b'""') for l in intero[salta:]):
            continue
        coda_del_file = linee[len(linee) - coda :]
        semi.append(seme(ultimo, linee[ultimo : ultimo + salta] + intero[salta:] + coda_del_file))
        semi.append(seme(inizio, intero[: lunghezza // 2]))
    return semi


def guasti(semi):
    """The first record cut short, with one value unreadable, out of range, with
    lone CRs and with a byte-order mark: the faults the readers' tests give."""
    s = semi[1]
    testa, corpo = s[:2], s[2:]
    linee = corpo.split(b"\r\n")
    numero = next(i for i, l in enumerate(linee) if l.lstrip(b"-").isdigit() and i > 0)
    fuori = list(linee)
    fuori[numero] = b"40000"
    lettere = list(linee)
    lettere[numero] = b"quaranta"
    return [
        testa + b"\r\n".join(fuori),
        testa + b"\r\n".join(lettere),
        testa + corpo.replace(b"\r\n", b"\r"),
        testa + corpo.replace(b"\r\n", b"\n"),
        testa + b"\xef\xbb\xbf" + corpo,
    ]


def semiDelDiario():
    linee = righe("giorno-pieno.vrl")
    per_giorno = len(linee) // 366
    fresco = righe("anno-fresco.vrl")
    # The days that differ from a fresh year past their number and date.
    pieni = [d for d in range(366)
             if linee[d * per_giorno + 2 : (d + 1) * per_giorno]
             != fresco[d * per_giorno + 2 : (d + 1) * per_giorno]]
    # A year is read only, never written back: a day in its own place, where
    # the sound lines before it cost less than the whole year would.
    semi = []
    for d in pieni:
        giorno = linee[d * per_giorno : (d + 1) * per_giorno]
        semi.append(seme(d * per_giorno, giorno))
        semi.append(seme(d * per_giorno, giorno[: per_giorno // 2]))
    return semi + guasti(semi)


def semiDelleListe():
    cartella = GOLDEN / "cartella-nuova"
    return [seme(0, []) + f.read_bytes() for f in sorted(cartella.glob("*.lsx"))]


def cursore(x, y, immagine, tipo=2):
    """A directory of one entry, as the cursor reader's tests build it."""
    testa = struct.pack("<HHHBBBBHHII", 0, tipo, 1, 32, 32, 0, 0, x, y, len(immagine), 22)
    return testa + immagine


def semiDelCursore():
    return [(RADICE / "install/mano.cur").read_bytes(), cursore(5, 7, b"PNGDATA"),
            cursore(5, 0, b"PNGDATA", 1), cursore(0, 0, b"")]


def semiDelNome():
    return [b'""\r\n', b'"C:\\Vorlendario\\VorlenFile\\lunga.tab"\r\n', b"lunga.tab\r\n",
            b'"citt\xe0 \x80.tab"\r\n']


def main():
    uscita = pathlib.Path(sys.argv[1])
    calendario = record("calendario-pieno", 15, 100)
    percorsi = record("percorsi-pieni", 62, 200, numerato=False)
    tabella = record("tabella-piena.tab", 15, 31, coda=1)
    bersagli = {
        "fuzz_calendariogare": calendario + guasti(calendario),
        "fuzz_cursore": semiDelCursore(),
        "fuzz_fileanno": semiDelDiario(),
        "fuzz_listaprelievo": semiDelleListe(),
        "fuzz_listepercorso": percorsi + guasti(percorsi),
        "fuzz_nometab": semiDelNome(),
        "fuzz_tabella": tabella + guasti(tabella),
    }
    for bersaglio, semi in bersagli.items():
        cartella = uscita / bersaglio
        cartella.mkdir(parents=True, exist_ok=True)
        for i, s in enumerate(semi):
            (cartella / f"{i:03d}").write_bytes(s)


if __name__ == "__main__":
    main()
