#!/usr/bin/env python3
"""The name check against small sources: each case is a source and the names it must report."""
import contextlib
import importlib.util
import io
import sys
import tempfile
from pathlib import Path

spec = importlib.util.spec_from_file_location("namecheck", Path(__file__).resolve().parents[2] / "tools/namecheck.py")
namecheck = importlib.util.module_from_spec(spec)
spec.loader.exec_module(namecheck)

CASES = [
    ("a lower-case member function", "class A {\npublic:\n    int count() const { return _n; }\nprivate:\n    int _n = 0;\n};\n",
     ["count()"]),
    ("a lower-case free function and its definition", "int helper(int x);\nint helper(int x) { return x; }\n",
     ["helper()", "helper()"]),
    ("an out-of-line definition", "int Thing::width() const { return 1; }\n", ["width()"]),
    ("a plain private and a plain protected member",
     "class A {\n    int plain;\nprotected:\n    int other{3};\n    int _fine = 1;\npublic:\n    int open;\n};\n",
     ["plain", "other"]),
    ("a trailing underscore", "struct S { int n_; };\n", ["n_"]),
    ("calls, locals and lambdas inside bodies",
     "void Run() {\n    std::lock_guard lock(m);\n    auto f = [](int x) { return x; };\n    helper(3);\n}\n", []),
    ("a brace default argument, a brace member initialiser and a constructor list",
     "class A {\npublic:\n    explicit A(Limits limits = {}) : _b{1}, _c(limits) {}\nprivate:\n    int _b;\n    Limits _c;\n"
     "    std::function<void()> _f = [] {};\n    static constexpr int kMax = 3;\n};\n", []),
    ("operators, library hooks and comments",
     "struct N {\n    operator std::string() const;\n    auto begin() const;\n    // int lower();\n};\n"
     "const char* text = \"int lower();\";\n", []),
    ("a struct's public fields and a test macro", "struct Row {\n    int itemId;\n};\nTEST(Suite, Case) {\n    Row r;\n}\n", []),
    ("a name the design gives keeps it in its own class only",
     "class WindowManager {\npublic:\n    Object* juese() const;\n};\nObject* WindowManager::juese() const { return _j; }\n"
     "class Other {\npublic:\n    Object* juese() const;\n};\nObject* Other::juese() const { return _j; }\n",
     ["juese()", "juese()"]),
    ("function-pointer fields", "struct Kind {\n    std::string (*icon)(const Row& r);\n    bool (*stacks)(int n);\n};\n", []),
    ("the hooks libraries call by spelling",
     "void to_json(nlohmann::json& j, const Row& r);\ntemplate <>\nstruct std::formatter<Row> {\n"
     "    constexpr auto parse(std::format_parse_context& c) { return c.begin(); }\n"
     "    auto format(const Row& r, std::format_context& c) const;\n};\n"
     "class Error : public std::exception {\npublic:\n    const char* what() const noexcept override;\n};\n", []),
]
# The whole-tree run: a lower-case accessor anywhere fails it, a tree without one passes.
TREES = [
    ("a lower-case accessor in a layer", {"engine/Object.h": "class Object {\npublic:\n    Object* parent() const;\n};\n"}, 1),
    ("a lower-case helper in a test", {"tests/A/ATest.cpp": "static int helper() { return 1; }\n"}, 1),
    ("PascalCase accessors only", {"engine/Object.h": "class Object {\npublic:\n    Object* Parent() const;\n"
                                   "private:\n    Object* _parent = nullptr;\n};\n"}, 0),
]


def main() -> int:
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, source, expected in CASES:
            path = Path(folder) / "Case.cpp"
            path.write_text(source, encoding="utf-8")
            found = [fault.split(": ", 1)[1].split(" (")[0] for fault in namecheck.Check(path, "Case.cpp", True)]
            if found != expected:
                failed += 1
                print(f"{name}: expected {expected}, found {found}")
    for name, files, expected in TREES:
        with tempfile.TemporaryDirectory() as folder:
            for relative, source in files.items():
                (Path(folder) / relative).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / relative).write_text(source, encoding="utf-8")
            with contextlib.redirect_stdout(io.StringIO()):
                code = namecheck.main(Path(folder))
            if code != expected:
                failed += 1
                print(f"{name}: expected exit {expected}, found {code}")
    print("namecheck cases: " + ("all as expected" if not failed else f"{failed} wrong"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
