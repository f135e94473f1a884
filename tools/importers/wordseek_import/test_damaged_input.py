"""Damaged source files give a clear error or skipped rows, never a crash:
truncations and byte flips of the real samples, walked deterministically."""
import os
import random
import unittest

from wordseek_import import cedict, dj, ecdict, zhuyin

TESTDATA = os.path.join(os.path.dirname(__file__), "testdata")


def damaged_versions(data: bytes, count: int, seed: int):
    rng = random.Random(seed)
    for cut in range(0, len(data), max(1, len(data) // 40)):
        yield data[:cut]
    for _ in range(count):
        flipped = bytearray(data)
        for _ in range(rng.randint(1, 8)):
            flipped[rng.randrange(len(flipped))] = rng.randrange(256)
        yield bytes(flipped)


class DamagedInputTest(unittest.TestCase):
    def test_cedict_reader(self):
        with open(os.path.join(TESTDATA, "cedict.sample.js"), "rb") as f:
            data = f.read()
        for version in damaged_versions(data, 300, seed=1):
            text = version.decode("utf-8", errors="replace")
            try:
                readings = cedict.parse_all_js(text)
            except cedict.CedictError:
                continue
            for reading in readings:  # what parses is usable downstream
                zhuyin.to_zhuyin(reading.pinyin)

    def test_ecdict_reader(self):
        with open(os.path.join(TESTDATA, "ecdict.mini.csv"), "rb") as f:
            data = f.read()
        for version in damaged_versions(data, 300, seed=2):
            lines = version.decode("utf-8", errors="replace").splitlines(keepends=True)
            stats = ecdict.ReadStats()
            try:
                rows = list(ecdict.read_rows(lines, stats))
            except ValueError:
                continue  # a damaged header or a line the CSV reader refuses
            self.assertEqual(len(rows) + stats.rejected, stats.rows)
            for row in rows:
                ecdict.parse_exchange(row.exchange)
                dj.clean_dj(row.phonetic)

    def test_text_converters_take_any_text(self):
        rng = random.Random(3)
        alphabet = "abcdefghijklmnopqrstuvwxyz:'., ;()-^\\1234567890ʌəːɪә" + "\u3000\x00~@"
        for _ in range(500):
            text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 20)))
            dj.clean_dj(text)
            zhuyin.to_zhuyin(text)
            ecdict.parse_exchange(text)
            ecdict.split_pos(text)


if __name__ == "__main__":
    unittest.main()
