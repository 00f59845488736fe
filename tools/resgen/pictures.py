"""Placeholder pictures: labelled shapes of the manifest's size, and the engine's few own pictures.

    picture_image("pause.png", (120, 120), "button").save(path)
    fade_disc((128, 128)).save(path)
    particle_texture("sparkles").save(path)

Each picture shows its file name (DejaVu Sans Bold) so a player or a screenshot tells which file is
where. Backgrounds fill the whole picture with a pale colour and a light grid; objects, buttons and
clouds are shapes on a transparent ground; the dimmer is translucent black.
"""

import functools
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .colors import colour_for, ink_for, name_number, shade

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
LABEL_FONT = "DejaVuSans-Bold.ttf"
MIN_LABEL_PX = 6


@functools.lru_cache(maxsize=None)
def _font(size):
    return ImageFont.truetype(os.path.join(FONT_DIR, LABEL_FONT), size)


def _split_label(text, parts):
    """Splits a label into `parts` lines at blanks, underscores or dashes, as evenly as it can."""
    if parts == 1:
        return [text]
    cuts = [i + 1 for i, c in enumerate(text) if c in " _-"]
    if not cuts:
        return [text]
    lines, start = [], 0
    for k in range(1, parts):
        target = len(text) * k / parts
        best = min((c for c in cuts if c > start), key=lambda c: abs(c - target), default=None)
        if best is None:
            break
        lines.append(text[start:best].strip())
        start = best
    lines.append(text[start:].strip())
    return [line for line in lines if line]


def _fit_label(draw, text, box_w, box_h, max_px):
    """The largest font size and line split that fit the box; None when even the smallest does not."""
    best = None
    for parts in (1, 2, 3):
        lines = _split_label(text, parts)
        lo, hi = MIN_LABEL_PX, max(MIN_LABEL_PX, int(max_px))
        while lo <= hi:
            mid = (lo + hi) // 2
            font = _font(mid)
            widths = [draw.textlength(line, font=font) for line in lines]
            height = mid * 1.2 * len(lines)
            if max(widths) <= box_w and height <= box_h:
                if best is None or mid > best[0]:
                    best = (mid, lines)
                lo = mid + 1
            else:
                hi = mid - 1
        if len(lines) < parts:
            break
    return best


def _draw_label(img, text, box, max_px, fill, ink=None):
    """Draws text centred in box (x0, y0, x1, y1) in the ink of the fill colour (or the given ink)."""
    draw = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    fit = _fit_label(draw, text, x1 - x0, y1 - y0, max_px)
    if fit is None:
        return
    size, lines = fit
    font = _font(size)
    ink, outline = (ink, None) if ink else ink_for(fill)
    stroke = max(1, size // 12) if outline else 0
    line_h = size * 1.2
    top = (y0 + y1) / 2 - line_h * len(lines) / 2
    for i, line in enumerate(lines):
        draw.text(((x0 + x1) / 2, top + line_h * (i + 0.5)), line, font=font, fill=ink, anchor="mm",
                  stroke_width=stroke, stroke_fill=outline)


def _background(img, fill, name, label):
    w, h = img.size
    draw = ImageDraw.Draw(img)
    draw.rectangle((0, 0, w - 1, h - 1), fill=fill + (255,))
    grid = shade(fill, 0.93) + (255,)
    step = 64
    for x in range(step, w, step):
        draw.line((x, 0, x, h), fill=grid, width=1)
    for y in range(step, h, step):
        draw.line((0, y, w, y), fill=grid, width=1)
    border = max(2, min(w, h) // 100)
    draw.rectangle((0, 0, w - 1, h - 1), outline=shade(fill, 0.75) + (255,), width=border)
    _draw_label(img, label, (w * 0.1, h * 0.35, w * 0.9, h * 0.6), h * 0.12, fill)
    _draw_label(img, f"{w} x {h}", (w * 0.3, h * 0.62, w * 0.7, h * 0.7), h * 0.05, fill)


def _shape(draw, look, name, w, h, fill, edge, width):
    """Draws the look's shape over the whole picture; returns the inner box for the label."""
    box = (width // 2, width // 2, w - 1 - width // 2, h - 1 - width // 2)
    if look == "cloud":
        r = h * 0.32
        for cx, cy, rr in ((0.3, 0.58, 1.0), (0.5, 0.42, 1.25), (0.7, 0.58, 1.0)):
            draw.ellipse((w * cx - r * rr * 1.2, h * cy - r * rr, w * cx + r * rr * 1.2, h * cy + r * rr),
                         fill=fill + (255,))
        draw.rounded_rectangle((w * 0.12, h * 0.5, w * 0.88, h * 0.88), radius=h * 0.19, fill=fill + (255,))
        return (w * 0.15, h * 0.3, w * 0.85, h * 0.85)
    if look == "button" or look == "board":
        radius = min(w, h) * (0.22 if look == "button" else 0.08)
        draw.rounded_rectangle(box, radius=radius, fill=fill + (255,), outline=edge + (255,), width=width)
        return (w * 0.1, h * 0.15, w * 0.9, h * 0.85)
    if name_number(name, "shape") % 2 == 0:
        draw.ellipse(box, fill=fill + (255,), outline=edge + (255,), width=width)
        return (w * 0.17, h * 0.2, w * 0.83, h * 0.8)
    draw.rounded_rectangle(box, radius=min(w, h) * 0.15, fill=fill + (255,), outline=edge + (255,), width=width)
    return (w * 0.08, h * 0.12, w * 0.92, h * 0.88)


def picture_image(name, size, look="object", color=None, label=None):
    """A labelled placeholder picture (RGBA) of the given size and look."""
    w, h = size
    look = look or "object"
    label = label or name
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fill = colour_for(name, look, color)
    if look == "background":
        _background(img, fill, name, label)
        return img
    if look == "dimmer":
        # Shown enlarged (ten times, for the popup): a small, faint label keeps it a plain shade.
        ImageDraw.Draw(img).rectangle((0, 0, w - 1, h - 1), fill=(0, 0, 0, 160))
        _draw_label(img, label, (w * 0.55, h * 0.88, w * 0.98, h * 0.98), h * 0.08, (0, 0, 0), (255, 255, 255, 70))
        return img
    width = max(1, min(w, h) // (60 if look == "board" else 25))
    edge = shade(fill, 0.55)
    inner = _shape(ImageDraw.Draw(img), look, name, w, h, fill, edge, width)
    max_px = (inner[3] - inner[1]) * (0.5 if look == "board" else 0.45)
    if look == "board":
        # Boards carry titles and buttons of their own: the label keeps to a thin bottom band.
        inner = (inner[0], h * 0.93, inner[2], h * 0.985)
    _draw_label(img, label, inner, max_px, fill)
    return img


def fade_disc(size):
    """The round-fade picture: an iris. Opaque black with a clear round hole at the centre, 80 px across,
    so that at scale 17 the hole (1360 px) uncovers the whole window and at scale 1 the black covers it."""
    w, h = size
    img = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    draw = ImageDraw.Draw(img)
    cx, cy, r = w / 2, h / 2, max(1.0, min(w, h) * 40 / 840)
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0, 0, 0, 0))
    return img


def particle_texture(look, size=32):
    """A small white particle for the look (the plist's colours tint it): star, ring, drop or puff."""
    s = size
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    c = (s - 1) / 2
    if look == "sparkles":
        glow = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse((s * 0.25, s * 0.25, s * 0.75, s * 0.75), fill=(255, 255, 255, 200))
        img = glow.filter(ImageFilter.GaussianBlur(s / 10))
        draw = ImageDraw.Draw(img)
        arm, waist = s * 0.48, s * 0.08
        points = [(c, c - arm), (c + waist, c - waist), (c + arm, c), (c + waist, c + waist),
                  (c, c + arm), (c - waist, c + waist), (c - arm, c), (c - waist, c - waist)]
        draw.polygon(points, fill=(255, 255, 255, 255))
    elif look == "bubbles":
        draw.ellipse((1, 1, s - 2, s - 2), outline=(255, 255, 255, 230), width=max(2, s // 12))
        draw.ellipse((s * 0.25, s * 0.2, s * 0.42, s * 0.37), fill=(255, 255, 255, 240))
    elif look == "water":
        draw.ellipse((s * 0.2, s * 0.2, s * 0.8, s * 0.8), fill=(255, 255, 255, 255))
        img = img.filter(ImageFilter.GaussianBlur(s / 16))
    else:
        draw.ellipse((s * 0.15, s * 0.15, s * 0.85, s * 0.85), fill=(255, 255, 255, 200))
        img = img.filter(ImageFilter.GaussianBlur(s / 6))
    return img
