#!/usr/bin/env python3
"""Generates record classes (one header per class, one source per table) from record tables.

A table (a file ending in .records) declares record classes compactly:

    # One user account.                      <- comment lines right above `record` document the class
    record AuthUser
      fields loginName empNo password         <- properties in declaration order (may repeat)
      fields loginTime:cut validDate:iso amount:double
      list   authUserList                     <- reply list key ("-" for none; default: class name
                                                 with a lower-case first letter and "List")
      key    loginName                        <- default view settings of a prototype
      show   loginName empNo
      bind   loginName empNo
      check  loginName
      alias  loginName="Login Name" empNo="Employee No"

A field is `name` or `name:flag[:flag]`, where a flag is a type (QString by default; int, double,
float, qint64, QDate) or a getter kind: `cut` (text cut before the first " 00:00:00") or `iso`
(text read leniently as a date and given back as "yyyy-MM-dd"). Both getter kinds need QString.
A cut getter calls the header-only yvTivDateCut (records/YVTivDateCut.h), so generated code that
cuts only needs that folder on its include path; an iso getter calls YVTivDtoText of YVTivDto.

The group of a table is the name of the folder that holds it. Outputs (written only when their
content changes, so that untouched classes do not recompile):
  classes mode (default): <out>/<Class>.h for every class, and <out>/<group>_<table>.cpp per table
                          (implementations, catalog entries and the moc code of its classes, so
                          that a table compiles as one unit); with --moc, also <out>/moc_<Class>.cpp,
                          made by running that moc on each changed header;
  --cases:                <out>/cases_<group>_<table>.cpp per table, the record test's accessors
                          (with each property's type and getter kind: plain, cut or iso).
By default the classes belong to the record library (YVTIVDTO_EXPORT, catalog entries). Classes
private to another library are generated with --export-macro= --export-header= --no-catalog and a
--guard-prefix of their own (framework/records/FrameworkRecords.cmake does so for YVQtCore).
Only the Python standard library is used.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

TYPES = {
    # type: (C++ type, default member initialiser, how the bulk setter stores a by-value argument)
    "QString": ("QString", "", True),
    "int": ("int", " = 0", False),
    "double": ("double", " = 0", False),
    "float": ("float", " = 0", False),
    "qint64": ("qint64", " = 0", False),
    "QDate": ("QDate", "", True),
}
GETTER_KINDS = ("cut", "iso")
GETTER_NOTES = {
    "cut": 'The text up to the first " 00:00:00"; the stored text stays whole.',
    "iso": 'The text as a "yyyy-MM-dd" date, or a null string; the stored text stays whole.',
}
CPP_KEYWORDS = set(
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t "
    "class compl const constexpr const_cast continue decltype default delete do double dynamic_cast "
    "else enum explicit export extern false float for friend goto if inline int long mutable namespace "
    "new noexcept not not_eq nullptr operator or or_eq private protected public register "
    "reinterpret_cast return short signed sizeof static static_assert static_cast struct switch "
    "template this thread_local throw true try typedef typeid typename union unsigned using virtual "
    "void volatile wchar_t while xor xor_eq signals slots emit foreach".split())

# Accessor names that YVQDtoObject already uses: a property whose accessors would take one of them
# would hide the base's member.
BASE_ACCESSORS = {"Instance", "KeyProperty", "CheckableProperty", "CheckablePropertyName", "ShowProperties",
                  "BindProperties", "PropertyAlias", "PropertyCount", "PropertyName", "PropertyIndex",
                  "PropertyValue", "BindValues"}

NAME_RE = re.compile(r"^[a-z][A-Za-z0-9_]*$")
CLASS_RE = re.compile(r"^[A-Z][A-Za-z0-9_]*$")
ALIAS_RE = re.compile(r'\s*([A-Za-z_][A-Za-z0-9_]*)="([^"]*)"')


class TableError(Exception):
    pass


class Field:
    def __init__(self, name, type_, getter):
        self.name = name
        self.type = type_
        self.getter = getter  # "plain", "cut" or "iso"

    @property
    def cap(self):
        return self.name[0].upper() + self.name[1:]

    @property
    def param(self):
        return self.name + "_" if self.name in CPP_KEYWORDS else self.name


class Record:
    def __init__(self, name, unit, origin, comment):
        self.name = name
        self.unit = unit  # name of the generated source that implements the class
        self.origin = origin
        self.comment = comment
        self.fields = []
        self.list_key = None
        self.key = ""
        self.show = []
        self.bind = []
        self.check = ""
        self.alias = []  # (property, title) in table order

    def field_names(self):
        return [f.name for f in self.fields]


def parse_field(token, where):
    parts = token.split(":")
    name, flags = parts[0], parts[1:]
    if not NAME_RE.match(name):
        raise TableError(f"{where}: '{name}' is no property name (a letter a-z first, then letters, digits, _)")
    type_, getter = "QString", "plain"
    for flag in flags:
        if flag in TYPES:
            type_ = flag
        elif flag in GETTER_KINDS:
            getter = flag
        else:
            raise TableError(f"{where}: unknown flag '{flag}' of '{name}' (types: {', '.join(TYPES)}; "
                             f"getters: {', '.join(GETTER_KINDS)})")
    if getter != "plain" and type_ != "QString":
        raise TableError(f"{where}: '{name}' is {type_}; only QString properties take '{getter}'")
    return Field(name, type_, getter)


def unit_of(path):
    """The name of a table's generated source: its group folder and its own name."""
    group = os.path.basename(os.path.dirname(os.path.abspath(path)))
    return group + "_" + os.path.splitext(os.path.basename(path))[0]


def parse_table(path):
    unit = unit_of(path)
    records = []
    current = None
    comment = []
    with open(path, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            where = f"{path}:{number}"
            line = raw.strip()
            if not line:
                comment = []
                continue
            if line.startswith("#"):
                comment.append(line[1:].strip())
                continue
            word, _, rest = line.partition(" ")
            rest = rest.strip()
            if word == "record":
                if not CLASS_RE.match(rest):
                    raise TableError(f"{where}: '{rest}' is no class name (a capital letter first)")
                current = Record(rest, unit, where, comment)
                records.append(current)
                comment = []
                continue
            comment = []
            if current is None:
                raise TableError(f"{where}: '{word}' before the first 'record'")
            if word == "fields":
                current.fields += [parse_field(t, where) for t in rest.split()]
            elif word == "list":
                current.list_key = "" if rest == "-" else rest
            elif word == "key":
                current.key = rest
            elif word == "check":
                current.check = rest
            elif word == "show":
                current.show += rest.split()
            elif word == "bind":
                current.bind += rest.split()
            elif word == "alias":
                pos = 0
                while pos < len(rest):
                    m = ALIAS_RE.match(rest, pos)
                    if not m:
                        raise TableError(f'{where}: aliases are written name="Title", got: {rest[pos:]}')
                    current.alias.append((m.group(1), m.group(2)))
                    pos = m.end()
            else:
                raise TableError(f"{where}: unknown keyword '{word}'")
    return records


def check(records):
    seen = {}
    for r in records:
        if r.name in seen:
            raise TableError(f"{r.origin}: class {r.name} is declared again (first at {seen[r.name]})")
        seen[r.name] = r.origin
        if not r.fields:
            raise TableError(f"{r.origin}: {r.name} has no fields")
        names = r.field_names()
        dup = {n for n in names if names.count(n) > 1}
        if dup:
            raise TableError(f"{r.origin}: {r.name} declares {', '.join(sorted(dup))} twice")
        if r.name in {f.cap for f in r.fields}:
            raise TableError(f"{r.origin}: set{r.name} would be both the all-fields setter and a property setter")
        hidden = sorted(f.name for f in r.fields if f.cap in BASE_ACCESSORS)
        if hidden:
            raise TableError(f"{r.origin}: the accessors of {', '.join(hidden)} would hide those of YVQDtoObject")
        if "objectName" in names:
            raise TableError(f"{r.origin}: objectName is inherited, not a field")
        view = [r.key, r.check] + r.show + r.bind + [a for a, _ in r.alias]
        for n in view:
            if n and n not in names:
                raise TableError(f"{r.origin}: {r.name} has no property '{n}' named in its view settings")
        if r.list_key is None:
            r.list_key = r.name[0].lower() + r.name[1:] + "List"


def write_if_changed(path, text):
    """Writes the file unless it already holds the text; tells whether it wrote."""
    try:
        with open(path, encoding="utf-8") as fh:
            if fh.read() == text:
                return False
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(tmp, path)
    return True


def run_moc(moc, headers):
    """Runs moc on the headers, a few at a time. A generated header needs nothing of its includes
    (its macros and base class are known by name), so moc runs without include paths: reading
    Qt's headers for every class would cost a second each, the moc code comes out the same."""
    def one(header):
        folder, name = os.path.split(header)
        target = os.path.join(folder, "moc_" + name[:-2] + ".cpp")
        done = subprocess.run([moc, "-o", target + ".tmp", header], capture_output=True, text=True)
        if done.returncode != 0:
            os.remove(header)  # so that the next run writes it and tries again
            return f"{header}: {done.stderr.strip()}"
        os.replace(target + ".tmp", target)
        return None
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        errors = [e for e in pool.map(one, headers) if e]
    return errors


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def banner(records):
    tables = sorted({os.path.basename(r.origin.rsplit(":", 1)[0]) for r in records})
    return (f"// Generated by tools/gen_records.py from {', '.join(tables)}: edit the table, not this file.\n")


def params(r, indent=None):
    """The by-value parameter list of the all-fields members; wrapped at `indent` when given."""
    items = [f"{TYPES[f.type][0]} {f.param}" for f in r.fields]
    if indent is None:
        return ", ".join(items)
    lines, line = [], ""
    for item in items:
        if line and len(indent) + len(line) + len(item) + 2 > 110:
            lines.append(line + ",")
            line = item
        else:
            line = f"{line}, {item}" if line else item
    lines.append(line)
    return ("\n" + indent).join(lines)


def header(r, export_macro, export_header, guard_prefix):
    guard = f"{guard_prefix}{r.name.upper()}_H"
    types = sorted({f.type for f in r.fields} - {"int", "double", "float", "qint64"})
    out = [banner([r]), f"#ifndef {guard}\n#define {guard}\n\n"]
    if export_header:
        out.append(f'#include "{export_header}"\n\n')
    out.append('#include "YVQDtoObject.h"\n\n')
    for t in types:
        out.append(f"#include <{t}>\n")
    out.append("\n")
    for line in r.comment:
        out.append(f"// {line}\n" if line else "//\n")
    macro = f"{export_macro} " if export_macro else ""
    out.append(f"class {macro}{r.name} : public YVQDtoObject\n{{\n    Q_OBJECT\n")
    for f in r.fields:
        out.append(f"    Q_PROPERTY({TYPES[f.type][0]} {f.name} READ get{f.cap} WRITE set{f.cap})\n")
    out.append("public:\n")
    out.append("    YVQDtoObject *getInstance() override;\n\n")
    out.append(f"    explicit {r.name}(QObject *parent = nullptr);\n")
    ctor = f"    explicit {r.name}("
    out.append(f"{ctor}{params(r, ' ' * len(ctor))});\n")
    out.append(f"    ~{r.name}() override;\n\n")
    bulk = f"    void set{r.name}("
    out.append(f"{bulk}{params(r, ' ' * len(bulk))});\n\n")
    for f in r.fields:
        t = TYPES[f.type][0]
        if f.getter in GETTER_NOTES:
            out.append(f"    // {GETTER_NOTES[f.getter]}\n")
        out.append(f"    {t} get{f.cap}() const;\n")
        out.append(f"    void set{f.cap}(const {t} &{f.param});\n")
    out.append("\nprivate:\n")
    for f in r.fields:
        t, init, _ = TYPES[f.type]
        out.append(f"    {t} m_{f.name}{init};\n")
    out.append(f"}};\n\n#endif\n")
    return "".join(out)


def implementation(r):
    n = r.name
    out = [f"// {n}\n\n"]
    out.append(f"{n}::{n}(QObject *parent)\n    : YVQDtoObject(parent)\n{{\n}}\n\n")
    args = ", ".join(f"std::move({f.param})" for f in r.fields)
    out.append(f"{n}::{n}({params(r)})\n    : YVQDtoObject(nullptr)\n{{\n    set{n}({args});\n}}\n\n")
    out.append(f"{n}::~{n}() = default;\n\n")
    out.append(f"YVQDtoObject *{n}::getInstance()\n{{\n    return new {n};\n}}\n\n")
    out.append(f"void {n}::set{n}({params(r)})\n{{\n")
    for f in r.fields:
        moved = TYPES[f.type][2]
        out.append(f"    m_{f.name} = {'std::move(' + f.param + ')' if moved else f.param};\n")
    out.append("}\n\n")
    for f in r.fields:
        t = TYPES[f.type][0]
        value = {"plain": f"m_{f.name}", "cut": f"yvTivDateCut(m_{f.name})",
                 "iso": f"YVTivDtoText::isoDate(m_{f.name})"}[f.getter]
        out.append(f"{t} {n}::get{f.cap}() const\n{{\n    return {value};\n}}\n\n")
        out.append(f"void {n}::set{f.cap}(const {t} &{f.param})\n{{\n    m_{f.name} = {f.param};\n}}\n\n")
    return "".join(out)


def name_array(var, names):
    items = "".join(f"{c_string(x)}, " for x in names)
    return f"const char *const {var}[] = {{{items}nullptr}};\n"


def catalog(records):
    out = ["namespace {\n\n"]
    for r in records:
        out.append(f"YVQDtoObject *create{r.name}()\n{{\n    return new {r.name};\n}}\n")
        out.append(name_array(f"show{r.name}", r.show))
        out.append(name_array(f"bind{r.name}", r.bind))
        flat = [x for pair in r.alias for x in pair]
        out.append(name_array(f"alias{r.name}", flat))
        out.append("\n")
    # Named after the table's first class, so that tables compiled together (unity builds) never
    # clash.
    unit = records[0].name
    out.append(f"const YVTivRecordEntry entries{unit}[] = {{\n")
    for r in records:
        out.append(f"    {{{c_string(r.name)}, create{r.name}, {c_string(r.list_key)}, {c_string(r.key)}, "
                   f"{c_string(r.check)}, show{r.name}, bind{r.name}, alias{r.name}}},\n")
    out.append("};\n\n")
    out.append(f"const bool registered{unit} =\n"
               f"    yvTivRegisterRecords(entries{unit}, int(sizeof(entries{unit}) / sizeof(entries{unit}[0])));\n\n")
    out.append("} // namespace\n\n")
    return "".join(out)


def unit_source(records, with_catalog):
    out = [banner(records), "\n"]
    for r in records:
        out.append(f'#include "{r.name}.h"\n')
    getters = {f.getter for r in records for f in r.fields}
    helpers = (["YVTivDateCut.h"] if "cut" in getters else []) + (["YVTivDtoText.h"] if "iso" in getters else [])
    if with_catalog:
        helpers.append("YVTivRecordEntry.h")
    if helpers:
        out.append("\n")
    for h in helpers:
        out.append(f'#include "{h}"\n')
    out.append("\n#include <utility>\n\n")
    for r in records:
        out.append(implementation(r))
    if with_catalog:
        out.append(catalog(records))
    for r in records:
        out.append(f'#include "moc_{r.name}.cpp"\n')
    return "".join(out)


def cases_source(records):
    out = [banner(records), "\n"]
    for r in records:
        out.append(f'#include "{r.name}.h"\n')
    out.append('\n#include "RecordCase.h"\n\nnamespace {\n\n')
    for r in records:
        n = r.name
        out.append(name_array(f"properties{n}", r.field_names()))
        out.append(name_array(f"types{n}", [f.type for f in r.fields]))
        out.append(name_array(f"getters{n}", [f.getter for f in r.fields]))
        out.append(f"YVQDtoObject *create{n}(QObject *parent)\n{{\n    return new {n}(parent);\n}}\n")
        vals = ", ".join(f"v.at({i}).value<{TYPES[f.type][0]}>()" for i, f in enumerate(r.fields))
        out.append(f"YVQDtoObject *createAll{n}(const QVariantList &v)\n{{\n    return new {n}({vals});\n}}\n")
        out.append(f"void setAll{n}(YVQDtoObject *r, const QVariantList &v)\n{{\n"
                   f"    static_cast<{n} *>(r)->set{n}({vals});\n}}\n")
        out.append(f"QVariant get{n}(const YVQDtoObject *r, int i)\n{{\n"
                   f"    const auto *o = static_cast<const {n} *>(r);\n    switch (i) {{\n")
        for i, f in enumerate(r.fields):
            out.append(f"    case {i}:\n        return QVariant::fromValue(o->get{f.cap}());\n")
        out.append("    default:\n        return QVariant();\n    }\n}\n")
        out.append(f"void set{n}(YVQDtoObject *r, int i, const QVariant &v)\n{{\n"
                   f"    auto *o = static_cast<{n} *>(r);\n    switch (i) {{\n")
        for i, f in enumerate(r.fields):
            out.append(f"    case {i}:\n        o->set{f.cap}(v.value<{TYPES[f.type][0]}>());\n        break;\n")
        out.append("    default:\n        break;\n    }\n}\n\n")
    out.append("const RecordCase cases[] = {\n")
    for r in records:
        n = r.name
        out.append(f"    {{{c_string(n)}, properties{n}, types{n}, getters{n}, create{n}, createAll{n}, setAll{n}, get{n}, "
                   f"set{n}}},\n")
    out.append("};\n\n")
    out.append("const bool registered = registerRecordCases(cases, int(sizeof(cases) / sizeof(cases[0])));\n\n")
    out.append("} // namespace\n")
    return "".join(out)


def main(argv):
    ap = argparse.ArgumentParser(description="Generate record classes from record tables.")
    ap.add_argument("--out", required=True, help="folder of the generated files")
    ap.add_argument("--cases", action="store_true", help="write the record test's accessor tables instead")
    ap.add_argument("--export-macro", default="YVTIVDTO_EXPORT")
    ap.add_argument("--export-header", default="yvtivdto_global.h")
    ap.add_argument("--guard-prefix", default="YVTIVDTO_",
                    help="prefix of the generated headers' include guards (distinct per library)")
    ap.add_argument("--no-catalog", action="store_true", help="do not register the classes in the catalog")
    ap.add_argument("--prune", action="store_true",
                    help="delete other .h and .cpp files in the output folder (left from removed classes)")
    ap.add_argument("--moc", help="the moc program, to write each class's moc code beside its header")
    ap.add_argument("tables", nargs="+")
    args = ap.parse_args(argv)
    try:
        records = []
        for t in args.tables:
            records += parse_table(t)
        check(records)
    except (TableError, OSError) as e:
        print(f"gen_records: {e}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    written = set()
    to_moc = []
    units = {}
    for r in records:
        units.setdefault(r.unit, []).append(r)
    for unit, members in units.items():
        if args.cases:
            written.add(f"cases_{unit}.cpp")
            write_if_changed(os.path.join(args.out, f"cases_{unit}.cpp"), cases_source(members))
            continue
        for r in members:
            path = os.path.join(args.out, f"{r.name}.h")
            written.add(f"{r.name}.h")
            changed = write_if_changed(path, header(r, args.export_macro, args.export_header, args.guard_prefix))
            if args.moc:
                written.add(f"moc_{r.name}.cpp")
                if changed or not os.path.exists(os.path.join(args.out, f"moc_{r.name}.cpp")):
                    to_moc.append(path)
        written.add(f"{unit}.cpp")
        write_if_changed(os.path.join(args.out, f"{unit}.cpp"), unit_source(members, not args.no_catalog))
    errors = run_moc(args.moc, to_moc) if to_moc else []
    for e in errors:
        print(f"gen_records: moc: {e}", file=sys.stderr)
    if errors:
        return 1
    if args.prune:
        for name in os.listdir(args.out):
            if name.endswith((".h", ".cpp")) and name not in written:
                os.remove(os.path.join(args.out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
