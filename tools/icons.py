#!/usr/bin/env python3
"""The system's own icon set, and the check that every icon the code names is installed.

  icons.py make                   draws the icons below (16 x 16, flat, the palette of the
                                  kit's first icons) into widgetkit/res/images with ImageMagick;
                                  run it after changing a drawing and commit the files
  icons.py check --tree DIR       fails, listing each, while an icon file the sources name
                                  ("../res/images/x.png", "x.png" handed to the main window,
                                  the kit's table of action icons) is missing from DIR/res/images
                                  and from the Qt resource files

Each drawing is SVG on a 16 x 16 grid; `make` renders it four times larger and scales it down,
so edges are smoothed the same way for every icon.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "widgetkit", "res", "images")

GREEN, RED, BLUE, GREY, GOLD, ORANGE = "#2e9e3e", "#d23a3a", "#2a5caa", "#6b6b6b", "#e0a92a", "#e07b1f"
PAPER = '<path d="M3.5 1.5h6l3 3v10h-9z" fill="#fafafa" stroke="%s"/><path d="M9.5 1.5v3h3" fill="none" stroke="%s"/>' % (GREY, GREY)
LINES = '<path d="M5 7h6M5 9h6M5 11h4" stroke="%s" stroke-width="0.9"/>' % GREY
CERT = ('<rect x="1.5" y="2.5" width="11" height="9" fill="#fdf6e3" stroke="%s"/>'
        '<path d="M3.5 5h7M3.5 7h5" stroke="%s" stroke-width="0.9"/>'
        '<circle cx="10" cy="9.5" r="1.8" fill="%s"/>') % (GOLD, GREY, GOLD)
BOX = ('<path d="M2 7.5l6-2.5 6 2.5v6l-6 2-6-2z" fill="#d9b377" stroke="#8a6a34"/>'
       '<path d="M2 7.5l6 2.5 6-2.5M8 10v6" fill="none" stroke="#8a6a34"/>')
COIN = '<ellipse cx="%s" cy="%s" rx="3.3" ry="1.5" fill="%s" stroke="#9a7114"/>'


def badge(colour, mark):
    """A round mark at the lower right: '+', 'x', 'v' (tick) or '-'."""
    marks = {"+": "M12 10v4M10 12h4", "x": "M10.6 10.6l2.8 2.8M13.4 10.6l-2.8 2.8",
             "v": "M10.3 12.1l1.2 1.3 2.3-2.6", "-": "M10 12h4"}
    return ('<circle cx="12" cy="12" r="3.5" fill="%s" stroke="#fff" stroke-width="0.8"/>'
            '<path d="%s" stroke="#fff" stroke-width="1.4" fill="none" stroke-linecap="round"/>') % (colour, marks[mark])


def circle(colour, mark):
    marks = {"v": "M4.5 8.3l2.3 2.4 4.7-5.2", "x": "M5.3 5.3l5.4 5.4M10.7 5.3l-5.4 5.4",
             "slash": "M4.2 11.8l7.6-7.6", "-": "M4.5 8h7"}
    return ('<circle cx="8" cy="8" r="6.5" fill="%s"/>'
            '<path d="%s" stroke="#fff" stroke-width="1.9" fill="none" stroke-linecap="round"/>') % (colour, marks[mark])


def magnifier(inner=""):
    return ('<circle cx="6.5" cy="6.5" r="4.5" fill="#e8f1fb" stroke="%s" stroke-width="1.4"/>'
            '<path d="M10 10l4.5 4.5" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>%s') % (GREY, GREY, inner)


def arrow(colour, d):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour)


def clock(cx=8, cy=8, r=6.3):
    return ('<circle cx="%s" cy="%s" r="%s" fill="#fafafa" stroke="%s" stroke-width="1.3"/>'
            '<path d="M%s %sv-3.6M%s %sh3" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>') % (
                cx, cy, r, BLUE, cx, cy, cx, cy, BLUE)


CALENDAR = ('<rect x="1.5" y="2.5" width="13" height="12" rx="1" fill="#fafafa" stroke="%s"/>'
            '<rect x="1.5" y="2.5" width="13" height="3" fill="%s"/>'
            '<path d="M4 8h2M7 8h2M10 8h2M4 10.5h2M7 10.5h2" stroke="%s" stroke-width="1.2"/>') % (BLUE, BLUE, GREY)
GEAR = ('<path d="M7 1.5h2l.4 1.8 1.5.7 1.6-1 1.4 1.4-1 1.6.7 1.5 1.8.4v2l-1.8.4-.7 1.5 1 1.6-1.4 1.4-1.6-1-1.5.7'
        '-.4 1.8h-2l-.4-1.8-1.5-.7-1.6 1-1.4-1.4 1-1.6-.7-1.5-1.8-.4v-2l1.8-.4.7-1.5-1-1.6 1.4-1.4 1.6 1 1.5-.7z" '
        'fill="%s"/><circle cx="8" cy="8" r="2.2" fill="#fff"/>')
WRENCH = ('<path d="M10.5 1.5a3.5 3.5 0 0 0-3.2 4.7L1.8 11.7a1.4 1.4 0 0 0 2 2l5.5-5.5a3.5 3.5 0 0 0 4.7-3.2'
          'l-2 2-2-.5-.5-2 2-2z" fill="%s"/>') % GREY
PRINTER = ('<rect x="4" y="1.5" width="8" height="4" fill="#fafafa" stroke="%s"/>'
           '<rect x="1.5" y="5.5" width="13" height="6" rx="1" fill="%s"/>'
           '<rect x="4" y="9.5" width="8" height="5" fill="#fafafa" stroke="%s"/>') % (GREY, GREY, GREY)
FOLDER = ('<path d="M1.5 4.5h5l1.5 1.5h6.5v8h-13z" fill="%s" stroke="#9a7114"/>'
          '<path d="M1.5 7h13" stroke="#9a7114"/>') % GOLD
BOOK = ('<path d="M2 3c2-1 4-1 6 .5 2-1.5 4-1.5 6-.5v10c-2-1-4-1-6 .5-2-1.5-4-1.5-6-.5z" fill="#fafafa" '
        'stroke="%s"/><path d="M8 3.5v10" stroke="%s"/>') % (BLUE, BLUE)
POINTER = '<path d="M9 8l5 2-2 .8 2 2.2-1 1-2.2-2-.8 2z" fill="%s" stroke="#fff" stroke-width="0.5"/>' % GREY

ICONS = {
    # Work orders and their commands.
    "addTempWos": PAPER + LINES + badge(GREEN, "+"),
    "arrange": CALENDAR + badge(BLUE, "v"),
    "cancel": circle(RED, "slash"),
    "complete": PAPER + LINES + badge(GREEN, "v"),
    "defect": '<path d="M8 1.5l6.8 12.5H1.2z" fill="%s" stroke="#9a5310" stroke-linejoin="round"/>'
              '<path d="M8 5.5v4.5" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>'
              '<circle cx="8" cy="12.3" r="1" fill="#fff"/>' % ORANGE,
    "filed": FOLDER + '<rect x="5" y="2" width="6" height="4.5" fill="#fafafa" stroke="%s"/>' % GREY,
    "leaveOut": PAPER + LINES + arrow(ORANGE, "M2 12c2-6 8-6 11-2M13 7v3h-3"),
    "printWorkOrder": PRINTER + '<path d="M5.5 11.5h5M5.5 13h3" stroke="%s"/>' % BLUE,
    "repairAdd": WRENCH + badge(GREEN, "+"),
    "sumtime": clock(),
    "selectPMS": PAPER + '<path d="M5 7.5l1 1 2-2M5 11l1 1 2-2" stroke="%s" stroke-width="1.1" fill="none"/>'
                 '<path d="M9 8h2.5M9 11.5h2.5" stroke="%s"/>' % (GREEN, GREY),
    "prtExisting": GEAR % GREY + badge(BLUE, "v"),
    # Lists, records and pickers.
    "config": GEAR % BLUE,
    "copy": '<path d="M2.5 1.5h6l2 2v7.5h-8z" fill="#fafafa" stroke="%s"/>'
            '<path d="M6.5 5.5h6l2 2v7h-8z" fill="#fafafa" stroke="%s"/>' % (GREY, BLUE),
    "detail": PAPER + LINES + '<circle cx="12" cy="12" r="3.5" fill="%s"/>'
              '<path d="M12 11.2v2.8" stroke="#fff" stroke-width="1.4"/><circle cx="12" cy="9.9" r=".8" fill="#fff"/>' % BLUE,
    "editApplyList": PAPER + LINES + '<path d="M8 14.5l.5-2.5 5-5 2 2-5 5z" fill="%s" stroke="#8a6a14" stroke-width="0.6"/>' % GOLD,
    "preview": '<path d="M1 8c2-3.5 4.5-5 7-5s5 1.5 7 5c-2 3.5-4.5 5-7 5s-5-1.5-7-5z" fill="#fafafa" stroke="%s"/>'
               '<circle cx="8" cy="8" r="2.6" fill="%s"/><circle cx="8" cy="8" r="1" fill="#fff"/>' % (GREY, BLUE),
    "selectBlueprint": '<rect x="1.5" y="2.5" width="11" height="10" fill="%s" stroke="#1c3f75"/>'
                       '<path d="M3.5 10.5v-6h4v3h3" fill="none" stroke="#fff" stroke-width="0.9"/>' % BLUE + POINTER,
    "selectFromManual": BOOK + POINTER,
    "submit": '<path d="M1.5 8l13-6-4 12-3-4.5z" fill="%s" stroke="#1c3f75" stroke-linejoin="round"/>'
              '<path d="M7.5 9.5l7-7.5" stroke="#fff" stroke-width="0.8"/>' % BLUE,
    "undo": arrow(BLUE, "M4 6.5h6a3.5 3.5 0 0 1 0 7H6M6.5 3.5l-3 3 3 3"),
    "zoomin": magnifier('<path d="M4.3 6.5h4.4M6.5 4.3v4.4" stroke="%s" stroke-width="1.4"/>' % BLUE),
    "zoomout": magnifier('<path d="M4.3 6.5h4.4" stroke="%s" stroke-width="1.4"/>' % BLUE),
    "restoresize": '<rect x="2.5" y="2.5" width="11" height="11" fill="#fafafa" stroke="%s"/>' % GREY
                   + arrow(BLUE, "M5 5l2.5 2.5M7.5 5v2.5H5M11 11L8.5 8.5M8.5 11V8.5H11"),
    "download": '<rect x="0" y="0" width="16" height="16" fill="#ffffff"/>'
                + arrow(BLUE, "M8 2v8M4.5 7L8 10.5 11.5 7") + '<path d="M2 11v3h12v-3" fill="none" stroke="%s" stroke-width="1.6"/>' % GREY,
    # Users and rights.
    "enabled": '<rect x="1" y="4.5" width="14" height="7" rx="3.5" fill="%s"/><circle cx="11.5" cy="8" r="2.6" fill="#fff"/>' % GREEN,
    "disabled": '<rect x="1" y="4.5" width="14" height="7" rx="3.5" fill="#b5b5b5"/><circle cx="4.5" cy="8" r="2.6" fill="#fff"/>',
    "resetPwd": '<circle cx="5" cy="6" r="3.3" fill="none" stroke="%s" stroke-width="1.8"/>'
                '<path d="M7.4 8.4l5 5M10.5 11.5l1.5-1.5M12 13l1.3-1.3" stroke="%s" stroke-width="1.8"/>' % (GOLD, GOLD)
                + arrow(BLUE, "M9.5 2.5a4 4 0 0 1 4 4M13.5 4v2.5H11"),
    # Approvals.
    "approved": circle(GREEN, "v"),
    "reject": circle(RED, "x"),
    # Certificates.
    "crtChange": CERT + arrow(BLUE, "M9 14.5h5M12.5 13l1.5 1.5-1.5 1.5"),
    "crtCheckBtn": CERT + '<circle cx="11.5" cy="11.5" r="2.3" fill="#e8f1fb" stroke="%s" stroke-width="1.1"/>'
                   '<path d="M13.2 13.2l2 2" stroke="%s" stroke-width="1.5"/>' % (GREY, GREY),
    "crtInvalid": CERT + badge(RED, "x"),
    # Finance.
    "finPayment": (COIN % (6, 12, GOLD)) + (COIN % (6, 10, GOLD)) + (COIN % (10, 7, GOLD)) + (COIN % (10, 5, GOLD)),
    "finApplyPayment": PAPER + (COIN % (10.5, 12.5, GOLD)) + (COIN % (10.5, 10.5, GOLD)),
    "finCheckError": PAPER + LINES + badge(RED, "x"),
    "finCheckRight": PAPER + LINES + badge(GREEN, "v"),
    "finSettleAccount": '<rect x="3" y="1.5" width="10" height="13" rx="1" fill="%s"/>'
                        '<rect x="4.5" y="3" width="7" height="3" fill="#e8f1fb"/>'
                        '<path d="M5 8.5h1.5M7.3 8.5h1.5M9.6 8.5h1.5M5 10.5h1.5M7.3 10.5h1.5M9.6 10.5h1.5M5 12.5h1.5'
                        'M7.3 12.5h1.5M9.6 12.5h1.5" stroke="#fff" stroke-width="1.2"/>' % GREY,
    # Warehouse.
    "whsIn": BOX + arrow(GREEN, "M8 0.8v5.5M5.8 4.2L8 6.4l2.2-2.2"),
    "whsOut": BOX + arrow(RED, "M8 6.2V0.8M5.8 3L8 0.8 10.2 3"),
    "whsRegulate": BOX + arrow(BLUE, "M5 5.5V1M3.5 2.5L5 1l1.5 1.5M11 1v4.5M9.5 4l1.5 1.5L12.5 4"),
    # Voyages.
    "startNavigation": '<circle cx="8" cy="8" r="6.5" fill="#fafafa" stroke="%s" stroke-width="1.3"/>'
                       '<path d="M8 2.5l1.8 5.5L8 13.5 6.2 8z" fill="%s"/><path d="M8 8l1.8 0L8 13.5z" fill="%s"/>' % (BLUE, RED, GREY),
}

JPEG = {"download"}


def svg(body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 16 16">%s</svg>' % body


def make():
    with tempfile.TemporaryDirectory() as tmp:
        for name, body in sorted(ICONS.items()):
            source = os.path.join(tmp, name + ".svg")
            with open(source, "w") as f:
                f.write(svg(body))
            suffix = ".jpg" if name in JPEG else ".png"
            target = os.path.join(OUT, name + suffix)
            args = ["convert", "-background", "white" if name in JPEG else "none", "-density", "384", source,
                    "-resize", "16x16", "-strip"]
            args += ["-quality", "95", target] if name in JPEG else ["PNG32:" + target]
            subprocess.run(args, check=True)
    print("%d icons written to %s" % (len(ICONS), OUT))


SOURCE_DIRS = ["framework", "widgetkit", "web", "plugins", "launcher", "updater"]
# A file name in quotes: with its folder ("../res/images/x.png") or alone ("x.png").
NAMED = re.compile(r'"(?:\.\./)?(?:res/images/)?([A-Za-z0-9_]+\.(?:png|jpg|bmp))"')
# Picture files the sources name that are no icons of the installation tree.
NOT_ICONS = {
    "noPicture.png",  # the employee card's placeholder, looked for in the download folder
}


def named_icons():
    names = {}
    for folder in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, f)
                with open(path, encoding="utf-8") as text:
                    for name in NAMED.findall(text.read()):
                        if name not in NOT_ICONS:
                            names.setdefault(name, os.path.relpath(path, ROOT))
    return names


def resource_files():
    found = set()
    for folder in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in files:
                if f.endswith(".qrc"):
                    with open(os.path.join(base, f), encoding="utf-8") as text:
                        found.update(os.path.basename(n) for n in re.findall(r"<file>([^<]+)</file>", text.read()))
    return found


def check(tree):
    installed = set(os.listdir(os.path.join(tree, "res", "images"))) if os.path.isdir(
        os.path.join(tree, "res", "images")) else set()
    resources = resource_files()
    names = named_icons()
    missing = sorted((n, where) for n, where in names.items() if n not in installed and n not in resources)
    for name, where in missing:
        print("missing icon %s (named in %s)" % (name, where))
    if not names:
        print("no icon names found in the sources")
        return 1
    print("%d icon names checked, %d missing" % (len(names), len(missing)))
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["make", "check"])
    parser.add_argument("--tree", help="the installation tree (check)")
    args = parser.parse_args()
    if args.command == "make":
        make()
        return 0
    if not args.tree:
        parser.error("check needs --tree")
    return check(args.tree)


if __name__ == "__main__":
    sys.exit(main())
