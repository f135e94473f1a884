import io
import unittest

from wordseek_import import big5, source_writer


def written(entries, **options):
    out = io.StringIO()
    count = source_writer.write_source(out, 0x00010103, entries, **options)
    return count, out.getvalue()


class SourceWriterTest(unittest.TestCase):
    def test_header_blocks_and_escapes(self):
        count, text = written([("!Kung", ["~Ca\\b"]), ("ˌ", ["~M\\g"])], comments=["made here"])
        self.assertEqual(count, 2)
        self.assertEqual(text, "# made here\n!dictionary 0x00010103\n"
                               "\n\\x21Kung\n~Ca\\\\b\n"
                               "\nˌ\n~M\\\\g\n")

    def test_text_code_page_is_a_header_directive_and_text_stays_readable(self):
        _, text = written([("書", ["~Cbook 書經 ㄏ"])], text_code_page=950)
        self.assertEqual(text, "!dictionary 0x00010103\n!text-code-page 950\n\n書\n~Cbook 書經 ㄏ\n")

    def test_raw_escapes_write_code_page_bytes(self):
        write = source_writer.raw_escapes(big5.encode)
        self.assertEqual(write("~C書 a\\"), "~C\\xAE\\xD1 a\\\\")
        with self.assertRaises(source_writer.SourceError):
            write("酶")

    def test_a_last_trail_byte_that_reads_as_tilde_gets_a_space(self):
        ending = next(ch for ch in big5.code_page_table() if big5.encode(ch)[-1:] == b"~")
        _, text = written([("書", ["~C" + ending])], write_line=source_writer.raw_escapes(big5.encode))
        self.assertTrue(text.endswith("\\x7E \n"))
        _, text = written([("書", ["~C" + ending, "~Cend"])],
                          write_line=source_writer.raw_escapes(big5.encode))
        self.assertTrue(text.endswith("\\x7E\n~Cend\n"))

    def test_lines_the_format_cannot_hold(self):
        for lines in (["~Ca", ""], ["~!"], ["two\nlines"]):
            with self.subTest(lines=lines):
                with self.assertRaises(source_writer.SourceError):
                    written([("書", lines)])


if __name__ == "__main__":
    unittest.main()


class PhoneticPairsTest(unittest.TestCase):
    def test_marked_characters_become_raw_pairs(self):
        from wordseek_import import source_writer
        from wordseek_import.markup import INLINE_PHONETIC, inline_phonetic
        write = source_writer.phonetic_pairs_writer(INLINE_PHONETIC)
        self.assertEqual(write("~C" + inline_phonetic("a\\") + " \\x"),
                         "~C\\xFA\\x7E\\xFA\\x61\\xFA\\x5C\\xFA\\x7F \\\\x")
        with self.assertRaises(source_writer.SourceError):
            write("~C" + INLINE_PHONETIC)
