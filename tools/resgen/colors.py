"""Colours of the placeholder pack: each file gets a hue of its own from a hash of its name.

    fill = colour_for("Main_Screen_play.png", "button")   # (r, g, b), bright
    ink = ink_for(fill)                                   # dark on pale fills, white on bright ones

Backgrounds are pale, objects and buttons bright, so the objects of a picture stand out against
it; boards are a darker middle tone, so the popup's pale yellow titles read on them. The hash is SHA-1 (stable across runs and machines, unlike Python's hash()).
"""

import colorsys
import hashlib

# (saturation, value) per look; the hue comes from the name.
LOOK_TONE = {
    "background": (0.16, 0.98),
    "board": (0.50, 0.55),
    "cloud": (0.10, 1.00),
    "object": (0.80, 0.95),
    "button": (0.70, 0.90),
    "dimmer": (0.0, 0.0),
}


def name_number(name, salt=""):
    """A stable 32-bit number from a name."""
    return int.from_bytes(hashlib.sha1((salt + name).encode("utf-8")).digest()[:4], "big")


def parse_hex(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def colour_for(name, look, hint=None):
    """The fill colour of a picture: the hint ("#rrggbb") if given, else the name's hue in the look's tone."""
    if hint:
        return parse_hex(hint)
    hue = (name_number(name) % 3600) / 3600.0
    s, v = LOOK_TONE.get(look, LOOK_TONE["object"])
    return tuple(round(c * 255) for c in colorsys.hsv_to_rgb(hue, s, v))


def shade(rgb, factor):
    """The colour darkened (factor < 1) or lightened toward white (factor > 1)."""
    if factor <= 1:
        return tuple(round(c * factor) for c in rgb)
    t = min(factor - 1, 1)
    return tuple(round(c + (255 - c) * t) for c in rgb)


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def ink_for(fill):
    """Text colour and outline colour that read well on the fill."""
    if luminance(fill) > 150:
        return shade(fill, 0.28), None
    return (255, 255, 255), shade(fill, 0.3)
