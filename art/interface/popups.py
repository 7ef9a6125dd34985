"""The pause, fail, finish and gift popups. The sizes follow from where the popups put their buttons and texts."""

import random

from art.interface import mascot, scenery, symbols
from art.interface.common import EDIT, LEAVE, POPUP_BUTTON, REPLAY
from art.interface.widgets import DESKTOP, SCENE, board, brick, button, happy_star, name_plate, put_all, ribbon
from art.kit import palette
from art.kit.look import flat, ground_shadow, toy
from art.kit.palette import GO, WHITE
from art.kit.shapes import arc, box, circle, ellipse, line, rect, star, wedge
from art.kit.svg import around, centred, fill, glow, gradient, join, move, picture, place, stroke

RACE_WIDTH, RACE_HEIGHT = 1200, 560
GIFT_SIZE = 1100
CONFETTI = palette.RED, palette.YELLOW, palette.GREEN, palette.BLUE, palette.PINK, palette.VIOLET


def lawn(width, level, bottom):
    """Pale hills along the foot of a popup's paper."""
    return join(scenery.Ridge(width, level, (2, 22, 40)).land(palette.HILL_FAR, bottom),
                scenery.Ridge(width, level + 50, (1, 20, 200)).land(palette.HILL_MIDDLE, bottom))


def plain_panel(width, height):
    return picture(width, height, board(0, 0, width, height, lawn(width, height - 190, height)))


def pause_panel():
    return picture(1440, 760, board(0, 64, 1440, 696, lawn(1440, 580, 760)), name_plate(720, 70))


def fail_panel():
    """A tumble is funny, not sad: the car has lost a wheel and sees stars."""
    stars = (flat(star(x, y, radius), palette.YELLOW, 5)
             for x, y, radius in ((330, 300, 34), (470, 232, 42), (620, 276, 30)))
    crash = [stroke(ellipse(474, 290, 170, 40), WHITE, 9), stars, ground_shadow(500, 790, 640),
             place([mascot.body(dizzy=True), mascot.wheel(-170, 90, 90)], 460, 648, 0.95, 11),
             stroke(arc(900, 740, 170, 190, 250), WHITE, 10, dash=(20, 24)), mascot.wheel(920, 520, 82, angle=12),
             place(brick(-50, -30, 100, 60, 2, palette.BLUE), 900, 770, angle=14), mascot.puff(130, 600, 100)]
    backdrop = [fill(rect(0, -100, 1100, 900), palette.SKY), scenery.cloud(1).at(860, 190, 0.5), lawn(1100, 670, 900)]
    return picture(1100, 1400, board(0, 78, 1100, 1322, move(0, 90, backdrop, crash), frame=palette.ORANGE),
                   name_plate(550, 84))


def confetti(width, height, count):
    chance = random.Random(7)
    shapes = box(0, 0, 26, 13, 5), circle(0, 0, 9), star(0, 0, 17)
    return join(place(fill(chance.choice(shapes), chance.choice(CONFETTI), 0.55), chance.uniform(0, width),
                      chance.uniform(0, height), angle=chance.uniform(0, 180)) for _ in range(count))


def race_window():
    return box(0, 0, RACE_WIDTH - 24, RACE_HEIGHT - 24, 56)


def finish_panel():
    window = place(stroke(race_window(), palette.GOLD, 26), 720, 0.8 * RACE_HEIGHT)
    return picture(1440, 1160, board(0, 0, 1440, 1160, confetti(1440, 1160, 130), window, frame=GO))


def finish_ribbon():
    """The picture is tall to hold three stars above the banner, which is centred."""
    stars = happy_star(-250, -190, 118, -16), happy_star(250, -190, 118, 16), happy_star(0, -220, 146)
    return centred(1240, 720, stars, ribbon(1240, 240, palette.lighter(palette.YELLOW, 0.2)))


def race_road():
    """It repeats sideways; the wheels roll 0.87 of the way down."""
    far, near = scenery.Ridge(RACE_WIDTH, 290, (2, 36, 0)), scenery.Ridge(RACE_WIDTH, 380, (1, 26, 120), (3, 10, 0))
    dashes = (stroke(line((x + 40, 516), (x + 120, 516)), WHITE, 10) for x in range(0, RACE_WIDTH, 150))
    return picture(
        RACE_WIDTH, RACE_HEIGHT, gradient(rect(0, 0, RACE_WIDTH, 400), palette.SKY_HIGH, palette.SKY_LOW),
        scenery.cloud(0).at(260, 110, 0.4), scenery.cloud(1).at(840, 140, 0.4),
        far.land(palette.HILL_FAR, 500), near.land(palette.HILL_MIDDLE, 500),
        near.stand(170, scenery.tree(fruit=palette.RED), 0.6), near.stand(720, scenery.fir(), 0.55),
        near.stand(540, scenery.house(palette.YELLOW, palette.RED), 0.6), near.stand(1030, scenery.tree(), 0.5),
        fill(rect(0, 446, RACE_WIDTH, 120), palette.ROAD), fill(rect(0, 440, RACE_WIDTH, 12), palette.CREAM), dashes)


def gift_window():
    return box(0, -14, GIFT_SIZE - 84, GIFT_SIZE - 112, 60)


def gift_frame():
    light = glow(rect(0, 0, GIFT_SIZE, GIFT_SIZE), WHITE, palette.CREAM, palette.lighter(palette.YELLOW))
    return picture(GIFT_SIZE, GIFT_SIZE, board(0, 0, GIFT_SIZE, GIFT_SIZE, light, frame=palette.PINK))


def bake(out):
    put_all(out, "common", {
        "ui4-kuang": pause_panel(),
        "fail-02": fail_panel(),
        "ui2-kuang2": plain_panel(1000, 600),
        "ui3-kuang": gift_frame(),
        "ui3-kuang-mask": centred(GIFT_SIZE, GIFT_SIZE, fill(gift_window(), WHITE)),
        "ui3-dai": centred(1300, 280, ribbon(1300, 280, palette.RED)),
    })
    out.picture(f"{SCENE}/common/ui3-light-1.png",
                centred(1500, 1500, around(12, fill(wedge(0, 0, 750, 0, 15), WHITE, 0.55))), density=0.5)
    put_all(out, "build/finish", {
        "success-1": centred(240, 240, happy_star(0, 10, 120)),
        "success-2": centred(240, 240, toy(star(0, 10, 120), palette.SILVER, gloss=(-18, -40))),
        "success-3": LEAVE,
        "success-4": REPLAY,
        "success-5": EDIT,
        f"{DESKTOP}success-5": EDIT,
        "success-6": button(GO, symbols.FORWARD, POPUP_BUTTON),
        "success-7": finish_ribbon(),
        "success-8": race_road(),
        "success-8-mask": centred(RACE_WIDTH, RACE_HEIGHT, fill(race_window(), WHITE)),
        "success-10": finish_panel(),
    })
    put_all(out, "car", {"1": plain_panel(1000, 600), "2": LEAVE, "3": REPLAY})
