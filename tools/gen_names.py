#!/usr/bin/env python3
"""Generates a module's named forwards and its meta test's class rows from its names table.

A names table (plugins/<module>/<module>.names) lists the classes other code reaches by name: each
class with the base its callers take it for, then its signals and slots in the order they know them.

    include YVQWorkflowCommands.h               <- a header the forwards' bodies need (before the
                                                   first class)
    # The ship's budgets.                       <- comment lines are free
    class YVFinBudgetList YVQDataListView
      signal selectedItemChangedSignal(QString,QString)
      slot   changeByShip(QString shipNo) -> follow({{"orgNo", shipNo}})
      slot   deleteFinBudget() -> deleteBaseList()
      slot   openSelfPrintDlg()
    class YVDemoDetail YVQAppSubWin => YVQWidget: why the code derives from another base
      slot   pick(QString) => take(QVariantMap): why the class carries that signature instead

A slot written with `-> call` is a forward: the generator declares it (public, `void` unless a
return type stands before its name, `override` when written after its parameters) with the call as
its one-statement inline body. A text in double quotes in the call becomes a QStringLiteral, except
as the argument of tr(); parameters the call does not use lose their names. A signal or slot
written with `;` after its parameters is the class's own, defined in its source: the generator
declares it as written (parameter names and default values included; a slot public, `override`
when written), in its place among the forwards, so that the meta-object lists them in the table's
order; the class does not declare it again. Every other signal and slot is declared by hand or
inherited from the kit. The meta test checks that the class carries every row, and that those it
declares itself stand in the table's order. A departure is recorded on its row after `=>`, with its
reason after ": ": on the class row the base the code derives from instead, on a signal or slot row
the signature the class carries instead (ending in `;` when the generator declares it).

Outputs (written only when their content changes):
  header mode (default): <out>/<table>_names.h, a macro YV_NAMES_<Class> per class holding its
                         forwards and declared members under `public Q_SLOTS:` and `Q_SIGNALS:`
                         (then `private:` again); the class header
                         includes it and writes YV_NAMES(<Class>) in its body right after the
                         meta-object macro (moc expands it: the folder is on the target's include
                         path, which the project's moc keeps);
  --rows:                <out>/<table>_names_rows.cpp, the table's class rows for the meta test
                         (YVTestMeta::Names, registered under the table's name).
Only the Python standard library is used.
"""

import argparse
import os
import re
import sys
import tempfile

# The record tables' generator, beside this one: its way of writing files and C strings (read
# without leaving compiled files in the source folder).
sys.dont_write_bytecode = True
from gen_records import c_string, write_if_changed  # noqa: E402

CLASS_RE = re.compile(r"^[A-Z][A-Za-z0-9_]*$")
IDENT_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
PARAM_RE = re.compile(r"^(?P<type>.*?[\s*&])(?P<name>[A-Za-z_][A-Za-z0-9_]*)$")
# Type words that end a parameter without a name ("unsigned int").
TYPE_WORDS = {"int", "char", "short", "long", "bool", "double", "float", "signed", "unsigned", "const"}
STRING_RE = re.compile(r'"(?:[^"\\]|\\.)*"')


class TableError(Exception):
    pass


class Param:
    def __init__(self, type_, name, default=None):
        self.type = type_
        self.name = name
        self.default = default

    def written(self):
        text = f"{self.type} {self.name}" if self.name else self.type
        text = text.replace("* ", "*").replace("& ", "&")
        return f"{text} = {self.default}" if self.default else text


class Method:
    def __init__(self, kind, ret, name, params, override, call, carried, why, where, declared=None):
        self.kind = kind  # "signal" or "slot"
        self.ret = ret
        self.name = name
        self.params = params
        self.override = override
        self.call = call  # the forward's call, or None
        self.carried = carried  # the signature carried instead, or None
        self.why = why
        self.where = where
        # The member the generator declares (this row's, or the carried one's), or None.
        self.declared = declared

    def signature(self):
        return f"{self.name}({','.join(p.type for p in self.params)})"


class Class:
    def __init__(self, name, base, code_base, why, where):
        self.name = name
        self.base = base
        self.code_base = code_base
        self.why = why
        self.where = where
        self.methods = []


def split_params(text, where):
    """The parameters of a parameter list, split at the commas outside brackets."""
    params, depth, start = [], 0, 0
    for i, ch in enumerate(text + ","):
        if ch in "<([{":
            depth += 1
        elif ch in ">)]}":
            depth -= 1
        elif ch == "," and depth == 0:
            item = text[start:i].strip()
            start = i + 1
            if not item:
                if text.strip():
                    raise TableError(f"{where}: an empty parameter in ({text})")
                continue
            item, eq, default = item.partition("=")
            item, default = item.strip(), default.strip() or None
            if eq and not default:
                raise TableError(f"{where}: a default value is missing in ({text})")
            m = PARAM_RE.match(item)
            if m and m.group("name") not in TYPE_WORDS and m.group("type").strip():
                params.append(Param(m.group("type").strip(), m.group("name"), default))
            else:
                params.append(Param(item, None, default))
    return params


def departure(rest, where, what):
    """The target and reason of `=> target: reason`."""
    target, sep, why = rest.partition(": ")
    if not sep or not why.strip() or not target.strip():
        raise TableError(f"{where}: a departure names {what} and its reason: '=> {what}: why'")
    return target.strip(), why.strip()


def parse_signature(kind, rest, where):
    """The return type, name, parameters of the signature at the start of rest, and what follows."""
    open_ = rest.find("(")
    if open_ < 0:
        raise TableError(f"{where}: '{rest}' is no signature")
    head = rest[:open_].split()
    if not head or not IDENT_RE.match(head[-1]):
        raise TableError(f"{where}: '{rest}' names no {kind}")
    name, ret = head[-1], " ".join(head[:-1]) or "void"
    depth, close = 0, -1
    for i in range(open_, len(rest)):
        depth += {"(": 1, ")": -1}.get(rest[i], 0)
        if depth == 0:
            close = i
            break
    if close < 0:
        raise TableError(f"{where}: the parameters of {name} are not closed")
    params = split_params(rest[open_ + 1:close], where)
    return ret, name, params, rest[close + 1:].strip()


def parse_method(kind, rest, where):
    ret, name, params, tail = parse_signature(kind, rest, where)
    override = False
    if tail.startswith("override"):
        override, tail = True, tail[len("override"):].strip()
    call = carried = why = declared = None
    if tail == ";":
        declared = Method(kind, ret, name, params, override, None, None, None, where)
    elif tail.startswith("->"):
        call = tail[2:].strip()
        if not call:
            raise TableError(f"{where}: the forward of {name} calls nothing")
        if kind != "slot":
            raise TableError(f"{where}: only a slot forwards")
    elif tail.startswith("=>"):
        carried, why = departure(tail[2:].strip(), where, "the signature carried")
        if "(" not in carried:
            raise TableError(f"{where}: '{carried}' is no signature")
        if carried.endswith(";"):
            c_ret, c_name, c_params, c_tail = parse_signature(kind, carried[:-1].strip(), where)
            c_override = c_tail == "override"
            if c_tail and not c_override:
                raise TableError(f"{where}: '{c_tail}' after the carried {c_name}(...)")
            declared = Method(kind, c_ret, c_name, c_params, c_override, None, None, None, where)
            carried = declared.signature()
    elif tail:
        raise TableError(f"{where}: '{tail}' after {name}(...) is neither '-> call' nor '=> signature: why'")
    if ret != "void" and call is None:
        raise TableError(f"{where}: a return type is written for forwards only")
    if override and call is None and declared is None:
        raise TableError(f"{where}: override is written for forwards and declared members only")
    if declared is not None and declared.ret != "void":
        raise TableError(f"{where}: a declared {kind} returns nothing")
    return Method(kind, ret, name, params, override, call, carried, why, where, declared)


def parse_table(path):
    includes, classes, current = [], [], None
    with open(path, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            where = f"{path}:{number}"
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "include":
                if classes:
                    raise TableError(f"{where}: includes stand before the first class")
                includes.append(rest)
            elif word == "class":
                head, arrow, tail = rest.partition("=>")
                parts = head.split()
                if len(parts) != 2 or not CLASS_RE.match(parts[0]) or not IDENT_RE.match(parts[1]):
                    raise TableError(f"{where}: a class row is 'class Name Base'")
                code_base, why = (None, None)
                if arrow:
                    code_base, why = departure(tail.strip(), where, "the base the code derives from")
                    if not IDENT_RE.match(code_base):
                        raise TableError(f"{where}: '{code_base}' is no class name")
                current = Class(parts[0], parts[1], code_base, why, where)
                classes.append(current)
            elif word in ("signal", "slot"):
                if current is None:
                    raise TableError(f"{where}: '{word}' before the first class")
                current.methods.append(parse_method(word, rest, where))
            else:
                raise TableError(f"{where}: unknown keyword '{word}'")
    return includes, classes


def check(classes):
    first = {}
    for c in classes:
        if first.setdefault(c.name, c.where) != c.where:
            raise TableError(f"{c.where}: class {c.name} is listed again (first at {first[c.name]})")
        listed = set()
        for m in c.methods:
            key = (m.kind, m.signature().replace(" ", ""))
            if key in listed:
                raise TableError(f"{m.where}: {c.name} lists {m.kind} {m.signature()} again")
            listed.add(key)


def literal_strings(call):
    """The call with each text in double quotes made a QStringLiteral (but tr()'s own)."""
    out, pos = [], 0
    for m in STRING_RE.finditer(call):
        out.append(call[pos:m.start()])
        before = call[:m.start()].rstrip()
        out.append(m.group(0) if re.search(r"\btr\($", before) else f"QStringLiteral({m.group(0)})")
        pos = m.end()
    out.append(call[pos:])
    return "".join(out)


def declaration(m):
    if m.call is None:
        d = m.declared
        override = " override" if d.override else ""
        return f"void {d.name}({', '.join(p.written() for p in d.params)}){override};"
    used = [p for p in m.params if p.name and re.search(r"\b" + re.escape(p.name) + r"\b", STRING_RE.sub("", m.call))]
    params = ", ".join(p.written() if p in used else Param(p.type, None, p.default).written() for p in m.params)
    body = literal_strings(m.call)
    body = f"return {body};" if m.ret != "void" else f"{body};"
    override = " override" if m.override else ""
    return f"{m.ret} {m.name}({params}){override} {{ {body} }}"


def banner(path):
    return f"// Generated by tools/gen_names.py from {os.path.basename(path)}: edit the table, not this file.\n"


def header_source(path, includes, classes):
    stem = os.path.splitext(os.path.basename(path))[0]
    guard = f"YV_NAMES_{re.sub(r'[^A-Za-z0-9]', '_', stem).upper()}_H"
    out = [banner(path), f"#ifndef {guard}\n#define {guard}\n\n"]
    for h in includes:
        out.append(f'#include "{h}"\n')
    out.append("\n#include <QString>\n\n")
    out.append("// A class's forwards, written in its body right after the meta-object macro.\n"
               "#ifndef YV_NAMES\n#define YV_NAMES(Class) YV_NAMES_##Class\n#endif\n")
    for c in classes:
        members = [m for m in c.methods if m.call is not None or m.declared is not None]
        out.append(f"\n#define YV_NAMES_{c.name}")
        section = None
        for m in members:
            wanted = "public Q_SLOTS:" if m.kind == "slot" else "Q_SIGNALS:"
            if wanted != section:
                out.append(f" \\\n{wanted}")
                section = wanted
            out.append(f" \\\n    {declaration(m)}")
        if members:
            out.append(" \\\nprivate:")
        out.append("\n")
    out.append(f"\n#endif\n")
    return "".join(out)


def string_list(items):
    return "{" + ", ".join(c_string(x) for x in items) + "}"


def rows_source(path, classes):
    stem = os.path.splitext(os.path.basename(path))[0]
    out = [banner(path), '\n#include "YVTestMetaScan.h"\n\nnamespace {\n\n']
    out.append("YVTestMeta::Names table()\n{\n    YVTestMeta::Names names;\n    names.classes = {\n")
    for c in classes:
        signals = [m.signature() for m in c.methods if m.kind == "signal"]
        slots = [m.signature() for m in c.methods if m.kind == "slot"]
        out.append(f"        {{{c_string(c.name)}, {c_string(c.code_base or c.base)}, "
                   f"{string_list(signals)}, {string_list(slots)}}},\n")
    out.append("    };\n")
    mended = [(c, m) for c in classes for m in c.methods if m.carried]
    if mended:
        out.append("    names.mended = {\n")
        for c, m in mended:
            out.append(f"        {{QStringLiteral({c_string(c.name + '::' + m.signature())}), "
                       f"QStringLiteral({c_string(m.carried)})}},\n")
        out.append("    };\n")
    out.append("    return names;\n}\n\n")
    out.append(f"const bool registered = YVTestMeta::registerNames({c_string(stem)}, &table);\n\n")
    out.append("} // namespace\n")
    return "".join(out)


def parse_text(text):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "demo.names")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
        includes, classes = parse_table(path)
        check(classes)
        return path, includes, classes


def selftest():
    """A small table through both outputs, and the tables the generator refuses."""
    path, includes, classes = parse_text(
        "include YVQWorkflowCommands.h\n"
        "class YVDemoList YVQDataListView\n"
        "  signal picked(QString,QString)\n"
        "  slot   changeByShip(QString shipNo, QString shipName) -> follow({{\"orgNo\", shipNo}})\n"
        "  slot   openSelfPrintDlg() -> openPrintDlg(tr(\"YVDemoList\"))\n"
        "  slot   QString currentShip() override -> listParam(\"orgNo\")\n"
        "  slot   itemClicked(const QModelIndex &,QModelIndex)\n"
        "class YVDemoDetail YVQAppSubWin => YVQWidget: the detail is a pane of its window\n"
        "  slot   getInfo(QString) => takeInfo(QVariantMap): the picker hands the record back whole\n"
        "class YVDemoApp YVQApp\n"
        "  signal opened(QString title);\n"
        "  slot   openListWin() -> openWindow(\"DEMO_List\")\n"
        "  slot   openSheetWin(QString stdNo = QString(), const QString &apsNo = QString());\n"
        "  slot   openPrintWin() override;\n"
        "  slot   count(QString) => count(QString sheet, QString lines);: the count comes with its sheet\n"
        "  slot   openFinWin() -> handOver(\"Fin\")\n")
    header = header_source(path, includes, classes)
    rows = rows_source(path, classes)
    expected = [
        (header, '#include "YVQWorkflowCommands.h"'),
        (header, "#define YV_NAMES_YVDemoList \\\npublic Q_SLOTS: \\\n"),
        (header, 'void changeByShip(QString shipNo, QString) { follow({{QStringLiteral("orgNo"), shipNo}}); }'),
        (header, 'void openSelfPrintDlg() { openPrintDlg(tr("YVDemoList")); }'),
        (header, 'QString currentShip() override { return listParam(QStringLiteral("orgNo")); }'),
        (header, "\\\nprivate:\n"),
        (header, "#define YV_NAMES_YVDemoDetail\n"),
        (rows, '{"YVDemoList", "YVQDataListView", {"picked(QString,QString)"}, {"changeByShip(QString,QString)", '
               '"openSelfPrintDlg()", "currentShip()", "itemClicked(const QModelIndex &,QModelIndex)"}}'),
        (rows, '{"YVDemoDetail", "YVQWidget", {}, {"getInfo(QString)"}}'),
        (rows, '{QStringLiteral("YVDemoDetail::getInfo(QString)"), QStringLiteral("takeInfo(QVariantMap)")}'),
        (rows, 'YVTestMeta::registerNames("demo", &table)'),
        # The class's own members declared among its forwards, in the table's order.
        (header, "#define YV_NAMES_YVDemoApp \\\nQ_SIGNALS: \\\n    void opened(QString title); \\\n"
                 "public Q_SLOTS: \\\n"
                 "    void openListWin() { openWindow(QStringLiteral(\"DEMO_List\")); } \\\n"
                 "    void openSheetWin(QString stdNo = QString(), const QString &apsNo = QString()); \\\n"
                 "    void openPrintWin() override; \\\n"
                 "    void count(QString sheet, QString lines); \\\n"
                 "    void openFinWin() { handOver(QStringLiteral(\"Fin\")); } \\\nprivate:\n"),
        (rows, '{"YVDemoApp", "YVQApp", {"opened(QString)"}, {"openListWin()", "openSheetWin(QString,const QString &)", '
               '"openPrintWin()", "count(QString)", "openFinWin()"}}'),
        (rows, '{QStringLiteral("YVDemoApp::count(QString)"), QStringLiteral("count(QString,QString)")}'),
    ]
    for text, part in expected:
        if part not in text:
            print(f"selftest: the output lacks {part!r}:\n{text}")
            return 1
    refused = {
        "a class row of three names": "class A B C\n",
        "a departure without its reason": "class A B => C\n",
        "a base departure that is no class": "class A B => C D: why\n",
        "an unknown keyword": "class A B\n  slots f()\n",
        "a class listed twice": "class A B\nclass A C\n",
        "a slot listed twice": "class A B\n  slot f(QString x) -> g(x)\n  slot f(QString)\n",
        "a forwarding signal": "class A B\n  signal s() -> f()\n",
        "a return type without a forward": "class A B\n  slot int f()\n",
        "an include after a class": "class A B\ninclude X.h\n",
        "a slot before any class": "  slot f()\n",
        "an unclosed signature": "class A B\n  slot f(QString\n",
        "a carried name that is no signature": "class A B\n  slot f() => g: why\n",
        "a declared slot with a return type": "class A B\n  slot int f();\n",
        "override on a row the generator does not declare": "class A B\n  slot f() override\n",
        "a missing default value": "class A B\n  slot f(QString x =);\n",
        "words after a carried declaration": "class A B\n  slot f() => g() const;: why\n",
    }
    for what, text in refused.items():
        try:
            parse_text(text)
        except TableError:
            continue
        print(f"selftest: {what} passed")
        return 1
    print("selftest: passed")
    return 0


def main(argv):
    ap = argparse.ArgumentParser(description="Generate a module's forwards or its meta test's rows from its names table.")
    ap.add_argument("--out", help="folder of the generated file")
    ap.add_argument("--rows", action="store_true", help="write the meta test's class rows instead")
    ap.add_argument("--selftest", action="store_true", help="check the generator on tables of its own")
    ap.add_argument("table", nargs="?")
    args = ap.parse_args(argv)
    if args.selftest:
        return selftest()
    if not args.out or not args.table:
        ap.error("--out and a table are needed")
    try:
        includes, classes = parse_table(args.table)
        check(classes)
    except (TableError, OSError) as e:
        print(f"gen_names: {e}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    stem = os.path.splitext(os.path.basename(args.table))[0]
    if args.rows:
        write_if_changed(os.path.join(args.out, f"{stem}_names_rows.cpp"), rows_source(args.table, classes))
    else:
        write_if_changed(os.path.join(args.out, f"{stem}_names.h"), header_source(args.table, includes, classes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
