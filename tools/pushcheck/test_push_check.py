"""Tests of push_check.py over small trees: what counts as handled, sent, sent by the client,
answered and called, and how the allowed list is held to the findings."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "push_check.py")

HANDLER = """
#include "net/ProtoEvent.h"
void ShopData::OnShopNotify(const pbproto::ShopNotify& notify) { Store(notify); }
void ShopData::Buy() { Send(pbproto::ShopRequest{}); }
NET_PROTO_EVENTS(commerce::ShopData, &commerce::ShopData::OnShopNotify)
"""


class PushCheckTest(unittest.TestCase):
    def tree(self, files, scripts=(), allowed=None, cues=()):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        os.makedirs(os.path.join(root, "testdata", "server"))
        for index, answers in enumerate(scripts):
            with open(os.path.join(root, "testdata", "server", "s%d.json" % index), "w") as f:
                json.dump({"answers": answers}, f)
        if cues:
            with open(os.path.join(root, "testdata", "server", "cues.json"), "w") as f:
                json.dump({"cues": list(cues)}, f)
        args = [sys.executable, "-B", TOOL, "--root", root]
        if allowed is not None:
            with open(os.path.join(root, "allowed.txt"), "w") as f:
                f.write("".join(line + "\n" for line in allowed))
            args += ["--allowed", os.path.join(root, "allowed.txt")]
        done = subprocess.run(args, capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_a_handled_push_and_a_sent_request_need_the_local_server(self):
        cases = [
            ("nobody sends or answers", [], {}, ["push ShopNotify", "request ShopRequest"]),
            ("a script answers with the push", [[{"request": "ShopRequest", "pushes": [{"message": "ShopNotify", "fields": {}}]}]], {}, []),
            ("the server's code names both", [], {"src/devserver/Shop.cpp": 'Push(pbproto::ShopNotify{}); Answer("ShopRequest");'}, []),
            ("a comment of the server's code is no sender",
             [], {"src/devserver/Shop.cpp": "// sends pbproto::ShopNotify for ShopRequest\n"}, ["push ShopNotify", "request ShopRequest"]),
            ("a server test is no sender", [], {"src/devserver/ShopTest.cpp": "Push(pbproto::ShopNotify{});"}, ["push ShopNotify"]),
        ]
        for what, scripts, extra, expected in cases:
            with self.subTest(what):
                files = {"src/commerce/ShopData.cpp": HANDLER}
                files.update(extra)
                code, out = self.tree(files, scripts)
                for finding in expected:
                    self.assertIn(finding + ":", out)
                self.assertEqual(code, 1 if expected else 0, out)
        # A cue's push is sent by a script as an answer's is; a cue answers no request.
        with self.subTest("a cue sends the push"):
            code, out = self.tree({"src/commerce/ShopData.cpp": HANDLER},
                                  cues=[{"cue": "shop-opens", "pushes": [{"message": "ShopNotify", "fields": {}}]}])
            self.assertNotIn("push ShopNotify:", out)
            self.assertIn("request ShopRequest:", out)

    def test_tests_helpers_and_the_sweeps_handle_nothing(self):
        for path in ("src/commerce/ShopDataTest.cpp", "src/commerce/testing/ShopBed.cpp", "src/game/sweep/Shops.cpp",
                     "src/devserver/Shop.cpp"):
            with self.subTest(path):
                code, out = self.tree({path: HANDLER})
                self.assertNotIn("push ShopNotify", out)

    def test_a_sweep_or_tour_calling_a_handler_fails(self):
        call = "void Open() { agent->Get<commerce::ShopData>().OnShopNotify(shops); }\n"
        cases = [
            ("the sweeps' library", "src/game/sweep/SampleShops.cpp", True),
            ("the tour", "apps/harness/DemoScriptShop.cpp", True),
            ("a sweep test", "src/game/sweep/SampleShopsTest.cpp", False),
            ("production code", "src/game/ShopWiring.cpp", False),
        ]
        answered = [[{"request": "ShopRequest", "pushes": [{"message": "ShopNotify", "fields": {}}]}]]
        for what, path, fails in cases:
            with self.subTest(what):
                code, out = self.tree({"src/commerce/ShopData.cpp": HANDLER, path: call}, answered)
                self.assertEqual("call " + path + ":OnShopNotify:" in out, fails, out)
                self.assertEqual(code, 1 if fails else 0, out)

    def test_the_tour_opening_a_screen_itself_fails(self):
        cases = [
            ("a screen opened by the tour", "apps/harness/DemoScriptShop.cpp",
             "void Open() { ui::UIHelper::OpenDialog<commerce::ShopDialog>(\"ShopDialog\").Forget(); }\n", "OpenDialog"),
            ("an entry's handler clicked by the tour", "apps/harness/DemoScriptShop.cpp",
             "void Open() { handler->OnClicked(ui::UIDialog::Args{}); }\n", "OnClicked"),
            ("a tap on the entry", "apps/harness/DemoScriptShop.cpp", "void Open() { Click(button, \"the shop\"); }\n", None),
            ("a comment naming the call", "apps/harness/DemoScriptShop.cpp", "// not UIHelper::OpenDialog<T>()\n", None),
            ("the sweep opening every screen by name", "src/game/sweep/ScreenSweep.cpp",
             "void Open() { ui::UIHelper::OpenDialog<ui::UIDialog>(name).Forget(); }\n", None),
        ]
        for what, path, code_text, opened in cases:
            with self.subTest(what):
                code, out = self.tree({path: code_text})
                found = [line for line in out.splitlines() if line.startswith("push_check: open ")]
                self.assertEqual(found, ["push_check: open %s:%s: not sent, answered or removed, and not allowed"
                                         % (path, opened)] if opened else [], out)
                self.assertEqual(code, 1 if opened else 0, out)
        code, out = self.tree({"apps/harness/DemoScriptShop.cpp": cases[0][2]},
                              allowed=["open apps/harness/DemoScriptShop.cpp:OpenDialog: no entry"])
        self.assertNotEqual(code, 0, out)

    def test_the_allowed_list_excuses_a_finding_and_holds_nothing_stale(self):
        files = {"src/commerce/ShopData.cpp": HANDLER}
        code, out = self.tree(files, allowed=["push ShopNotify: a reason", "request ShopRequest: a reason"])
        self.assertEqual(code, 0, out)
        answered = [[{"request": "ShopRequest", "pushes": [{"message": "ShopNotify", "fields": {}}]}]]
        code, out = self.tree(files, answered, allowed=["push ShopNotify: a reason"])
        self.assertEqual(code, 1, out)
        self.assertIn("allowed entry matches nothing now: push ShopNotify", out)
        code, out = self.tree(files, allowed=["push ShopNotify"])
        self.assertNotEqual(code, 0)

    def test_a_handler_call_cannot_be_allowed(self):
        call = "void Open() { agent->Get<commerce::ShopData>().OnShopNotify(shops); }\n"
        answered = [[{"request": "ShopRequest", "pushes": [{"message": "ShopNotify", "fields": {}}]}]]
        files = {"src/commerce/ShopData.cpp": HANDLER, "src/game/sweep/SampleShops.cpp": call}
        done = self.tree(files, answered, allowed=["call src/game/sweep/SampleShops.cpp:OnShopNotify: a state for one screen"])
        self.assertNotEqual(done[0], 0)
        self.assertNotIn("0 of them allowed", done[1])


if __name__ == "__main__":
    unittest.main()
