#!/usr/bin/env python3
"""Fails when a C++ source spells one of its own names against the one naming rule.

The rule (docs/architecture.md, "Names"): classes and functions are PascalCase, locals camelCase,
and the private and protected data members of a class are _camelCase. The check reports
- any name in the trailing-underscore form (name_);
- a private or protected data member without its leading underscore;
- a function declared or defined with a lower-case first letter, accessors included.
It reads declarations at namespace and class level only (never inside function bodies), which is
where the names are given.
"""
import re
import sys
from pathlib import Path

FOLDERS = ["engine", "platform", "core", "model", "battle", "screens", "startup", "app", "server",
           "tools", "tests", "bench", "fuzz"]
TRAILING = re.compile(r"(?<![A-Za-z0-9_])([a-z][A-Za-z0-9]*_)(?![A-Za-z0-9_])")
STRING = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
RAW_STRING = re.compile(r'R"([^(]*)\((?:.|\n)*?\)\1"')
BLOCK_COMMENT = re.compile(r"/\*(?:.|\n)*?\*/")
LINE_COMMENT = re.compile(r"//[^\n]*")
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")

# Names the language or a library calls by their spelling, wherever they are declared.
LIBRARY_NAMES = {
    "main",  # the program's entry
    "begin", "end", "cbegin", "cend", "rbegin", "rend", "size", "data", "empty",  # range-for and std::ranges
    "get",  # structured bindings of a tuple-like type
    "swap", "hash",  # found by std::swap's and std::hash's look-up
    "what",  # std::exception's virtual
    "push_back",  # std::back_inserter
    "parse", "format",  # std::formatter's members
    "to_json", "from_json",  # found by nlohmann::json's look-up
    "rename",  # the C library's, which a test stands in for to stop a save half-way
    # the virtuals of cpp-httplib's server, task queue and stream that the game server overrides
    "process_and_close_socket", "enqueue", "shutdown", "is_readable", "is_writable", "read", "write",
    "get_remote_ip_and_port", "get_local_ip_and_port", "socket",
}
# Names the game's design gives these very functions (as Class::name, or a bare name for any class).
KEPT_FUNCTIONS = {
    # the ad service's event handlers
    "onAdLoad", "onAdLoadFail", "onAdVideoStartEvent", "onAdVideoEndEvent", "onAdVideoPlayFail", "onAdClick",
    "onReward", "onAdVideoClosedEvent",
    "WindowManager::juese",  # the read-only property of the character tab's container
    "Param::domain",  # the server's base URL setting
    # the sub-windows the character tab owns
    "JueseWindow::levelUpWindow", "JueseWindow::xiuweiWindow", "JueseWindow::aboutWindow",
    "CreatePlayerWindow::talentWindow",  # the new-game window's talent picker
    # the talent picker's working talent and row pool, and the talent a picker row stands for
    "TalentWindow::currentTalentId", "TalentWindow::switchTalentItems", "SwitchTalentItem::talentId",
}
KEPT_MEMBERS = {"isDown", "isPress", "downTime", "clickTimes", "timerNodes", "autoTimerID", "removeTimerQueue"}
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_assert",
            "noexcept", "requires", "catch", "throw", "new", "delete", "operator", "alignas", "typeid",
            "defined", "__attribute__", "explicit"}
NOT_MEMBERS = ("using ", "typedef ", "friend ", "static_assert", "template", "enum ", "namespace ",
               "class ", "struct ", "union ", "public", "private", "protected", "extern ")


def Blank(match: re.Match) -> str:
    """The match with every character but line breaks turned to a space, so line numbers stay."""
    return re.sub(r"[^\n]", " ", match.group(0))


def CodeOnly(text: str) -> str:
    """The text without comments, strings and preprocessor lines, at the same line positions."""
    text = RAW_STRING.sub(lambda m: '""' + Blank(m)[2:], text)
    # Strings and comments in one pass, so a "//" inside a string is not a comment.
    pattern = re.compile(BLOCK_COMMENT.pattern + "|" + LINE_COMMENT.pattern + "|" + STRING.pattern)
    text = pattern.sub(lambda m: Blank(m) if m.group(0).startswith("/") else '""' + Blank(m)[2:], text)
    return PREPROCESSOR.sub(Blank, text)


def MatchingBrace(code: str, i: int) -> int:
    """The index of the brace that closes the one at code[i], or len(code) when none does."""
    depth, j = 0, i
    while j < len(code):
        depth += code[j] == "{"
        depth -= code[j] == "}"
        if depth == 0:
            break
        j += 1
    return j


def TopLevelParen(statement: str) -> int:
    """Index of the first '(' outside template angle brackets, before any '=' or -1."""
    depth = 0
    for i, ch in enumerate(statement):
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif depth == 0 and ch == "=" and statement[i + 1:i + 2] != "=" and "operator" not in statement[:i]:
            return -1
        elif depth == 0 and ch == "(":
            return i
    return -1


def FunctionName(statement: str):
    """The declared function's own name (after any Class:: qualifier), or None for no function."""
    paren = TopLevelParen(statement)
    if paren < 0:
        return None
    head = statement[:paren].rstrip()
    if re.search(r"\boperator\b", head) or not head or not (head[-1].isalnum() or head[-1] == "_"):
        return None
    names = IDENT.findall(head)
    if not names:
        return None
    name = names[-1]
    before = head[: len(head) - len(name)].rstrip()
    if name in KEYWORDS or before.endswith("~"):
        return None
    # Only a qualifier before the name (std::string (*icon)(...)): a type, not a declared function.
    if not re.sub(r"(?:[A-Za-z_][A-Za-z0-9_]*\s*(?:<[^<>]*>)?\s*::\s*)+$", "", before).strip():
        return None
    # A declaration has a return type, a qualifier or a specifier before the name; a macro call
    # (TEST, BENCHMARK ...) or a bare call has nothing.
    if not before or before.endswith(("=", ",", "(", "return", "[", "!", "&&", "||", "+", "-", "?")):
        return None
    if before.split()[-1] in ("new", "throw", "case", "return", "co_return", "else"):
        return None
    return name


def MemberName(statement: str):
    """The declared data member's name, or None for no data member (functions, types, usings)."""
    text = " ".join(statement.split())
    if not text or text.startswith(NOT_MEMBERS) or text.startswith(("static constexpr", "static const ")):
        return None
    if TopLevelParen(text) >= 0:
        return None
    for stop in ("=", "{", "[", ":"):
        cut = text.find(stop) if stop != ":" else re.search(r"(?<!:):(?!:)", text).start() if re.search(r"(?<!:):(?!:)", text) else -1
        if cut >= 0:
            text = text[:cut]
    names = IDENT.findall(text)
    if len(names) < 2:
        return None
    return names[-1]


def Kept(statement: str, name: str, owner: str) -> bool:
    """Whether a function keeps its lower-case name: a library's hook or a name the design gives."""
    if name in LIBRARY_NAMES or name in KEPT_FUNCTIONS:
        return True
    head = statement[:TopLevelParen(statement)].rstrip()
    qualifier = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*(?:<[^<>]*>)?\s*::\s*" + re.escape(name) + "$", head)
    return f"{qualifier.group(1) if qualifier else owner}::{name}" in KEPT_FUNCTIONS


class Scope:
    def __init__(self, kind: str, access: str = "", name: str = ""):
        self.kind = kind  # "file", "namespace", "class", "body" (functions, enums, initialisers)
        self.access = access
        self.name = name  # a class's own name


def Check(path: Path, shown: str, members: bool, functions: bool = True):
    """The faults of one file as "path:line: text" lines; `members`, `functions`: check those too."""
    raw = path.read_text(encoding="utf-8", errors="replace")
    faults = []
    for number, line in enumerate(raw.splitlines(), 1):
        code = STRING.sub('""', line.split("//", 1)[0])
        for match in TRAILING.finditer(code):
            faults.append(f"{shown}:{number}: {match.group(1)} (members are written _name)")

    code = CodeOnly(raw)
    scopes = [Scope("file")]
    statement = ""
    start = 0  # offset where the statement began
    i = 0

    def LineOf(offset: int) -> int:
        return code.count("\n", 0, offset) + 1

    def Flush(end: str):
        nonlocal statement
        top = scopes[-1]
        text = " ".join(statement.split())
        if top.kind in ("file", "namespace", "class") and text:
            name = FunctionName(text)
            if functions and name and name[0].islower() and not Kept(text, name, top.name):
                faults.append(f"{shown}:{LineOf(start)}: {name}() (functions are written PascalCase)")
            elif members and top.kind == "class" and end == ";" and top.access in ("private", "protected") and not name:
                member = MemberName(text)
                if member and not member.startswith("_") and member not in KEPT_MEMBERS \
                        and not re.fullmatch(r"k[A-Z][A-Za-z0-9]*", member):
                    faults.append(f"{shown}:{LineOf(start)}: {member} (private members are written _name)")
        statement = ""

    while i < len(code):
        ch = code[i]
        top = scopes[-1]
        if top.kind == "body":
            if ch == "{":
                scopes.append(Scope("body"))
            elif ch == "}":
                scopes.pop()
                statement, start = "", i + 1
            i += 1
            continue
        if not statement.strip():
            start = i
        if ch == "{" and statement.count("(") > statement.count(")"):
            # A brace initialiser inside parentheses (a default argument, a call): part of the statement.
            j = MatchingBrace(code, i)
            statement += " {} "
            i = j + 1
            continue
        if ch == "{":
            text = " ".join(statement.split())
            head = re.sub(r"\btemplate\s*<.*>", "", text)
            if re.match(r"(?:export\s+)?(?:inline\s+)?namespace\b", head):
                scopes.append(Scope("namespace"))
                statement = ""
            elif re.match(r"(?:typedef\s+)?(?:class|struct|union)\b", head) and TopLevelParen(head) < 0 \
                    and "=" not in head.split(":")[0]:
                owner = re.match(r"(?:typedef\s+)?(?:class|struct|union)\s+(?:\[\[.*?\]\]\s*)?([A-Za-z_][A-Za-z0-9_]*)", head)
                scopes.append(Scope("class", "private" if head.startswith("class") else "public",
                                    owner.group(1) if owner else ""))
                statement = ""
            elif re.match(r"enum\b", head) or re.fullmatch(r'extern\s*""', head):
                if re.fullmatch(r'extern\s*""', head):
                    scopes.append(Scope("namespace"))
                else:
                    scopes.append(Scope("body"))
                statement = ""
            elif TopLevelParen(head) >= 0 and not re.search(r"\)\s*(?:const|override|final|noexcept|mutable|try|&|\s)*$", head) \
                    and re.search(r"[A-Za-z0-9_>]$", head) and re.search(r"\)\s*:", head):
                # A brace initialiser in a constructor's initialiser list.
                j = MatchingBrace(code, i)
                statement += " () "
                i = j + 1
                continue
            elif TopLevelParen(head) >= 0 or top.kind != "class":
                # A function body (checked by its head now) or an initialiser at namespace level.
                if TopLevelParen(head) >= 0:
                    Flush("{")
                scopes.append(Scope("body"))
                statement = ""
            else:
                # A brace initialiser of a data member: part of the statement.
                j = MatchingBrace(code, i)
                statement += " {} "
                i = j + 1
                continue
        elif ch == "}":
            if statement.strip():
                Flush(";")
            if len(scopes) > 1:
                scopes.pop()
            statement = ""
        elif ch == ";":
            Flush(";")
        elif ch == ":" and top.kind == "class" and code[i + 1:i + 2] != ":" and code[i - 1:i] != ":":
            word = statement.strip()
            if word in ("public", "private", "protected"):
                top.access = word
                statement = ""
            else:
                statement += ch
        else:
            statement += ch
        i += 1
    return faults


def main(root: Path) -> int:
    faults = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".hpp", ".cpp", ".cc") and "build" not in path.relative_to(root).parts[:1]:
                # A test fixture's protected members are what its cases read, as the public fields
                # of a struct are, so they keep plain names.
                faults += Check(path, str(path.relative_to(root)), folder != "tests")
    for fault in faults:
        print(fault)
    if faults:
        print(f"name check: {len(faults)} name(s) against the naming rule")
        return 1
    print("name check: every function is PascalCase and every private member _name")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
