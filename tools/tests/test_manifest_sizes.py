#!/usr/bin/python3
"""Checks the picture sizes of the repository's manifest against where the game shows them.

The hit areas and what a player can see follow the picture sizes, so a size that covers a
difference near the divider or leaves a gap under the popup's dimmer fails here, not in play.
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from resgen.manifest import load_manifests  # noqa: E402

MANIFEST = os.path.join(os.path.dirname(HERE), "manifest")
WINDOW = (1024, 768)
DIVIDER_X = 512
HUD_X = 511            # the HUD column's x in every level scene
HUD_SCALE = 0.5
HUD_REACH = 30         # how far the HUD may reach either side of the divider
DIMMER_SCALE = 10


class ManifestSizes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {f.name: f for f in load_manifests([MANIFEST])}

    def size(self, name):
        self.assertIn(name, self.files, f"{name} is not in the manifest")
        return self.files[name].get("size")

    def test_hud_pictures_stay_near_the_divider(self):
        for name in ("work_hint.png", "timer_blank.png", "pause.png"):
            with self.subTest(name):
                half = self.size(name)[0] * HUD_SCALE / 2
                self.assertLessEqual(max(HUD_X + half - DIVIDER_X, DIVIDER_X - (HUD_X - half)), HUD_REACH)

    def test_hud_column_pictures_do_not_overlap(self):
        # Centres of the column in the two level forms, top to bottom: timer, hint, pause, score.
        for column in ((725, 654, 583, 512), (734, 660, 585, 512)):
            names = ("timer_blank.png", "work_hint.png", "pause.png", "timer_blank.png")
            boxes = [(y - self.size(n)[1] * HUD_SCALE / 2, y + self.size(n)[1] * HUD_SCALE / 2)
                     for n, y in zip(names, column)]
            with self.subTest(column=column):
                self.assertLessEqual(boxes[0][1], WINDOW[1])
                for upper, lower in zip(boxes, boxes[1:]):
                    self.assertLess(lower[1], upper[0])

    def test_dimmer_covers_the_window(self):
        w, h = self.size("black-images.png")
        self.assertGreaterEqual(w * DIMMER_SCALE, WINDOW[0])
        self.assertGreaterEqual(h * DIMMER_SCALE, WINDOW[1])

    def test_full_screen_pictures_fill_the_window(self):
        for name in ("Default.png", "Main_Screen_bg.png", "Main_Screen_bg2.png", "Level_screen_bg.png"):
            with self.subTest(name):
                self.assertEqual(tuple(self.size(name)), WINDOW)

    def test_two_level_pictures_fit_side_by_side_on_a_page(self):
        w, h = self.size("Level_image1.png")
        self.assertLess(w * 0.8, 750 - 270)
        self.assertEqual([self.size(f"Level_image{n}.png") for n in range(1, 21)], [[w, h]] * 20)

    def test_popup_board_holds_its_buttons(self):
        bw, bh = self.size("popup.png")
        left, right, bottom, top = 512 - bw / 2, 512 + bw / 2, 384 - bh / 2, 384 + bh / 2
        buttons = [("rply.png", 730, 350), ("resume.png", 520, 452), ("menu.png", 310, 350),
                   ("sound-on.png", 520, 236), ("share.png", 513, 371), ("rply.png", 313, 371),
                   ("menu.png", 713, 371), ("rply.png", 366, 371), ("menu.png", 655, 371)]
        for name, x, y in buttons:
            w, h = self.size(name)
            with self.subTest(f"{name} at ({x}, {y})"):
                self.assertTrue(left <= x - w / 2 and x + w / 2 <= right and bottom <= y - h / 2 and y + h / 2 <= top)


if __name__ == "__main__":
    unittest.main()
