#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Regenerates every picture of UI/photo and UI/images from manifest.tsv.

Each manifest line names one picture: its path, its source (an icon of the Tabler icon set from the npm
registry, or one of the drawing routines below), its size, its colours (foreground/background) and
options. Every picture is built as SVG and rendered with rsvg-convert; the two animations are
assembled with ImageMagick. Texts are drawn with the bundle's font (UI/fonts).

Usage: tools/pictures/generate.py [--only SUBSTRING] [--font FILE] [--cache DIR] [--jobs N]
"""
import argparse
import colorsys
import concurrent.futures
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLER_PACKAGE = "@tabler/icons"
TABLER_VERSION = "3.57.0"
TABLER_SHA1 = "fbce816f28c53dfd7c98ba25e577e278bdb322a9"  # of the registry's tarball
FONT_FAMILY = "Source Han Sans SC"
ACCENT = "#1E9BE2"
LICENCE_COPIES = ["UI/photo/LICENSE-icons.txt", "UI/images/LICENSE-icons.txt",
                  "tools/pictures/LICENSE-tabler-icons.txt"]


# ------------------------------------------------------------------------------------------ helpers
def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def paint(colour, what="fill"):
    """SVG paint attributes for '#RRGGBB', '#RRGGBBAA' or 'none'."""
    if not colour or colour == "none":
        return f'{what}="none"'
    c = colour.lstrip("#")
    if len(c) == 8:
        return f'{what}="#{c[:6]}" {what}-opacity="{int(c[6:], 16) / 255:.3f}"'
    return f'{what}="#{c}"'


def mix(colour, other, t):
    a = [int(colour.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(other.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>')


def text_el(x, y, size, text, fg, anchor="middle", weight="normal", family=FONT_FAMILY):
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{family}" font-size="{size:.2f}" '
            f'font-weight="{weight}" text-anchor="{anchor}" {paint(fg)}>{esc(text)}</text>')


def text_width_em(text):
    """Rough advance of a text in em: CJK ideographs are one em, Latin capitals about 0.64."""
    width = 0.0
    for ch in text:
        if ord(ch) > 0x2E80:
            width += 1.0
        elif ch.isupper() or ch.isdigit():
            width += 0.64
        elif ch == " ":
            width += 0.25
        else:
            width += 0.52
    return width


def centred_text(w, h, text, fg, max_size, weight="normal", cx=None):
    size = min(max_size, (w * 0.94) / max(text_width_em(text), 0.1))
    cx = w / 2 if cx is None else cx
    cjk = any(ord(ch) > 0x2E80 for ch in text)
    y = h / 2 + size * (0.36 if cjk else 0.35)
    return text_el(cx, y, size, text, fg, weight=weight)


def parse_options(field):
    return {m.group(1): m.group(2).strip()
            for m in re.finditer(r"(\w+)=(.*?)(?=\s+\w+=|$)", field.strip())}


# ------------------------------------------------------------------------------------------ icons
class IconSet:
    def __init__(self, cache):
        self.cache = cache
        self.root = os.path.join(cache, f"tabler-icons-{TABLER_VERSION}", "package")

    def ensure(self):
        if os.path.isdir(os.path.join(self.root, "icons")):
            return
        os.makedirs(self.cache, exist_ok=True)
        tgz = os.path.join(self.cache, f"tabler-icons-{TABLER_VERSION}.tgz")
        if not os.path.exists(tgz):
            print(f"fetching {TABLER_PACKAGE}@{TABLER_VERSION} from the npm registry", file=sys.stderr)
            subprocess.run(["npm", "pack", "--loglevel=error", f"{TABLER_PACKAGE}@{TABLER_VERSION}",
                            "--pack-destination", self.cache], check=True, stdout=subprocess.DEVNULL)
        with open(tgz, "rb") as f:
            digest = hashlib.sha1(f.read()).hexdigest()
        if digest != TABLER_SHA1:
            sys.exit(f"{tgz}: unexpected checksum {digest}; remove it and run again")
        dest = os.path.dirname(self.root)
        with tarfile.open(tgz) as tar:
            members = [m for m in tar.getmembers()
                       if m.isfile() and not m.name.startswith("/") and ".." not in m.name.split("/")
                       and (m.name.startswith("package/icons/") or m.name == "package/LICENSE")]
            tar.extractall(dest, members=members)

    def licence(self):
        return os.path.join(self.root, "LICENSE")

    def inner(self, ref):
        style, name = ref.split("/", 1)
        path = os.path.join(self.root, "icons", style, name + ".svg")
        with open(path, encoding="utf-8") as f:
            data = f.read()
        start = data.index(">", data.index("<svg")) + 1
        return style, data[start:data.rindex("</svg>")]

    def group(self, ref, x, y, box, fg, stroke=None):
        """The icon scaled into a box of `box` pixels at (x, y), drawn in `fg`."""
        style, inner = self.inner(ref)
        s = box / 24.0
        inner = inner.replace("currentColor", fg if fg.startswith("#") and len(fg) == 7 else fg[:7])
        if style == "outline":
            sw = stroke if stroke else min(3.0, max(2.0, 1.1 / s))
            attrs = (f'fill="none" {paint(fg, "stroke")} stroke-width="{sw:.2f}" '
                     'stroke-linecap="round" stroke-linejoin="round"')
        else:
            attrs = paint(fg)
        return f'<g transform="translate({x:.3f},{y:.3f}) scale({s:.4f})" {attrs}>{inner}</g>'


# ------------------------------------------------------------------------------------------ drawings
class Painter:
    def __init__(self, icons, printers):
        self.icons = icons
        self.printers = printers

    def build(self, source, w, h, fg, bg, opt):
        if source.startswith("tabler:"):
            return self.icon(source[7:], w, h, fg, bg, opt)
        kind = source.split(":", 1)[1]
        return getattr(self, "gen_" + kind)(w, h, fg, bg, opt)

    @staticmethod
    def background(w, h, bg, opt):
        if bg == "none":
            return ""
        r = float(opt.get("radius", 0))
        return f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" {paint(bg)}/>'

    def icon(self, ref, w, h, fg, bg, opt):
        pad = float(opt.get("pad", round(min(w, h) * 0.08)))
        box = min(w, h) - 2 * pad
        stroke = float(opt["stroke"]) if "stroke" in opt else None
        return svg(w, h, self.background(w, h, bg, opt)
                   + self.icons.group(ref, (w - box) / 2, (h - box) / 2, box, fg, stroke))

    def gen_arrow(self, w, h, fg, bg, opt):
        d = opt.get("dir", "down")
        if d in ("up", "down"):
            th = min(h, w * 0.65)
            y0 = (h - th) / 2
            pts = [(0, y0), (w, y0), (w / 2, y0 + th)] if d == "down" else \
                  [(0, y0 + th), (w, y0 + th), (w / 2, y0)]
        else:
            tw = min(w, h * 0.65)
            x0 = (w - tw) / 2
            pts = [(x0, 0), (x0 + tw, h / 2), (x0, h)] if d == "right" else \
                  [(x0 + tw, 0), (x0, h / 2), (x0 + tw, h)]
        p = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
        return svg(w, h, f'<polygon points="{p}" {paint(fg)}/>')

    def gen_handle(self, w, h, fg, bg, opt):
        body = f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" {paint(fg)}/>'
        grip = mix(fg, "#000000", 0.45)
        for i in (-1, 0, 1):
            x = w / 2 + i * 3
            body += (f'<line x1="{x}" y1="{h * 0.3:.1f}" x2="{x}" y2="{h * 0.7:.1f}" '
                     f'{paint(grip, "stroke")} stroke-width="1"/>')
        return svg(w, h, body)

    def gen_tick(self, w, h, fg, bg, opt):
        pts = f"{w * 0.1:.2f},{h * 0.5:.2f} {w * 0.4:.2f},{h * 0.85:.2f} {w * 0.9:.2f},{h * 0.12:.2f}"
        sw = max(1.2, min(w, h) * 0.2)
        return svg(w, h, f'<polyline points="{pts}" fill="none" {paint(fg, "stroke")} stroke-width="{sw:.2f}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')

    def gen_checkbox(self, w, h, fg, bg, opt):
        r = w * 0.15
        if opt.get("state") == "on":
            body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r:.1f}" {paint(bg)}/>'
            pts = f"{w * 0.24:.2f},{h * 0.52:.2f} {w * 0.43:.2f},{h * 0.7:.2f} {w * 0.77:.2f},{h * 0.32:.2f}"
            body += (f'<polyline points="{pts}" fill="none" {paint(fg, "stroke")} stroke-width="{w * 0.1:.2f}" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
        else:
            body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r:.1f}" fill="none" '
                    f'{paint(fg, "stroke")} stroke-width="2"/>')
        return svg(w, h, body)

    def gen_radio(self, w, h, fg, bg, opt):
        c, r = w / 2, w / 2 - max(0.75, w * 0.07)
        sw = max(1.0, w * 0.12)
        body = f'<circle cx="{c}" cy="{h / 2}" r="{r - sw / 2 + 0.5:.2f}" fill="none" {paint(fg, "stroke")} stroke-width="{sw:.2f}"/>'
        if opt.get("state") == "on":
            body += f'<circle cx="{c}" cy="{h / 2}" r="{w * 0.2:.2f}" {paint(fg)}/>'
        return svg(w, h, body)

    def gen_switch(self, w, h, fg, bg, opt):
        r = h / 2
        on = opt.get("state") == "on"
        body = f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{r - 0.5}" {paint(bg)}/>'
        kx = w - r if on else r
        border = opt.get("border")
        extra = f'{paint(border, "stroke")} stroke-width="1"' if border else ""
        body += f'<circle cx="{kx}" cy="{r}" r="{r - 3}" {paint(fg)} {extra}/>'
        # a small fan blade mark on the free side of the track
        mx = r + 2 if on else w - r - 2
        mark = fg if on else mix(bg, "#000000", 0.35)
        body += self.icons.group("outline/propeller", mx - 6, r - 6, 12, mark)
        return svg(w, h, body)

    def gen_jog(self, w, h, fg, bg, opt):
        body = f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="6" {paint(bg)}/>'
        label = opt.get("label", "")
        icon = "outline/" + opt.get("icon", "home")
        if label:
            body += self.icons.group(icon, (w - 20) / 2, 5, 20, fg, 2.2)
            body += text_el(w / 2, h - 7, 11, label, fg)
        else:
            body += self.icons.group(icon, (w - 24) / 2, (h - 24) / 2, 24, fg, 2.2)
        return svg(w, h, body)

    def gen_panel(self, w, h, fg, bg, opt):
        r = float(opt.get("radius", 4))
        top = 10 if opt.get("pointer") == "top" else 0
        body = (f'<rect x="0.5" y="{top + 0.5}" width="{w - 1}" height="{h - top - 1}" rx="{r}" '
                f'{paint(bg)} {paint(fg, "stroke")} stroke-width="1"/>')
        if top:
            cx = w / 2
            body += (f'<polygon points="{cx - 10},{top + 1} {cx},{0.5} {cx + 10},{top + 1}" {paint(bg)}/>'
                     f'<polyline points="{cx - 10},{top + 0.5} {cx},{0.5} {cx + 10},{top + 0.5}" fill="none" '
                     f'{paint(fg, "stroke")} stroke-width="1"/>')
        return svg(w, h, body)

    def gen_text(self, w, h, fg, bg, opt):
        weight = opt.get("weight", "normal")
        return svg(w, h, self.background(w, h, bg, opt)
                   + centred_text(w, h, opt["text"], fg, h * 0.92, weight))

    def gen_cube(self, w, h, fg, bg, opt):
        edge = mix(bg, fg, 0.35)
        body = f'<rect x="0" y="0" width="{w}" height="{h}" {paint(bg)}/>'
        body += (f'<rect x="{w * 0.05:.1f}" y="{h * 0.05:.1f}" width="{w * 0.9:.1f}" height="{h * 0.9:.1f}" '
                 f'rx="{w * 0.06:.1f}" fill="none" {paint(edge, "stroke")} stroke-width="{w * 0.02:.1f}"/>')
        text = opt["text"]
        cjk = any(ord(ch) > 0x2E80 for ch in text)
        body += centred_text(w * 0.86, h, text, fg, h * (0.5 if cjk else 0.3), cx=w / 2)
        return svg(w, h, body)

    def gen_logo(self, w, h, fg, bg, opt):
        """Our product mark: a rounded tile with three stacked print layers cut out of it."""
        s = min(w, h)
        x0, y0 = (w - s) / 2, (h - s) / 2
        bars = ""
        for i, (inset, width) in enumerate(((0.30, 0.40), (0.22, 0.56), (0.16, 0.68))):
            y = y0 + s * (0.24 + i * 0.19)
            bars += (f'<rect x="{x0 + s * inset:.2f}" y="{y:.2f}" width="{s * width:.2f}" '
                     f'height="{s * 0.12:.2f}" rx="{s * 0.05:.2f}" fill="black"/>')
        mask = (f'<mask id="m"><rect x="0" y="0" width="{w}" height="{h}" fill="white"/>{bars}</mask>')
        tile = (f'<rect x="{x0:.2f}" y="{y0:.2f}" width="{s:.2f}" height="{s:.2f}" rx="{s * 0.22:.2f}" '
                f'{paint(fg)} mask="url(#m)"/>')
        return svg(w, h, f"<defs>{mask}</defs>{tile}")

    def gen_cloudlogo(self, w, h, fg, bg, opt):
        box = h * 0.8
        body = self.icons.group("filled/cloud", 2, (h - box) / 2, box, fg)
        text = opt.get("text", "")
        size = min(h * 0.42, (w - box - 8) / max(text_width_em(text), 0.1))
        body += text_el(box + 6, h / 2 + size * 0.35, size, text, fg, anchor="start")
        return svg(w, h, body)

    def gen_strip(self, w, h, fg, bg, opt):
        body = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
                f'<stop offset="0" stop-color="{fg[:7]}" stop-opacity="1"/>'
                f'<stop offset="1" stop-color="{fg[:7]}" stop-opacity="0"/></linearGradient></defs>'
                f'<rect x="0" y="{h * 0.35:.1f}" width="{w}" height="{h * 0.3:.1f}" rx="{h * 0.15:.1f}" fill="url(#g)"/>'
                f'<rect x="0" y="0" width="{h * 0.24:.1f}" height="{h}" rx="{h * 0.12:.1f}" {paint(fg)}/>')
        return svg(w, h, body)

    def gen_ccbadge(self, w, h, fg, bg, opt):
        body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="3" {paint(bg)} '
                f'{paint("#9A9A9A", "stroke")} stroke-width="1"/>')
        r = h * 0.36
        body += f'<circle cx="{h / 2 + 1}" cy="{h / 2}" r="{r:.2f}" {paint(fg)}/>'
        body += text_el(h / 2 + 1, h / 2 + r * 0.42, r * 1.05, "cc", bg[:7], weight="bold")
        label = opt.get("label", "")
        left = h + 3
        size = min(h * 0.42, (w - left - 4) / max(text_width_em(label), 0.1))
        body += text_el(left + (w - left - 3) / 2, h / 2 + size * 0.35, size, label, fg)
        return svg(w, h, body)

    # --- engraving preview thumbnails: one motif (sun over a hill) in four processing styles
    @staticmethod
    def motif(x, y, w, h):
        sx, sy, sr = w * 0.3, h * 0.36, h * 0.26
        d = math.hypot(x - sx, y - sy)
        level = 0.0
        if d < sr:
            level = 0.95 - 0.55 * d / sr
        hill = h * 0.62 + (h * 0.2) * math.cos((x / w) * math.pi * 1.2 + 0.4)
        if y > hill:
            level = max(level, 0.35 + 0.6 * min(1.0, (y - hill) / (h * 0.35)))
        return level

    def gen_laserimage(self, w, h, fg, bg, opt):
        mode = opt.get("mode", "black")
        body = f'<rect x="0" y="0" width="{w}" height="{h}" {paint(bg)}/>'
        rects = []
        if mode == "black":
            for y in range(h):
                for x in range(w):
                    if self.motif(x + 0.5, y + 0.5, w, h) > 0.5:
                        rects.append((x, y, 1, 1))
        elif mode == "line_gray":
            for y0 in range(0, h, 3):
                for x in range(w):
                    lv = self.motif(x + 0.5, y0 + 1.5, w, h)
                    t = round(lv * 3)
                    if t:
                        rects.append((x, y0 + (3 - t) / 2, 1, t))
        elif mode == "Jitter_gray":
            grid = [[self.motif(x + 0.5, y + 0.5, w, h) for x in range(w)] for y in range(h)]
            for y in range(h):
                for x in range(w):
                    old = grid[y][x]
                    new = 1.0 if old > 0.5 else 0.0
                    if new:
                        rects.append((x, y, 1, 1))
                    err = old - new
                    for dx, dy, k in ((1, 0, 7), (-1, 1, 3), (0, 1, 5), (1, 1, 1)):
                        if 0 <= x + dx < w and y + dy < h:
                            grid[y + dy][x + dx] += err * k / 16
        body += "".join(f'<rect x="{x}" y="{y}" width="{rw}" height="{rh}" {paint(fg)}/>'
                        for x, y, rw, rh in merge_runs(rects))
        if mode == "vector":
            sx, sy, sr = w * 0.3, h * 0.36, h * 0.26
            pts = " ".join(f"{x:.1f},{h * 0.62 + (h * 0.2) * math.cos((x / w) * math.pi * 1.2 + 0.4):.2f}"
                           for x in [i * w / 40 for i in range(41)])
            body += (f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="{sr:.1f}" fill="none" {paint(fg, "stroke")} stroke-width="1.2"/>'
                     f'<polyline points="{pts}" fill="none" {paint(fg, "stroke")} stroke-width="1.2"/>')
        return svg(w, h, f'<g shape-rendering="crispEdges">{body}</g>' if mode != "vector" else body)

    # --- spinner frames (the GIF is assembled from these)
    def spinner_frames(self, w, h, fg, bg, count=12):
        c, r = w / 2, w / 2 - 2.2
        sw = max(2.0, w * 0.13)
        circ = 2 * math.pi * r
        frames = []
        for i in range(count):
            body = (f'<circle cx="{c}" cy="{c}" r="{r:.2f}" fill="none" {paint(bg, "stroke")} stroke-width="{sw:.2f}"/>'
                    f'<circle cx="{c}" cy="{c}" r="{r:.2f}" fill="none" {paint(fg, "stroke")} stroke-width="{sw:.2f}" '
                    f'stroke-linecap="round" stroke-dasharray="{circ * 0.28:.2f} {circ:.2f}" '
                    f'transform="rotate({i * 360 / count - 90:.1f} {c} {c})"/>')
            frames.append(svg(w, h, body))
        return frames

    # --- splash art
    def gen_splash(self, w, h, fg, bg, opt):
        dark = mix(bg, "#000000", 0.55)
        body = (f'<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">'
                f'<stop offset="0" stop-color="{bg[:7]}"/><stop offset="1" stop-color="{dark}"/></linearGradient>'
                f'<linearGradient id="obj" x1="0" y1="1" x2="0" y2="0">'
                f'<stop offset="0" stop-color="#1E9BE2"/><stop offset="1" stop-color="#7FD3FF"/></linearGradient></defs>'
                f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#bg)"/>')
        # isometric build plate
        cx, cy, s = w * 0.5, h * 0.74, 22

        def iso(u, v):
            return cx + (u - v) * s * 0.866, cy + (u + v) * s * 0.5 - 6 * s * 0.5 * 2 + 6 * s * 0.5

        lines = ""
        for i in range(-6, 7):
            for a, b in ((iso(i, -6), iso(i, 6)), (iso(-6, i), iso(6, i))):
                lines += f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}"/>'
        body += f'<g stroke="#FFFFFF" stroke-opacity="0.16" stroke-width="1">{lines}</g>'
        # layered vase on the plate
        layers = ""
        for i in range(22):
            y = cy - 20 - i * 9
            rw = 70 + 28 * math.sin(i / 21 * math.pi * 1.3 + 0.3)
            layers += (f'<ellipse cx="{cx:.1f}" cy="{y:.1f}" rx="{rw:.1f}" ry="{rw * 0.32:.1f}" '
                       f'fill="url(#obj)" fill-opacity="{0.35 + 0.6 * i / 21:.2f}" stroke="#FFFFFF" stroke-opacity="0.35"/>')
        body += layers
        # gantry and nozzle above the object
        top = cy - 20 - 22 * 9 - 30
        body += (f'<rect x="{w * 0.12:.1f}" y="{top - 10:.1f}" width="{w * 0.76:.1f}" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.55"/>'
                 f'<rect x="{cx - 22:.1f}" y="{top - 26:.1f}" width="44" height="34" rx="6" fill="#FFFFFF" fill-opacity="0.85"/>'
                 f'<polygon points="{cx - 8:.1f},{top + 8:.1f} {cx + 8:.1f},{top + 8:.1f} {cx:.1f},{top + 20:.1f}" fill="#FFFFFF"/>')
        for i, (r, a) in enumerate(((120, 0.06), (190, 0.04), (260, 0.03))):
            body += f'<circle cx="{w * 0.85:.1f}" cy="{h * 0.12:.1f}" r="{r}" fill="#FFFFFF" fill-opacity="{a}"/>'
        return svg(w, h, body)

    # --- printer pictures
    def gen_printer(self, w, h, fg, bg, opt):
        p = self.printers[opt["printer"]]
        digest = hashlib.md5(p["name"].encode("utf-8")).digest()
        hue = digest[0] / 255.0
        r, g, b = colorsys.hls_to_rgb(hue, 0.5, 0.65)
        accent = f"#{round(r * 255):02X}{round(g * 255):02X}{round(b * 255):02X}"
        body_c = fg[:7]
        rail = mix(body_c, "#FFFFFF", 0.45)
        kind = p["type"]
        out = ""
        if kind == "Laser":
            out = self.draw_laser(w, h, p, body_c, rail, accent)
        elif kind == "DLP":
            out = self.draw_resin(w, h, p, body_c, rail, accent)
        else:
            out = self.draw_fdm(w, h, p, body_c, rail, accent)
        return svg(w, h, out)

    @staticmethod
    def draw_fdm(w, h, p, body_c, rail, accent):
        pw, ph = p["width"], p["height"]
        big = max(pw, ph, 1)
        scale = (56.0 + 74.0 * min(1.0, big / 600.0)) / big  # bigger machines draw bigger
        fw, fh = max(50.0, pw * scale), max(50.0, ph * scale)
        x0, base_y = (w - fw) / 2, h - 14
        top_y = base_y - 12 - fh
        enclosed = p["series"] in ("Plyvo Cube", "Plyvo Pro")
        o = ""
        o += f'<ellipse cx="{w / 2}" cy="{base_y + 8}" rx="{fw / 2 + 8:.1f}" ry="4" fill="#000000" fill-opacity="0.18"/>'
        o += f'<rect x="{x0 - 6:.1f}" y="{base_y - 12:.1f}" width="{fw + 12:.1f}" height="16" rx="4" fill="{body_c}"/>'
        o += f'<rect x="{x0 + 4:.1f}" y="{base_y - 6:.1f}" width="18" height="6" rx="2" fill="{accent}"/>'
        if enclosed:
            o += (f'<rect x="{x0 - 6:.1f}" y="{top_y - 6:.1f}" width="{fw + 12:.1f}" height="{fh + 8:.1f}" rx="6" '
                  f'fill="{body_c}"/>'
                  f'<rect x="{x0 + 2:.1f}" y="{top_y + 4:.1f}" width="{fw - 4:.1f}" height="{fh - 10:.1f}" rx="3" '
                  f'fill="#CFE3F2" fill-opacity="0.35" stroke="{rail}" stroke-width="1.5"/>')
        else:
            o += (f'<rect x="{x0:.1f}" y="{top_y:.1f}" width="7" height="{fh:.1f}" rx="2" fill="{rail}"/>'
                  f'<rect x="{x0 + fw - 7:.1f}" y="{top_y:.1f}" width="7" height="{fh:.1f}" rx="2" fill="{rail}"/>'
                  f'<rect x="{x0 - 2:.1f}" y="{top_y - 4:.1f}" width="{fw + 4:.1f}" height="8" rx="3" fill="{body_c}"/>')
        # bed and printed part
        bed_y = base_y - 12 - fh * 0.18
        o += f'<rect x="{x0 + 10:.1f}" y="{bed_y:.1f}" width="{fw - 20:.1f}" height="4" rx="1.5" fill="{mix(body_c, "#000000", 0.3)}"/>'
        part_h = min(fh * 0.3, 34)
        for i in range(int(part_h // 4)):
            lw = (fw - 20) * (0.38 - 0.12 * i / max(1, part_h // 4))
            o += (f'<rect x="{w / 2 - lw / 2:.1f}" y="{bed_y - 4 * (i + 1):.1f}" width="{lw:.1f}" height="3.4" rx="1.2" '
                  f'fill="{accent}" fill-opacity="{0.65 + 0.35 * i / max(1, part_h // 4):.2f}"/>')
        # x gantry with print head(s)
        gy = bed_y - part_h - 26
        o += f'<rect x="{x0 + 3:.1f}" y="{gy:.1f}" width="{fw - 6:.1f}" height="6" rx="2" fill="{body_c}"/>'
        heads = max(1, int(p.get("extruderCount", 1)))
        for k in range(heads):
            hx = w / 2 - 9 + (k - (heads - 1) / 2) * 20
            o += (f'<rect x="{hx:.1f}" y="{gy - 6:.1f}" width="18" height="16" rx="3" fill="{accent}"/>'
                  f'<polygon points="{hx + 6:.1f},{gy + 10:.1f} {hx + 12:.1f},{gy + 10:.1f} {hx + 9:.1f},{gy + 15:.1f}" fill="{rail}"/>')
        return o

    @staticmethod
    def draw_resin(w, h, p, body_c, rail, accent):
        pw, ph = p["width"], p["height"]
        scale = (0.55 + 0.45 * min(1.0, ph / 250.0))
        fw = max(50.0, min(110.0, (40 + pw * 0.3) * scale))
        fh = max(40.0, min(100.0, ph * 0.45 * scale))
        x0, base_y = (w - fw) / 2, h - 12
        o = f'<ellipse cx="{w / 2}" cy="{base_y + 6}" rx="{fw / 2 + 6:.1f}" ry="4" fill="#000000" fill-opacity="0.18"/>'
        o += f'<rect x="{x0:.1f}" y="{base_y - 34:.1f}" width="{fw:.1f}" height="36" rx="5" fill="{body_c}"/>'
        o += f'<rect x="{x0 + 8:.1f}" y="{base_y - 24:.1f}" width="16" height="12" rx="2" fill="#1B1D21"/>'
        o += f'<rect x="{x0 + fw - 26:.1f}" y="{base_y - 20:.1f}" width="14" height="4" rx="2" fill="{accent}"/>'
        lid_top = base_y - 34 - fh
        o += (f'<rect x="{x0 + 4:.1f}" y="{lid_top:.1f}" width="{fw - 8:.1f}" height="{fh:.1f}" rx="6" '
              f'fill="{accent}" fill-opacity="0.45" stroke="{accent}" stroke-width="2"/>')
        o += f'<rect x="{w / 2 - 3:.1f}" y="{lid_top + 10:.1f}" width="6" height="{fh - 16:.1f}" rx="2" fill="{rail}"/>'
        o += f'<rect x="{x0 + 16:.1f}" y="{lid_top + fh * 0.45:.1f}" width="{fw - 32:.1f}" height="6" rx="2" fill="{body_c}"/>'
        return o

    @staticmethod
    def draw_laser(w, h, p, body_c, rail, accent):
        pw, pd = p["width"], p["depth"]
        big = max(pw, pd * 1.4, 1)
        scale = (70.0 + 60.0 * min(1.0, big / 800.0)) / big
        fw = max(70.0, pw * scale)
        fd = max(30.0, pd * scale * 0.5)
        skew = fd * 0.5
        if fw + skew * 1.2 > w - 16:  # keep the slanted frame inside the picture
            k = (w - 16) / (fw + skew * 1.2)
            fw, fd, skew = fw * k, fd * k, skew * k
        x0, y0 = (w - fw - skew * 0.8) / 2, (h - fd) / 2 + 16
        o = f'<ellipse cx="{w / 2}" cy="{y0 + fd + 12:.1f}" rx="{fw / 2 + 10:.1f}" ry="5" fill="#000000" fill-opacity="0.18"/>'
        frame = (f'{x0 + skew:.1f},{y0:.1f} {x0 + fw + skew:.1f},{y0:.1f} '
                 f'{x0 + fw - skew * 0.2:.1f},{y0 + fd:.1f} {x0 - skew * 0.2:.1f},{y0 + fd:.1f}')
        o += f'<polygon points="{frame}" fill="{mix(body_c, "#FFFFFF", 0.75)}" stroke="{body_c}" stroke-width="6" stroke-linejoin="round"/>'
        # work piece being engraved
        o += (f'<polygon points="{x0 + skew * 0.8 + 20:.1f},{y0 + fd * 0.3:.1f} {x0 + fw * 0.55 + skew * 0.5:.1f},{y0 + fd * 0.3:.1f} '
              f'{x0 + fw * 0.55 + skew * 0.2:.1f},{y0 + fd * 0.8:.1f} {x0 + skew * 0.2 + 18:.1f},{y0 + fd * 0.8:.1f}" '
              f'fill="#D9B98C"/>')
        gx = x0 + fw * 0.62
        o += (f'<line x1="{gx + skew:.1f}" y1="{y0:.1f}" x2="{gx - skew * 0.2:.1f}" y2="{y0 + fd:.1f}" '
              f'stroke="{rail}" stroke-width="7" stroke-linecap="round"/>')
        hx, hy = gx + skew * 0.4, y0 + fd * 0.5
        o += (f'<line x1="{hx:.1f}" y1="{hy:.1f}" x2="{hx - 2:.1f}" y2="{hy + 14:.1f}" stroke="#FF3B30" stroke-width="2"/>'
              f'<rect x="{hx - 9:.1f}" y="{hy - 22:.1f}" width="18" height="24" rx="3" fill="{accent}"/>')
        return o


def merge_runs(rects):
    """Joins 1-px-wide neighbours of equal row and height into longer rectangles."""
    rects = sorted(rects, key=lambda r: (r[1], r[3], r[0]))
    out = []
    for x, y, w, h in rects:
        if out and out[-1][1] == y and out[-1][3] == h and out[-1][0] + out[-1][2] == x:
            px, py, pw, ph = out[-1]
            out[-1] = (px, py, pw + w, ph)
        else:
            out.append((x, y, w, h))
    return out


# ------------------------------------------------------------------------------------------ rendering
def font_env(font, workdir):
    conf = os.path.join(workdir, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                f'  <dir>{esc(os.path.dirname(os.path.abspath(font)))}</dir>\n'
                f'  <cachedir>{esc(os.path.join(workdir, "fc-cache"))}</cachedir>\n</fontconfig>\n')
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = conf
    return env


def rasterise(svg_text, out, w, h, env, workdir):
    fd, src = tempfile.mkstemp(suffix=".svg", dir=workdir)
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(svg_text)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", out, src],
                   check=True, env=env)
    os.unlink(src)


def imagemagick():
    for name in ("/usr/bin/convert", "/usr/bin/magick"):
        if os.path.exists(name):
            return name
    sys.exit("ImageMagick (convert) is needed for the animations: apt-get install imagemagick")


def read_manifest(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 4:
                sys.exit(f"{path}:{n}: expected path, source, size, colours[, options]")
            pic, source, size, colours = fields[:4]
            opts = parse_options(fields[4]) if len(fields) > 4 else {}
            w, h = (int(v) for v in size.lower().split("x"))
            fg, _, bg = colours.partition("/")
            rows.append(dict(path=pic, source=source, w=w, h=h, fg=fg, bg=bg or "none", opts=opts, line=n))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--manifest", default=os.path.join(HERE, "manifest.tsv"))
    ap.add_argument("--only", help="regenerate only pictures whose path contains this text")
    ap.add_argument("--font", default=os.path.join(ROOT, "UI", "fonts", "SourceHanSansCN-Normal.otf"))
    ap.add_argument("--cache", default=os.path.join(HERE, ".cache"))
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()

    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is needed: apt-get install librsvg2-bin")
    if not os.path.exists(args.font):
        sys.exit(f"font not found: {args.font} (pass --font)")
    rows = read_manifest(args.manifest)
    paths = [r["path"] for r in rows]
    dupes = {p for p in paths if paths.count(p) > 1}
    if dupes:
        sys.exit("manifest names these pictures twice: " + ", ".join(sorted(dupes)))
    with open(os.path.join(ROOT, "host", "data", "printers.json"), encoding="utf-8") as f:
        printers = {p["name"]: p for p in json.load(f)}
    drawn = {r["opts"].get("printer") for r in rows if r["source"] == "gen:printer"}
    if set(printers) - drawn or drawn - set(printers):
        sys.exit("printers without a manifest line: " + ", ".join(sorted(set(printers) - drawn))
                 + "; manifest lines without a printer: " + ", ".join(sorted(str(n) for n in drawn - set(printers))))
    if args.only:
        rows = [r for r in rows if args.only in r["path"]]

    icons = IconSet(args.cache)
    icons.ensure()
    for copy in LICENCE_COPIES:
        os.makedirs(os.path.dirname(os.path.join(ROOT, copy)), exist_ok=True)
        shutil.copyfile(icons.licence(), os.path.join(ROOT, copy))
    painter = Painter(icons, printers)

    with tempfile.TemporaryDirectory(prefix="pictures-") as work:
        env = font_env(args.font, work)

        def one(r):
            out = os.path.join(ROOT, r["path"])
            try:
                if r["source"] == "gen:spinner":
                    frames = painter.spinner_frames(r["w"], r["h"], r["fg"], r["bg"])
                    names = []
                    for i, frame in enumerate(frames):
                        name = os.path.join(work, f"{os.path.basename(out)}-{i:02d}.png")
                        rasterise(frame, name, r["w"], r["h"], env, work)
                        names.append(name)
                    subprocess.run([imagemagick(), "-delay", "8", "-loop", "0", "-dispose", "Background",
                                    *names, "-background", "none", out], check=True)
                else:
                    text = painter.build(r["source"], r["w"], r["h"], r["fg"], r["bg"], r["opts"])
                    rasterise(text, out, r["w"], r["h"], env, work)
            except Exception as exc:  # report the manifest line, keep going
                return f"{args.manifest}:{r['line']}: {r['path']}: {exc}"
            return None

        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            errors = [e for e in pool.map(one, rows) if e]
    for e in errors:
        print(e, file=sys.stderr)
    print(f"{len(rows) - len(errors)} pictures written, {len(errors)} failed")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
