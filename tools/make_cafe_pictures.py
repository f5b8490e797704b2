#!/usr/bin/env python3
"""Draws the pictures of the café questions and the pair-removal window with
ImageMagick's convert: the café's sign (cafe.png, 40 x 40), the sandwich
(smorgas.png, 60 x 52), the cup of coffee (kaffe.png, 60 x 52) and the removal
window's pair with a red cross (parbort.png, 32 x 32).

The pictures are kept in src/checkin/cafe_pictures and copied beside the
program by the build; run this again only to change them."""
import os
import subprocess
import sys


def run(args):
    subprocess.run(["convert"] + args, check=True)


def cafe(out):
    # A round brown sign with a white cup and its steam.
    run(["-size", "160x160", "xc:none",
         "-fill", "#7a4a22", "-stroke", "#4a2a10", "-strokewidth", "6", "-draw", "circle 80,80 80,6",
         "-fill", "white", "-stroke", "none", "-draw", "roundrectangle 44,70 104,122 8,8",
         "-fill", "none", "-stroke", "white", "-strokewidth", "9", "-draw", "ellipse 106,92 14,14 -90,90",
         "-fill", "white", "-stroke", "none", "-draw", "roundrectangle 34,122 118,132 5,5",
         "-fill", "none", "-stroke", "white", "-strokewidth", "5",
         "-draw", "bezier 62,58 54,46 70,40 62,26", "-draw", "bezier 86,58 78,46 94,40 86,26",
         "-resize", "40x40", "-strip", out])


def smorgas(out):
    # An open sandwich: a slice of bread with lettuce, cheese and tomato.
    run(["-size", "240x208", "xc:none",
         "-fill", "#d89a4e", "-stroke", "#8a5a1a", "-strokewidth", "6",
         "-draw", "roundrectangle 20,110 220,180 30,30",
         "-fill", "#f0c98a", "-stroke", "none", "-draw", "roundrectangle 32,116 208,168 22,22",
         "-fill", "#5cb83a", "-stroke", "#2f7a1e", "-strokewidth", "4",
         "-draw", "bezier 26,118 60,70 100,130 130,84", "-draw", "bezier 110,100 150,60 190,120 216,96",
         "-draw", "polygon 26,118 130,84 216,96 214,124 28,128",
         "-fill", "#ffd84a", "-stroke", "#c9a020", "-strokewidth", "3", "-draw", "polygon 60,112 150,96 170,122 70,128",
         "-fill", "#e03a2e", "-stroke", "#9a1e16", "-strokewidth", "4",
         "-draw", "circle 100,96 100,72", "-draw", "circle 158,92 158,70",
         "-fill", "#f7a09a", "-stroke", "none", "-draw", "circle 100,96 100,86", "-draw", "circle 158,92 158,83",
         "-resize", "60x52", "-strip", out])


def kaffe(out):
    # A cup of coffee on its saucer, steaming.
    run(["-size", "240x208", "xc:none",
         "-fill", "#f4f4f4", "-stroke", "#6f4520", "-strokewidth", "6",
         "-draw", "ellipse 120,182 100,16 0,360",
         "-draw", "path 'M 56,92 L 184,92 L 170,170 Q 120,186 70,170 Z'",
         "-fill", "none", "-strokewidth", "12", "-draw", "ellipse 188,122 22,24 -100,100",
         "-fill", "#6f4520", "-stroke", "#4a2a10", "-strokewidth", "3", "-draw", "ellipse 120,94 62,10 0,360",
         "-fill", "none", "-stroke", "#9a9a9a", "-strokewidth", "6",
         "-draw", "bezier 96,78 82,58 110,46 96,20", "-draw", "bezier 134,78 120,58 148,46 134,20",
         "-resize", "60x52", "-strip", out])


def parbort(out):
    # Two players, crossed out in red.
    run(["-size", "128x128", "xc:none",
         "-fill", "#2050a0", "-stroke", "none",
         "-draw", "circle 42,40 42,22", "-draw", "roundrectangle 18,62 66,116 18,18",
         "-fill", "#3a7a3a", "-draw", "circle 88,40 88,22", "-draw", "roundrectangle 64,62 112,116 18,18",
         "-fill", "none", "-stroke", "#e01010", "-strokewidth", "14",
         "-draw", "line 14,14 114,114", "-draw", "line 114,14 14,114",
         "-resize", "32x32", "-strip", out])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "src", "checkin", "cafe_pictures")
    os.makedirs(out, exist_ok=True)
    for name, draw in (("cafe.png", cafe), ("smorgas.png", smorgas), ("kaffe.png", kaffe), ("parbort.png", parbort)):
        draw(os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
