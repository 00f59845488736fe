"""Placeholder sounds as MP3: spoken voice lines, short tones for effects, a looping tune for music.

    make_voice("VELLOQUINS.mp3", "VELLOQUINS", tmpdir)   # espeak-ng speaks the text, lame encodes
    make_effect("Other button.mp3", "click", None, tmpdir)
    make_music("music.mp3", 8.0, tmpdir)

Tones are synthesised here (16-bit mono WAV at 22050 Hz) and encoded by lame. Each call runs its
own external processes, so callers may run many at once from a thread pool.
"""

import array
import math
import os
import subprocess
import sys
import tempfile
import wave

from .colors import name_number

RATE = 22050
LAME = ["lame", "--quiet", "-m", "m", "-b", "48"]
VOICE = ["espeak-ng", "-v", "en-us", "-s", "150", "--stdin"]


def write_wav(path, samples):
    """Writes float samples in -1..1 as 16-bit mono WAV."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        pcm = array.array("h", (round(max(-1.0, min(1.0, s)) * 32000) for s in samples))
        if sys.byteorder == "big":
            pcm.byteswap()
        w.writeframes(pcm.tobytes())


def temp_wav(tmp_dir):
    """A new, empty WAV path in tmp_dir."""
    fd, path = tempfile.mkstemp(suffix=".wav", dir=tmp_dir)
    os.close(fd)
    return path


def encode_mp3(wav_path, mp3_path):
    subprocess.run(LAME + [wav_path, mp3_path], check=True, stdin=subprocess.DEVNULL)


def note(freq, seconds, volume=0.5, decay=6.0, bright=0.3):
    """One plucked note: a sine with a little second harmonic, a 5 ms attack and an exponential decay."""
    n = int(seconds * RATE)
    attack = max(1, int(0.005 * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / attack) * math.exp(-decay * t) * min(1.0, (n - i) / attack)
        phase = 2 * math.pi * freq * t
        out.append(volume * env * (math.sin(phase) + bright * math.sin(2 * phase)))
    return out


def buzz(freq, seconds, volume=0.35):
    """A falling square-ish buzz (the sound of a wrong tap)."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 - 0.4 * i / n)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / 100) * min(1.0, (n - i) / 400)
        out.append(volume * env * (1 if math.sin(phase) >= 0 else -1) * 0.6)
    return out


def tone_for(name):
    """The tone of an effect named without a tone hint: from words in the name, else from its hash."""
    low = name.lower()
    if "wrong" in low or "error" in low:
        return "buzz"
    if "sparkle" in low or "particle" in low or "star" in low:
        return "sparkle"
    if "button" in low or "tap" in low or "click" in low:
        return "click"
    return ("blip", "chime")[name_number(name, "tone") % 2]


def effect_samples(name, tone, seconds):
    base = 440 * 2 ** ((name_number(name, "pitch") % 12) / 12)
    if tone == "click":
        out = note(base * 2, 0.12, 0.6, decay=30)
    elif tone == "sparkle":
        out = []
        for k, step in enumerate((0, 4, 7, 12, 16)):
            out += note(base * 2 ** (step / 12) * 2, 0.09 if k < 4 else 0.3, 0.45, decay=10, bright=0.5)
    elif tone == "buzz":
        out = buzz(base / 2, 0.4)
    elif tone == "chime":
        out = note(base, 0.25, 0.5, decay=8) + note(base * 1.5, 0.45, 0.5, decay=6)
    else:
        out = note(base, 0.3, 0.55, decay=10)
    if seconds:
        n = int(seconds * RATE)
        reps = out * (n // len(out) + 1)
        out = reps[:n]
    return out


def make_effect(out_path, name, tone, seconds, tmp_dir):
    """A short generated effect; `seconds` repeats it to that length (for sounds the game loops)."""
    wav = temp_wav(tmp_dir)
    write_wav(wav, effect_samples(name, tone or tone_for(name), seconds))
    encode_mp3(wav, out_path)


def music_samples(seconds):
    """A simple tune in C major pentatonic, eighth notes at 120 bpm over a bass note per bar.

    Every note decays to silence within its slot, so the clip loops without a click."""
    scale = [261.63, 293.66, 329.63, 392.00, 440.00, 523.25]
    melody = [0, 2, 4, 2, 3, 4, 5, 4, 3, 2, 1, 2, 0, 1, 2, 0]
    bass = [130.81, 98.00, 110.00, 87.31]
    slot = 0.25
    slots = max(1, int(seconds / slot))
    out = [0.0] * int(slots * slot * RATE)
    per = int(slot * RATE)
    for k in range(slots):
        for i, s in enumerate(note(scale[melody[k % len(melody)]], slot, 0.35, decay=7)):
            out[k * per + i] += s
        if k % 8 == 0:
            bar_len = min(8, slots - k) * per
            for i, s in enumerate(note(bass[(k // 8) % len(bass)], bar_len / RATE, 0.3, decay=1.5, bright=0.1)):
                out[k * per + i] += s
    return out


def make_music(out_path, seconds, tmp_dir):
    wav = temp_wav(tmp_dir)
    write_wav(wav, music_samples(seconds))
    encode_mp3(wav, out_path)


def make_voice(out_path, text, tmp_dir):
    """The text spoken by espeak-ng (given on its standard input, never as an argument)."""
    wav = temp_wav(tmp_dir)
    subprocess.run(VOICE + ["-w", wav], input=text.encode("utf-8"), check=True,
                   stdout=subprocess.DEVNULL)
    encode_mp3(wav, out_path)
