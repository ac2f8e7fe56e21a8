"""Tests of the include order check on small source trees of their own."""

import os
import shutil
import tempfile
import unittest

import includeorder

CMAKE = """
set(CLIENT_LIBRARY_ORDER
    platform core net/messages  # the wire schema
    net devserver player)
"""


class IncludeOrderTest(unittest.TestCase):
    def tree(self, files):
        """A source tree with CMAKE and the given src/ files (path -> text); its root."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write(CMAKE)
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def test_the_order_comes_from_the_cmake_list_without_its_comments(self):
        root = self.tree({})
        self.assertEqual(includeorder.read_order(root), ["platform", "core", "net/messages", "net", "devserver", "player"])

    def test_each_include_is_judged_by_the_includers_place_and_kind(self):
        cases = [
            # (file, include, refused)
            ("core/Node.h", "platform/engine/Time.h", False),        # an earlier library
            ("core/Node.h", "core/Log.h", False),                    # its own
            ("core/Node.h", "net/messages/Codec.h", True),           # a later one
            ("core/Node.h", "net/NetNode.h", True),
            ("net/messages/Codec.h", "net/NetNode.h", True),         # the longest directory decides
            ("net/NetNode.h", "net/messages/Codec.h", False),
            ("net/NetNode.cpp", "devserver/GameServer.h", True),     # shipped code below the peers
            ("net/NetNodeTest.cpp", "devserver/GameServer.h", False),  # test code
            ("core/NodeTest.cpp", "devserver/GameServer.h", False),
            ("player/PlayerData.cpp", "devserver/GameServer.h", False),  # after the peers
            ("net/testing/Loop.h", "devserver/GameServer.h", False),
            ("net/testing/Loop.h", "player/PlayerData.h", True),     # test code, not the peers
            ("platform/engine/TimeTest.cpp", "core/testing/LogCapture.h", False),
            ("platform/engine/Time.cpp", "core/testing/LogCapture.h", True),
            ("platform/engine/TimeTest.cpp", "core/Log.h", True),
            ("core/NodeTest.cpp", "net/messages/hero.pb.h", False),
            ("core/testing/Bed.h", "net/NetNode.h", True),
            ("core/Node.h", "Local.h", False),                       # names no library
        ]
        for path, include, refused in cases:
            with self.subTest(path=path, include=include):
                root = self.tree({path: f'// a file\n#include <vector>\n#include "{include}"\n'})
                found = includeorder.violations(root, includeorder.read_order(root))
                self.assertEqual([(f, n, inc) for f, n, _, inc, _ in found], [("src/" + path, 3, include)] if refused else [])

    def test_angle_brackets_are_not_checked_and_the_run_fails_on_a_fault(self):
        root = self.tree({"core/A.h": "#include <net/NetNode.h>\n", "core/B.cpp": '  #  include "player/P.h"\n'})
        found = includeorder.violations(root, includeorder.read_order(root))
        self.assertEqual([(f, n, own, inc, lib) for f, n, own, inc, lib in found],
                         [("src/core/B.cpp", 1, "core", "player/P.h", "player")])
        self.assertEqual(includeorder.main(["includeorder", root]), 1)
        os.remove(os.path.join(root, "src/core/B.cpp"))
        self.assertEqual(includeorder.main(["includeorder", root]), 0)

    def test_a_tree_without_the_list_is_an_error_of_its_own(self):
        root = self.tree({})
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write("project(x)\n")
        self.assertEqual(includeorder.main(["includeorder", root]), 2)


if __name__ == "__main__":
    unittest.main()
