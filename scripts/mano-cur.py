#!/usr/bin/env python3
"""Draws the pointing-hand mouse pointer and writes it as a Windows cursor
file: install/mano.cur (one 32x32 image, stored as PNG, hot spot on the
fingertip). Run it again only to change the picture; the file is committed."""
import struct
import sys
import zlib
from pathlib import Path

# B outline, W fill, . transparent; the hot spot is the top of the index finger.
DISEGNO = """
.....BB...........
....BWWB..........
....BWWB..........
....BWWB..........
....BWWB..........
....BWWBBB........
....BWWBWWBBB.....
....BWWBWWBWWBBB..
....BWWBWWBWWBWWB.
BB..BWWBWWBWWBWWB.
BWB.BWWWWWWWWWWWB.
BWWBBWWWWWWWWWWWB.
.BWWBWWWWWWWWWWWB.
..BWWWWWWWWWWWWWB.
..BWWWWWWWWWWWWWB.
...BWWWWWWWWWWWWB.
...BWWWWWWWWWWWB..
....BWWWWWWWWWWB..
....BWWWWWWWWWWB..
.....BWWWWWWWWB...
.....BWWWWWWWWB...
.....BBBBBBBBBB...
"""
LATO = 32
HOTSPOT = (5, 0)
COLORI = {"B": (0, 0, 0, 255), "W": (255, 255, 255, 255), ".": (0, 0, 0, 0)}


def pixel():
    righe = DISEGNO.strip().splitlines()
    for y in range(LATO):
        riga = righe[y] if y < len(righe) else ""
        yield [COLORI[riga[x]] if x < len(riga) else COLORI["."] for x in range(LATO)]


def blocco(tipo, dati):
    corpo = tipo + dati
    return struct.pack(">I", len(dati)) + corpo + struct.pack(">I", zlib.crc32(corpo))


def png():
    grezzo = b"".join(b"\0" + bytes(c for p in riga for c in p) for riga in pixel())
    intestazione = struct.pack(">IIBBBBB", LATO, LATO, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + blocco(b"IHDR", intestazione)
            + blocco(b"IDAT", zlib.compress(grezzo, 9)) + blocco(b"IEND", b""))


def cursore():
    immagine = png()
    directory = struct.pack("<HHH", 0, 2, 1)
    voce = struct.pack("<BBBBHHII", LATO, LATO, 0, 0, *HOTSPOT, len(immagine), 6 + 16)
    return directory + voce + immagine


if __name__ == "__main__":
    destinazione = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "install" / "mano.cur"
    destinazione.write_bytes(cursore())
