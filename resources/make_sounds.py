#!/usr/bin/env python3
"""Makes the program's own feedback sounds (22.05 kHz, 16-bit mono WAV).

richtig1.wav: a short rising chime; falsch1.wav: a low double buzz.
Run from the resources folder; the results are committed in sound/.
"""
import math
import struct
import wave

RATE = 22050


def tone(freqs, dur, vol=0.35, decay=6.0):
    samples = []
    for i in range(int(dur * RATE)):
        t = i / RATE
        envelope = math.exp(-decay * t) * min(1.0, t * 200)
        value = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        samples.append(int(32767 * vol * envelope * value))
    return samples


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def buzz(dur):
    return tone([196.0, 207.7], dur, vol=0.4, decay=3.0)


write("sound/richtig1.wav", tone([1046.5], 0.12) + tone([1318.5, 1568.0], 0.35))
write("sound/falsch1.wav", buzz(0.18) + [0] * int(0.05 * RATE) + buzz(0.25))
