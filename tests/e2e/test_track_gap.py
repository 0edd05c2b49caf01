"""No hole between tracks: two tones started from the command line follow each other with a
silence on the recording of at most 1.2 times that of a bare MCI program which reads the
device's mode every 5 ms and plays the second file at the first one's end, plus 10 ms. The two
take turns on the same files; a machine busy for a moment can stretch one round, so a few
rounds are taken before the goal counts as missed (a watch that waits for its next 300 ms tick
misses it in every round)."""

import time

from harness import BARE_GAP_EXE, GAP_WINDOW, KESTRUNE_EXE, MEDIA, E2ETestCase, wait_track_gap, wine_path

ROUNDS = 3
FIRST_SECONDS = 2.0


class TrackGapTest(E2ETestCase):
    def silence(self, name, exe, *args):
        with self.recorder(name, window=GAP_WINDOW) as recorder:
            program = self.launch(exe, *args)
            try:
                return wait_track_gap(recorder, program, FIRST_SECONDS)
            finally:
                program.kill()
                time.sleep(0.5)   # the sink falls silent before the next program plays

    def assertGapWithinTheGoal(self, first, second):
        paths = [wine_path(MEDIA / first), wine_path(MEDIA / second)]
        rounds = []
        for r in range(ROUNDS):
            bare = self.silence("bare-%d" % r, BARE_GAP_EXE, "end", *paths)
            ours = self.silence("kestrune-%d" % r, KESTRUNE_EXE, *paths)
            rounds.append((bare, ours))
            if ours <= 1.2 * bare + 0.010:
                return
        self.fail("silence between the tracks over 1.2 x the bare program's + 10 ms in every round "
                  "(bare, Kestrune; ms): %s" % ", ".join("%.0f/%.0f" % (b * 1000, k * 1000) for b, k in rounds))

    def test_two_wav_tones_from_the_command_line_follow_each_other_within_the_goal(self):
        self.assertGapWithinTheGoal("pitch330-2s.wav", "tone440-2s.wav")

    def test_two_mp3_tones_from_the_command_line_follow_each_other_within_the_goal(self):
        self.assertGapWithinTheGoal("tone440-2s.mp3", "pitch550-3s.mp3")
