"""Tests of the table source format."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from table_source import Content, SourceError

FIXTURE = {
    "Grade.h": "ENUM(eGrade, None, D, B = 3, A);",
    "strings/en/items.tsv": 'gold\tGold\n" level"\tLevel {0}\n',
    "tables/Item.tsv": "columns: name string\nid\tkey\tname\n7\tcoin\tgold\n",
}


def compile_sources(files):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in {**FIXTURE, **files}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return Content(root, root).compile()


class TableSourceTest(unittest.TestCase):
    def test_names_ranges_and_formulas_become_plain_numbers(self):
        source = (
            "columns: price money, grade eGrade, items Item[]\n"
            "price = tidy(1234 * 10 ** (10 * n))\n"
            "id\tgrade\titems\tprice\n"
            "4..5\tA\tcoin, -\n"
            "+\t-\t7\t=id * 2\n"
        )
        self.assertEqual(
            compile_sources({"tables/Offer.tsv": source})["Offer"].splitlines()[1:],
            ["4\t123" + "0" * 11 + "\t4\t7,0", "5\t123" + "0" * 21 + "\t4\t7,0", "6\t12\t0\t7"],
        )

    def test_an_untranslated_text_takes_the_english_one(self):
        lines = compile_sources({"strings/ko/items.tsv": "gold\t골드\n"})["String"].splitlines()
        self.assertEqual(lines[1].split("\t"), ["1", "gold", "골드"] + ["Gold"] * 16)
        self.assertEqual(lines[2].split("\t"), ["2", " level"] + ["Level {0}"] * 17)

    def test_a_fault_names_its_file_and_line(self):
        header = "columns: count int, item Item\nid\tcount\titem\n"
        cases = [
            ("tables/Offer.tsv", header + "1\t5\tcoin\n2\t5\tgem\n", "4: error: item of row 2: Item has no row 'gem'"),
            ("tables/Offer.tsv", header + "1\tfive\tcoin\n", "3: error: count of row 1: expected a number"),
            ("tables/Offer.tsv", header + "1\t=2**31\tcoin\n", "3: error: .* does not fit in 32 bits"),
            ("tables/Offer.tsv", header + "1\t5\n", "3: error: .* no value for 'item'"),
            ("tables/Offer.tsv", header + "1..3\t5\tcoin\n2\t5\tcoin\n", "4: error: '2' already names"),
            ("tables/Offer.tsv", "count = amount\n" + header + "1\t\tcoin\n", "1: error: .*'amount'"),
            ("strings/en/more.tsv", "# Twice\ngold\tCoin\n", "2: error: 'gold' already has a text"),
            ("strings/de/items.tsv", '" level"\tStufe\n', "1: error: .* placeholders"),
        ]
        for name, text, message in cases:
            with self.subTest(message), self.assertRaisesRegex(SourceError, f"{name}:{message}"):
                compile_sources({name: text})


if __name__ == "__main__":
    unittest.main()
