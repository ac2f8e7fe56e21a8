"""Tests of the data nodes' dialog-layer check on small source trees of their own."""

import os
import shutil
import tempfile
import unittest

import nodedialogs

NODE_H = '#include "core/GameDataNode.h"\nnamespace a {\nclass ShopData : public core::GameDataNode, public core::IPreloadNode {\n};\n}\n'
SUB_H = '#include "a/ShopData.h"\nclass SaleData final : public a::ShopData {\n};\n'
PLAIN_H = "class ShopDialog : public ui::UIDialog {\n};\n"
UI_INCLUDE = '#include "ui/UIHelper.h"\n'


class NodeDialogsTest(unittest.TestCase):
    def tree(self, files, listed=()):
        """A checkout with the given src/ files (path -> text) and waiting list; its root."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        waiting = os.path.join(root, nodedialogs.WAITING)
        os.makedirs(os.path.dirname(waiting))
        with open(waiting, "w") as f:
            f.write("# waiting\n" + "".join(p + "  # a note\n" for p in listed))
        return root

    def test_nodes_are_found_through_their_bases_with_their_sources(self):
        root = self.tree({"a/ShopData.h": NODE_H, "a/ShopData.cpp": "", "a/SaleData.h": SUB_H,
                          "a/ShopDialog.h": PLAIN_H, "a/ShopDialog.cpp": UI_INCLUDE})
        self.assertEqual(nodedialogs.node_files(root), ["src/a/SaleData.h", "src/a/ShopData.cpp", "src/a/ShopData.h"])

    def test_each_file_is_judged_by_what_it_includes_and_the_list(self):
        cases = [
            # (file with the include, listed, faults)
            ("a/ShopData.cpp", False, ["src/a/ShopData.cpp: a data node includes the dialog layer"]),
            ("a/ShopData.cpp", True, []),
            ("a/SaleData.h", False, ["src/a/SaleData.h: a data node includes the dialog layer"]),
            ("a/ShopDialog.cpp", False, []),  # a screen may
            (None, True, ["no longer includes the dialog layer"]),  # the list keeps only what is left
        ]
        for path, listed, expected in cases:
            with self.subTest(path=path, listed=listed):
                files = {"a/ShopData.h": NODE_H, "a/ShopData.cpp": '#include "a/ShopData.h"\n', "a/SaleData.h": SUB_H,
                         "a/ShopDialog.h": PLAIN_H, "a/ShopDialog.cpp": ""}
                if path:
                    files[path] += UI_INCLUDE
                found = nodedialogs.faults(self.tree(files, ["src/" + (path or "a/ShopData.cpp")] if listed else []))
                self.assertEqual(len(found), len(expected), found)
                for line, start in zip(found, expected):
                    self.assertIn(start, line)

    def test_the_run_fails_on_a_fault_and_passes_without(self):
        root = self.tree({"a/ShopData.h": NODE_H, "a/ShopData.cpp": '  #  include "ui/UIDialog.h"\n'})
        self.assertEqual(nodedialogs.main(["nodedialogs", root]), 1)
        with open(os.path.join(root, "src/a/ShopData.cpp"), "w") as f:
            f.write('#include "core/Log.h"\n#include <ui/Other.h>\n')
        self.assertEqual(nodedialogs.main(["nodedialogs", root]), 0)


if __name__ == "__main__":
    unittest.main()
