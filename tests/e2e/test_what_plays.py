"""What plays, in Kestrune.exe under Wine: the playing track's line drawn bold, whichever line is
selected, and no line bold once stopped; a tooltip over a line with its track's tags (an MP3
with an ID3v2.3 tag, a WMA with ASF content descriptions, a WAV with a RIFF INFO chunk), made
here from the committed tones."""

import shutil
import struct

from harness import MEDIA, E2ETestCase, click, find_window, move, wait_until, window_text

LIST_BLUE = (139, 185, 235)


def id3v23(tags):
    frames = b"".join(name + struct.pack(">I", len(text) + 1) + b"\0\0\0" + text.encode("latin-1")
                      for name, text in tags)
    size = len(frames)
    syncsafe = bytes([(size >> 21) & 0x7F, (size >> 14) & 0x7F, (size >> 7) & 0x7F, size & 0x7F])
    return b"ID3\x03\0\0" + syncsafe + frames


ASF_HEADER = bytes.fromhex("3026b2758e66cf11a6d900aa0062ce6c")
ASF_CONTENT = bytes.fromhex("3326b2758e66cf11a6d900aa0062ce6c")
ASF_EXTENDED = bytes.fromhex("40a4d0d207e3d21197f000a0c95ea850")
ASF_FILE_PROPERTIES = bytes.fromhex("a1dcab8c47a9cf118ee400c00c205365")


def utf16z(text):
    return text.encode("utf-16-le") + b"\0\0"


def with_asf_tags(wma, title, author, album):
    """The WMA with a content description and an extended one first in its header, the
    header's size and object count and the file's size grown to hold them."""
    assert wma[:16] == ASF_HEADER
    t, a = utf16z(title), utf16z(author)
    content = struct.pack("<5H", len(t), len(a), 0, 0, 0) + t + a
    name, value = utf16z("WM/AlbumTitle"), utf16z(album)
    extended = struct.pack("<HH", 1, len(name)) + name + struct.pack("<HH", 0, len(value)) + value
    added = b"".join(guid + struct.pack("<Q", len(body) + 24) + body
                     for guid, body in ((ASF_CONTENT, content), (ASF_EXTENDED, extended)))
    size, count = struct.unpack_from("<QI", wma, 16)
    out = bytearray(wma[:16] + struct.pack("<QI", size + len(added), count + 2) + wma[28:30] + added + wma[30:])
    at = out.find(ASF_FILE_PROPERTIES)
    if at > 0:   # its file size, after the object's head and the file's id
        struct.pack_into("<Q", out, at + 40, struct.unpack_from("<Q", out, at + 40)[0] + len(added))
    return bytes(out)


def with_info(wav, tags):
    """The WAV with a LIST/INFO chunk at its end, the RIFF size grown to hold it."""
    assert wav[:4] == b"RIFF" and wav[8:12] == b"WAVE"
    body = b"INFO"
    for name, text in tags:
        data = text.encode("latin-1") + b"\0"
        body += name + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    if len(wav) % 2:
        wav += b"\0"
    wav += b"LIST" + struct.pack("<I", len(body)) + body
    return wav[:4] + struct.pack("<I", len(wav) - 8) + wav[8:]


class WhatPlays(E2ETestCase):

    def ink(self, shot, box, line):
        """How much darker than the list's blue line `line` shows, as it is scrolled in `shot`."""
        info = box.refreshed().listbox
        left, top = box.client.left - box.rect.left, box.client.top - box.rect.top
        y0 = top + (line - info.top_index) * info.item_height
        return sum(max(0, sum(LIST_BLUE) - sum(shot.pixel(x, y)))
                   for y in range(y0, y0 + info.item_height) for x in range(left, left + box.client.width))

    def test_the_playing_line_is_bold_while_another_is_selected_and_none_after_stop(self):
        # Three lines of one name: only the playing one may look different.
        folder = self.artifacts / "same"
        folder.mkdir(parents=True, exist_ok=True)
        tracks = []
        for source, ext in (("tone440-3s.wav", "wav"), ("pitch440-20s.mp3", "mp3"), ("tone440-3s.wma", "wma")):
            tracks.append(folder / ("same." + ext))
            shutil.copy(MEDIA / source, tracks[-1])
        player = self.start_player(tracks=[str(t) for t in tracks])
        box = player.box
        self.assertEqual(player.lines(), ["same"] * 3)
        player.play_line(1)
        player.wait_current(1)
        click(*player.line_point(2))
        wait_until(lambda: player.listbox().selected == [2], "line 2 selected")
        shots = []

        def looks(bold):
            shots[:] = [self.screenshot(box, "bold" if bold else "after stop")]
            plain, playing = self.ink(shots[0], box, 0), self.ink(shots[0], box, 1)
            return playing > plain * 1.25 if bold else playing == plain
        wait_until(lambda: looks(True), lambda: "line 1 bold (see %s)" % shots[0].path)
        self.assertEqual(player.listbox().selected, [2], "the selection stays the user's")
        player.click_button("stop")
        wait_until(lambda: looks(False), lambda: "no line bold after stop (see %s)" % shots[0].path)

    def test_a_tooltip_over_a_line_shows_its_tracks_tags(self):
        folder = self.artifacts / "tagged"
        folder.mkdir(parents=True, exist_ok=True)
        made = {
            "tagged.mp3": id3v23([(b"TIT2", "Morning Tone"), (b"TPE1", "The Testers"), (b"TALB", "Sine Waves")])
            + (MEDIA / "tone440-2s.mp3").read_bytes(),
            "tagged.wma": with_asf_tags((MEDIA / "tone440-2s.wma").read_bytes(), "Evening Tone", "The Testers",
                                        "Media Album"),
            "tagged.wav": with_info((MEDIA / "tone440-2s.wav").read_bytes(),
                                    [(b"INAM", "Wave Title"), (b"IART", "Riff Band"), (b"IPRD", "Info Album")]),
            "plain.wav": (MEDIA / "tone440-2s.wav").read_bytes(),
        }
        for name, data in made.items():
            (folder / name).write_bytes(data)
        expected = {
            "tagged.mp3": "The Testers — Morning Tone\r\nSine Waves\r\n",
            "tagged.wma": "The Testers — Evening Tone\r\nMedia Album\r\n",
            "tagged.wav": "Riff Band — Wave Title\r\nInfo Album\r\n",
            "plain.wav": "",
        }
        paths = [folder / name for name in made]
        player = self.start_player(tracks=[str(p) for p in paths])
        for line, path in enumerate(paths):
            full = "Z:" + str(path).replace("/", "\\")
            want = expected[path.name] + full
            seen = []

            def shown():
                tip = find_window(cls="tooltips_class32")
                seen[:] = [window_text(tip.hwnd) if tip else None]
                return seen[0] == want
            move(*player.line_point(line, x=30))
            wait_until(shown, lambda: "the tooltip %r over line %d; it shows %r" % (want, line, seen[0] if seen else None))
            self.screenshot(player.window, "tooltip %d" % line)
