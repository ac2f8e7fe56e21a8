#!/usr/bin/env python3
"""Tests of the wire schema generator: the id hash, PktType names, and the
schema faults it must refuse with a clear message instead of writing code."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import protogen  # noqa: E402


class HashTest(unittest.TestCase):
    def test_worked_values(self):
        cases = {"": 0x2D2816FE, "a": 0xCDCAB7BD, "abc": 0xECE432AA, "SignInRequest": 0x4B754D55}
        for text, value in cases.items():
            self.assertEqual(protogen.get_hash32(text) & 0xFFFFFFFF, value, text)
        self.assertEqual(protogen.get_hash32("abc"), -320589142)
        self.assertEqual(protogen.message_id("SignInRequest"), 19797)
        self.assertEqual(protogen.message_id("AccessoryRequest"), 63153)

    def test_pkt_type_names(self):
        self.assertEqual(protogen.pkt_type_name("AccessoryRequest"), "ACCESSORY_REQUEST")
        self.assertEqual(protogen.pkt_type_name("Game2048DecorationRequest"), "GAME2048_DECORATION_REQUEST")
        self.assertEqual(protogen.pkt_type_name("SaveAQiuNotifySendWith"), "SAVE_AQIU_NOTIFY_SEND_WITH")
        self.assertEqual(protogen.pkt_type_name("SignInRequest"), "SIGN_IN_REQUEST")

    def test_roles(self):
        self.assertEqual(protogen.role_of("HeartbeatRequest"), "kRequest")
        self.assertEqual(protogen.role_of("HeartbeatNotify"), "kNotify")
        self.assertEqual(protogen.role_of("TeamAdvExploreCast"), "kServerInternal")
        self.assertEqual(protogen.role_of("PlayerInfo"), "kRecord")
        self.assertEqual(protogen.role_of("SlgCentralCastleRewardNotify1", travels=True), "kNotify")


class SchemaTest(unittest.TestCase):
    def run_generator(self, files):
        """Writes the files, runs the generator; returns (exit code, stderr text, output dir)."""
        tmp = tempfile.mkdtemp()
        paths = []
        for name, text in files.items():
            path = os.path.join(tmp, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write('syntax = "proto2";\npackage pbproto;\n' + text)
            paths.append(path)
        out = os.path.join(tmp, "out")
        stderr = []
        real = sys.stderr

        class Capture:
            def write(self, s):
                stderr.append(s)

        sys.stderr = Capture()
        try:
            code = protogen.main(["--out", out, "--registry-out", os.path.join(out, "registry.pb.cpp"),
                                  "--pkttype-out", os.path.join(out, "PktType.h")] + paths)
        finally:
            sys.stderr = real
        return code, "".join(stderr), out

    def assert_refused(self, text, fragment, extra=None):
        files = {"a.proto": text}
        files.update(extra or {})
        code, err, _ = self.run_generator(files)
        self.assertEqual(code, 1, err)
        self.assertIn(fragment, err)

    def test_faults_are_refused(self):
        cases = [
            ("message A { required int32 x = 1; optional int32 y = 1; }", "field number 1 used twice"),
            ("message A { required int32 x = 1; optional int32 x = 2; }", "field name x used twice"),
            ("message A { required Missing x = 1; }", "unknown type Missing"),
            ("message A { repeated int32 x = 1 [packed = true]; }", "never packed"),
            ("message A { required sint32 x = 1; }", "not supported"),
            ("message A { int32 x = 1; }", "required, optional or repeated"),
            ("message A { optional int32 x = 0; }", "field number 0 is not allowed"),
            ("message A { optional int32 x = 19500; }", "not allowed"),
            ("message A { repeated int32 x = 1 [default = 3]; }", "default is allowed on scalar"),
            ("message A { optional int32 x = 1 [default = 3000000000]; }", "does not fit int32"),
            ("enum E { One = 1; } message A { optional E x = 1 [default = Two]; }", "no value of E"),
            ("enum E { One = 1; } enum F { One = 2; }", "clashes"),
            ("enum E { One = 1; Uno = 1; }", "repeats the number 1"),
            ("message A { message B {} }", "inside a message is not supported"),
            ("message A { optional int32 x = 1; }\nmessage A { }", "defined twice"),
            ("// pbproto: base=DirtyInfo\nenum E { One = 1; }", "right before a message"),
            ("// pbproto: colour=red\nmessage A { }", "unknown pbproto directive"),
            ("message A { optional int32 x = 1; optional int32 Setx = 2; }", "clashes with another member"),
        ]
        for text, fragment in cases:
            with self.subTest(text=text):
                self.assert_refused(text, fragment)

    def test_files_without_bases_keep_the_warnings(self):
        code, err, out = self.run_generator({"a.proto": "message A { optional int32 x = 1; }\n"})
        self.assertEqual(code, 0, err)
        with open(os.path.join(out, "a.pb.h"), encoding="utf-8") as f:
            self.assertNotIn("diagnostic", f.read())

    def test_types_of_other_files_need_an_import(self):
        self.assert_refused("message A { optional B b = 1; }", "does not import",
                            {"b.proto": "message B { }"})

    def test_generated_names(self):
        code, err, out = self.run_generator({"a.proto": (
            "enum Kind { KindNone = 0; KindOne = 1; }\n"
            "// pbproto: base=DirtyInfo include=net/messages/IDirtyInfo.h\n"
            "message ThingRequest { optional int32 delete = 1; required int32 ThingRequest = 2;"
            " optional Kind kind = 3 [default = KindOne]; optional string s = 4 [default = \"x\\ty\"]; }\n")})
        self.assertEqual(code, 0, err)
        with open(os.path.join(out, "a.pb.h"), encoding="utf-8") as f:
            header = f.read()
        self.assertIn("class ThingRequest final : public ::pbproto::Message, public DirtyInfo {", header)
        self.assertIn('#include "net/messages/IDirtyInfo.h"', header)
        self.assertIn("std::int32_t delete_() const", header)
        self.assertIn("std::int32_t ThingRequest_ = 0;", header)
        self.assertIn("::pbproto::Kind m_kind = ::pbproto::Kind::KindOne;", header)
        self.assertIn('std::string m_s{"x\\011y", 3};', header)
        # Getters that answer a hand-written base's view need no `override` warning.
        self.assertIn('#pragma clang diagnostic ignored "-Winconsistent-missing-override"', header)
        with open(os.path.join(out, "PktType.h"), encoding="utf-8") as f:
            self.assertIn("THING_REQUEST = %d," % protogen.message_id("ThingRequest"), f.read())


if __name__ == "__main__":
    unittest.main()
