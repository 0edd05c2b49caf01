"""What Kestrune.exe says about itself to Windows: the version resource that Explorer's
Properties and the system's error reports read, and the names a screen reader finds on the
controls, read the way such tools read them (GetFileVersionInfo; MSAA's
AccessibleObjectFromWindow through Wine's oleacc)."""

from harness import KESTRUNE_EXE, MEDIA, ROOT, E2ETestCase, accessible, version_resource

VERSION = (ROOT / "VERSION").read_text().strip()

# The controls a user works, by the Player's names for them, and the names they carry.
CONTROL_NAMES = [
    ("previous", "Назад"),
    ("pause", "Пауза"),
    ("play", "Играть"),
    ("stop", "Стоп"),
    ("next", "Вперёд"),
    ("bar", "Позиция"),
    ("volume", "Громкость"),
    ("box", "Плейлист"),
]


class VersionResource(E2ETestCase):

    def test_names_the_program_and_the_release_version(self):
        info = version_resource(KESTRUNE_EXE)
        self.assertEqual(info["file_version"], VERSION + ".0")
        self.assertEqual(info["product_version"], VERSION + ".0")
        self.assertEqual(info["file_type"], 1, "VFT_APP: an application")
        strings = info.get("strings", {})
        for name, expected in [("ProductName", "Kestrune"), ("InternalName", "Kestrune"),
                               ("OriginalFilename", "Kestrune.exe"), ("FileVersion", VERSION),
                               ("ProductVersion", VERSION), ("FileDescription", "Kestrune audio player")]:
            with self.subTest(name=name):
                self.assertEqual(strings.get(name), expected, info)


class AccessibleNames(E2ETestCase):

    def test_each_control_reads_its_name_while_a_list_plays(self):
        player = self.start_player(tracks=[MEDIA / "tone440-3s.wav"])
        player.play_line(0)
        player.wait_current(0)
        controls = dict(player.buttons, bar=player.bar, volume=player.volume, box=player.box)
        for control, name in CONTROL_NAMES:
            with self.subTest(control=control):
                self.assertEqual(accessible(controls[control].hwnd)["name"], name)
        self.assertEqual(player.lines(), ["tone440-3s"], "the list box's name is not one of its lines")
