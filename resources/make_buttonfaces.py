#!/usr/bin/env python3
"""Makes the faces of the program's bitmap buttons (RGBA PNG).

Each file holds three faces side by side, one per button state: up, disabled, down.
face.png is the plain face; the faces of the standard button kinds carry a soft bar in
the kind's colour along the bottom, where it never meets the caption, which the button
centres and lets grow to its full width. The button stretches a face over its whole
area, so the faces are gradients without hard detail.
Run from the resources folder; the results are committed in buttonfaces/.
"""

from pngwriter import write_png

WIDTH, HEIGHT = 120, 28
BAR_ROWS = (23, 24, 25)  # strongest in the middle row
BAR_STRENGTH = (0.45, 0.9, 0.45)
BAR_FADE = 12  # pixels at each end over which the bar fades in


def mix(a, b, share):
    return tuple(round(share * x + (1 - share) * y) for x, y in zip(a, b))


# state: (top colour, bottom colour)
STATES = {
    "up": ((244, 245, 251), (198, 202, 224)),
    "disabled": ((238, 238, 238), (214, 214, 214)),
    "down": ((194, 198, 220), (232, 234, 244)),
}
DISABLED_BAR = (176, 176, 176)

GREEN, RED, BLUE, SLATE, AMBER = (46, 150, 62), (200, 52, 44), (48, 100, 196), (92, 100, 132), (222, 150, 30)
KINDS = {
    "face": None,
    "ok": GREEN, "yes": GREEN, "all": GREEN,
    "cancel": RED, "no": RED, "abort": RED,
    "help": BLUE,
    "close": SLATE,
    "retry": AMBER, "ignore": AMBER,
}


def face(state, bar):
    top, bottom = STATES[state]
    pixels = []
    for y in range(HEIGHT):
        colour = mix(bottom, top, y / (HEIGHT - 1))
        if y == 0:
            colour = mix((255, 255, 255), colour, 0.6)
        row = [colour] * WIDTH
        if bar and y in BAR_ROWS:
            tint = DISABLED_BAR if state == "disabled" else bar
            strength = BAR_STRENGTH[BAR_ROWS.index(y)]
            row = [mix(tint, colour, strength * min(1.0, (min(x, WIDTH - 1 - x) + 1) / BAR_FADE))
                   for x in range(WIDTH)]
        pixels.extend(row)
    return pixels


def strip(kind, bar):
    faces = [face(state, bar) for state in STATES]
    pixels = []
    for y in range(HEIGHT):
        for one in faces:
            pixels.extend(c + (255,) for c in one[y * WIDTH:(y + 1) * WIDTH])
    write_png(f"buttonfaces/{kind}.png", WIDTH * len(faces), HEIGHT, pixels)


for kind, bar in KINDS.items():
    strip(kind, bar)
