"""Reads the table and string sources (docs/content.md) and turns them into the loader's plain text."""

import re
from decimal import Decimal

# The String table's text columns, in the order of eLanguage.
LANGUAGES = "ko en jp cn tw vn th ru id es pt de tr hi fr my it".split()
NONE = "-"


class SourceError(Exception):
    """A fault in a source, with the place where it is written."""

    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


def source_lines(path):
    """Each line that is not blank or a comment, after its "file:line"."""
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.startswith("#"):
            yield f"{path}:{number}", line


def tidy(value, digits=3):
    """The whole number nearest to `value` that has at most `digits` significant digits."""
    return round(Decimal(f"{value:.{digits - 1}e}"))


def literal(text):
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d+\.\d+", text) else text


def read_enums(src):
    """The game's enumerations as {name: {enumerator: value}}. Nested ones that share a name are merged."""
    enums = {}
    for header in sorted(src.rglob("*.h")):
        code = header.read_text(encoding="utf-8")
        if "ENUM(" not in code:
            continue
        for name, body in re.findall(r"ENUM\(\s*(e[A-Z]\w*)\s*,([^()]*)\)", re.sub(r"//.*", "", code)):
            values, value = {}, -1
            for member in filter(str.strip, body.split(",")):
                enumerator, _, given = (part.strip() for part in member.partition("="))
                value = values[enumerator] = eval(given, {"__builtins__": {}}, values) if given else value + 1
            enums.setdefault(name, {}).update(values)
    return enums


class Formula:
    """An expression over the names of a row."""

    def __init__(self, place, text):
        self.place = place
        try:
            self.code = compile(text.strip(), place, "eval")
        except SyntaxError as error:
            raise SourceError(place, f"bad formula: {error.msg}") from None


class Row:
    """One row's values by name. A cell holds over the table's formula; each is worked out on first use."""

    def __init__(self, table, place, cells):
        self._table, self._place, self._values = table, place, cells

    def __getitem__(self, name):
        if name == "children":
            return self.children
        value = self._values[name] if name in self._values else self._table.formulas[name]
        if isinstance(value, Formula):
            try:
                value = self._values[name] = eval(value.code, self._table.content.globals, self)
            except SourceError:
                raise
            except Exception as error:
                raise SourceError(value.place, f"{name} of {self._table.name} row {self.id}: {error}") from None
        return value

    def children(self, column):
        """The ids of the table's rows that name this row in `column`."""
        names = {str(self.id), self._values.get("key")}
        return [row.id for row in self._table.rows if names & set(re.split(r",\s*", str(row[column])))]

    def __getattr__(self, name):
        try:
            return self[name]
        except KeyError:
            raise ValueError(f"no value for '{name}'") from None


class Table:
    """One source table: the loader's columns, the formulas and the rows."""

    def __init__(self, content, path):
        self.content, self.name = content, path.stem
        self.columns, self.formulas, self.rows = [], {}, []
        self._header, self._index = None, {}
        self._read(path)

    def __getitem__(self, id_or_key):
        if id_or_key not in self._index:
            raise ValueError(f"{self.name} has no row '{id_or_key}'")
        return self._index[id_or_key]

    def _read(self, path):
        for place, line in source_lines(path):
            if self._header:
                self._add_rows(place, line.split("\t"))
            elif line.startswith("columns:"):
                self._add_columns(place, line.removeprefix("columns:"))
            elif line.startswith("include "):
                self._read(path.with_name(line.split()[1]))
            elif definition := re.fullmatch(r"(\w+) = (.+)", line):
                self.formulas[definition[1]] = Formula(place, definition[2])
            elif line.split("\t")[0] == "id":
                self._header = line.split("\t")
            else:
                raise SourceError(place, "expected `columns:`, `include`, `name = formula` or a header starting with id")

    def _add_columns(self, place, text):
        for column in text.split(","):
            if len(column.split()) != 2:
                raise SourceError(place, f"expected a column's name and type, not '{column.strip()}'")
            self.columns.append(column.split())

    def _add_rows(self, place, texts):
        if len(texts) > len(self._header):
            raise SourceError(place, f"{len(texts)} cells under a header of {len(self._header)}")
        cells = {
            name: Formula(place, text[1:]) if text.startswith("=") else literal(text)
            for name, text in zip(self._header, texts)
            if text
        }
        for n, row_id in enumerate(self._ids(place, texts[0]), 1):
            row = Row(self, place, {**cells, "id": row_id, "n": n})
            self.rows.append(row)
            for name in [row_id] + ([row.key] if "key" in cells else []):
                if self._index.setdefault(name, row) is not row:
                    raise SourceError(place, f"'{name}' already names the row at {self._index[name]._place}")

    def _ids(self, place, text):
        if text == "+":
            return [self.rows[-1].id + 1 if self.rows else 1]
        if ids := re.fullmatch(r"([1-9]\d*)(?:\.\.(\d+))?", text):
            return range(int(ids[1]), int(ids[2] or ids[1]) + 1)
        raise SourceError(place, f"expected an id, a range of ids or +, not '{text}'")

    def compile(self):
        lines = ["\t".join(["id"] + [name for name, _ in self.columns])]
        for row in self.rows:
            cells = [str(row.id)]
            for name, kind in self.columns:
                try:
                    cells.append(str(self.content.convert(kind, getattr(row, name))))
                except ValueError as error:
                    raise SourceError(row._place, f"{name} of row {row.id}: {error}") from None
            lines.append("\t".join(cells))
        return "\n".join(lines) + "\n"


class Strings:
    """The texts of every language by code. English lists the codes and stands in for a missing translation."""

    def __init__(self, folder):
        self.english = self._read(folder / "en", None)
        self.ids = {code: number for number, code in enumerate(self.english, 1)}
        self.languages = [self._read(folder / language, self.english) for language in LANGUAGES]

    @staticmethod
    def _read(folder, english):
        def placeholders(text):
            return set(re.findall(r"\{(\d+)", text))

        texts = {}
        for path in sorted(folder.glob("*.tsv")):
            for place, line in source_lines(path):
                if line.count("\t") != 1:
                    raise SourceError(place, "expected a code, one tab and a text")
                code, text = line.split("\t")
                code = code.strip('"')
                if code in texts:
                    raise SourceError(place, f"'{code}' already has a text")
                if english is not None and code not in english:
                    raise SourceError(place, f"'{code}' has no English text")
                # A declined form may leave out the name that it is given.
                if english is not None and placeholders(text) != placeholders(english[code]):
                    if not (code.endswith("_of") and not placeholders(text)):
                        raise SourceError(place, f"'{code}' must have the placeholders of its English text")
                texts[code] = text
        return texts

    def compile(self):
        lines = ["\t".join(["id", "code"] + LANGUAGES)]
        for code, text in self.english.items():
            lines.append("\t".join([str(self.ids[code]), code] + [texts.get(code, text) for texts in self.languages]))
        return "\n".join(lines) + "\n"


class Content:
    """All sources together, so that a cell can name a string, an enumerator or a row of another table."""

    def __init__(self, assets, src):
        self.enums = read_enums(src)
        self.strings = Strings(assets / "strings")
        self.globals = {"__builtins__": {}, "tidy": tidy, "convert": self.convert}
        self.globals.update({function.__name__: function for function in (min, max, round, sum, len)})
        self.tables = {path.stem: Table(self, path) for path in sorted((assets / "tables").glob("*.tsv"))}
        self.globals.update(self.tables)

    def compile(self):
        """The plain text of each table, by name."""
        return {"String": self.strings.compile(), **{name: table.compile() for name, table in self.tables.items()}}

    def convert(self, kind, value):
        """What the loader is to read for `value` in a column of type `kind`."""
        if kind.endswith("[]"):
            parts = value if isinstance(value, (list, tuple)) else [literal(p.strip()) for p in str(value).split(",")]
            return ",".join(str(self.convert(kind[:-2], part)) for part in parts)
        if kind == "text":
            return value
        if value == NONE:
            return 0
        if kind in ("int", "money", "float"):
            return self._number(kind, value)
        if kind in self.tables:
            return self.tables[kind][value].id
        if kind == "string":
            return self._look_up(self.strings.ids, value, "a string code")
        if kind == "bool":
            return self._look_up({"yes": 1, "no": 0, True: 1, False: 0}, value, "yes or no")
        if kind in self.enums:
            members = self.enums[kind]
            return value if value in members.values() else self._look_up(members, value, f"a member of {kind}")
        if kind != "color":
            raise ValueError(f"unknown column type '{kind}'")
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", str(value)):
            raise ValueError(f"expected a colour as #rrggbb, not '{value}'")
        return value

    @staticmethod
    def _look_up(known, value, expected):
        if value not in known:
            raise ValueError(f"expected {expected}, not '{value}'")
        return known[value]

    @staticmethod
    def _number(kind, value):
        if not isinstance(value, (int, float)):
            raise ValueError(f"expected a number, not '{value}'")
        if kind == "float":
            return f"{value:.2f}".rstrip("0").rstrip(".")
        if kind == "int" and abs(value) >= 2**31:
            raise ValueError(f"{value} does not fit in 32 bits")
        if kind == "money" and value < 0:
            raise ValueError(f"expected an amount of 0 or more, not {value}")
        return round(value)
