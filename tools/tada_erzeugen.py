#!/usr/bin/env python3
"""Writes the completion chime resources/Tada.wav: a rising major arpeggio with a soft bell-like decay.

Python 3 standard library only. The output is deterministic, so running it again gives the same file.
Usage: tools/tada_erzeugen.py [target file]   (default: resources/Tada.wav beside this folder)
"""
import math
import pathlib
import struct
import sys
import wave

RATE = 44100
DAUER = 1.0  # seconds

# C major from C5 upwards, each note a little later than the one before.
TOENE = [(523.25, 0.00), (659.26, 0.07), (783.99, 0.14), (1046.50, 0.21)]
# Partials of a soft bell: (multiple of the fundamental, weight, decay rate per second)
TEILTOENE = [(1.0, 1.00, 4.0), (2.0, 0.30, 7.0), (3.0, 0.10, 11.0), (4.2, 0.04, 16.0)]
ANSCHLAG = 0.006  # attack time, long enough to avoid a click
AUSKLANG = 0.12  # fade at the very end


def probe(t):
    s = 0.0
    for frequenz, beginn in TOENE:
        dt = t - beginn
        if dt < 0:
            continue
        huelle = min(1.0, dt / ANSCHLAG)
        for faktor, gewicht, abklingen in TEILTOENE:
            s += gewicht * huelle * math.exp(-abklingen * dt) * math.sin(2 * math.pi * frequenz * faktor * dt)
    rest = DAUER - t
    if rest < AUSKLANG:
        s *= max(0.0, rest / AUSKLANG)
    return s


def main():
    ziel = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parent.parent / "resources" / "Tada.wav"
    n = int(RATE * DAUER)
    werte = [probe(i / RATE) for i in range(n)]
    spitze = max(abs(w) for w in werte) or 1.0
    skala = 0.6 * 32767 / spitze
    daten = b"".join(struct.pack("<h", int(round(w * skala))) for w in werte)
    with wave.open(str(ziel), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(daten)
    print(f"{ziel}: {n} Abtastwerte, {len(daten) + 44} Bytes")


if __name__ == "__main__":
    main()
