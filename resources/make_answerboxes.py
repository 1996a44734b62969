#!/usr/bin/env python3
"""Makes the pictures of the multiple-choice layout (RGBA PNG).

box_ticked.png and box_empty.png are the answer boxes: a white square with a rounded
blue-grey frame, the ticked one with a green check mark; the learning view shows an
applicable answer ticked once it is uncovered, and the exercise shows the pupil's ticks.
box_crossed.png, the box with a red cross, marks an answer that does not apply on
solution sheets.
placeholder.png stands for a picture answer that has no picture yet: a pale card with a
small landscape (a hill and a sun), so it reads as "a picture goes here" without words.
Shapes are sampled 4 x 4 times per pixel for smooth edges.
Run from the resources folder; the results are committed in multiplechoice/.
"""
import math

from pngwriter import write_png

SAMPLES = 4


def render(width, height, shade):
    """shade(x, y) gives (r, g, b, a) floats 0..1 at a point; layered by the caller."""
    pixels = []
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = shade(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                colour = [c / acc[3] for c in acc[:3]]
            else:
                colour = [0, 0, 0]
            pixels.append(tuple(round(255 * v) for v in colour) + (round(255 * alpha),))
    return pixels


def over(top, bottom):
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1 - ta)
    if a == 0:
        return (0, 0, 0, 0)
    return tuple((top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)) + (a,)


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and left <= x <= right and top <= y <= bottom


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


SIZE = 64
FRAME = (0x46 / 255, 0x5A / 255, 0x78 / 255, 1.0)
PAPER = (1.0, 1.0, 1.0, 1.0)
GREEN = (0x1E / 255, 0x9E / 255, 0x32 / 255, 1.0)
RED = (0xC8 / 255, 0x1E / 255, 0x1E / 255, 1.0)
NONE = (0, 0, 0, 0)


def box(ticked, crossed=False):
    def shade(x, y):
        colour = NONE
        if rounded_rect(x, y, 4, 4, SIZE - 4, SIZE - 4, 9):
            colour = FRAME
        if rounded_rect(x, y, 9, 9, SIZE - 9, SIZE - 9, 5):
            colour = PAPER
        if ticked:
            d = min(segment_distance(x, y, 16, 33, 27, 45), segment_distance(x, y, 27, 45, 50, 17))
            if d <= 5.0:
                colour = over(GREEN, colour)
        if crossed:
            d = min(segment_distance(x, y, 19, 19, 45, 45), segment_distance(x, y, 45, 19, 19, 45))
            if d <= 4.5:
                colour = over(RED, colour)
        return colour
    return render(SIZE, SIZE, shade)


def placeholder():
    w, h = 160, 120
    card = (0xEE / 255, 0xF1 / 255, 0xF5 / 255, 1.0)
    edge = (0xA8 / 255, 0xB4 / 255, 0xC4 / 255, 1.0)
    sky = (0xD4 / 255, 0xE6 / 255, 0xF7 / 255, 1.0)
    hill = (0x8F / 255, 0xC2 / 255, 0x8A / 255, 1.0)
    hill2 = (0x6F / 255, 0xA8 / 255, 0x6B / 255, 1.0)
    sun = (0xF5 / 255, 0xC6 / 255, 0x42 / 255, 1.0)

    def shade(x, y):
        colour = NONE
        if rounded_rect(x, y, 1, 1, w - 1, h - 1, 8):
            colour = edge
        if rounded_rect(x, y, 3, 3, w - 3, h - 3, 6):
            colour = card
        # The little picture in the middle of the card.
        left, top, right, bottom = 40, 28, 120, 92
        if left <= x <= right and top <= y <= bottom:
            colour = sky
            if math.hypot(x - 100, y - 44) <= 8:
                colour = sun
            if y >= bottom - 26 + 14 * math.cos((x - left) / 18.0):
                colour = hill
            if y >= bottom - 14 + 8 * math.sin((x - left) / 11.0 + 1.3):
                colour = hill2
        return colour
    return render(w, h, shade)


if __name__ == "__main__":
    write_png("multiplechoice/box_ticked.png", SIZE, SIZE, box(True))
    write_png("multiplechoice/box_empty.png", SIZE, SIZE, box(False))
    write_png("multiplechoice/box_crossed.png", SIZE, SIZE, box(False, crossed=True))
    write_png("multiplechoice/placeholder.png", 160, 120, placeholder())
