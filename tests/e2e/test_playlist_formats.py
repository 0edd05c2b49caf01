"""The playlists other players write, M3U, M3U8 and PLS, under a Russian Wine (legacy code page
1251): given on the command line they list their tracks in order and the first plays; opened
through the dialog they replace the list; a list saved as each type opens again the same."""

import shutil

from harness import MEDIA, E2ETestCase, answer_file_dialog, click, key, wait_until, wine_path

RUSSIAN = {"LC_ALL": "ru_RU.UTF-8"}
OPEN_TITLE = "Открыть плейлист"
SAVE_TITLE = "Сохранить плейлист"


class PlaylistFormatsTest(E2ETestCase):
    def setUp(self):
        super().setUp()
        music = self.artifacts / "music"
        (music / "sub").mkdir(parents=True)
        shutil.copyfile(MEDIA / "pitch330-2s.wav", music / "pitch330-2s.wav")
        shutil.copyfile(MEDIA / "pitch550-3s.mp3", music / "sub" / "pitch550-3s.mp3")
        shutil.copyfile(MEDIA / "pitch660-3s.wav", music / "pitch660-3s.wav")
        shutil.copyfile(MEDIA / "pitch770-2s.wma", music / "pitch770-2s.wma")
        album = self.artifacts / "lists" / "Альбом"
        album.mkdir(parents=True)
        shutil.copyfile(MEDIA / "pitch440-20s.mp3", album / "Песня.mp3")
        shutil.copyfile(MEDIA / "tone440-2s.wav", album / "Тон.wav")
        lists = self.artifacts / "lists"
        self.m3u8 = lists / "mark.m3u8"
        self.m3u8.write_bytes(b"\xef\xbb\xbf#EXTM3U\r\n#EXTINF:2,Tone - 330\r\n../music/pitch330-2s.wav\r\n"
                              b"#EXTINF:3,Tone - 550\r\n../music/sub/pitch550-3s.mp3\r\n")
        self.pls = lists / "gap.pls"
        self.pls.write_bytes(b"[Playlist]\r\nNumberOfEntries=7\r\nFile3=../music/pitch770-2s.wma\r\nTitle3=x\r\n"
                             b"File1=..\\music\\pitch660-3s.wav\r\nVersion=2\r\n")
        self.m3u = lists / "cyrillic.m3u"
        self.m3u.write_bytes("#EXTM3U\r\nАльбом\\Песня.mp3\r\nАльбом/Тон.wav\r\n".encode("cp1251"))
        self.lines = {self.m3u8: ["pitch330-2s", "pitch550-3s"], self.pls: ["pitch660-3s", "pitch770-2s"],
                      self.m3u: ["Песня", "Тон"]}

    def open_through_the_menu(self, player, playlist):
        click(*player.line_point(0))
        key("ctrl+o")
        answer_file_dialog(OPEN_TITLE, wine_path(playlist))

    def test_given_on_the_command_line_each_lists_its_tracks_in_order_and_the_first_plays(self):
        with self.recorder("first") as recorder:
            player = self.start_player(wine_path(self.m3u8), wine_path(self.pls), wine_path(self.m3u), env=RUSSIAN)
            self.assertEqual(player.wait_lines(6), self.lines[self.m3u8] + self.lines[self.pls] + self.lines[self.m3u])
            first = recorder.wait_tone(330, seconds=1.0)
            self.assertEqual(recorder.heard().tones()[0], first, "330 Hz is the first tone heard")
        self.assertEqual(player.listbox().current, 0)

    def test_opened_through_the_dialog_each_replaces_the_list(self):
        player = self.start_player(tracks=[MEDIA / "tone440-3s.wav"], env=RUSSIAN)
        for playlist in (self.m3u8, self.pls, self.m3u):
            with self.subTest(playlist.name):
                self.open_through_the_menu(player, playlist)
                wait_until(lambda: player.lines() == self.lines[playlist],
                           lambda: "the lines of %s; the list holds %r" % (playlist.name, player.lines()))

    def test_a_list_saved_as_each_type_opens_again_with_the_same_lines(self):
        player = self.start_player(wine_path(self.m3u8), wine_path(self.m3u), env=RUSSIAN)
        want = player.wait_lines(4)
        saved = self.artifacts / "lists"
        for name, written in (("round.m3u8", "round.m3u8"), ("round.M3U", "round.M3U"), ("round.pls", "round.pls"),
                              ("bare", "bare.plsg")):
            with self.subTest(name):
                click(*player.line_point(0))
                key("ctrl+s")
                answer_file_dialog(SAVE_TITLE, wine_path(saved / name))
                wait_until(lambda: (saved / written).exists(), "%s written" % written)
                data = (saved / written).read_bytes()
                if written.endswith("m3u8"):
                    self.assertTrue(data.startswith(b"#EXTM3U\r\n#EXTINF:-1,pitch330-2s\r\n"), data[:80])
                    self.assertIn("\r\nАльбом\\Песня.mp3\r\n".encode("utf-8"), data, "relative below the list's folder")
                elif written.endswith(("M3U", "pls")):
                    self.assertIn("Альбом\\Песня.mp3\r\n".encode("cp1251"), data, "in the legacy page, 1251")
                    if written.endswith("pls"):
                        self.assertTrue(data.startswith(b"[playlist]\r\nFile1="), data[:80])
                        self.assertTrue(data.endswith(b"NumberOfEntries=4\r\nVersion=2\r\n"), data[-80:])
                self.open_through_the_menu(player, self.pls)
                wait_until(lambda: player.lines() == self.lines[self.pls], "the other list opened")
                self.open_through_the_menu(player, saved / written)
                wait_until(lambda: player.lines() == want,
                           lambda: "%s opened again; the list holds %r" % (written, player.lines()))
