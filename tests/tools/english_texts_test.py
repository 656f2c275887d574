"""Every text that reads the same as its English one, in each language, is one that a native speaker writes so.

Run it with --census to print how many texts of each language read as in English.
"""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from table_source import LANGUAGES, Strings

STRINGS = Path(__file__).resolve().parents[2] / "assets" / "strings"

# The same in every language: the name of the game and of its planets, grade letters, "OK", "MAX", "DNA", "NEW",
# the level mark "Lv." and units.
EVERYWHERE = {
    "app_title", "core_planet_borealis", "core_planet_elysia", "core_planet_solmere", "core_planet_thalassa",
    "core_planet_verdara", "grade_a", "grade_b", "grade_c", "grade_d", "grade_s", "grade_ss", "grade_sss", "ok", "max",
    "dna", "new", "level", "level_short", "object_upgrade_window_title", "h_m_value", "m_value", "minute_value",
    "s_value", "value_hours", "value_seconds", "lab_value_seconds", "per_seconds",
}

# Words that the language spells as English does, and skill names that it keeps.
SPELLED_ALIKE = {
    "de": {"details", "invasion", "battle_mission_reward", "core_planet_unknown", "station", "dock", "boost",
           "supportive", "gold", "do_upgrade", "skill_range", "shop", "tickets", "option_vibration", "tutorial_title",
           "skill_inferno", "skill_overdrive", "catalog_normalAlien"},
    "es": {"area_number", "mineral", "tickets", "purchase_bundle", "common_error", "system_error", "tutorial_title"},
    "fr": {"missions", "invasions", "battle_mission_reward", "station", "boost", "boosters", "purification", "tickets",
           "purchase_bundle", "options", "option_vibration", "drone", "skill_cyclone", "skill_barrage",
           "catalog_normalAlien"},
    "id": {"core_planet_unknown", "boost", "mineral", "skill_range", "tutorial_title", "drone", "skill_inferno",
           "skill_overdrive"},
    "it": {"boost", "tutorial_title", "drone", "skill_inferno", "skill_overdrive"},
    "my": {"core_planet_unknown", "boost", "mineral", "skill_range", "tutorial_title", "skill_inferno",
           "skill_overdrive"},
    "pt": {"tutorial_title", "drone", "skill_inferno", "skill_tremor"},
    "vn": {"drone"},
}


def has_words(text):
    return re.search(r"[^\W\d_]", re.sub(r"\{[^}]*\}|<[^>]*>", "", text)) is not None


def same_as_english():
    """By language, the codes whose shown text is the English one, a missing translation included."""
    strings = Strings(STRINGS)
    found = {}
    for language, texts in zip(LANGUAGES, strings.languages):
        if language == "en":
            continue
        found[language] = [
            code
            for code, english in strings.english.items()
            # Each language is named in itself.
            if not code.startswith("language_") and texts.get(code, english) == english and has_words(english)
        ]
    return found


class EnglishTextsTest(unittest.TestCase):
    def test_only_texts_that_are_written_alike_stay_english(self):
        for language, codes in same_as_english().items():
            kept = EVERYWHERE | SPELLED_ALIKE.get(language, set())
            with self.subTest(language=language):
                self.assertEqual([code for code in codes if code not in kept], [])


if __name__ == "__main__":
    if "--census" in sys.argv:
        for language, codes in same_as_english().items():
            print(f"{language}\t{len(codes)}")
    else:
        unittest.main()
