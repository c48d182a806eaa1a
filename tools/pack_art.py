#!/usr/bin/env python3
"""Turns one SVG sheet into texture pages and the index of the pictures on them.

    pack_art.py ART_DIR SHEET.svg OUT_DIR

Writes OUT_DIR/<sheet>.pictures, its pages OUT_DIR/<sheet>.<n>.png and a depfile. See docs/formats/art.md.
"""
import base64
import math
import subprocess
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
PAGE_SIZE = 2048
GUTTER = 4  # Keeps a picture's neighbours out of its filtered edges.
COMMON_SHEET = "Common"
INHERITED = {"font-family": "Comfortaa", "font-weight": "700", "stroke-linecap": "round", "stroke-linejoin": "round"}


class SheetError(Exception):
    pass


@dataclass
class Picture:
    name: str
    box: list  # The viewBox: left, top, width, height. Its origin is the pivot.
    border: list
    scale: float
    drawing: list
    attributes: dict
    x: int = 0
    y: int = 0

    @property
    def width(self):
        return math.ceil(self.box[2] * self.scale)

    @property
    def height(self):
        return math.ceil(self.box[3] * self.scale)


def tag(name):
    return f"{{{SVG}}}{name}"


def parse(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise SheetError(f"{path}: {error}") from error


def four_numbers(element, attribute, default=""):
    words = element.get(attribute, default).replace(",", " ").split()
    try:
        left, top, right, bottom = map(float, words)
    except ValueError:
        raise SheetError(f'{attribute} of "{element.get("id", "svg")}" needs four numbers') from None
    return [left, top, right, bottom]


def read_picture(name, element, sheet_scale):
    drawing = [child for child in element if child.tag not in (tag("defs"), tag("title"))]
    style = {key: value for key, value in element.attrib.items()
             if key not in ("id", "viewBox", "width", "height") and not key.startswith("data-")}
    return Picture(name, four_numbers(element, "viewBox"), four_numbers(element, "data-border", "0 0 0 0"),
                   float(element.get("data-scale", sheet_scale)), drawing, style)


def read_pictures(sheet, root):
    scale = root.get("data-scale", "1")
    symbols = root.findall(tag("symbol"))
    if not symbols:
        return [read_picture(sheet, root, scale)] if root.get("viewBox") else []
    names = [symbol.get("id") for symbol in symbols]
    for name in names:
        if not name or names.count(name) > 1:
            raise SheetError(f'every symbol needs an id of its own ("{name}")')
    return [read_picture(f"{sheet}/{symbol.get('id')}", symbol, scale) for symbol in symbols]


def collect_definitions(art, root, found):
    """Adds the <defs> of the sheets that `root` uses, and of those they use, to `found` by path."""
    common = [COMMON_SHEET] if (art / f"{COMMON_SHEET}.svg").exists() else []
    for name in common + root.get("data-uses", "").split():
        path = art / f"{name}.svg"
        if path not in found:
            used = parse(path)
            found[path] = used.findall(tag("defs"))
            collect_definitions(art, used, found)


def sheet_style(root):
    return {key: root.get(key, value) for key, value in INHERITED.items()}


def borrowed_image(art, name, found):
    """Another sheet's picture as an <image> standing on its pivot. It is a document of its own, so no ids can clash."""
    sheet = name if (art / f"{name}.svg").exists() else name.rpartition("/")[0]
    path = art / f"{sheet}.svg"
    root = parse(path)
    picture = next((p for p in read_pictures(sheet, root) if p.name == name), None)
    if not picture:
        raise SheetError(f'there is no picture "{name}"')
    own = {path: root.findall(tag("defs"))}
    collect_definitions(art, root, own)
    for used in own:
        found.setdefault(used, [])
    text = page_document([picture], [element for elements in own.values() for element in elements], sheet_style(root))
    box = dict(zip(("x", "y", "width", "height"), map(str, picture.box)))
    return ET.Element(tag("image"), {"id": name, **box, "href": "data:image/svg+xml;base64," + base64.b64encode(text).decode()})


def tint_filter(color):
    red, green, blue = (channel / 255 for channel in bytes.fromhex(color[1:]))
    element = ET.Element(tag("filter"), {"id": f"tint-{color[1:]}", "color-interpolation-filters": "sRGB"})
    ET.SubElement(element, tag("feColorMatrix"), {"values": f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"})
    return element


def borrow_pictures(art, elements, found):
    """Points each <use> that names a picture at a copy of it, and returns the <defs> with the copies."""
    borrowed = {}
    for use in [use for element in elements for use in element.iter(tag("use"))]:
        name, color = use.get("href", "#"), use.get("data-tint")
        if name.startswith("#"):
            continue
        if name not in borrowed:
            borrowed[name] = borrowed_image(art, name, found)
        use.set("href", f"#{name}")
        if color:
            borrowed.setdefault(color, tint_filter(color))
            use.set("filter", f"url(#tint-{color[1:]})")
    definitions = ET.Element(tag("defs"))
    definitions.extend(borrowed.values())
    return definitions


def pack(pictures):
    """Places the pictures on shelves, tallest first, and returns them page by page."""
    area = sum((p.width + GUTTER) * (p.height + GUTTER) for p in pictures)
    width = max([min(PAGE_SIZE, math.ceil(math.sqrt(area) * 1.2))] + [p.width for p in pictures])
    pages, x, y, shelf = [], 0, 0, 0
    for picture in sorted(pictures, key=lambda p: -p.height):
        if x + picture.width > width:
            x, y, shelf = 0, y + shelf + GUTTER, 0
        if not pages or (y > 0 and y + picture.height > PAGE_SIZE):
            pages.append([])
            x, y, shelf = 0, 0, 0
        picture.x, picture.y = x, y
        pages[-1].append(picture)
        x, shelf = x + picture.width + GUTTER, max(shelf, picture.height)
    return pages


def page_document(page, definitions, style):
    width = max(p.x + p.width for p in page)
    height = max(p.y + p.height for p in page)
    document = ET.Element(tag("svg"), {**style, "width": str(width), "height": str(height)})
    document.extend(definitions)
    for p in page:
        cell = ET.SubElement(document, tag("svg"), {
            "x": str(p.x), "y": str(p.y), "width": str(p.width), "height": str(p.height),
            "viewBox": " ".join(map(str, p.box)), "preserveAspectRatio": "none"})
        ET.SubElement(cell, tag("g"), p.attributes).extend(p.drawing)
    return ET.tostring(document)


def render(document, target):
    if subprocess.run(["rsvg-convert", "-o", str(target)], input=document, check=False).returncode:
        raise SheetError("rsvg-convert could not draw it")


def index_line(p):
    left, top, width, height = p.box
    numbers = [p.x, p.y, p.width, p.height, width, height, 0 - left, 0 - top, *p.border]
    return f"picture {p.name} " + " ".join(f"{number:g}" for number in numbers)


def build(art, source, out):
    sheet = source.relative_to(art).with_suffix("").as_posix()
    root = parse(source)
    found = {source: root.findall(tag("defs"))}
    collect_definitions(art, root, found)
    definitions = [element for elements in found.values() for element in elements]
    pictures = read_pictures(sheet, root)
    definitions.append(borrow_pictures(art, definitions + [part for p in pictures for part in p.drawing], found))

    index = out / f"{sheet}.pictures"
    index.parent.mkdir(parents=True, exist_ok=True)
    lines = []
    for number, page in enumerate(pack(pictures)):
        render(page_document(page, definitions, sheet_style(root)), out / f"{sheet}.{number}.png")
        lines += [f"page {sheet}.{number}.png"] + [index_line(p) for p in page]
    index.write_text("".join(line + "\n" for line in lines))
    Path(f"{index}.d").write_text(f"{index}: {' '.join(map(str, found))}\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    ET.register_namespace("", SVG)
    art, source, out = (Path(argument).resolve() for argument in sys.argv[1:])
    try:
        build(art, source, out)
    except SheetError as error:
        sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main()
