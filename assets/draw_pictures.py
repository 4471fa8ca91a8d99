#!/usr/bin/python3
"""Draws the files in pictures/. They are committed, so a build never runs this.

Needs the Debian packages python3-pil, python3-numpy, fonts-liberation2 and fonts-linuxlibertine.
The captions are set in Liberation Serif Bold, the logo and the emblem in Linux Libertine; both
fonts are under the SIL Open Font License 1.1.

A mask here is an array of coverage from 0 to 1, and a picture an array of (red, green, blue).
"""

import math
import struct
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FOLDER = Path(__file__).parent / "pictures"
CAPTION_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"
LOGO_FONT = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RZ.otf"
EMBLEM_FONT = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf"

WHITE = (255, 255, 255)
ICE = (150, 205, 255)
AZURE = (0, 130, 255)
BLUE = (0, 62, 235)
NAVY = (5, 11, 42)
RED = (173, 40, 0)


# Masks and light


class Stencil:
    """A mask that is drawn enlarged and then reduced, for smooth edges."""

    SCALE = 8

    def __init__(self, width, height):
        self.image = Image.new("L", (width * self.SCALE, height * self.SCALE))
        self.draw = ImageDraw.Draw(self.image)

    def polygon(self, points):
        self.draw.polygon([(x * self.SCALE, y * self.SCALE) for x, y in points], fill=255)

    def ring(self, centre, radius, width):
        x, y = centre
        box = [v * self.SCALE for v in (x - radius, y - radius, x + radius, y + radius)]
        self.draw.ellipse(box, outline=255, width=round(width * self.SCALE))

    def ray(self, centre, degrees, start, end, width):
        """A spike that points away from the centre and tapers to nothing."""
        base, tip = polar(centre, degrees, start), polar(centre, degrees, end)
        self.polygon([polar(base, degrees - 90, width / 2), tip, polar(base, degrees + 90, width / 2)])

    def star(self, centre, across, upright, width):
        for degrees, length in ((0, across), (90, upright), (180, across), (270, upright)):
            self.ray(centre, degrees, 0, length, width)

    def letter(self, letter, font, size, x, baseline):
        face = ImageFont.truetype(font, round(size * self.SCALE))
        self.draw.text((x * self.SCALE, baseline * self.SCALE), letter, 255, face, anchor="ms")

    def mask(self):
        return np.asarray(self.image.reduce(self.SCALE)) / 255


def polar(centre, degrees, distance):
    angle = math.radians(degrees)
    return centre[0] + distance * math.cos(angle), centre[1] + distance * math.sin(angle)


def blur(mask, across, down=None):
    for axis, sigma in ((1, across), (0, down or across)):
        places = np.arange(mask.shape[axis])
        weights = np.exp(-0.5 * ((places[:, None] - places) / sigma) ** 2)
        weights /= sigma * math.sqrt(2 * math.pi)
        mask = mask @ weights if axis else weights @ mask
    return mask


def window(length, first, last, fade):
    """1 in the middle, easing out over `fade` places to reach 0 just outside first..last."""
    places = np.arange(length)
    ramp = np.clip(np.minimum(places - first + 1, last - places + 1) / (fade + 1), 0, 1)
    return np.sin(ramp * math.pi / 2) ** 2


def shine(picture, mask, colour):
    """Adds light, which saturates softly."""
    light = np.clip(mask, 0, 1)[..., None] * colour
    return picture + light - picture * light / 255


def paint(picture, mask, colour):
    return picture + mask[..., None] * (colour - picture)


# The pictures


def caption(text, first, gaps):
    """Hinted capitals in rows 3 to 14, from the column `first`, kerned by whole pixels to stay crisp."""
    font = ImageFont.truetype(CAPTION_FONT, 18)
    mask = np.zeros((18, 225))
    left = first
    for letter, gap in zip(text.replace(" ", ""), (*gaps, 0), strict=True):
        image = Image.new("L", (30, 18))
        ImageDraw.Draw(image).text((5, 15), letter, 255, font, anchor="ls")
        glyph = np.clip(np.asarray(image) / 255 * 1.25 - 0.1, 0, 1)
        glyph = glyph[:, glyph.max(axis=0) > 0.25]
        mask[:, left : left + glyph.shape[1]] = glyph
        left += glyph.shape[1] + gap
    return mask


def button(letters, bar_first, last_row=0.0):
    """The normal and the highlight image."""
    first, *_, last = np.flatnonzero(letters.max(axis=0))
    black = np.zeros((18, 225, 3))
    halo = np.clip(blur(letters, 2.4, 1.8) * 2.3, 0, 1) * window(225, first - 5, last + 5, 2)
    glow = halo * np.array([0.35, 0.6] + [1] * 14 + [0.5, last_row])[:, None]
    normal = shine(shine(black, glow, BLUE), glow**3 * 0.3, AZURE)

    rows = np.array([0, 0, 0.13, 0.34, 0.58, 0.8, 0.94] + [1] * 4 + [0.94, 0.8, 0.58, 0.34, 0.13, 0, 0])
    bar = np.outer(rows, window(225, bar_first, bar_first + 211, 5))
    highlight = shine(black, np.where(rows[:, None] > 0, bar, glow * 0.3), RED)
    return paint(normal, letters, WHITE), paint(highlight, letters, WHITE)


def artwork():
    """The title across a dial of light, with a star above it and a star below."""
    size, centre = (450, 280), (225.5, 99)
    rows, columns = np.mgrid[: size[1], : size[0]] + 0.5
    distance = np.hypot(columns - centre[0], rows - centre[1])

    title = Stencil(*size)
    for letter, x in zip("TAVIK", (96, 161, 228, 288, 349)):
        title.letter(letter, LOGO_FONT, 106, x, 133)
    title = title.mask()

    dial = Stencil(*size)
    dial.ring(centre, 76, 1.5)
    dial.ring(centre, 71.5, 0.6)
    for degrees in range(0, 360, 5):
        long = degrees % 15 == 0
        dial.ray(centre, degrees, 71, 61 if long else 66, 2 if long else 1.2)
    # The dial passes behind the title, and leaves it a clear band.
    dial = dial.mask() * (1 - window(size[1], 52, 145, 12))[:, None]

    stars = Stencil(*size)
    stars.star((centre[0], 24), 15, 16, 4.6)
    stars.star((centre[0], 174), 10, 11, 3.6)
    stars = stars.mask()
    stars[[55, 142]] += window(size[0], 28, 422, 170) * 0.9  # A rule above the title, and one below.

    picture = np.zeros((size[1], size[0], 3))
    picture = shine(picture, np.exp(-((distance / 74) ** 4)) * 0.2, BLUE)
    picture = shine(picture, blur(title, 15, 13) * 1.25 + blur(dial + stars, 5) * 1.7, BLUE)
    picture = shine(picture, blur(title, 3.2) * 1.0 + blur(dial + stars, 1.6) * 0.8, AZURE)
    picture = shine(picture, dial * 0.8, ICE)
    picture = shine(picture, stars * 1.1, (225, 240, 255))

    # White at the top and frosted at the foot, with a dark edge that lifts it off the glow.
    picture = paint(picture, np.clip(blur(np.roll(title, 1, axis=0), 0.9) * 1.3, 0, 1) * 0.75, NAVY)
    frost = np.clip((rows - 92) / 42, 0, 1) ** 1.4 * 0.6
    picture = paint(picture, title, paint(np.full_like(picture, 255), frost, ICE))
    return picture * np.outer(window(size[1], 6, 198, 9), window(size[0], 28, 422, 24))[..., None]


def emblem(side):
    """The title's initial in the dial."""
    unit, centre = side / 32, (side / 2, side / 2)
    dial, initial = Stencil(side, side), Stencil(side, side)
    dial.ring(centre, 14 * unit, 1.3 * unit)
    for degrees in range(45, 360, 90):
        dial.ray(centre, degrees, 13.4 * unit, 20.5 * unit, 3.6 * unit)
    initial.letter("T", EMBLEM_FONT, 24.6 * unit, side / 2, 25 * unit)
    dial, initial = dial.mask(), initial.mask()

    picture = np.full((side, side, 3), NAVY, float)
    picture = shine(picture, blur(initial, 2.6 * unit) * 1.5 + blur(dial, 1.2 * unit) * 0.7, BLUE)
    picture = paint(picture, dial, (95, 175, 255))
    return paint(picture, np.clip(initial * 1.2, 0, 1), WHITE)


# The files


def bottom_up(rows):
    return b"".join(row.tobytes() + bytes(-row.nbytes % 4) for row in rows[::-1])


def info_header(width, height, depth, size, resolution=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, size, resolution, resolution, 0, 0)


def write_bitmap(name, picture, depth=24, resolution=0, padding=0):
    height, width, _ = picture.shape
    pixels = np.zeros((height, width, depth // 8), np.uint8)
    pixels[..., :3] = picture.round()[..., ::-1]
    bits = bottom_up(pixels) + bytes(padding)
    header = struct.pack("<2sIII", b"BM", 54 + len(bits), 0, 54)
    (FOLDER / name).write_bytes(header + info_header(width, height, depth, len(bits), resolution) + bits)


def write_icon(name, picture):
    indexed = Image.fromarray(picture.round().astype(np.uint8)).quantize(256, dither=Image.Dither.NONE)
    colours = np.reshape(indexed.getpalette(), (-1, 3))
    palette = np.zeros((256, 4), np.uint8)
    palette[: len(colours), :3] = colours[:, ::-1]
    bits = bottom_up(np.asarray(indexed)) + bytes(32 * 4)  # The mask is all zero: opaque.
    image = info_header(32, 2 * 32, 8, len(bits)) + palette.tobytes() + bits
    directory = struct.pack("<HHHBBBBHHII", 0, 1, 1, 32, 32, 0, 0, 1, 8, len(image), 22)
    (FOLDER / name).write_bytes(directory + image)


def main():
    write_bitmap("artwork.bmp", artwork())
    write_bitmap("emblem.bmp", emblem(48))
    write_icon("emblem.ico", emblem(32))
    buttons = {
        "online": button(caption("ONLINE GAME", 48, (1, 1, 1, 1, 1, 6, 0, 0, 1)), bar_first=6),
        "offline": button(caption("OFFLINE GAME", 42, (1, 1, 1, 1, 1, 1, 7, 0, 1, 1)), bar_first=5),
        "options": button(caption("OPTIONS", 73, (1, 1, 1, 2, 1, 2)), bar_first=6),
        "exit": button(caption("EXIT", 91, (0, 0, 1)), bar_first=5, last_row=0.4),
    }
    for name, images in buttons.items():
        for look, image in zip(("normal", "highlight"), images):
            write_bitmap(f"{name}_{look}.bmp", image, depth=32, resolution=2834, padding=2)


if __name__ == "__main__":
    main()
