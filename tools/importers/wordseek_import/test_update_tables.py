import struct
import unittest

from wordseek_import import update_tables


def bits_of(value):
    return iter([(value >> (7 - k)) & 1 for k in range(8)])


class UpdateTablesTest(unittest.TestCase):
    def test_every_byte_is_coded_as_its_own_eight_bits(self):
        nodes = update_tables.identity_tree()
        for value in range(256):
            bits = bits_of(value)
            self.assertEqual(update_tables.decode_symbol(nodes, bits), value)
            self.assertIsNone(next(bits, None))  # exactly eight bits used

    def test_file_layout(self):
        data = update_tables.table_file()
        sizes = struct.unpack_from("<3H", data)
        self.assertEqual(sizes, (511 * 2,) * 3)
        self.assertEqual(len(data), 6 + sum(sizes))
        nodes = list(struct.unpack_from("<511H", data, 6))
        self.assertEqual(nodes, update_tables.identity_tree())
        # Inner nodes point forward inside the table; leaves carry the flag.
        for i, value in enumerate(nodes):
            self.assertTrue(value >= update_tables.LEAF or i < value < len(nodes))


if __name__ == "__main__":
    unittest.main()
