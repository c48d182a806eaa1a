#!/usr/bin/env python3
"""Films an animated SVG as an Ogg Theora video.

    film_svg.py FILM.svg OUT.ogv

See docs/formats/video.md for the animation elements it follows.
"""
import copy
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
ANIMATIONS = (f"{{{SVG}}}animate", f"{{{SVG}}}animateTransform")
FRAMES_PER_SECOND = 30
QUALITY = 10
# Theora's levels run from 16 to 235, but the encoder takes 0 to 255 as they come. This grey veil narrows them.
VIDEO_LEVELS = {"width": "100%", "height": "100%", "fill": "#717171", "opacity": str(36 / 255)}


def seconds(text):
    return float(text.removesuffix("s"))


def value_at(animation, time):
    """The animated numbers as text. Before its start and after its end an animation holds its first and last value."""
    values = [[float(word) for word in value.split()] for value in animation.attrib["values"].split(";")]
    progress = (time - seconds(animation.get("begin", "0"))) / seconds(animation.attrib["dur"])
    progress = progress % 1 if animation.get("repeatCount") == "indefinite" else min(max(progress, 0), 1)
    position = progress * (len(values) - 1)
    index = min(int(position), len(values) - 2)
    start, end = values[index], values[index + 1]
    return " ".join(f"{a + (b - a) * (position - index):g}" for a, b in zip(start, end, strict=True))


def still_at(film, time):
    still = copy.deepcopy(film)
    for element in list(still.iter()):
        for animation in [child for child in element if child.tag in ANIMATIONS]:
            value = value_at(animation, time)
            if animation.get("type"):
                value = f"{animation.get('type')}({value})"
            element.set(animation.attrib["attributeName"], value)
            element.remove(animation)
    return ET.tostring(still)


def build(source, target):
    film = ET.parse(source).getroot()
    ET.SubElement(film, f"{{{SVG}}}rect", VIDEO_LEVELS)
    frame_count = round(seconds(film.attrib["data-duration"]) * FRAMES_PER_SECOND)
    with tempfile.TemporaryDirectory() as folder:
        def draw(frame):
            subprocess.run(["rsvg-convert", "-o", f"{folder}/{frame:06}.png"],
                           input=still_at(film, frame / FRAMES_PER_SECOND), check=True)

        with ThreadPoolExecutor(4) as pool:
            list(pool.map(draw, range(frame_count)))
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["theora_png2theora", "-v", str(QUALITY), "-f", str(FRAMES_PER_SECOND), "-F", "1",
                        "-o", str(target), f"{folder}/%06d.png"], capture_output=True, check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ET.register_namespace("", SVG)
    source, target = map(Path, sys.argv[1:])
    try:
        build(source, target)
    except KeyError as error:
        sys.exit(f"{source}: the attribute {error} is missing")
    except (ET.ParseError, OSError, ValueError, subprocess.CalledProcessError) as error:
        sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main()
