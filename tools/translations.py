#!/usr/bin/env python3
"""Keeps the client's translation sets complete.

  translations.py update --lupdate PATH   refresh every .ts file from its sources (new texts are
                                          added unfinished, vanished ones dropped) and fill the
                                          English sets, whose translation is the source text
  translations.py check --lupdate PATH    fail, listing each entry, when a set lacks a text of its
                                          sources, holds an unfinished or empty entry, would be
                                          rewritten by update (a vanished text kept, another order),
                                          when the sources mark or show a text the translation tool
                                          does not collect (a marking call inside tr(), a function of
                                          one's own named tr, a literal tr() reads as no text of its
                                          own), or when a menu entry of the stand-in's modules has no
                                          Chinese caption or shows a program name
  translations.py selftest --lupdate PATH shows that check fails on a planted unfinished entry

A set is a group of .ts files refreshed from one group of source folders (the table SETS below;
every plug-in under plugins/ is a set of its own, its files in plugins/<name>/translations/).
After `update`, only the Chinese entries are left to translate: search the *_chn.ts / *_zh.ts
files for type="unfinished", write the translation and delete the type attribute (or use Qt
Linguist), then run `check` again.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name -> (source folders, .ts files), paths relative to the repository root.
SETS = {
    "core": (["framework", "widgetkit", "web", "launcher"], ["translations/core_chn.ts", "translations/core_eng.ts"]),
    "yvqdataengine": (["dataengine"], ["translations/yvqdataengine_chn.ts", "translations/yvqdataengine_eng.ts"]),
    "yorvanupdate": (["updater"], ["updater/translations/yorvanupdate_zh.ts"]),
}


def all_sets(root):
    sets = {name: ([os.path.join(root, s) for s in srcs], [os.path.join(root, t) for t in ts])
            for name, (srcs, ts) in SETS.items()}
    plugins = os.path.join(root, "plugins")
    for name in sorted(os.listdir(plugins)) if os.path.isdir(plugins) else []:
        tsdir = os.path.join(plugins, name, "translations")
        if not os.path.isdir(tsdir):
            continue
        files = sorted(os.path.join(tsdir, f) for f in os.listdir(tsdir) if f.endswith(".ts"))
        if files:
            sets["plugins/" + name] = ([os.path.join(plugins, name)], files)
    return sets


# A class, action or property name: one word whose case changes inside it ("ResetPwd", "equPms",
# "YVWosInfo").
PROGRAM_NAME = re.compile(r"^(YV|ZQ)[A-Za-z0-9]+$|^[A-Za-z][A-Za-z0-9]*[a-z][A-Z][A-Za-z0-9]*$")


def is_english(path):
    base = os.path.basename(path)[:-3]
    return base.endswith("_eng") or base.endswith("_en")


def run_lupdate(lupdate, sources, ts_files, no_obsolete):
    args = [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h"]
    if no_obsolete:
        args.append("-no-obsolete")
    args += sources + ["-ts"] + ts_files
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def text_of(element):
    """An element's text with the characters the file writes as <byte value="xd"/> put back."""
    if element is None:
        return ""
    text = element.text or ""
    for byte in element.findall("byte"):
        text += chr(int(byte.get("value", "0").lstrip("x"), 16)) + (byte.tail or "")
    return text


def messages(path):
    """(context, source, comment) -> (translation element, message element) of every live entry."""
    out = {}
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        cname = context.findtext("name", "")
        for msg in context.iter("message"):
            tr = msg.find("translation")
            if tr is not None and tr.get("type") in ("vanished", "obsolete"):
                continue
            key = (cname, text_of(msg.find("source")), msg.findtext("comment", ""))
            out[key] = (tr, msg)
    return out


def fill_english(path):
    """English sets translate a text as itself."""
    tree = ET.parse(path)
    changed = False
    for msg in tree.getroot().iter("message"):
        tr = msg.find("translation")
        if tr is None or tr.get("type") != "unfinished":
            continue
        source = msg.findtext("source", "")
        if msg.get("numerus") == "yes":
            forms = tr.findall("numerusform")
            if not forms:
                forms = [ET.SubElement(tr, "numerusform") for _ in range(2)]
            for form in forms:
                form.text = source
        else:
            tr.text = source
        del tr.attrib["type"]
        changed = True
    if changed:
        write_ts(tree, path)


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def entry_faults(path):
    faults = []
    for (context, source, _), (tr, msg) in messages(path).items():
        if tr is None:
            faults.append((context, source, "has no translation"))
        elif tr.get("type") == "unfinished":
            faults.append((context, source, "is unfinished"))
        elif msg.get("numerus") == "yes":
            if not [f for f in tr.findall("numerusform") if (f.text or "").strip()]:
                faults.append((context, source, "has an empty translation"))
        elif not (tr.text or "").strip():
            faults.append((context, source, "has an empty translation"))
        elif is_english(path) and PROGRAM_NAME.match(tr.text.strip()):
            # A title, caption or command whose source is a program name needs words in English too.
            faults.append((context, source, "shows a program name; give it an English caption"))
    return faults


def menu_caption_faults(root):
    faults = []
    folder = os.path.join(root, "standin", "modules")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            module = json.load(f)
        for menu in module.get("menu", []):
            for entry in [menu] + menu.get("items", []):
                if not entry.get("captionChn", "").strip():
                    faults.append("standin/modules/%s: menu entry %s (\"%s\") has no \"captionChn\""
                                  % (name, entry.get("action", entry.get("name")), entry.get("caption")))
                if PROGRAM_NAME.match(entry.get("caption", "").strip()):
                    faults.append("standin/modules/%s: menu entry %s shows the program name \"%s\""
                                  % (name, entry.get("action", entry.get("name")), entry.get("caption")))
    return faults


# A C++ source as tokens: comments dropped, each string literal one token ("s", its text), each
# word or sign another ("w" or "p", itself), with its line.
TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\ ]{0,16})\((?P<rawtext>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<sign>::|->|\S)
""", re.S | re.X)

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "?": "?", "0": "\0"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def tokens(source):
    out = []
    line, counted = 1, 0
    for m in TOKEN.finditer(source):
        line += source.count("\n", counted, m.start())
        counted = m.start()
        if m.group("comment"):
            continue
        if m.group("raw") is not None:
            out.append(("s", m.group("rawtext"), line))
        elif m.group("string") is not None:
            out.append(("s", unescape(m.group("text")), line))
        elif m.group("char"):
            out.append(("c", m.group("char"), line))
        elif m.group("word"):
            out.append(("w", m.group("word"), line))
        else:
            out.append(("p", m.group("sign"), line))
    return out


# The calls that mark a text for translation: name -> (index of the context argument or None, index
# of the text argument).
MARKERS = {
    "tr": (None, 0),
    "translate": (0, 1),
    "QT_TR_NOOP": (None, 0),
    "QT_TRANSLATE_NOOP": (0, 1),
    "QT_TRANSLATE_NOOP3": (0, 1),
}

MARKER_CALL = re.compile(r"\b(?:%s)\s*\(" % "|".join(MARKERS))

# A callable of one's own named tr: its calls read to the translation tool as the class's tr(), whose
# text must be a literal, so the texts handed to it are collected nowhere.
OWN_TR = re.compile(r"\b(?:auto|QString|std::function\s*<[^;=]*>)\s*&?\s*tr\s*=")


def arguments(toks, open_at):
    """The arguments of the call whose "(" is at open_at, each a (start, end) span of tokens, and
    the index of its ")"."""
    depth, start, spans = 0, open_at + 1, []
    for i in range(open_at, len(toks)):
        kind, text, _ = toks[i]
        if kind != "p":
            continue
        if text in "([{":
            depth += 1
        elif text in ")]}":
            depth -= 1
            if depth == 0:
                if i > start or spans:
                    spans.append((start, i))
                return spans, i
        elif text == "," and depth == 1:
            spans.append((start, i))
            start = i + 1
    return spans, len(toks)


def literal(toks, span):
    """The text of an argument made of string literals alone, else None."""
    start, end = span
    part = toks[start:end]
    if part and all(kind == "s" for kind, _, _ in part):
        return "".join(text for _, text, _ in part)
    return None


def marked_texts(source):
    """Every text the source marks for translation: (line, context or None, text, how), where how is
    "literal context", "context not a literal", "class" (a tr() call) or "hidden" (a literal inside a
    marking call that is not its text, such as one of two texts of a choice)."""
    out = []
    if not MARKER_CALL.search(source):
        return out
    toks = tokens(source)
    for i, (kind, name, line) in enumerate(toks):
        if kind != "w" or name not in MARKERS or i + 1 >= len(toks) or toks[i + 1][1] != "(":
            continue
        spans, _ = arguments(toks, i + 1)
        context_at, text_at = MARKERS[name]
        if text_at >= len(spans):
            continue
        text = literal(toks, spans[text_at])
        if text is None:
            # Literals inside the text's argument, outside a marking call of their own, are shown
            # but collected by nobody.
            start, end = spans[text_at]
            j = start
            while j < end:
                if toks[j][0] == "w" and toks[j][1] in MARKERS and j + 1 < end and toks[j + 1][1] == "(":
                    j = arguments(toks, j + 1)[1] + 1
                    continue
                if toks[j][0] == "s" and name in ("tr", "translate"):
                    out.append((toks[j][2], None, toks[j][1], "hidden"))
                j += 1
            continue
        if context_at is None:
            out.append((line, None, text, "class"))
            continue
        context = literal(toks, spans[context_at])
        out.append((line, context, text, "literal context" if context is not None else "context not a literal"))
    return out


def uncollected(root, sources, wanted):
    """The texts the sources mark or show for translation that the translation tool does not
    collect (they are in no translation file, so a window shows them untranslated)."""
    by_context = {(c, s) for c, s, _ in wanted}
    anywhere = {s for _, s, _ in wanted}
    faults = []
    for folder in sources:
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    source = f.read()
                rel = os.path.relpath(path, root)
                for m in OWN_TR.finditer(source):
                    faults.append("%s:%d: a function of its own named tr: the translation tool takes its "
                                  "calls for the class's tr() and collects none of their texts; call "
                                  "the class's tr() (Class::tr(\"...\")) instead"
                                  % (rel, source.count("\n", 0, m.start()) + 1))
                for line, context, text, how in marked_texts(source):
                    if how == "hidden":
                        faults.append("%s:%d: \"%s\" is shown through tr()/translate() but is not its "
                                      "text, so the translation tool does not collect it; mark it with "
                                      "a call of its own" % (rel, line, text))
                    elif how == "literal context" and (context, text) not in by_context:
                        faults.append("%s:%d: [%s] \"%s\" is marked for translation but the translation "
                                      "tool does not collect it (a marking call inside tr() or "
                                      "translate() is not read)" % (rel, line, context, text))
                    elif how in ("class", "context not a literal") and text not in anywhere:
                        faults.append("%s:%d: \"%s\" is marked for translation but the translation tool "
                                      "does not collect it (%s)"
                                      % (rel, line, text, "tr() outside a class" if how == "class"
                                         else "its context is not a literal"))
    return faults


def check(root, lupdate):
    problems = []
    for name, (sources, ts_files) in all_sets(root).items():
        with tempfile.TemporaryDirectory() as scratch:
            # What the sources hold now, gathered into a scratch set.
            fresh = os.path.join(scratch, "fresh.ts")
            run_lupdate(lupdate, sources, [fresh], True)
            wanted = set(messages(fresh)) if os.path.exists(fresh) else set()
            problems += uncollected(root, sources, wanted)
            # A set that update would rewrite (a vanished text kept, entries out of lupdate's order)
            # drifts from its sources: every later update would show unrelated changes.
            copies = []
            for ts in ts_files:
                copies.append(os.path.join(scratch, os.path.basename(ts)))
                shutil.copyfile(ts, copies[-1])
            update_set(lupdate, sources, copies)
            for ts, copy in zip(ts_files, copies):
                if entries_in_order(ts) != entries_in_order(copy):
                    problems.append("%s: an update would rewrite it (%s)"
                                    % (os.path.relpath(ts, root), drift(ts, copy)))
        for ts in ts_files:
            rel = os.path.relpath(ts, root)
            have = messages(ts)
            for context, source, _ in sorted(wanted - set(have)):
                problems.append("%s: missing [%s] \"%s\"" % (rel, context, source))
            for context, source, what in entry_faults(ts):
                problems.append("%s: [%s] \"%s\" %s" % (rel, context, source, what))
    problems += menu_caption_faults(root)
    if problems:
        print("Translation sets are incomplete (%d entries):" % len(problems))
        for p in problems:
            print("  " + p)
        print("To complete them: cmake --build <build> --target yorvantiv_lupdate (adds the missing texts, drops\n"
              "vanished ones and fills the English sets), then translate every entry marked type=\"unfinished\" in the Chinese\n"
              "sets (*_chn.ts, *_zh.ts) and remove the mark; give new stand-in menu entries a \"captionChn\".")
        return 1
    print("Translation sets are complete.")
    return 0


def update_set(lupdate, sources, ts_files):
    run_lupdate(lupdate, sources, ts_files, True)
    english = [ts for ts in ts_files if is_english(ts)]
    for ts in english:
        fill_english(ts)
    # Once more, so that the filled files are written in lupdate's own layout.
    if english:
        run_lupdate(lupdate, sources, english, True)


def entries_in_order(path):
    """Every entry with its translation, in file order; the file's white space does not count."""
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        for msg in context.iter("message"):
            tr = msg.find("translation")
            text = None if tr is None else (tr.text, tr.get("type"), [f.text for f in tr.findall("numerusform")])
            out.append((context.findtext("name", ""), msg.findtext("source", ""), msg.findtext("comment", ""), text))
    return out


def drift(before, after):
    old, new = set(messages(before)), set(messages(after))
    parts = ["drops [%s] \"%s\"" % (c, s) for c, s, _ in sorted(old - new)]
    parts += ["adds [%s] \"%s\"" % (c, s) for c, s, _ in sorted(new - old)]
    return "; ".join(parts) if parts else "entries in another order"


def update(root, lupdate):
    for name, (sources, ts_files) in all_sets(root).items():
        update_set(lupdate, sources, ts_files)
    print("Translation sets refreshed; translate the entries marked unfinished in the Chinese sets.")
    return 0


def selftest(lupdate):
    """A copy of a tiny tree: complete, the check passes; with one planted unfinished entry, it fails."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "plugins", "demo", "translations"))
        with open(os.path.join(root, "plugins", "demo", "Demo.cpp"), "w") as f:
            f.write('#include <QObject>\nclass Demo : public QObject { Q_OBJECT\n'
                    'void f() { tr("Hello"); } };\n')
        global SETS
        saved, SETS = SETS, {}
        try:
            chn = os.path.join(root, "plugins", "demo", "translations", "demo_chn.ts")
            eng = os.path.join(root, "plugins", "demo", "translations", "demo_eng.ts")
            for path, language in ((chn, "zh_CN"), (eng, "en_US")):
                with open(path, "w", encoding="utf-8") as f:
                    f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                            '<TS version="2.1" language="%s"></TS>\n' % language)
            update(root, lupdate)
            tree = ET.parse(chn)
            tr = tree.getroot().find("./context/message/translation")
            tr.text = "你好"
            del tr.attrib["type"]
            write_ts(tree, chn)
            if check(root, lupdate) != 0:
                print("selftest: a complete set was refused")
                return 1
            tr.set("type", "unfinished")
            write_ts(tree, chn)
            if check(root, lupdate) == 0:
                print("selftest: a planted unfinished entry passed")
                return 1
            tr.attrib.pop("type")
            # A text the sources no longer hold, left behind translated.
            stale = ET.SubElement(tree.getroot().find("./context"), "message")
            ET.SubElement(stale, "source").text = "Gone"
            ET.SubElement(stale, "translation").text = "已删除"
            write_ts(tree, chn)
            if check(root, lupdate) == 0:
                print("selftest: a set holding a vanished text passed")
                return 1
            tree.getroot().find("./context").remove(stale)
            write_ts(tree, chn)
            # Texts a window shows that the translation tool does not collect: each alone, refreshed
            # by update (which adds nothing for them), is refused.
            demo = os.path.join(root, "plugins", "demo", "Demo.cpp")
            with open(demo) as f:
                complete = f.read()
            for planted in ('void t() { const auto tr = [](const char *t) { return QObject::tr(t); };\n'
                            '  tr(QT_TRANSLATE_NOOP("Demo", "Hidden")); }\n',
                            'void t(QObject *o) { o->setObjectName(QObject::tr(o ? "Shown" : "Also")); }\n',
                            'void t() { QCoreApplication::translate("Demo", QT_TRANSLATE_NOOP("Demo", "Nested")); }\n'):
                with open(demo, "w") as f:
                    f.write(complete + planted)
                update(root, lupdate)
                if check(root, lupdate) == 0:
                    print("selftest: a text the translation tool does not collect passed: " + planted)
                    return 1
            with open(demo, "w") as f:
                f.write(complete)
            update(root, lupdate)
            with open(os.path.join(root, "plugins", "demo", "Demo.cpp"), "a") as f:
                f.write('void g() { QObject::tr("Added later"); }\n')
            if check(root, lupdate) == 0:
                print("selftest: a text missing from the sets passed")
                return 1
            if not os.path.exists(eng):
                return 1
            # An English entry that shows a program name is refused.
            with open(os.path.join(root, "plugins", "demo", "Demo.cpp"), "a") as f:
                f.write('void h() { QObject::tr("ResetPwd"); }\n')
            update(root, lupdate)
            tree = ET.parse(chn)
            for tr in tree.getroot().iter("translation"):
                if tr.get("type") == "unfinished":
                    tr.text = "演示"
                    del tr.attrib["type"]
            write_ts(tree, chn)
            if check(root, lupdate) == 0:
                print("selftest: an English program name passed")
                return 1
        finally:
            SETS = saved
    print("selftest: the check fails on unfinished, missing and vanished entries, texts the translation tool does\n"
          "not collect and English program names, and passes on complete sets.")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check", "selftest"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    if args.command == "update":
        return update(args.root, args.lupdate)
    if args.command == "check":
        return check(args.root, args.lupdate)
    return selftest(args.lupdate)


if __name__ == "__main__":
    sys.exit(main())
