"""Texts that put a number or a name into a sentence read as that language writes it, in every language.

A quest's, a mission's, a level's or a sector's number stays on the line of the word before it, and a language that declines a name where another text
puts it (Russian "Здоровье склада", German "Leben des Lagers") has the form of every name of that kind.
"""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from table_source import LANGUAGES, Strings

STRINGS = Path(__file__).resolve().parents[2] / "assets" / "strings"

# The placeholders that the quest panel, the wormhole's missions and its sweep and locked-stage texts fill with a number:
# a sector's number, a level, a count, a stage, a grade or a time.
NUMBERS = {
    "quest_build_dock": [1], "quest_occupy": [1], "quest_transport": [1, 2], "quest_storage": [1, 2],
    "quest_shaft": [1], "quest_cargo": [1], "quest_purify": [1], "quest_upgrade_this_turret": [1],
    "quest_research_level": [1], "quest_upgrade_skill": [1], "quest_upgrade_turret": [0],
    "quest_win_occupations": [0], "quest_win_defenses": [0], "quest_hire_grade": [0], "quest_train": [0],
    "quest_synthesize": [0], "quest_wormhole": [0], "mission_time_limit": [0], "mission_destroyed_count": [0],
    "clearing_window_info": [0], "stage_lock_info": [1],
    # A sector's name, which alarms, titles and toasts put into their sentences, and its fall.
    "area_number": [0], "area_defense_fail": [0],
    # The level formats: window titles such as "Транспорт «Пустельга» ур. 128", price buttons, labels and alarms.
    "level": [0], "object_upgrade_window_title": [1], "next_level_up": [0], "next_upgrade_reward_level": [0],
    "storage_facility_level": [0], "need_skill_level_up": [1], "invasion_level_value": [0],
    "invasion_level_with_battle_power": [0, 1], "battle_alien_attack_level": [0],
}


def topics():
    """By English file, the codes of the names whose declined forms are written there."""
    found = {}
    for path in sorted((STRINGS / "en").glob("*.tsv")):
        codes = re.findall(r"^(\S+)_of\t", path.read_text(), re.MULTILINE)
        if codes:
            found[path.stem] = codes
    return found


class DeclinedTextsTest(unittest.TestCase):
    def setUp(self):
        self.strings = Strings(STRINGS)

    def test_a_number_never_starts_a_line_alone(self):
        for language, texts in zip(LANGUAGES, self.strings.languages):
            for code, numbers in NUMBERS.items():
                text = texts.get(code, self.strings.english[code])
                for number in numbers:
                    with self.subTest(language=language, code=code):
                        self.assertNotIn(" {%d" % number, text, "a space where the line may break")

    def test_a_language_that_declines_a_name_declines_every_name_of_its_kind(self):
        for topic, codes in topics().items():
            self.assertTrue(all(code in self.strings.english for code in codes), topic)
            for language, texts in zip(LANGUAGES, self.strings.languages):
                declined = [code for code in codes if texts.get(code + "_of", "{0}") != "{0}"]
                with self.subTest(language=language, topic=topic):
                    self.assertIn(declined, ([], codes))


if __name__ == "__main__":
    unittest.main()
